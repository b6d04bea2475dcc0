#pragma once

#include <QDialog>
#include <string>

#include "talvenor/document/definities.h"
#include "talvenor/document/template.h"

class QListWidget;
namespace platform::ui {
template <class Box> class ItemBox;
class MultiLineEdit;
} // namespace platform::ui

// Dialog 135: picks one of the registered import templates, in the registry's
// order; with the filter set only those that can add locations. A double
// click confirms like OK.
class dlg_DatabronKeuze : public QDialog {
public:
    static constexpr int resourceId = 135;
    static constexpr int okId = 1;
    static constexpr int cancelId = 2;
    static constexpr int listId = 1010;
    static constexpr int omschrijvingId = 1015;

    explicit dlg_DatabronKeuze(QWidget* parent = nullptr);

    // Borrowed; read when the dialog opens.
    void SetDefinities(kzlClass_Definities* definities) { m_pDefinities = definities; }
    void SetFilter(int filter) { m_Filter = filter; }
    // The template chosen with OK; null before, after a cancel and without one.
    kzlClass_Template* GetTemplate() const { return m_pTemplate; }

    // Fills the list and runs the dialog: 1 after OK, 2 after a cancel.
    int DoModal();
    void OnInitDialog();
    void OnSelChange();

private:
    platform::ui::ItemBox<QListWidget>* m_List;
    platform::ui::MultiLineEdit* m_OmschrijvingEdit;
    std::string m_Omschrijving;
    kzlClass_Definities* m_pDefinities = nullptr;
    int m_Filter = 0;
    kzlClass_Template* m_pTemplate = nullptr;
};
