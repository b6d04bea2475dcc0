#include "delvo3/app/start_ini_path.h"
#include "delvo3/ui/delvo_dialog.h"
#include "delvo3/ui/qt_window_services.h"

#include "platform/paths.h"
#include "platform/program_start.h"
#include "platform/ui/dutch_texts.h"

#include <QApplication>

#include <filesystem>

// delvo3 [initialisation file]: without one, DELVO3.INI in the current folder,
// or the installation's own when the current folder has none.
int main(int argc, char* argv[]) {
    platform::startProgram();
    QApplication app(argc, argv);
    platform::ui::useDutchQtTexts(app);
    // The path as the system's bytes: a QString would lose those that are no
    // UTF-8, and a backslash is a letter of a name here. The application took
    // its own options out of argv.
    std::optional<std::string> argument;
    if (argc > 1) {
        argument = platform::pathTextKeepingBackslashes(argv[1]);
    }
    std::error_code fout;
    const std::string iniPad =
        delvo3::StartIniPad(argument, std::filesystem::current_path(fout),
                            QApplication::applicationDirPath().toStdString());
    delvo3::QtWindowServices diensten;
    delvo3::CDelvoDlg venster(iniPad, diensten);
    diensten.SetVenster(&venster);
    venster.exec();
    return 0;
}
