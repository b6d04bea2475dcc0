// The main window's controls stay within it at its default size.
#include "delvo3/ui/tests/main_dialog_fixture.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using namespace delvo3::test;

// mapTo goes up through the parents, so the control may be nested at any depth but must be a
// descendant of venster. The result has the same origin (0, 0) as venster.rect() and can be
// compared with it.
QRect InVenster(const QWidget& venster, const QWidget& control) {
    return {control.mapTo(&venster, QPoint(0, 0)), control.size()};
}

TEST_F(MainDialog, LayerListFitsBelowALongObjectHeader) {
    auto venster = Start();
    // The size it opens with: nothing open yet.
    venster->show();
    // Lets the opening layout settle before the file arrives, so that the long header has to fit
    // in a window already sized.
    QApplication::processEvents();
    NieuwBestand(*venster, "lange_kop.xml");
    cBestand& bestand = *venster->GetCurrentFile();
    VulBestand(bestand);
    std::string kop = "MA=1.25 OD=3.75";
    for (int k = 1; k <= 12; ++k) {
        kop += " OPM='opmerking nummer " + std::to_string(k) + " bij deze boring'";
    }
    bestand.m_Kinderen.GetAt(1)->SetKopGegevens(kop);
    cKolom& kolom = *bestand.m_Kinderen.GetAt(1)->FindKolomGroep("Lithologie")->GetKolom(1);
    for (int l = 1; l <= 60; ++l) {
        // The texts run from "11" to "70", so no two inserted layers share one.
        VoegInOpDiepte(kolom, new cLaag(std::to_string(10 + l),
                                        kolom.GetDefinitie()->GetLaagKenmerken(), &kolom));
    }
    venster->UpdateMenuForSelection();
    auto& kolommen = *static_cast<QComboBox*>(venster->Control(IDC_COLUMN_LIST));
    kolommen.setCurrentIndex(kolommen.findText("VELD (Lithologie)"));
    QApplication::processEvents();

    const auto& objectKop = *static_cast<QLabel*>(venster->Control(IDC_OBJECT_HEADER));
    // Guards the premise: at its present width the wrapped header needs at least four lines. With
    // a shorter header the checks below could pass without testing anything.
    ASSERT_GE(objectKop.heightForWidth(objectKop.width()),
              4 * objectKop.fontMetrics().lineSpacing());
    const auto& lagen = *static_cast<QListWidget*>(venster->Control(IDC_LAYER_LIST));
    // The 60 layers inserted above and two further rows.
    ASSERT_EQ(lagen.count(), 62);
    const QScrollBar& balk = *lagen.verticalScrollBar();
    EXPECT_TRUE(balk.isVisible());
    EXPECT_TRUE(venster->rect().contains(InVenster(*venster, lagen)))
        << InVenster(*venster, lagen).bottom() << " > " << venster->rect().bottom();
    EXPECT_TRUE(venster->rect().contains(InVenster(*venster, balk)));
    for (int id : {IDC_LAYER_ADD, IDC_LAYER_DELETE, IDC_LAYER_SUPPLEMENT}) {
        EXPECT_TRUE(venster->rect().contains(InVenster(*venster, *venster->Control(id)))) << id;
    }
    saveScreenshot(*venster, "delvo3_long_object_header");
}

} // namespace
} // namespace delvo3
