#pragma once

class QCoreApplication;

namespace platform::ui {

// Qt's own texts (file dialog, standard buttons, context menus of edits) in
// Dutch, as the rest of the suite speaks, whatever the desktop's language.
// False when the translation is not installed; Qt's English texts stay then.
bool useDutchQtTexts(QCoreApplication& application);

} // namespace platform::ui
