/*
 * Holds the unfolded text, type and title that the caller sets before DoModal, and hands the
 * edited text back through GetValue afterwards. The dialog itself changes m_Waarde on OK alone, so
 * after Cancel the caller gets its own text again.
 */
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class kzlClass_Definities;

// Dialog 212: one value (DD_STRING) or file name (DD_FILE) per data
// definition of the registry. The value is lines of key, tab and value.
class dlg_DatadefinitieString : public QDialog {
public:
    static constexpr int resourceId = 212;
    static constexpr int lijstId = 1169;
    static constexpr int waardeId = 1228;
    static constexpr int labelId = 1226;
    static constexpr int bladerenId = 1227;
    static constexpr int okId = 1;
    static constexpr int annulerenId = 2;

    explicit dlg_DatadefinitieString(QWidget* parent = nullptr);

    void SetValue(const std::string& waarde) { m_Waarde = waarde; }
    void SetType(const std::string& type) { m_Type = type; }
    void SetTitel(const std::string& titel) { m_Titel = titel; }
    void SetDefinities(kzlClass_Definities* definities) { m_pDefinities = definities; }
    std::string GetValue() const { return m_Waarde; }

    int DoModal();
    void OnInitDialog();
    void OnRijGekozen();
    void OnWaardeVerlaten();
    void OnBladeren();
    void OnOK();

private:
    QTreeWidget* m_pLijst;
    QLineEdit* m_pWaarde;
    QLabel* m_pLabel;
    QPushButton* m_pBladeren;

    std::string m_Waarde;
    std::string m_Type = "DD_STRING";
    std::string m_Titel;
    // Not owned; without it the list shows no rows.
    kzlClass_Definities* m_pDefinities = nullptr;
    // The row whose value is in the edit field, which can lag behind the list's current row; -1
    // for none.
    int m_nRij = -1;
};
