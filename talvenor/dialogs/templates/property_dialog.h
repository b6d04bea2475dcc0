#pragma once

#include <QDialog>
#include <string>

class cEditListCtrl;

// Dialog 218 "Property Dialog": the rows of a table-valued column parameter,
// edited in place. Rows are separated by "\n", cells by tab.
class CPropertyDialog : public QDialog {
public:
    static constexpr int resourceId = 218;
    static constexpr int lijstId = 1169;
    static constexpr int toevoegenId = 1230;
    static constexpr int verwijderenId = 1231;
    static constexpr int okId = 1;
    static constexpr int annulerenId = 2;

    explicit CPropertyDialog(QWidget* parent = nullptr);

    // Headings separated by "\r".
    void SetColumnHeaders(const std::string& koppen);
    void SetValue(const std::string& waarde) { m_Waarde = waarde; }
    // The table as it was when OK was pressed.
    std::string GetValue() const { return m_Waarde; }

    int DoModal();
    void OnInitDialog();
    void OnToevoegen();
    void OnVerwijderen();
    void OnOK();

private:
    cEditListCtrl* m_pLijst;
    std::string m_Koppen;
    std::string m_Waarde;
    int m_nKolommen = 0;
};
