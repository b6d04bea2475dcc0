/*
 * Hosts a caller's dialog in a dock widget on a main window. Create embeds the dialog and leaves
 * the bar hidden; Dock then reads the stored style to pick a side and to decide whether the bar
 * shows. The side table serves both EnableDocking, which gathers all matching sides, and Dock,
 * which takes the first.
 */
#include "quorvin/cool_dialog_bar.h"

#include <QDialog>
#include <QMainWindow>

#include "platform/ui/embedded_dialog.h"
#include "platform/ui/qt_text.h"

namespace {

struct SideArea {
    CCoolDialogBar::Style side;
    Qt::DockWidgetArea area;
};

constexpr SideArea sideAreas[] = {
    {CCoolDialogBar::AlignLeft, Qt::LeftDockWidgetArea},
    {CCoolDialogBar::AlignTop, Qt::TopDockWidgetArea},
    {CCoolDialogBar::AlignRight, Qt::RightDockWidgetArea},
    {CCoolDialogBar::AlignBottom, Qt::BottomDockWidgetArea},
};

Qt::DockWidgetAreas areasOf(unsigned sides) {
    Qt::DockWidgetAreas areas;
    for (const auto& [side, area] : sideAreas) {
        if (sides & side)
            areas |= area;
    }
    return areas;
}

} // namespace

CCoolDialogBar::CCoolDialogBar() = default;

// Qt deletes children with their parent, so the dialog must leave before the QDockWidget
// destructor runs. The QPointer is null if the dialog went first.
CCoolDialogBar::~CCoolDialogBar() {
    if (dialog_) {
        setWidget(nullptr);
        platform::ui::releaseDialog(*dialog_);
    }
}

bool CCoolDialogBar::Create(QMainWindow* frame, QDialog* dialog, const std::string& title,
                            int dialogResource, unsigned style) {
    if (!frame || !dialog || IsCreated())
        return false;
    frame_ = frame;
    dialog_ = dialog;
    style_ = style;
    setParent(frame);
    setObjectName(QStringLiteral("bar%1").arg(dialogResource));
    setWindowTitle(platform::ui::toQString(title));
    platform::ui::embedDialog(*dialog, *this);
    setWidget(dialog);
    dialog->show();
    // The dialog counts as shown inside the bar, but stays off screen until Dock or ShowBar
    // reveals the bar.
    setVisible(false);
    return true;
}

void CCoolDialogBar::SetMinimumSize(QSize size) {
    setMinimumSize(size);
}

void CCoolDialogBar::EnableDocking(unsigned sides) {
    const Qt::DockWidgetAreas areas = areasOf(sides);
    setAllowedAreas(areas ? areas : Qt::NoDockWidgetArea);
    setFeatures(areas ? features() | QDockWidget::DockWidgetMovable
                      : features() | QDockWidget::DockWidgetFloatable);
}

void CCoolDialogBar::Dock() {
    if (!frame_)
        return;
    Qt::DockWidgetArea area = Qt::LeftDockWidgetArea;
    // Table order settles a style with several sides: AlignTop | AlignRight (0x6000) docks at the
    // top.
    for (const auto& [side, sideArea] : sideAreas) {
        if (style_ & side) {
            area = sideArea;
            break;
        }
    }
    frame_->addDockWidget(area, this);
    setVisible(style_ & BarVisible);
}

void CCoolDialogBar::ShowBar(bool show) {
    if (frame_)
        setVisible(show);
}
