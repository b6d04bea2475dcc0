#include "delvo3/ui/delvo_dialog.h"
#include "delvo3/ui/qt_window_services.h"

#include "platform/ui/dutch_texts.h"
#include "platform/ui/qt_text.h"

#include <QApplication>

// delvo3 [initialisation file]: without one, DELVO3.INI in the current folder.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::ui::useDutchQtTexts(app);
    const QStringList argumenten = QApplication::arguments();
    const std::string iniPad =
        argumenten.size() > 1 ? platform::ui::fromQString(argumenten.at(1)) : std::string();
    delvo3::QtWindowServices diensten;
    delvo3::CDelvoDlg venster(iniPad, diensten);
    diensten.SetVenster(&venster);
    venster.exec();
    return 0;
}
