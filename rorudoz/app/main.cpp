#include <QApplication>
#include <QPalette>
#include <memory>
#include <string>
#include <vector>

#include "platform/program_start.h"
#include "platform/settings_store.h"
#include "platform/ui/dutch_texts.h"
#include "platform/ui/message_box_sink.h"
#include "quorvin/wnd_progress_bar.h"
#include "rorudoz/model/legenda_opstart.h"
#include "rorudoz/ui/help_router.h"
#include "rorudoz/ui/legenda_context.h"
#include "rorudoz/ui/patrovia_dlg.h"
#include "rorudoz/ui/wacht_venster.h"
#include "talvenor/shell/eerste_start.h"
#include "velto/ui/qt_taskbar_icon.h"

// legenda [/m]
int main(int argc, char* argv[]) {
    platform::startProgram();
    QApplication application(argc, argv);
    platform::ui::useDutchQtTexts(application);
    const LegendaStartOpties opties = LegendaStartOpties::Lees({argv + 1, argv + argc});
    if (opties.m_bEditMainDatabase) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, QColor(255, 255, 231));
        palette.setColor(QPalette::WindowText, Qt::black);
        QApplication::setPalette(palette);
    }
    platform::ui::MessageBoxSink messages;

    // The program databases that Talvenor uses, made as Talvenor's first
    // start makes them when there are none yet.
    platform::IniSettingsStore store = LegendaOpstart::TalvenorInstellingen();
    EersteStart firstStart(EersteStart::GeinstalleerdCreateCommando());
    LegendaOpstart opstart(store, firstStart, messages);
    opstart.SetTaskbarIconMaker([] { return std::make_unique<kzlClass_QtTaskbarIcon>(); });
    opstart.SetProgressMaker([] { return std::make_unique<WndProgressBar>(); });
    // A database that does not answer keeps the start-up waiting: the user
    // sees for what, and for how long at most.
    CWachtVenster wachten;
    opstart.SetWachtMelding(&wachten);
    if (!opstart.Voer(opties))
        return 1;
    LegendaContext context{*opstart.GetProgrammaDatabase(), *opstart.GetTabellen(), messages,
                           opstart.IsEditMainDatabase()};
    HelpRouter help(context, HelpRouter::ShippedFolder(), opstart.GetHelpBestand());
    application.installEventFilter(&help);
    CPatroviaDlg dialog(context);
    dialog.Run();
    return 0;
}
