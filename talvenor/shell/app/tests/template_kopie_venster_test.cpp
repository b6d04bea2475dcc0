/*
 * Drives the profile template windows offscreen to copy the template "standaard" under a new name,
 * then checks that copy in the program database. Each test starts the application, lets a modal
 * script answer the windows while the menu command runs, and reads the stored rows over a database
 * session of its own. Tests that need older or extra data end the application, change the SQLite
 * files and start it again on them. One test also has the real program draw both templates in a
 * silent start and compares the line counts per colour. The order is fixed: the copy must be made
 * before its database can be looked up by name.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "talvenor/dialogs/profiellijn/interpretatie_rorudoz_koppeling.h"
#include "talvenor/dialogs/templates/kolom_specifieke_parameters_dlg.h"
#include "talvenor/dialogs/templates/profiel_template_dlg.h"
#include "talvenor/dialogs/templates/profiel_templates_dlg.h"
#include "talvenor/dialogs/templates/template_naam_dlg.h"
#include "talvenor/dialogs/templates/template_parameters_dlg.h"
#include "talvenor/shell/app/talvenor_commandos.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"

namespace {

namespace c = talvenor_commando;
namespace fs = std::filesystem;
using platform::ui::testing::ModalScript;

// The dialogs give each control its numeric id, written in decimals, as its Qt object name, so id
// 1005 is looked up as "1005". The search covers nested children too.
template <class Widget> Widget& Control(QWidget& venster, int id) {
    auto* widget = venster.findChild<Widget*>(QString::number(id));
    EXPECT_NE(widget, nullptr) << id;
    return *widget;
}

// How many lines of each colour a DXF drawing holds.
std::map<std::string, int> LijnenPerKleur(const std::string& dxf) {
    std::istringstream regels(dxf);
    std::map<std::string, int> lijnen;
    std::string code, waarde, soort, kleur;
    // Counts the entity whose fields were read last. It can run only once the entity is complete,
    // because the colour follows the type; a LINE without a colour of its own goes under
    // "BYLAYER".
    const auto tel = [&] {
        if (soort == "LINE")
            ++lijnen[kleur.empty() ? "BYLAYER" : kleur];
    };
    // DXF writers may pad group codes with spaces and end lines in CR LF. Without the trim, " 62"
    // or "0\r" would match no code below. A blank text comes out empty.
    const auto zonderRand = [](std::string tekst) {
        tekst.erase(0, tekst.find_first_not_of(" \r"));
        tekst.erase(tekst.find_last_not_of(" \r") + 1);
        return tekst;
    };
    // DXF text is a sequence of line pairs, a group code and then its value. Both must be read in
    // one step to stay in phase; a code left without a value ends the loop.
    while (std::getline(regels, code) && std::getline(regels, waarde)) {
        code = zonderRand(code);
        waarde = zonderRand(waarde);
        // Code 0 opens a new entity and so closes the one before it. For the pairs 0 LINE, 62 1, 0
        // LINE, 0 EOF, the second and third code 0 each count a line, which gives one under "1"
        // and one under "BYLAYER".
        if (code == "0") {
            tel();
            soort = waarde;
            kleur.clear();
        } else if (code == "62") {
            kleur = waarde;
        }
    }
    // The last entity has no code 0 after it to count it. After a closing EOF this adds nothing,
    // as its type is not LINE.
    tel();
    return lijnen;
}

// Adds to the window fixture the steps the tests share: making a copy through the dialogs, finding
// the database that holds it, reading its rows and drawing with it. All of it works inside the
// fixture's temporary folder, so the windows and the separately started program see the same data.
class TemplateKopieTest : public TalvenorVensterTest {
protected:
    // Bestand > Instellingen > "Profiel templates": the source chosen, Kopieer,
    // the new name typed and the copy added as the definition dialog shows it
    // (after `bekijk`); `daarna` sees the list once the copy is made. The
    // windows `bekijk` opens are answered by `genest`, in order.
    void Kopieer(const char* bron, const char* naam,
                 std::function<void(dlg_ProfielTemplate&)> bekijk = {},
                 std::function<void(QWidget&)> daarna = {},
                 const std::vector<ModalScript::Action>& genest = {}) {
        // The steps are used in the order in which the windows open, not in which they close: the
        // list, the name window, the definition window, then whatever windows that one opens.
        ModalScript script;
        script
            .act([bron, daarna](QWidget* venster) {
                auto& lijst = Control<QListWidget>(*venster, dlg_ProfielTemplates::lijstId);
                const auto gevonden = lijst.findItems(bron, Qt::MatchExactly);
                ASSERT_EQ(gevonden.size(), 1);
                lijst.setCurrentItem(gevonden.front());
                // The click returns only after the name and definition windows have been answered
                // by the next two steps and closed. That is why `daarna` can run right behind it
                // and find the copy in the list.
                Control<QPushButton>(*venster, dlg_ProfielTemplates::kopieerId).click();
                if (daarna)
                    daarna(*venster);
                Control<QPushButton>(*venster, dlg_ProfielTemplates::okId).click();
            })
            .act([naam](QWidget* venster) {
                Control<QLineEdit>(*venster, dlg_TemplateNaam::naamId).setText(naam);
                Control<QPushButton>(*venster, dlg_TemplateNaam::okId).click();
            })
            .act([bekijk](QWidget* venster) {
                if (bekijk)
                    bekijk(*dynamic_cast<dlg_ProfielTemplate*>(venster));
                Control<QPushButton>(*venster, dlg_ProfielTemplate::okId).click();
            });
        // These come last because their windows open while the step for the definition window is
        // still running `bekijk`.
        for (const ModalScript::Action& actie : genest)
            script.act(actie);
        // The whole script plays within this call; the command returns when the list window is
        // closed.
        KiesCommando(c::profielTemplates);
        // A window that never opened leaves its step behind, which would otherwise pass unnoticed.
        EXPECT_EQ(script.unusedSteps(), 0u);
    }

    // The program database that holds the template of that name.
    fs::path DatabaseMet(const std::string& naam) {
        // The user database is asked first, so it wins if both hold the name. A count is written
        // without leading zeros, so only a count of zero starts with "0"; 10 starts with "1".
        for (const char* bestand : {"talvenor_user.db", "talvenor_main.db"}) {
            const fs::path pad = folder.file("data/Varnholt") / bestand;
            if (!Sessie(pad)
                     .value("SELECT count(*) FROM template WHERE naam = '" + naam + "'")
                     .starts_with("0"))
                return pad;
        }
        // An empty path means that neither database has the template; the tests assert on it
        // before they open a session.
        return {};
    }
    // Each call opens a new session on the file, apart from the connections of the application.
    static testsupport::OdbcSession Sessie(const fs::path& database) {
        return testsupport::OdbcSession(
            testsupport::OdbcEnvironment::sqliteConnectionString(database));
    }
    // The template's rows of the table, its own id left out; NULL shown as
    // such.
    static testsupport::OdbcSession::Rows Rijen(testsupport::OdbcSession& sessie,
                                                const std::string& kolommen,
                                                const std::string& tabel, const std::string& naam) {
        // The template is chosen by name and its id stays out of the result unless a caller asks
        // for it, so the rows of two templates can be compared directly. The sort on the first two
        // columns makes that comparison independent of the order of storage.
        return sessie.query("SELECT " + kolommen + " FROM " + tabel +
                            " WHERE templateID = (SELECT templateID FROM template WHERE naam = '" +
                            naam + "') ORDER BY 1, 2");
    }

    // The silent start on the sounding with the profile template, in the
    // home of the windows above; the lines of the drawing per colour.
    std::map<std::string, int> Teken(const std::string& template_) {
        // The windows keep their settings in the root of the folder, while the separate program
        // gets a configuration folder of its own. The file is copied for each drawing, and
        // overwriting is needed because a test may draw more than once.
        fs::create_directories(folder.file("config/Varnholt"));
        fs::copy_file(folder.file("Talvenor.ini"), folder.file("config/Varnholt/Talvenor.ini"),
                      fs::copy_options::overwrite_existing);
        // This is a copy of the environment: the changes below reach the started program and leave
        // the test process as it is.
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        // Without these variables the program has no display to use and no Qt platform forced on
        // it, so the run shows that a silent start needs neither.
        for (const char* naam : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            omgeving.remove(naam);
        const auto zet = [&](const char* naam, const fs::path& pad) {
            omgeving.insert(naam, QString::fromStdString(pad.string()));
        };
        // Every home and XDG folder points into the temporary folder, so the program reads the
        // database the dialogs have just written to and not that of the user running the test.
        zet("HOME", folder.path());
        zet("XDG_CONFIG_HOME", folder.file("config"));
        zet("XDG_DATA_HOME", folder.file("data"));
        zet("XDG_STATE_HOME", folder.file("state"));
        zet("VARNHOLT_PLUGIN_REGISTRY", SUITE_PLUGIN_REGISTRY);
        const fs::path dxf = folder.file(template_ + ".dxf");
        QProcess talvenor;
        talvenor.setProcessEnvironment(omgeving);
        // The start text begins with the template name, so "standaard" and "kopie" differ in that
        // field and in the name of the drawing only.
        talvenor.start(TALVENOR_PROGRAM,
                       {"-s", QString::fromStdString(dxf.string()),
                        QString::fromStdString(template_ + ",Sondix.TalvenorTemplate.1," +
                                               cptBestand + ",x")});
        EXPECT_TRUE(talvenor.waitForFinished(120000));
        EXPECT_EQ(talvenor.exitCode(), 0) << talvenor.readAllStandardError().toStdString();
        // A missing drawing gives an empty map, which the test tells apart by expecting lines from
        // the original.
        return fs::exists(dxf) ? LijnenPerKleur(testsupport::TemporaryFolder::read(dxf))
                               : std::map<std::string, int>{};
    }
};

// A copy of the shipped template "standaard", made through the dialogs with
// nothing changed, holds the rows its original holds and draws as it does.
TEST_F(TemplateKopieTest, ACopyHoldsAndDrawsWhatItsOriginalDoes) {
    Start();
    Kopieer("standaard", "kopie");
    const fs::path database = DatabaseMet("kopie");
    ASSERT_FALSE(database.empty());
    testsupport::OdbcSession sessie = Sessie(database);
    // SQLite's quote() writes NULL as NULL and an empty text as two quotes, so a copy that turns
    // one into the other is noticed.
    const auto parameters = [&](const std::string& naam) {
        return Rijen(sessie, "parameterID, sequencenr, quote(waarde1), quote(waarde2)", "parameter",
                     naam);
    };
    const auto componenten = [&](const std::string& naam) {
        return Rijen(sessie, "activexID, parametercode, quote(waarde)", "parameter_activex", naam);
    };
    // Two empty results would be equal as well, so the original must first prove to have rows.
    EXPECT_FALSE(parameters("standaard").empty());
    EXPECT_EQ(parameters("kopie"), parameters("standaard"));
    EXPECT_FALSE(componenten("standaard").empty());
    EXPECT_EQ(componenten("kopie"), componenten("standaard"));

    const std::map<std::string, int> origineel = Teken("standaard");
    EXPECT_FALSE(origineel.empty());
    EXPECT_EQ(Teken("kopie"), origineel);
}

// A program database made before the shipped templates folded the text
// column's links with "#TAB#" and "#ENTER#" holds them with "#T#" and "#N#".
// Copied through the dialogs, with its column settings looked at on the way,
// "standaard" gives a copy whose rows are its original's, in that form; the
// list then shows the copy with the original's description.
TEST_F(TemplateKopieTest, ACopyOfATemplateInTheOlderFormHoldsWhatItsOriginalHolds) {
    Start();
    // The application is ended before its databases are changed from outside; the next start then
    // reads the changed rows afresh.
    app.reset();
    for (const char* bestand : {"talvenor_user.db", "talvenor_main.db"})
        Sessie(folder.file("data/Varnholt") / bestand)
            .execute("UPDATE parameter_activex SET waarde = "
                     "replace(replace(waarde, '#TAB#', '#T#'), '#ENTER#', '#N#')");
    // The value as the older form stores it: "#T#" stands where the field shows a tab and "#N#"
    // where it shows a line break.
    const std::string oudeVorm = "SBB5 LITHOLOGIE#T#Beschrijving#N#MONSTERS#T#Monster";
    Start();

    QString getoond;
    QStringList parameters;
    QString geselecteerd, omschrijving;
    Kopieer(
        "standaard", "kopie",
        [&](dlg_ProfielTemplate& definitie) {
            Control<QTabWidget>(definitie, dlg_ProfielTemplate::tabsId).setCurrentIndex(1);
            dlg_KolomSpecifiekeParameters& pagina = definitie.KolomPagina();
            auto& componenten =
                Control<QListWidget>(pagina, dlg_KolomSpecifiekeParameters::componentenId);
            auto& lijst = Control<QListWidget>(pagina, dlg_KolomSpecifiekeParameters::parametersId);
            auto& waarde = Control<QLineEdit>(pagina, dlg_KolomSpecifiekeParameters::waardeId);
            const auto tekstKolom = componenten.findItems("Tekst kolom", Qt::MatchExactly);
            ASSERT_EQ(tekstKolom.size(), 1);
            componenten.setCurrentItem(tekstKolom.front());
            // The names are gathered to check the list and its order, while the row is chosen by
            // the parameter id kept with the item. Making it current fills the value field read
            // next.
            for (int i = 0; i < lijst.count(); ++i) {
                parameters << lijst.item(i)->text();
                if (lijst.item(i)->data(Qt::UserRole).toLongLong() == 2004)
                    lijst.setCurrentRow(i);
            }
            getoond = waarde.text();
            // The description shows from its start, however long.
            auto& invoertype =
                Control<QLineEdit>(pagina, dlg_KolomSpecifiekeParameters::omschrijvingId);
            EXPECT_FALSE(invoertype.text().isEmpty());
            EXPECT_EQ(invoertype.cursorPosition(), 0) << invoertype.text().toStdString();
            saveScreenshot(definitie, "talvenor_kolom_parameters");
            // Qt sends this signal when the user leaves the field or presses Enter. Sending it
            // with the text untouched shows that merely looking at a value does not rewrite it in
            // the newer form.
            emit waarde.editingFinished();
        },
        [&](QWidget& venster) {
            // Nothing is selected here by the test, so the current item shows that the list itself
            // moved on to the new copy.
            geselecteerd =
                Control<QListWidget>(venster, dlg_ProfielTemplates::lijstId).currentItem()->text();
            omschrijving = Control<QPlainTextEdit>(venster, dlg_ProfielTemplates::omschrijvingId)
                               .toPlainText();
        });
    EXPECT_EQ(getoond.toStdString(), "SBB5 LITHOLOGIE\tBeschrijving\nMONSTERS\tMonster");
    EXPECT_EQ(parameters,
              QStringList({"Grenslijnen weergeven", "Koppelingen Datadefinitie - Tekstweergave"}));
    EXPECT_EQ(geselecteerd, QStringLiteral("kopie"));
    EXPECT_EQ(omschrijving, QStringLiteral("Standaardprofiel met alle kolommen"));

    const fs::path database = DatabaseMet("kopie");
    ASSERT_FALSE(database.empty());
    testsupport::OdbcSession sessie = Sessie(database);
    const auto componenten = [&](const std::string& naam) {
        return Rijen(sessie, "activexID, parametercode, waarde", "parameter_activex", naam);
    };
    EXPECT_EQ(componenten("kopie"), componenten("standaard"));
    // Comparing copy and original would also pass if both had been converted, so the stored text
    // is checked against the older form itself.
    EXPECT_EQ(sessie.value("SELECT waarde FROM parameter_activex WHERE parametercode = 2004 AND "
                           "abs(activexID) = 7 AND "
                           "templateID = (SELECT templateID FROM template WHERE naam = 'kopie')"),
              oudeVorm);
    EXPECT_EQ(Rijen(sessie, "parameterID, sequencenr, quote(waarde1), quote(waarde2)", "parameter",
                    "kopie"),
              Rijen(sessie, "parameterID, sequencenr, quote(waarde1), quote(waarde2)", "parameter",
                    "standaard"));
    EXPECT_EQ(sessie.value("SELECT omschrijving FROM template WHERE naam = 'kopie'"),
              "Standaardprofiel met alle kolommen");
}

// A program database made before the shipped templates wrote their rows as
// the template editor does: single values without a second value, empty
// texts as '', fonts without their character set. The start brings them to
// the current form, so "standaard" holds what a new program database holds
// and its copy through the dialogs holds exactly that.
TEST_F(TemplateKopieTest, ACopyOfATemplateWithOlderParameterRowsHoldsWhatItsOriginalHolds) {
    Start();
    app.reset();
    // These two parameters are left out because their second value can be real data: in 1001 it
    // holds the linked legend, as the legend test below reads it.
    const char* const enkel = "abs(parameterID) NOT IN (1000, 1001)";
    for (const char* bestand : {"talvenor_user.db", "talvenor_main.db"}) {
        testsupport::OdbcSession oud = Sessie(folder.file("data/Varnholt") / bestand);
        oud.execute(std::string("UPDATE parameter SET waarde2 = NULL WHERE ") + enkel);
        oud.execute(std::string("UPDATE parameter SET waarde1 = '' WHERE waarde1 = ' ' AND ") +
                    enkel);
        // Cuts the last two characters, the ";0" the condition looks for, so "a;b;0" becomes
        // "a;b".
        oud.execute("UPDATE parameter SET waarde1 = substr(waarde1, 1, length(waarde1) - 2) "
                    "WHERE waarde1 LIKE '%;0' AND abs(parameterID) IN (203, 205, 852, 862)");
        // Proves that the rows really were aged in both databases; otherwise the start would have
        // nothing to bring up to date and the test would show nothing.
        EXPECT_EQ(oud.value("SELECT count(*) FROM parameter WHERE waarde1 = '' AND templateID = "
                            "(SELECT templateID FROM template WHERE naam = 'standaard')"),
                  "4");
    }
    Start();
    Kopieer("standaard", "kopie");

    const fs::path database = DatabaseMet("kopie");
    ASSERT_FALSE(database.empty());
    // A second set of databases, made by the create command and never opened by the application,
    // serves as the measure for the current form.
    const fs::path vers = folder.file("vers");
    ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, vers.string()}), 0);
    testsupport::OdbcSession sessie = Sessie(database);
    // The new set uses the same file names, so the copy's database is compared with its own
    // counterpart.
    testsupport::OdbcSession nieuw = Sessie(vers / database.filename());
    const std::string kolommen = "parameterID, sequencenr, quote(waarde1), quote(waarde2)";
    const auto standaard = Rijen(sessie, kolommen, "parameter", "standaard");
    // Two separate checks: the start has brought the old rows to the current form, and the copy
    // repeats them. The second alone would also pass if both were still old.
    EXPECT_EQ(standaard, Rijen(nieuw, kolommen, "parameter", "standaard"));
    EXPECT_EQ(Rijen(sessie, kolommen, "parameter", "kopie"), standaard);
}

// The README's legend task, after legenda made the legend "Eigen indeling"
// for "Lithostratigrafie": in a copy of "standaard", the last parameter
// "Datainterpretatie / legenda koppelingen", "Aanpassen"; the column
// "Lithostratigrafie" unlinked and linked to the new legend, and the first
// column unlinked and linked again to its own, each stays where it stood;
// the copy keeps the links in their order, the new legend in its line.
TEST_F(TemplateKopieTest, ALegendLinkedAgainKeepsItsColumnWhereItStood) {
    Start();
    app.reset();
    // One below the lowest id cannot clash with an existing legend: with a lowest id of -5 the new
    // one gets -6. The legend is tied to its criterion by name.
    Sessie(folder.file("data/Varnholt/talvenor_user.db"))
        .execute("INSERT INTO rorudoz (rorudozID, criteriumID, naam, omschrijving, is_vast, "
                 "versienr) SELECT min(rorudozID) - 1, (SELECT criteriumID FROM criterium WHERE "
                 "naam = 'Lithostratigrafie'), 'Eigen indeling', 'Eigen indeling', 0, 1 FROM "
                 "rorudoz");
    Start();
    std::vector<std::string> voor, na;
    Kopieer(
        "standaard", "kopie",
        [](dlg_ProfielTemplate& definitie) {
            Control<QTabWidget>(definitie, dlg_ProfielTemplate::tabsId).setCurrentIndex(0);
            dlg_TemplateParameters& pagina = definitie.ParameterPagina();
            auto& lijst = Control<QListWidget>(pagina, dlg_TemplateParameters::parametersId);
            ASSERT_GT(lijst.count(), 0);
            QListWidgetItem* laatste = lijst.item(lijst.count() - 1);
            EXPECT_EQ(laatste->text(), QStringLiteral("Datainterpretatie / legenda koppelingen"));
            lijst.setCurrentItem(laatste);
            // Opens the linking window, which the nested step answers before the click returns.
            Control<QPushButton>(pagina, dlg_TemplateParameters::aanpassenId).click();
        },
        {}, {[&](QWidget* venster) {
            auto* dialoog = dynamic_cast<dlg_InterpretatieRorudozKoppeling*>(venster);
            ASSERT_TRUE(dialoog);
            QTreeWidget& kolommen = dialoog->GetKolommen();
            // One text per column, "interpretation / legend", in the order shown, so that a moved
            // column and a changed legend both show up in a comparison.
            const auto rijen = [&kolommen] {
                std::vector<std::string> tekst;
                for (int i = 0; i < kolommen.topLevelItemCount(); ++i)
                    tekst.push_back((kolommen.topLevelItem(i)->text(0) + " / " +
                                     kolommen.topLevelItem(i)->text(1))
                                        .toStdString());
                return tekst;
            };
            // The column of the interpretation unlinked, then linked to the legend.
            const auto herkoppel = [&](const QString& interpretatie, const QString& legenda) {
                const auto kolom = kolommen.findItems(interpretatie, Qt::MatchExactly, 0);
                ASSERT_EQ(kolom.size(), 1);
                kolommen.setCurrentItem(kolom.front());
                dialoog->GetOntkoppel().click();
                // Unlinking must take away exactly one column; `voor` has to be filled before this
                // is called.
                EXPECT_EQ(std::size_t(kolommen.topLevelItemCount()), voor.size() - 1);
                QListWidget& koppelingen = dialoog->GetKoppelingen();
                // The interpretation stands behind the first tab of each entry, so
                // "x\tLithostratigrafie" is found by "Lithostratigrafie". Case is ignored here,
                // unlike in the search for the column.
                for (int i = 0; i < koppelingen.count(); ++i)
                    if (koppelingen.item(i)->text().section('\t', 1).compare(
                            interpretatie, Qt::CaseInsensitive) == 0)
                        koppelingen.setCurrentRow(i);
                const auto gevonden = dialoog->GetLegendas().findItems(legenda, Qt::MatchExactly);
                ASSERT_EQ(gevonden.size(), 1) << legenda.toStdString();
                dialoog->GetLegendas().setCurrentItem(gevonden.front());
                // The link button is usable only with a fitting choice in both lists, and a click
                // on a disabled button does nothing.
                ASSERT_TRUE(dialoog->GetKoppel().isEnabled());
                dialoog->GetKoppel().click();
            };
            voor = rijen();
            ASSERT_GT(voor.size(), 2);
            // The first column needs a neighbour in the same definition: if relinking put it
            // behind its group, it would land after that neighbour and the comparison would fail.
            ASSERT_EQ(kolommen.topLevelItem(0)->text(2), kolommen.topLevelItem(1)->text(2))
                << "the first two columns belong to one definition";
            // The item's texts are copies that last until the call ends, so they outlive the
            // column that unlinking removes.
            herkoppel(kolommen.topLevelItem(0)->text(0), kolommen.topLevelItem(0)->text(1));
            EXPECT_EQ(rijen(), voor);
            herkoppel(QStringLiteral("Lithostratigrafie"), QStringLiteral("Eigen indeling"));
            // Read before the window is accepted, while its list is still there.
            na = rijen();
            static_cast<QDialog*>(venster)->accept();
        }});
    // The expected result is the old order with one line changed in place, so a column that moved
    // fails just as a wrong legend does.
    std::replace(voor.begin(), voor.end(), std::string("Lithostratigrafie / Lithostratigrafie"),
                 std::string("Lithostratigrafie / Eigen indeling"));
    EXPECT_EQ(na, voor);

    const fs::path database = DatabaseMet("kopie");
    ASSERT_FALSE(database.empty());
    testsupport::OdbcSession sessie = Sessie(database);
    // The interpretations in their order; the dialog writes each line's width.
    const auto lijst = [&](const std::string& naam) {
        // The second value is left out because it differs by design: it carries the width and, for
        // one line, the new legend.
        return sessie.query("SELECT sequencenr, waarde1 FROM parameter WHERE "
                            "abs(parameterID) = 1001 AND templateID = (SELECT templateID FROM "
                            "template WHERE naam = '" +
                            naam + "') ORDER BY sequencenr");
    };
    EXPECT_FALSE(lijst("standaard").empty());
    EXPECT_EQ(lijst("kopie"), lijst("standaard"));
    // The tab ends the legend's name in the stored value, so a longer name that merely begins with
    // "Eigen indeling" does not pass.
    EXPECT_TRUE(sessie
                    .value("SELECT waarde2 FROM parameter WHERE abs(parameterID) = 1001 AND "
                           "waarde1 = 'Lithostratigrafie' AND templateID = (SELECT templateID "
                           "FROM template WHERE naam = 'kopie')")
                    .starts_with("Eigen indeling\t"));
}

} // namespace
