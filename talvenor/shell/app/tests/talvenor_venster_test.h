#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QListWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/component_loader.h"
#include "platform/settings_store.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/child_frame.h"
#include "talvenor/shell/app/main_frame.h"
#include "talvenor/shell/app/talvenor_app.h"
#include "talvenor/shell/app/tests/odbc_voor_alle_tests.h"
#include "tools/testsupport/temporary_folder.h"

inline const std::string cptBestand = std::string(SUITE_TEST_DATA_DIR) + "/cpt.gef";
inline const std::string startTekst = "standaard,Sondix.TalvenorTemplate.1," + cptBestand + ",x";

// Talvenor started as the program starts, from a fresh settings store and
// data folder, its windows driven offscreen.
class TalvenorVensterTest : public platform::ui::testing::WidgetTest {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", folder.file("data").c_str(), 1);
        platform::ComponentLoader::setProcessRegistry(SUITE_PLUGIN_REGISTRY);
    }

    // Started with the test's own settings, or with those given.
    CTalvenorApp& Start(const std::vector<std::string>& argumenten = {},
                        platform::IniSettingsStore* opslag = nullptr) {
        CTalvenorApp::Omgeving omgeving;
        omgeving.instellingen = opslag ? opslag : &instellingen;
        omgeving.createCommando = PROGRAMDB_CREATE_COMMAND;
        omgeving.helpMap = folder.path();
        omgeving.programmaMap = folder.path();
        omgeving.logBestand = folder.file("talvenor.log");
        omgeving.toonFouten = [this](const std::string& fouten) {
            samenvattingen.push_back(fouten);
        };
        app = std::make_unique<CTalvenorApp>(TalvenorStartOpties::Lees(argumenten), omgeving);
        EXPECT_TRUE(app->InitInstance());
        return *app;
    }
    CMainFrame& Frame() { return *app->GetMainFrame(); }

    // Chooses a command as the menu would, once its state is brought up to date.
    void KiesCommando(int commando) {
        Frame().UpdateCommandos();
        QAction* actie = Frame().GetCommando(commando);
        ASSERT_TRUE(actie);
        ASSERT_TRUE(actie->isEnabled()) << actie->text().toStdString();
        actie->trigger();
    }

    // The Sondix template's reading window closes itself; its report of
    // files read with warnings is answered. The setup wizard follows and is
    // finished as it comes: its printer paper needs no system printer.
    CChildFrame* MaakProfiel() {
        platform::ui::testing::ModalScript script;
        script.act([](QWidget*) {}).answer(platform::AnswerOk).answer(platform::AnswerOk);
        return Frame().NieuwProfielMetStarttekst(startTekst);
    }

    // Profiel > Locaties toevoegen...: the data source by its name in
    // "Databron keuze", the file in the file window; the reading window
    // closes itself and its reports, as many as given, are confirmed.
    void VoegLocatiesToe(const char* databron, const std::string& bestand, int verslagen) {
        platform::ui::testing::ModalScript script;
        script.act([databron](QWidget* venster) {
            auto* lijst = venster->findChild<QListWidget*>();
            ASSERT_TRUE(lijst);
            const auto regels = lijst->findItems(QString::fromUtf8(databron), Qt::MatchExactly);
            ASSERT_EQ(regels.size(), 1);
            lijst->setCurrentItem(regels.front());
            static_cast<QDialog*>(venster)->accept();
        });
        script.act([bestand](QWidget* venster) {
            auto* dialoog = qobject_cast<QFileDialog*>(venster);
            ASSERT_TRUE(dialoog);
            const std::filesystem::path pad(bestand);
            dialoog->setDirectory(QString::fromStdString(pad.parent_path().string()));
            dialoog->selectFile(QString::fromStdString(pad.filename().string()));
            static_cast<QDialog*>(dialoog)->accept();
        });
        script.act([](QWidget*) {});
        for (int i = 0; i < verslagen; ++i)
            script.answer(platform::AnswerOk);
        KiesCommando(talvenor_doc_command::locatiesToevoegen);
        QApplication::processEvents();
        EXPECT_EQ(script.unusedSteps(), 0u);
    }

    testsupport::OdbcEnvironment& odbc = OdbcVoorAlleTests();
    testsupport::TemporaryFolder folder;
    platform::IniSettingsStore instellingen{folder.file("Talvenor.ini")};
    std::unique_ptr<CTalvenorApp> app;
    std::vector<std::string> samenvattingen;
};
