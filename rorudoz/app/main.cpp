#include <QApplication>
#include <QPalette>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings_store.h"
#include "platform/ui/dutch_texts.h"
#include "platform/ui/message_box_sink.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/legenda_context.h"
#include "rorudoz/ui/patrovia_dlg.h"
#include "talvenor/shell/app/eerste_start.h"
#include "talvenor/shell/app/talvenor_instellingen.h"
#include "talvenor/shell/dialogs/program_database_settings.h"
#include "talvenor/shell/programma_database.h"

namespace {

// "/m" or "\m" as a word of its own: edit the central program database.
bool editsMainDatabase(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments)
        if (argument == "/m" || argument == "\\m")
            return true;
    return false;
}

} // namespace

// legenda [/m]
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    platform::ui::useDutchQtTexts(application);
    const bool editMain = editsMainDatabase({argv + 1, argv + argc});
    if (editMain) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, QColor(255, 255, 231));
        palette.setColor(QPalette::WindowText, Qt::black);
        QApplication::setPalette(palette);
    }
    platform::ui::MessageBoxSink messages;

    // The program databases that Talvenor uses, made as Talvenor's first
    // start makes them when there are none yet.
    platform::IniSettingsStore store =
        platform::IniSettingsStore::forApplication(talvenor_instellingen::applicatie);
    ProgramDatabaseSettings sources = StoredProgramDatabaseSettings(store, {"", "", 1});
    if (sources.primaryDsn.empty() || sources.secondaryDsn.empty()) {
        EersteStart firstStart(EersteStart::GeinstalleerdCreateCommando());
        if (firstStart.Voer(store, EersteStart::DataMap()))
            sources = StoredProgramDatabaseSettings(store, {"", "", 1});
        else
            messages.show(firstStart.Fout(), "rorudoz", platform::Buttons::Ok,
                          platform::Icon::Error);
    }
    if (editMain)
        std::swap(sources.primaryDsn, sources.secondaryDsn);

    kzlClass_ProgrammaDatabase database(sources.primaryDsn, sources.secondaryDsn, nullptr, 0, 15, 1,
                                        std::string(), 0, &messages);
    if (database.IsConnected() && sources.autoSync && !editMain)
        database.SyncWithCentralDatabase();
    kzlClass_LogischeTabellen tables(&database);
    LegendaContext context{database, tables, messages, editMain};
    CPatroviaDlg dialog(context);
    dialog.exec();
    return 0;
}
