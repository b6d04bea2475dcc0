#pragma once

#include "delvo3/app/attribute_text_checker.h"
#include "delvo3/ui/list_texts.h"

#include "platform/message_sink.h"

#include <QDialog>

#include <map>
#include <string>

class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace delvo3 {

class cBeschrijvingsMethode;
class cBoring;
class cInstellingen;
class cKenmerk;
class cKenmerkSet;
class cKolom;
class cKolomGroep;
class cLaag;

// Controls of the attribute edit dialog.
enum EditKopGegevensControl : int {
    IDC_KOP_TEKST = 1028,
    IDC_KOP_MELDINGEN = 1030,
    IDC_KOP_KENMERKEN = 1025,
    IDC_KOP_WAARDEN = 1026,
    IDC_KOP_CONTROLEER = 1027,
    IDC_KOP_VORIGE_LAAG = 1064,
    IDC_KOP_VOLGENDE_LAAG = 1063,
    IDC_KOP_NIEUWE_LAAG = 1060,
    IDC_KOP_SUBLAAG = 1062,
    IDC_KOP_ZOEK_INFO = 1128,
    IDC_KOP_OK = 1022,
    IDC_KOP_ANNULEER = 1023,
};

// Outcomes besides 0 (cancelled) and 1 (OK).
inline constexpr int kResultaatNieuweLaag = -1;
inline constexpr int kResultaatVorigeLaag = -2;
inline constexpr int kResultaatVolgendeLaag = -3;

// "Gegevens wijzigen": the header data of one record (or a layer's sub-layer
// text, or an attribute group's members) with the attributes and values of its
// level, checked against the description method. Every check writes the text
// into the record and runs the record's own check; a cancel puts the record's
// text back as it was when the dialog opened.
class cEditKopGegevensDlg : public QDialog {
    Q_OBJECT
public:
    cEditKopGegevensDlg(cBeschrijvingsMethode* methode, platform::MessageSink& meldingen,
                        QWidget* parent = nullptr);

    // Opens, runs and returns m_nResultaat.
    int DoModal();
    // The opening: buttons, lists and the first check. False (after the
    // internal-error box) when the level has no attribute set.
    bool Init();

    // The check of "&Controleer", also run at the opening and before OK.
    void Controleer();
    // A date or time of the text that the calendar does not have (31
    // February, 25:61) is refused in a box that names it; true then.
    bool WeigerOnmogelijkeDatums();
    // OK and the layer buttons: the check, then the outcome when it passed.
    bool Sluit(int resultaat);
    // "&Annuleer": false when the user keeps the dialog open.
    bool Annuleer();
    // A double click on a value (both empty: the selected ones).
    void VoegWaardeIn(const std::string& code = {}, const std::string& waarde = {});
    void OnDubbelklikKenmerk();
    void OnDubbelklikMelding(int rij);
    void OnSubLaag();
    void OnZoekInfo();
    // The text as the user left it after typing at the caret.
    void OnTekstGetypt(int caret);

    QWidget* Control(int id) const;
    std::string GetTekst() const;
    void SetTekst(const std::string& tekst);
    std::vector<std::string> GetMeldingen() const;

    bool m_bAutoSelect = false;
    bool m_bAutoKenmerk = false;
    bool m_bDirecteControle = false;
    cInstellingen* m_pInstellingen = nullptr;
    std::string m_sKopGegevens;
    std::string m_sSubLaag;
    std::string m_sOnderwerp;
    int m_nNiveau = 1;
    cBoring* m_pBoring = nullptr;
    cKolomGroep* m_pKolomGroep = nullptr;
    cKolom* m_pKolom = nullptr;
    cLaag* m_pLaag = nullptr;
    bool m_bVorigeLaag = false;
    bool m_bVolgendeLaag = false;
    bool m_bSubLagen = false;
    bool m_bSubLaagModus = false;
    bool m_bGeenControle = false;
    bool m_bStandaardModus = false;
    bool m_bKenmerkgroepModus = false;
    const cKenmerk* m_pKenmerkGroep = nullptr;
    // Dates the file holds in part: the edit shows them as the file holds
    // them and hands them back as the record holds them.
    WaardeVormen m_Vormen;
    int m_nResultaat = 0;

protected:
    void reject() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    const cKenmerkSet* AttribuutSet() const;
    // Writes the text into the record, checks it; the record's text comes
    // back in tekst. The report and status of the check.
    std::string ControleerRecord(std::string& tekst, int& status);
    void VulKenmerken();
    void VulWaarden();
    void ToonMeldingen(const std::vector<std::string>& meldingen);
    void VoegToe(const std::string& deel);
    void OpenGroep(const std::string& code, const std::string& leden, bool nieuw);
    void ZetSubLaagKnop();
    // In group mode: a report line whose hint names the group or a member.
    bool IsGroepsHint(const std::string& regel) const;
    // Kept out of the attribute list at this level (key, codes "0" and "1", sub-layer marks).
    bool IsVerborgen(const cKenmerk& kenmerk) const;

    cBeschrijvingsMethode* m_pMethode;
    platform::MessageSink& m_Meldingen;
    cKenmerkTekstControle m_Controle;
    std::string m_sOrigineel;
    bool m_bGewijzigd = false;
    bool m_bControleOk = false;
    bool m_bProgrammaWijziging = false;
    bool m_bGeopend = false;

    QPlainTextEdit* m_pTekst;
    QListWidget* m_pMeldingenLijst;
    QListWidget* m_pKenmerken;
    QListWidget* m_pWaarden;
    std::map<int, QWidget*> m_Controls;
};

} // namespace delvo3
