/*
 * Checks the curve settings of an analog column at two levels. The kolom_data_dialoog functions
 * are called directly to read a curve into a state of texts and flags, apply such a state and list
 * the rows; the dialog is then driven through its controls, found by id, and judged by what the
 * curves hold afterwards. DialoogKolom builds a small column in memory for the tests that need
 * curves, so an applied setting never carries over to another test.
 */
#include "plugins/columns/analog/analoge_kolom_component.h"
#include "plugins/columns/analog/ui/kolom_data_instellen.h"

#include "framework/kolom_data.h"
#include "platform/ui/testing/widget_test.h"
#include "plugins/columns/common/tests/support/linear_schaal.h"
#include "plugins/columns/common/tests/support/rorudoz_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <functional>
#include <vector>

namespace {

// A column with the curves CONUS and PLKL over two rows.
struct DialoogKolom {
    // The data and the engine are complete before the status call at the end, which can only work
    // with what has been set by then. The legend and schaal are declared before the component that
    // points to them, so they outlive it.
    DialoogKolom()
        : legend(kzlClass_DataCriteriumEenheid::waardeOrientatie,
                 {{"CONUS", "CONUS", "QC"}, {"PLKL", "PLKL", "FS"}}) {
        // The UNITS list in this header is where the curves get the MPa that the row texts show.
        legend.data.SetKolomKopTekst("BNR=S1 UNITS=\"CONUS:MPa;PLKL:MPa\"");
        // The second row leaves out PLKL on purpose, so that one curve has a missing value.
        for (auto [depth, text] : {std::pair{1000, "CONUS=2 PLKL=0.1"}, {2500, "CONUS=6"}}) {
            auto value = std::make_unique<kzlClass_AttribuutWaarde>(depth, std::string(text));
            value->SetDataType("BSTR");
            legend.data.AddAttribuut(std::move(value));
        }
        display().SetProfielSchaal(&schaal);
        component.setBoundRect({0, 0, 2000, -3000});
        component.setObj(kolom_weergave::set_tag::legendEngine, &legend.engine);
        std::int32_t reread = 1;
        component.setObj(kolom_weergave::set_tag::status, &reread);
    }
    kzlClass_AnalogeKolomWeergave& display() { return component.GetDisplay(); }

    RorudozFixture legend;
    LinearSchaal schaal{{0, 0, 2000, -3000}};
    AnalogeKolom component;
};

} // namespace

// A fresh curve stands at 100 %, which has an item of its own in the list. The factor is read as
// text with five decimals.
TEST(KolomDataDialoog, ShowsAKnownPercentageAsItsItemAndAnUnknownAsTheFault) {
    DialoogKolom column;
    kzlClass_AnalogeReeks& conus = *column.display().ZoekCurve("CONUS");
    EXPECT_EQ(kolom_data_dialoog::Lees(conus).schaal, "100%");
    // The curve accepts 33, but the list has no item for it, so reading gives the fault text
    // instead of "33%".
    conus.SetSchaalPercentage(33);
    EXPECT_EQ(kolom_data_dialoog::Lees(conus).schaal, kolom_data_dialoog::geenSchaalItem);
    EXPECT_EQ(kolom_data_dialoog::Lees(conus).factor, "1.00000");
}

// A typed percentage need not be in the list: "33%" is applied as 33. A factor of zero and a step
// that is not a number are passed over, which leaves the curve at its old 1 and 10.
TEST(KolomDataDialoog, AppliesTypedValuesAndIgnoresZeros) {
    DialoogKolom column;
    kzlClass_AnalogeReeks& conus = *column.display().ZoekCurve("CONUS");
    kolom_data_dialoog::CurveStaat staat = kolom_data_dialoog::Lees(conus);
    staat.schaal = "33%";
    staat.factor = "0";
    staat.stapgrootte = "geen getal";
    staat.minimumForceren = true;
    staat.beginWaarde = "1,5";
    staat.orientatie = 0;
    kolom_data_dialoog::Pas(staat, conus);
    EXPECT_EQ(conus.GetSchaalPercentage(), 33);
    EXPECT_DOUBLE_EQ(conus.GetFactor(), 1);
    EXPECT_DOUBLE_EQ(conus.GetStapgrootte(), 10);
    // The CONUS data holds only 2 and 6, so 1.5 can only come from the forced start value, read
    // with a decimal comma.
    EXPECT_DOUBLE_EQ(conus.GetLaagste(), 1.5);
    EXPECT_EQ(conus.GetOrientatie(), 0);
    // The fault text applies as 0 %, which the curve refuses.
    staat.schaal = kolom_data_dialoog::geenSchaalItem;
    kolom_data_dialoog::Pas(staat, conus);
    EXPECT_EQ(conus.GetSchaalPercentage(), 33);
}

// Depths are stored in thousandths of a metre, so 2500 reads as 2.500 m. The row without PLKL is
// not skipped but listed with the missing-value number -99999.
TEST(KolomDataDialoog, ListsEveryRowWithDepthValueAndUnit) {
    DialoogKolom column;
    EXPECT_EQ(kolom_data_dialoog::WaardeRegels(*column.display().ZoekCurve("PLKL")),
              (std::vector<std::string>{"1.000 m - 0.100 MPa", "2.500 m - -99999.000 MPa"}));
}

class KolomDataInstellenTest : public platform::ui::testing::WidgetTest {};

// A step and a point connection set on CONUS, then PLKL shown and CONUS
// shown again: the dialog still shows the edits, and only OK applies them;
// Annuleren and the close box leave both curves as they were.
TEST_F(KolomDataInstellenTest, EditsOfEveryCurveApplyOnOkOnly) {
    // One way to close the dialog: sluit performs it, and toegepast tells whether the edits must
    // have reached the curve afterwards.
    struct Geval {
        const char* naam;
        std::function<void(dlg_KolomDataInstellen&)> sluit;
        bool toegepast;
    };
    const std::vector<Geval> gevallen = {
        {"OK",
         [](dlg_KolomDataInstellen& d) {
             static_cast<QAbstractButton*>(d.Control(dlg_KolomDataInstellen::okId))->click();
         },
         true},
        {"Annuleren",
         [](dlg_KolomDataInstellen& d) {
             static_cast<QAbstractButton*>(d.Control(dlg_KolomDataInstellen::annulerenId))->click();
         },
         false},
        {"close box", [](dlg_KolomDataInstellen& d) { d.close(); }, false},
    };
    for (const Geval& geval : gevallen) {
        // Names the way of closing in every failure message of this round.
        SCOPED_TRACE(geval.naam);
        // Each round starts from a new column; otherwise the step of 2.5 applied by OK would still
        // be there when the next round expects 10.
        DialoogKolom column;
        dlg_KolomDataInstellen dialog(column.display());
        dialog.show();
        auto* step = static_cast<QLineEdit*>(dialog.Control(dlg_KolomDataInstellen::stapId));
        auto* curves = static_cast<QListWidget*>(dialog.Control(dlg_KolomDataInstellen::curvesId));
        step->setText(QStringLiteral("2.5"));
        // setText does not send textEdited, which Qt keeps for typing by the user, and the dialog
        // listens to that signal alone. Without this line the new step would not count as an edit.
        emit step->textEdited(step->text());
        static_cast<QAbstractButton*>(dialog.Control(dlg_KolomDataInstellen::blokvormId))->click();
        curves->setCurrentRow(1);
        // PLKL shows its own step, so the text typed for CONUS has not stayed behind in the field.
        EXPECT_EQ(step->text(), QStringLiteral("10.00000"));
        EXPECT_EQ(
            static_cast<QListWidget*>(dialog.Control(dlg_KolomDataInstellen::waardenId))->count(),
            2);
        curves->setCurrentRow(0);
        // The text comes back as typed, not as "2.50000", which shows that it comes from the kept
        // edits and not from the curve.
        EXPECT_EQ(step->text(), QStringLiteral("2.5"));
        // Closing with PLKL in view makes OK apply edits of a curve that is not on screen.
        curves->setCurrentRow(1);
        const kzlClass_AnalogeReeks& conus = *column.display().ZoekCurve("CONUS");
        EXPECT_DOUBLE_EQ(conus.GetStapgrootte(), 10);
        geval.sluit(dialog);
        EXPECT_DOUBLE_EQ(conus.GetStapgrootte(), geval.toegepast ? 2.5 : 10);
        EXPECT_EQ(conus.GetPuntverbinding() == kzlClass_AnalogeReeks::blokvorm, geval.toegepast);
        // PLKL has been shown twice but never edited, so even OK must leave its connection alone.
        EXPECT_NE(column.display().ZoekCurve("PLKL")->GetPuntverbinding(),
                  kzlClass_AnalogeReeks::blokvorm);
    }
}

// The column gets no data, engine or settings, so its curve list is empty. Accepting must then
// work with no current curve and nothing to apply.
TEST_F(KolomDataInstellenTest, WithoutCurvesTheCurveControlsAreDisabled) {
    AnalogeKolom empty;
    dlg_KolomDataInstellen dialog(empty.GetDisplay());
    for (int id : {dlg_KolomDataInstellen::linksId, dlg_KolomDataInstellen::overgangId,
                   dlg_KolomDataInstellen::berekenenId, dlg_KolomDataInstellen::schaalId})
        EXPECT_FALSE(dialog.Control(id)->isEnabled()) << id;
    dialog.accept();
}

TEST_F(KolomDataInstellenTest, ShowsEveryTextUnclipped) {
    DialoogKolom column;
    dlg_KolomDataInstellen dialog(column.display());
    dialog.show();
    // Hidden children are left out. The dialog is shown first, because before that its children do
    // not count as visible and the layout need not have given them their final size.
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->isVisible()) {
            EXPECT_GE(child->width(), child->minimumSizeHint().width())
                << child->objectName().toStdString();
        }
    }
    saveScreenshot(dialog, "kolom_data_instellen");
}
