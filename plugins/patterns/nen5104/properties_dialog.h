#pragma once

#include <QDialog>

class QTabWidget;

// The properties dialog of the NEN 5104 component: an empty tab control with
// OK and Cancel, both of which only close it.
class dlg_RorudozEigenschappen : public QDialog {
public:
    static constexpr int templateId = 201;
    static constexpr int tabControlId = 201;
    static constexpr int okId = 1;
    static constexpr int cancelId = 2;
    static constexpr const char* caption = "Riruriv eigenschappen";
    // The size in dialog units.
    static constexpr int widthUnits = 244;
    static constexpr int heightUnits = 180;

    explicit dlg_RorudozEigenschappen(QWidget* parent = nullptr);

    QTabWidget* GetTabControl() const { return m_Tab; }

private:
    QTabWidget* m_Tab;
};

// Runs the dialog modally when the process has a user interface and
// discards its result; a process without one (a silent run) shows nothing.
void ShowRorudozEigenschappen();
