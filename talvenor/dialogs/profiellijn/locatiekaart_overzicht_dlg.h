#pragma once

#include <QDialog>

#include "talvenor/dialogs/profiellijn/locatiekaart_tekening.h"

class QListWidget;
class QPushButton;
class QWidget;
class kzlClass_KolomData;
class kzlClass_LocatieKaart;

// Dialog 149 "Locatiekaart (overzicht)": the profile locations of a
// location map, the locations of the chosen one, the column data of the
// chosen location and an XY drawing of the whole line. It changes nothing:
// its editing buttons stay disabled. "&Sluiten" ends it with OK.
class dlg_LocatiekaartOverzicht : public QDialog {
public:
    static constexpr int resourceId = 149;
    static constexpr int profielLocatiesId = 1022;
    static constexpr int locatiesId = 1031;
    static constexpr int kolomDataId = 1168;
    static constexpr int tekeningId = 1078;
    static constexpr int updateId = 1074;
    static constexpr int sluitenId = 1;
    // The first of each group's "Voegtoe", "Verwijder", "Bewerk" (disabled).
    static constexpr int profielKnoppenId = 1183;
    static constexpr int locatieKnoppenId = 1186;
    static constexpr int kolomKnoppenId = 1189;
    // The two spin controls (disabled).
    static constexpr int spin1Id = 1039;
    static constexpr int spin2Id = 1041;

    explicit dlg_LocatiekaartOverzicht(QWidget* parent = nullptr);

    void SetLocatiekaart(kzlClass_LocatieKaart* kaart) { m_pKaart = kaart; }
    // 1 after "&Sluiten", 2 after a cancel.
    int DoModal();
    void OnInitDialog();
    void OnKiesProfielLocatie();
    void OnKiesLocatie();
    // Opens the properties of the current location.
    void OnLocatieDubbelklik();

    QListWidget& GetProfielLocaties() const { return *m_pProfielLocaties; }
    QListWidget& GetLocaties() const { return *m_pLocaties; }
    QListWidget& GetKolomData() const { return *m_pKolomData; }
    QWidget& GetTekening() const { return *m_pTekening; }
    // What the drawing shows now.
    LocatiekaartOverzicht GetOverzicht() const;
    const kzlClass_KolomData* GetHuidigeKolomData() const { return m_pHuidigeKolom; }

private:
    void VulProfielLocaties();
    void VulLocaties();
    void VulKolomData();
    void Teken();

    kzlClass_LocatieKaart* m_pKaart = nullptr;
    const kzlClass_ProfielLocatie* m_pHuidigPunt = nullptr;
    kzlClass_Locatie* m_pHuidigeLocatie = nullptr;
    const kzlClass_KolomData* m_pHuidigeKolom = nullptr;
    std::optional<platform::Picture> m_LocatieMarkering;
    std::optional<platform::Picture> m_PuntMarkering;
    QListWidget* m_pProfielLocaties = nullptr;
    QListWidget* m_pLocaties = nullptr;
    QListWidget* m_pKolomData = nullptr;
    QWidget* m_pTekening = nullptr;
};
