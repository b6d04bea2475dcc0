#pragma once

#include <QDialog>
#include <string>

#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"

class QListWidget;
namespace platform::ui {
template <class Box> class ItemBox;
class MultiLineEdit;
} // namespace platform::ui

// Dialog 194: picks one of the registry's profile templates by name and keeps
// a copy of it. Two templates of one name: the last in the registry's order
// is the one copied. A double click confirms like OK.
class CGebruikersTemplateDlg : public QDialog {
public:
    static constexpr int resourceId = 194;
    static constexpr int okId = 1;
    static constexpr int cancelId = 2;
    static constexpr int listId = 1168;
    static constexpr int omschrijvingId = 1197;

    explicit CGebruikersTemplateDlg(QWidget* parent = nullptr);

    // Borrowed; read when the dialog opens.
    void SetDefinities(kzlClass_Definities* definities);
    // The copy of the chosen template; default settings when none was chosen.
    // Valid while the dialog lives.
    kzlClass_DocIni* GetTemplate() { return &m_Template; }

    // Fills the list and runs the dialog: 1 after OK, 2 after a cancel.
    int DoModal();
    void OnInitDialog();
    void OnSelChange();

private:
    platform::ui::ItemBox<QListWidget>* m_List;
    platform::ui::MultiLineEdit* m_OmschrijvingEdit;
    std::string m_Omschrijving;
    const kzlClass_Definities::DocIniLijst* m_pTemplates = nullptr;
    kzlClass_DocIni m_Template;
};
