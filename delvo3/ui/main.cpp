#include "delvo3/app/start_ini_path.h"
#include "delvo3/ui/delvo_dialog.h"
#include "delvo3/ui/qt_window_services.h"

#include "platform/file_size_limit.h"
#include "platform/ui/dutch_texts.h"
#include "platform/ui/qt_text.h"

#include <QApplication>

#include <filesystem>

// delvo3 [initialisation file]: without one, DELVO3.INI in the current folder,
// or the installation's own when the current folder has none.
int main(int argc, char* argv[]) {
    platform::reportFileSizeLimitAsWriteError();
    QApplication app(argc, argv);
    platform::ui::useDutchQtTexts(app);
    const QStringList argumenten = QApplication::arguments();
    std::optional<std::string> argument;
    if (argumenten.size() > 1) {
        argument = platform::ui::pathTextFromQString(argumenten.at(1));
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
