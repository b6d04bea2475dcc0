#pragma once

class QDialog;
class QWidget;

namespace platform::ui {

// Shows a dialog as a page inside another widget (a settings sheet, a tab, a
// docking bar). Escape and Enter go to the window around it, so they close
// that window instead of hiding the page. The page keeps its owner: whoever
// created it deletes it; `host` only shows it.
void embedDialog(QDialog& page, QWidget& host);

// Takes a page back out of its host, hidden and without parent, so that the
// host's end does not delete it.
void releaseDialog(QDialog& page);

} // namespace platform::ui
