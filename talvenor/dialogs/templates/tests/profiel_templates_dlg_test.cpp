/*
 * Drives the template list dialog through making, copying, changing and deleting templates, and
 * checks the list, the registry and the database after it. New and copy first open the name dialog
 * and then the definition dialog; change opens only the definition dialog. These are modal, so a
 * ModalScript queues one action per window before the dialog method is called. Questions and
 * warnings go to the message sink instead, with answers of their own.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/text.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/templates/profiel_template_dlg.h"
#include "talvenor/dialogs/templates/profiel_templates_dlg.h"
#include "talvenor/dialogs/templates/template_naam_dlg.h"
#include "talvenor/dialogs/templates/tests/programma_database_fixture.h"

namespace {

using platform::ui::testing::ModalScript;

class ProfielTemplatesDlgTest : public platform::ui::testing::WidgetTest,
                                public ProgrammaDatabaseTest {
protected:
    // The database, registry and message sink are set before OnInitDialog, which builds the
    // dialog's contents from them.
    void SetUp() override {
        MaakDatabase();
        dialoog.SetDatabase(database.get());
        dialoog.SetDefinities(&definities);
        dialoog.SetMeldingen(&meldingen);
        dialoog.OnInitDialog();
        dialoog.resize(420, 300);
    }

    template <class Widget> static Widget& Control(QWidget& ouder, int id) {
        auto* widget = ouder.findChild<Widget*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return *widget;
    }
    // The name dialog answered with the name.
    static ModalScript::Action Naam(const char* naam, const char* screenshot = nullptr) {
        // Runs later, when the window opens, and holds only the pointers. The texts must live
        // until then, as string literals do.
        return [naam, screenshot](QWidget* venster) {
            Control<QLineEdit>(*venster, dlg_TemplateNaam::naamId).setText(QString::fromUtf8(naam));
            if (screenshot)
                saveScreenshot(*venster, screenshot);
            // The click closes the window, so the screenshot is taken before it.
            Control<QPushButton>(*venster, dlg_TemplateNaam::okId).click();
        };
    }
    // The definition dialog confirmed, after the edit.
    static ModalScript::Action Definitie(std::function<void(QWidget&)> bewerk,
                                         const char* screenshot) {
        // The edit is copied into the action, because the action runs after this function has
        // returned.
        return [bewerk, screenshot](QWidget* venster) {
            bewerk(*venster);
            saveScreenshot(*venster, screenshot);
            Control<QPushButton>(*venster, dlg_ProfielTemplate::okId).click();
        };
    }
    QStringList Namen() {
        QStringList namen;
        auto& lijst = Control<QListWidget>(dialoog, dlg_ProfielTemplates::lijstId);
        for (int i = 0; i < lijst.count(); ++i)
            namen << lijst.item(i)->text();
        return namen;
    }
    // Needs an exact match, as "standaard" is also the beginning of "standaard lite".
    void Kies(const char* naam) {
        auto& lijst = Control<QListWidget>(dialoog, dlg_ProfielTemplates::lijstId);
        const auto gevonden = lijst.findItems(QString::fromUtf8(naam), Qt::MatchExactly);
        ASSERT_EQ(gevonden.size(), 1);
        lijst.setCurrentItem(gevonden.front());
    }

    dlg_ProfielTemplates dialoog;
};

TEST_F(ProfielTemplatesDlgTest, ATemplateIsMadeCopiedChangedAndDeleted) {
    EXPECT_EQ(Namen().size(), 2);
    saveScreenshot(dialoog, "profiel_templates");
    // Changed in the registry only, not in the database. Finding 321 in the new template's rows
    // below shows that it starts from the "standaard" held in memory.
    definities.ZoekDocIni("standaard")->SetParameter(INI_Y_AS_SCALE, 321);

    {
        // Each step has a script in a block of its own, so it is gone before the next step queues
        // its windows.
        ModalScript script;
        script.act(Naam("proef", "template_naam"))
            .act(Definitie(
                [](QWidget& venster) {
                    Control<QPlainTextEdit>(venster, dlg_ProfielTemplate::omschrijvingId)
                        .setPlainText("Eerste proef");
                },
                "profiel_template_nieuw"));
        dialoog.OnNieuw();
    }
    EXPECT_EQ(Namen().size(), 3);
    EXPECT_EQ(Namen().back(), QStringLiteral("proef"));
    ASSERT_NE(definities.ZoekDocIni("proef"), nullptr);
    EXPECT_EQ(Tekst("SELECT omschrijving FROM template WHERE naam = 'proef'"), "Eerste proef");
    EXPECT_EQ(Tekst("SELECT waarde1 FROM parameter WHERE abs(parameterID) = 604 AND templateID = "
                    "(SELECT templateID FROM template WHERE naam = 'proef')"),
              "321");

    Kies("proef");
    {
        ModalScript script;
        // The copy is confirmed without any edit; only its name differs.
        script.act(Naam("kopie")).act(Definitie([](QWidget&) {}, "profiel_template_kopie"));
        dialoog.OnKopieer();
    }
    EXPECT_EQ(Tel("SELECT COUNT(*) FROM template WHERE naam = 'kopie'"), 1);

    Kies("kopie");
    {
        ModalScript script;
        script.act(Definitie(
            [](QWidget& venster) {
                // Renaming is done in the definition dialog, so no name dialog is scripted here.
                Control<QLineEdit>(venster, dlg_ProfielTemplate::naamId).setText("hernoemd");
            },
            "profiel_template_wijzig"));
        dialoog.OnWijzig();
    }
    // The rename replaces the existing row and registry entry; the old name is gone from both.
    EXPECT_EQ(Tel("SELECT COUNT(*) FROM template WHERE naam = 'kopie'"), 0);
    EXPECT_EQ(Tel("SELECT COUNT(*) FROM template WHERE naam = 'hernoemd'"), 1);
    EXPECT_EQ(definities.ZoekDocIni("kopie"), nullptr);
    EXPECT_NE(definities.ZoekDocIni("hernoemd"), nullptr);

    Kies("hernoemd");
    meldingen.script(platform::AnswerYes);
    dialoog.OnVerwijder();
    EXPECT_EQ(Tel("SELECT COUNT(*) FROM template WHERE naam = 'hernoemd'"), 0);
    // Deleting a template must take its parameter rows along.
    EXPECT_EQ(Tel("SELECT COUNT(*) FROM parameter WHERE templateID NOT IN (SELECT templateID FROM "
                  "template)"),
              0);
    EXPECT_EQ(definities.ZoekDocIni("hernoemd"), nullptr);
    // The two standard templates and "proef" remain.
    EXPECT_EQ(Namen().size(), 3);
    // The delete question is the only message of the whole sequence.
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_EQ(meldingen.boxes()[0].text,
              "Weet u zeker dat u de template 'hernoemd' permanent wilt verwijderen?");
}

TEST_F(ProfielTemplatesDlgTest, BlankAndExistingNamesAreAskedAgain) {
    ModalScript script;
    script
        .act([](QWidget* venster) {
            auto& naam = Control<QLineEdit>(*venster, dlg_TemplateNaam::naamId);
            auto& ok = Control<QPushButton>(*venster, dlg_TemplateNaam::okId);
            naam.setText("   ");
            ok.click();
            // A blank name gives a message but keeps the window open, so the same window can take
            // the second name.
            ASSERT_TRUE(venster->isVisible());
            naam.setText("standaard");
            // This name does close the window. The check against existing names comes after it and
            // opens the name dialog again, which the queued Cancel then ends.
            ok.click();
        })
        .answer(platform::AnswerCancel);
    meldingen.script(platform::AnswerOk);
    meldingen.script(platform::AnswerOk);
    dialoog.OnNieuw();
    ASSERT_EQ(meldingen.boxes().size(), 2u);
    EXPECT_EQ(meldingen.boxes()[0].text,
              "De naam voor de nieuwe template moet verplicht ingevuld worden");
    EXPECT_EQ(meldingen.boxes()[1].text,
              "Er bestaat al een template met deze naam! Kies een nieuwe naam.");
    // Only the two standard templates are there: cancelling stored nothing.
    EXPECT_EQ(Tel("SELECT COUNT(*) FROM template"), 2);
}

TEST_F(ProfielTemplatesDlgTest, TheStandardTemplatesAreNotDeleted) {
    Kies("standaard lite");
    // Only an OK is scripted: a standard template gets a warning instead of the question whether
    // to delete it.
    meldingen.script(platform::AnswerOk);
    dialoog.OnVerwijder();
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_EQ(meldingen.boxes()[0].icon, platform::Icon::Warning);
    EXPECT_EQ(Tel("SELECT COUNT(*) FROM template"), 2);
}

TEST_F(ProfielTemplatesDlgTest, OkStaysDisabledUntilAReportTemplateIsChosen) {
    kzlClass_DocIni nieuw("zonder rapport");
    dlg_ProfielTemplate definitie;
    definitie.SetDatabase(database.get());
    definitie.SetDefinities(&definities);
    definitie.SetTemplate(&nieuw);
    definitie.SetMeldingen(&meldingen);
    definitie.OnInitDialog();
    auto& rapporten = Control<QListWidget>(definitie, dlg_ProfielTemplate::rapportLijstId);
    auto& ok = Control<QPushButton>(definitie, dlg_ProfielTemplate::okId);
    // Opening the dialog already selects a report template, so the test has to clear the choice
    // itself.
    ASSERT_NE(rapporten.currentItem(), nullptr);
    rapporten.setCurrentItem(nullptr);
    EXPECT_FALSE(ok.isEnabled());
    // OnOK refuses by itself too, and does not rely on the button being disabled.
    EXPECT_FALSE(definitie.OnOK());
    rapporten.setCurrentRow(0);
    EXPECT_TRUE(ok.isEnabled());
}

TEST_F(ProfielTemplatesDlgTest, LettersOutsideWindows1252AreStoredAndKeptThroughOk) {
    // UTF-8 bytes. The \x64 stands for a plain letter d, which right after \xB3 would be read as
    // one more hex digit of that escape.
    const char* naam = "\xC5\x81\xC3\xB3\x64\xC5\xBA \xCE\xA9 \xC5\x99 \xF0\x9F\x98\x80 "
                       "\xE6\xBC\xA2\xE5\xAD\x97";
    // The form in which the name is expected in both the database and the registry, while the
    // dialogs show the original letters.
    const std::string opgeslagen = platform::utf8ToCarriedWindows1252(naam);
    const std::string omschrijving = platform::utf8ToCarriedWindows1252(
        "Caf\xC3\xA9\xE2\x80\x99s \xC5\x81\xC3\xB3\x64\xC5\xBA \xF0\x9F\x98\x80");
    {
        ModalScript script;
        script.act(Naam(naam))
            .act(Definitie(
                [](QWidget& venster) {
                    // The same text as the expected description above, now given as Unicode
                    // characters, the way a user would type it.
                    Control<QPlainTextEdit>(venster, dlg_ProfielTemplate::omschrijvingId)
                        .setPlainText(QString::fromUtf8("Caf\u00e9\u2019s \u0141\u00f3d\u017a "
                                                        "\U0001F600"));
                },
                "profiel_template_letters"));
        dialoog.OnNieuw();
    }
    // The query is used again after the second OK, to show that the same row still holds the same
    // description.
    const std::string rij = "SELECT omschrijving FROM template WHERE naam = '" + opgeslagen + "'";
    EXPECT_EQ(Tekst(rij), omschrijving);
    ASSERT_NE(definities.ZoekDocIni(opgeslagen), nullptr);

    // Opened on what was stored and confirmed unchanged, the values stay as they were.
    Kies(naam);
    {
        ModalScript script;
        script.act(Definitie(
            [naam](QWidget& venster) {
                // The stored form must be turned back into the original letters for display.
                // Otherwise the unchanged OK would store a different name.
                EXPECT_EQ(Control<QLineEdit>(venster, dlg_ProfielTemplate::naamId).text(),
                          QString::fromUtf8(naam));
            },
            "profiel_template_letters_wijzig"));
        dialoog.OnWijzig();
    }
    EXPECT_EQ(Tekst(rij), omschrijving);
    // In LIKE the question mark is an ordinary character, so this finds names in which a letter
    // was lost and replaced by one.
    EXPECT_EQ(Tel("SELECT COUNT(*) FROM template WHERE naam LIKE '%?%'"), 0);
    ASSERT_NE(definities.ZoekDocIni(opgeslagen), nullptr);
}

} // namespace
