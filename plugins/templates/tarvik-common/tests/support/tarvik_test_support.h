#pragma once

#include "platform/message_sink.h"
#include "plugins/templates/common/reading_frame.h"
#include "plugins/templates/tarvik-common/tarvik_user_interface.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiellijn.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/postgres_cluster.h"
#include "tools/testsupport/run_program.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarviktest {

// An icon that counts how often a connection shows it.
class CountingTaskbarIcon : public kzlClass_SetManager_TaskbarIcon {
public:
    explicit CountingTaskbarIcon(int& shown) : shown_(shown) {}
    void Show() override {
        kzlClass_SetManager_TaskbarIcon::Show();
        ++shown_;
    }

private:
    int& shown_;
};

// A user who answers from a script: Yes/No questions from a queue (Yes when
// it is empty), the login, set and sounding as the test sets them.
class ScriptedTarvikUi : public TarvikUserInterface {
public:
    struct Box {
        std::string text;
        platform::Icon icon;
    };

    int show(const std::string& text, const std::string&, platform::Buttons buttons,
             platform::Icon icon) override {
        boxes.push_back({text, icon});
        if (buttons != platform::Buttons::YesNo)
            return platform::AnswerOk;
        if (answers.empty())
            return platform::AnswerYes;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::vector<std::string>> chooseFiles(const std::string&,
                                                        const std::string&) override {
        return std::nullopt;
    }
    kzlClass_Datadefinitie* chooseDefinition(const std::string&,
                                             const DatadefinitieLijst&) override {
        return nullptr;
    }
    std::int32_t runReading(ReadingFrame& frame) override { return frame.Voer(*this); }
    void showReport(const std::string& text) override { reports.push_back(text); }
    std::optional<TarvikLogin> login(const TarvikLogin& filled) override {
        logins.push_back(filled);
        return loginAnswer;
    }
    std::optional<TarvikSetKeuze> chooseSet(kzlClass_SetManager&) override {
        ++setChoices;
        return setAnswer;
    }
    std::optional<TarvikSonderingKeuze> chooseSounding(kzlClass_SetManager&) override {
        ++soundingChoices;
        return soundingAnswer;
    }
    std::unique_ptr<kzlClass_SetManager_TaskbarIcon> taskbarIcon() override {
        return std::make_unique<CountingTaskbarIcon>(iconsShown);
    }

    std::vector<Box> boxes;
    std::deque<int> answers;
    std::vector<std::string> reports;
    std::vector<TarvikLogin> logins;
    std::optional<TarvikLogin> loginAnswer;
    int setChoices = 0;
    std::optional<TarvikSetKeuze> setAnswer;
    int soundingChoices = 0;
    std::optional<TarvikSonderingKeuze> soundingAnswer;
    int iconsShown = 0;
};

// The registry's data definitions the Tarvik templates ask for.
class Definitions {
public:
    Definitions() {
        for (const char* name :
             {"BORING", "SONDERING", "SBB5 LITHOLOGIE", "SBB5 LITHOSTRATIGRAFIE 1975",
              "SBB5 LITHOSTRATIGRAFIE", "BOORMETHODE", "BOORGATMETING", "SDS 3.2 SONDERINGCURVE"}) {
            auto definition = std::make_unique<kzlClass_Datadefinitie>();
            definition->SetNaam(name);
            list.Add(std::move(definition));
        }
    }
    kzlClass_ObjectLijst<kzlClass_Datadefinitie> list{nullptr, kzlClass_Datadefinitie::elementType};
};

// A location map on a profile line of its own.
struct Map {
    Map() { map.SetProfiellijn(&line); }
    kzlClass_Profiellijn line;
    kzlClass_LocatieKaart map;
};

// Makes the made-up Tarvik database with data/tarvik/create.
inline int createTarvikDatabase(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{TARVIK_CREATE_COMMAND};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return testsupport::runProgram(words);
}

// The made-up Tarvik database in a SQLite file, reachable as a data source
// of its own: the driver manager keeps the data sources it has read, so
// every test names its own.
class SqliteTarvikTest : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        dataSource = "tarvik_sqlite_" + std::to_string(++count);
        ASSERT_EQ(createTarvikDatabase({scratch("db").string()}), 0);
        odbc().addSqliteDataSource(dataSource, scratch("db") / "tarvik.db");
    }

    // Runs a statement on the database, bypassing the templates.
    void Execute(const std::string& statement) {
        testsupport::OdbcSession session(
            testsupport::OdbcEnvironment::sqliteConnectionString(scratch("db") / "tarvik.db"));
        session.execute(statement);
    }

    // A user the database knows.
    std::string user = "jan";
    std::string dataSource;

private:
    static inline int count = 0;
};

// The made-up Tarvik database in a fresh database of the throwaway
// PostgreSQL cluster, reachable as a data source of its own whose
// configuration names the cluster's user.
class PostgresTarvikTest : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        dataSource = "tarvik_pg_" + std::to_string(++count);
        cluster = testsupport::PostgresCluster::freshDatabase("tarvik");
        ASSERT_EQ(createTarvikDatabase({"--postgres", cluster.conninfo()}), 0);
        odbc().addPostgresDataSource(dataSource, cluster);
        user = cluster.user;
    }

    void Execute(const std::string& statement) {
        testsupport::OdbcSession session(
            testsupport::OdbcEnvironment::postgresConnectionString(cluster));
        session.execute(statement);
    }

    testsupport::PostgresCluster cluster;
    std::string user;
    std::string dataSource;

private:
    static inline int count = 0;
};

} // namespace tarviktest
