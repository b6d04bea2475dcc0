/*
 * Drives the dialog that gives a legend's unit its drawing pattern, through adding, refusing,
 * changing and deleting, and checks the rows this leaves in the database. Toevoegen and Wijzigen
 * run the dialog modally, so a script step is queued beforehand; it fills the fields and closes
 * the dialog while the call waits. An own signature has a pattern row of its own, whereas a
 * component key refers to a pattern row that already exists. The remaining tests draw patterns
 * into images and convert colours, line types and brushes to and from their stored texts.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>

#include "rorudoz/ui/colour_button.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/pattern_preview.h"
#include "rorudoz/ui/rorudoz_eenheid_weergave_dlg.h"
#include "rorudoz/ui/tests/legenda_fixture.h"

namespace {

using platform::ui::testing::ModalScript;

// Unit 500 is the only one legend 2 has no pattern for, so the steps below can pick it as index 0
// of the dialog's unit list.
class RorudozEenheidWeergaveTest : public LegendaTest {
protected:
    void SetUp() override {
        LegendaTest::SetUp();
        // A unit of the NEN 5104 criterion that legend 2 has no pattern for.
        run("INSERT INTO criteriumeenheid (criteriumeenheidID, criteriumID, criteriumeenheid, "
            "naam) "
            "VALUES (500, 2, 'XX', 'Proef')");
    }
    // The table name goes into the statement as it stands. Tests count before and after a dialog
    // to see whether it added rows.
    long count(const std::string& table) { return number("SELECT count(*) FROM " + table); }
};

// Whether the image holds a pixel that is not white.
bool drawsSomething(const QImage& image) {
    // Stops at the first pixel that is not white; an image without pixels gives false.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                return true;
    return false;
}

QImage componentPreview(const std::string& progId, const std::string& key) {
    QImage image(120, 160, QImage::Format_RGB32);
    // The image starts black, so an all-white result shows that DrawComponentPattern paints the
    // background itself.
    image.fill(Qt::black);
    QPainter painter(&image);
    DrawComponentPattern(painter, image.size(), progId, key);
    return image;
}

TEST_F(RorudozEenheidWeergaveTest, AddsAnOwnSignatureAsPatternRowAndUnitRow) {
    const long patterns = count("weergavepatroon");
    const long version = number("SELECT versienr FROM rorudoz WHERE rorudozID = 2");
    ModalScript script;
    // This step runs only once Toevoegen below has opened the dialog.
    script.act([this](QWidget* modal) {
        auto* dialog = qobject_cast<CRorudozEenheidWeergaveDlg*>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Talvenor - Weergavepatroon toevoegen...");
        EXPECT_TRUE(dialog->own_->isChecked());
        EXPECT_FALSE(dialog->rorudoz_->isEnabled());
        // The orientation of the legend's criterion, read through table rorudoz.
        EXPECT_EQ(dialog->OrientationID(), 1);
        // Only the unit without a pattern in this legend is offered.
        ASSERT_EQ(dialog->eenheid_->count(), 1);
        dialog->eenheid_->setCurrentIndex(0);
        dialog->text_->setText("Proef");
        // Choosing a dashed line switches the width field off, which the next line checks. A GDI
        // pen made by CreatePen dashes only at width one.
        dialog->lineType_->setCurrentText("PS_DASH");
        EXPECT_FALSE(dialog->lineWidth_->isEnabled());
        saveScreenshot(*dialog, "legenda_eenheid_weergavepatroon");
        dialog->accept();
    });
    CRorudozEenheidWeergaveDlg dialog(*context);
    EXPECT_GT(dialog.Toevoegen(2, 0), 0);

    // One new pattern row, which the new row in rorudoz_eenheid_weergave links to the unit.
    EXPECT_EQ(count("weergavepatroon"), patterns + 1);
    const long id = number("SELECT weergavepatroonID FROM rorudoz_eenheid_weergave WHERE "
                           "rorudozID = 2 AND criteriumeenheidID = 500");
    ASSERT_GT(id, 0);
    const std::string where =
        " FROM weergavepatroon WHERE weergavepatroonID = " + std::to_string(id);
    // An own signature has its own id as key and no activexID; a pattern of a component has that
    // component's id there.
    EXPECT_EQ(value("SELECT key" + where), std::to_string(id));
    EXPECT_EQ(value("SELECT activexID" + where), "");
    // The script left colour and brush alone, so these are the dialog's starting values. The
    // colour is stored as three digits each for red, green and blue: 255, 000, 000 is red.
    EXPECT_EQ(value("SELECT lijnkleur" + where), "255000000");
    EXPECT_EQ(value("SELECT lijntype" + where), "PS_DASH");
    EXPECT_EQ(value("SELECT brush" + where), "HS_NONE");
    EXPECT_EQ(value("SELECT tekst" + where), "Proef");
    // Saving raises the legend's version number by one.
    EXPECT_EQ(number("SELECT versienr FROM rorudoz WHERE rorudozID = 2"), version + 1);
}

TEST_F(RorudozEenheidWeergaveTest, ARefusedOwnSignatureWritesNoPatternRowAndKeepsTheDialog) {
    // With is_vast set the legend refuses the new unit, so each accept below fails.
    run("UPDATE rorudoz SET is_vast = 1 WHERE rorudozID = 2");
    const long patterns = count("weergavepatroon");
    // One answer for each of the two accepts, as both show a message.
    messages.script(platform::AnswerOk);
    messages.script(platform::AnswerOk);
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CRorudozEenheidWeergaveDlg*>(modal);
        ASSERT_TRUE(dialog);
        dialog->eenheid_->setCurrentIndex(0);
        dialog->text_->setText("getypt");
        dialog->accept();
        // The second accept shows that the dialog is still usable after a refusal, and that
        // repeating it adds no pattern row either.
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->text_->text().toStdString(), "getypt");
        // A refused accept keeps the dialog open, so only reject lets Toevoegen return, with 0.
        dialog->reject();
    });
    CRorudozEenheidWeergaveDlg dialog(*context);
    EXPECT_EQ(dialog.Toevoegen(2, 0), 0);
    EXPECT_EQ(count("weergavepatroon"), patterns);
    ASSERT_EQ(messages.boxes().size(), 2u);
    EXPECT_EQ(messages.boxes()[0].text, "Er zit een fout in de ingevoede data");
}

TEST_F(RorudozEenheidWeergaveTest, AddsAComponentKeyAndChangesItToAnother) {
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CRorudozEenheidWeergaveDlg*>(modal);
        ASSERT_TRUE(dialog);
        dialog->eenheid_->setCurrentIndex(0);
        dialog->ChooseOwnSignature(false);
        ASSERT_TRUE(dialog->progId_->SelectId(5));
        // The keys depend on the chosen component, so they are filled after SelectId. At least two
        // are needed, because the change further down picks index 1.
        dialog->FillKeys();
        ASSERT_GT(dialog->key_->count(), 1);
        dialog->key_->setCurrentIndex(0);
        dialog->accept();
    });
    const long patterns = count("weergavepatroon");
    CRorudozEenheidWeergaveDlg adding(*context);
    EXPECT_GT(adding.Toevoegen(2, 0), 0);
    // The key's pattern row already existed, so the count stays the same and only the link to the
    // unit is new.
    EXPECT_EQ(count("weergavepatroon"), patterns);
    const std::string unit =
        " FROM rorudoz_eenheid_weergave WHERE rorudozID = 2 AND criteriumeenheidID = 500";
    const long first = number("SELECT weergavepatroonID" + unit);
    EXPECT_EQ(number("SELECT activexID FROM weergavepatroon WHERE weergavepatroonID = " +
                     std::to_string(first)),
              5);

    // The first step was used up by Toevoegen; this one is for the dialog that Wijzigen opens.
    script.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CRorudozEenheidWeergaveDlg*>(modal);
        ASSERT_TRUE(dialog);
        // An existing pattern cannot be turned from a component key into an own signature or back,
        // only changed within its kind.
        EXPECT_FALSE(dialog->own_->isEnabled());
        EXPECT_FALSE(dialog->own_->isChecked());
        dialog->key_->setCurrentIndex(1);
        dialog->accept();
    });
    CRorudozEenheidWeergaveDlg changing(*context);
    EXPECT_TRUE(changing.Wijzigen(2, 500, 1));
    // Another key means another pattern row, so here the link changes, unlike for an own
    // signature.
    EXPECT_NE(number("SELECT weergavepatroonID" + unit), first);
}

TEST_F(RorudozEenheidWeergaveTest, ChangingAnOwnSignatureRewritesItsPatternRow) {
    CRorudozEenheidWeergaveDlg adding(*context);
    {
        // The block ends this script's life before the next script is made.
        ModalScript script;
        script.act([](QWidget* modal) {
            auto* dialog = static_cast<CRorudozEenheidWeergaveDlg*>(modal);
            dialog->eenheid_->setCurrentIndex(0);
            dialog->accept();
        });
        adding.Toevoegen(2, 0);
    }
    const long id = number("SELECT weergavepatroonID FROM rorudoz_eenheid_weergave WHERE "
                           "rorudozID = 2 AND criteriumeenheidID = 500");
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* dialog = static_cast<CRorudozEenheidWeergaveDlg*>(modal);
        EXPECT_TRUE(dialog->own_->isChecked());
        dialog->brush_->setCurrentText("HS_CROSS");
        dialog->lineColour_->SetColour(platform::rgb(0, 0, 255));
        dialog->accept();
    });
    CRorudozEenheidWeergaveDlg changing(*context);
    EXPECT_TRUE(changing.Wijzigen(2, 500, 1));
    const std::string where =
        " FROM weergavepatroon WHERE weergavepatroonID = " + std::to_string(id);
    EXPECT_EQ(value("SELECT brush" + where), "HS_CROSS");
    EXPECT_EQ(value("SELECT lijnkleur" + where), "000000255");
    // The pattern row is rewritten in place, so the unit still points to the same id.
    EXPECT_EQ(number("SELECT weergavepatroonID FROM rorudoz_eenheid_weergave WHERE rorudozID = 2 "
                     "AND criteriumeenheidID = 500"),
              id);
}

TEST_F(RorudozEenheidWeergaveTest, DeletingAUnitWithItsOwnSignatureDeletesBoth) {
    // The row has the form the dialog gives an own signature: its id as key and no activexID. That
    // makes it the unit's own, to be deleted along with the link.
    run("INSERT INTO weergavepatroon (weergavepatroonID, key, lijnkleur) VALUES (900, '900', "
        "'255000000')");
    run("INSERT INTO rorudoz_eenheid_weergave (rorudozID, criteriumeenheidID, weergavepatroonID) "
        "VALUES (2, 500, 900)");
    CRorudozEenheidWeergaveDlg dialog(*context);
    EXPECT_NE(dialog.Verwijderen(2, 500), 0);
    EXPECT_EQ(number("SELECT count(*) FROM weergavepatroon WHERE weergavepatroonID = 900"), 0);
    EXPECT_EQ(
        number("SELECT count(*) FROM rorudoz_eenheid_weergave WHERE criteriumeenheidID = 500"), 0);
}

TEST_F(RorudozEenheidWeergaveTest, EachPatternComponentDrawsItsPreview) {
    const struct {
        const char* progId;
        long activexID;
    } components[] = {{"Var5Ozizeze.WeergavePatroon.1", 4},
                      {"DER5104AdiduviDazovizev.WeergavePatroon.1", 5}};
    for (const auto& component : components) {
        // Taking the smallest stored key gives one the component's patterns really use, without
        // naming it here.
        const std::string key = value("SELECT min(key) FROM weergavepatroon WHERE activexID = " +
                                      std::to_string(component.activexID));
        EXPECT_TRUE(drawsSomething(componentPreview(component.progId, key))) << component.progId;
    }
    // Without a component the preview stays white.
    EXPECT_FALSE(drawsSomething(componentPreview("", "G")));
}

TEST(OwnSignatureForms, ColoursReadAsTheStoredDigitsSay) {
    const struct {
        const char* text;
        platform::Colour colour;
    } cases[] = {{"255000000", platform::rgb(255, 0, 0)},
                 {"000000255", platform::rgb(0, 0, 255)},
                 {"", platform::white},
                 {"256000000", platform::black}};
    // Nine digits are read in threes, so "000000255" is blue. An empty text gives white, and a
    // part above 255, as in "256000000", makes the whole colour black.
    for (const auto& c : cases)
        EXPECT_EQ(StoredTextToColour(c.text), c.colour) << c.text;
    // Each part is padded to three digits: 1, 20 and 255 become 001, 020 and 255.
    EXPECT_EQ(ColourToStoredText(platform::rgb(1, 20, 255)), "001020255");
    // Case does not count in a line type, and an unknown name gives 0. An unknown brush gives
    // noHatch instead.
    EXPECT_EQ(LineTypeCode("ps_dash"), 1);
    EXPECT_EQ(LineTypeCode("anders"), 0);
    EXPECT_EQ(BrushCode("HS_DIAGCROSS"), 5);
    EXPECT_EQ(BrushCode("anders"), OwnSignature::noHatch);
    EXPECT_STREQ(BrushName(15), "HS_NONE");
}

TEST(OwnSignatureDrawing, LinesCriteriaShowOneVerticalLine) {
    OwnSignature signature;
    signature.lineColour = platform::rgb(0, 0, 255);
    signature.backgroundColour = platform::rgb(0, 255, 0);
    QImage image(40, 60, QImage::Format_RGB32);
    QPainter painter(&image);
    // Orientation -2 stands for a lines criterion: the line runs through the middle, x = 20 of 40,
    // and the rest is white, with the background colour unused.
    DrawOwnSignature(painter, image.size(), signature, -2);
    EXPECT_EQ(image.pixelColor(20, 30), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(5, 30), QColor(Qt::white));
    // Orientation 1 fills the area with the background colour, also over the earlier drawing in
    // the same image.
    DrawOwnSignature(painter, image.size(), signature, 1);
    EXPECT_EQ(image.pixelColor(5, 30), QColor(0, 255, 0));
}

} // namespace
