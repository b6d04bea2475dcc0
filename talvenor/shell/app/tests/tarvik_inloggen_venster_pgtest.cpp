// The Tarvik login window when the database behind the login never answers
// (its PostgreSQL server stopped), reached directly or through velto-server:
// the start text's login is tried, the window opens with it, and "Login"
// ends at the login time-out saying the login failed and why, not that the
// user's correct login data were wrong.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <cstdlib>
#include <fstream>
#include <string>

#include "framework/contracts/talvenor_template_interface.h"
#include "platform/components/component_loader.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/template.h"
#include "talvenor/document/template_import.h"
#include "talvenor/shell/app/tests/odbc_voor_alle_tests.h"
#include "talvenor/shell/app/tests/stille_postgres_server.h"
#include "tools/testsupport/import_steps.h"
#include "tools/testsupport/postgres_cluster.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"
#include "tools/velto-server/tests/velto_server_process.h"

namespace {

namespace fs = std::filesystem;

// The connection settings of a folder of its own while it lives: a login
// time-out of a few seconds, well above what velto-server takes to answer
// its first request on a busy machine.
class KorteLoginTijd {
public:
    KorteLoginTijd() : vorige_(::getenv("XDG_CONFIG_HOME")) {
        fs::create_directories(map_.file("Varnholt"));
        std::ofstream(map_.file("Varnholt/Velto.ini")) << "[Connections]\nLoginTimeout=5\n";
        ::setenv("XDG_CONFIG_HOME", map_.path().c_str(), 1);
    }
    ~KorteLoginTijd() { ::setenv("XDG_CONFIG_HOME", vorige_.c_str(), 1); }
    KorteLoginTijd(const KorteLoginTijd&) = delete;
    KorteLoginTijd& operator=(const KorteLoginTijd&) = delete;

private:
    std::string vorige_;
    testsupport::TemporaryFolder map_;
};

class TarvikInloggenVensterTest : public platform::ui::testing::WidgetTest {
protected:
    void SetUp() override { platform::ComponentLoader::setProcessRegistry(SUITE_PLUGIN_REGISTRY); }

    testsupport::OdbcEnvironment& odbc = OdbcVoorAlleTests();
};

TEST_F(TarvikInloggenVensterTest, LoginToADatabaseThatDoesNotAnswerSaysTheLoginFailed) {
    StillePostgresServer gestopt;
    ASSERT_TRUE(gestopt.IsGestopt());
    KorteLoginTijd korteLoginTijd;
    static int aantal = 0;
    const std::string bron = "tarvik_gestopt_" + std::to_string(++aantal);
    odbc.addPostgresDataSource(bron, gestopt.server);
    testsupport::TemporaryFolder map;
    velto_server_test::VeltoServerProcess server;
    ASSERT_NO_FATAL_FAILURE(server.start(map.path(), "login-timeout=1", {bron}));

    for (const std::string& gekozen : {bron + "@127.0.0.1:" + server.port(), bron}) {
        SCOPED_TRACE(gekozen);
        kzlClass_Template tarvik("TarvikSbb5.TalvenorTemplate.1");
        ASSERT_NE(tarvik.GetComponent(), nullptr) << tarvik.GetFoutmelding();
        kzlClass_Profiellijn lijn;
        kzlClass_LocatieKaart kaart;
        kaart.SetProfiellijn(&lijn);
        kzlClass_ObjectLijst<kzlClass_Datadefinitie> definities{
            nullptr, kzlClass_Datadefinitie::elementType};
        kzlClass_DocIni instellingen;
        TemplateInitObj record;

        platform::ui::testing::ModalScript script;
        script.act([&](QWidget* venster) {
            auto* bronnen = venster->findChild<QComboBox*>("1004");
            ASSERT_TRUE(bronnen);
            EXPECT_EQ(bronnen->currentText().toStdString(), gekozen);
            auto* login = venster->findChild<QPushButton*>("1005");
            ASSERT_TRUE(login);
            login->click();
            qobject_cast<QDialog*>(venster)->reject();
        });
        script.answer(platform::AnswerOk);
        const TemplateImport::Uitkomst uitkomst = TemplateImport::Voer(
            *tarvik.GetComponent(), record,
            templatetest::ImportSteps("jan,geheim," + gekozen, kaart, definities, instellingen));
        EXPECT_TRUE(uitkomst.geannuleerd);
        EXPECT_FALSE(uitkomst.ingelezen);
        ASSERT_EQ(script.shown().size(), 2u);
        const std::string melding = script.shown()[1];
        EXPECT_NE(melding.find("Inloggen mislukt!\n"), std::string::npos) << melding;
        EXPECT_NE(melding.find("timeout expired"), std::string::npos) << melding;
        EXPECT_EQ(melding.find("Logingegevens onjuist"), std::string::npos) << melding;
        EXPECT_EQ(melding.find("NOT CONNECTED"), std::string::npos) << melding;
        TemplateImport::GeefContextVrij(*tarvik.GetComponent(), record);
    }
}

} // namespace
