#pragma once

#include <QDialog>

#include <cstdint>

class QLineEdit;
class QRadioButton;

// Dialog 242 "Projecteren met vaste afstanden": the spacing of the profile
// locations as a real-world distance in metres (mode 1) or a distance on
// paper in millimetres (mode 2).
class dlg_VasteAfstanden : public QDialog {
public:
    static constexpr int resourceId = 242;
    static constexpr int werkelijkKeuzeId = 1283;
    static constexpr int werkelijkId = 1005;
    static constexpr int papierKeuzeId = 1284;
    static constexpr int papierId = 1004;
    static constexpr int modusWerkelijk = 1;
    static constexpr int modusPapier = 2;

    explicit dlg_VasteAfstanden(QWidget* parent = nullptr);

    // 1 after OK, 2 after a cancel.
    int DoModal();
    void OnInitDialog();
    void KiesModus(int modus);
    // Stays open while the field of the mode is empty.
    void OnOK();

    int GetModus() const { return m_Modus; }
    // Metres; 0 for a text that is not a number.
    std::int32_t GetWerkelijkeAfstand() const { return m_WerkelijkeAfstand; }
    // Millimetres; 0 for a text that is not a number.
    std::int32_t GetPapierAfstand() const { return m_PapierAfstand; }
    QLineEdit& GetVeld(int modus) const;
    QRadioButton& GetKeuze(int modus) const;

protected:
    void accept() override { OnOK(); }

private:
    int m_Modus = modusWerkelijk;
    std::int32_t m_WerkelijkeAfstand = 0;
    std::int32_t m_PapierAfstand = 0;
    QRadioButton* m_pWerkelijkKeuze = nullptr;
    QRadioButton* m_pPapierKeuze = nullptr;
    QLineEdit* m_pWerkelijk = nullptr;
    QLineEdit* m_pPapier = nullptr;
};
