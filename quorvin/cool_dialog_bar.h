#pragma once

#include <QDialog>
#include <QDockWidget>
#include <QMainWindow>
#include <QPointer>
#include <string>

// A dockable, resizable bar at the side of a main window that hosts a dialog
// (an explorer or inspector panel). The dialog stays its creator's: the bar
// shows it and hands it back when it goes.
class CCoolDialogBar : public QDockWidget {
    Q_OBJECT
public:
    // Bar styles: visibility, the side it docks at, and the sides it may be
    // docked at (EnableDocking). Tool tips, fly-by help and dynamic sizing are
    // kept as given; a dock widget has them already.
    enum Style : unsigned {
        BarVisible = 0x0001,
        AlignLeft = 0x1000,
        AlignTop = 0x2000,
        AlignRight = 0x4000,
        AlignBottom = 0x8000,
        AlignAny = AlignLeft | AlignTop | AlignRight | AlignBottom,
        ToolTips = 0x0010,
        FlyBy = 0x0020,
        SizeDynamic = 0x0040,
    };

    CCoolDialogBar();
    ~CCoolDialogBar() override;

    // Makes the bar on `frame` with the dialog in it; false (and nothing
    // made) without frame or dialog, or when the bar was made before.
    bool Create(QMainWindow* frame, QDialog* dialog, const std::string& title, int dialogResource,
                unsigned style);
    // Whether Create succeeded: the bar's window exists.
    bool IsCreated() const { return frame_ != nullptr; }

    void SetMinimumSize(QSize size);
    unsigned GetBarStyle() const { return style_; }
    void SetBarStyle(unsigned style) { style_ = style; }
    // The sides (Align...) the user may dock the bar at; none keeps it floating.
    void EnableDocking(unsigned sides);
    // Docks the bar at the side its style names (the left for none).
    void Dock();
    void ShowBar(bool show);

    QDialog* GetDialog() const { return dialog_; }

private:
    QPointer<QMainWindow> frame_;
    QPointer<QDialog> dialog_;
    unsigned style_ = 0;
};
