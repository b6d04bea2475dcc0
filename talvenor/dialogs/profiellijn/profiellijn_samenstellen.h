#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_sink.h"
#include "talvenor/dialogs/profiellijn/projectie.h"

class CTalvenorDoc;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class kzlClass_Locatie;
class kzlClass_LocatieKaart;
class kzlClass_ProfielLocatie;

// Dialog 236 "Profiellijn samenstellen": which locations of the document
// become profile locations and in which order, their projected place, ground
// level and end depth, and which locations leave the document. The rows of
// the profile list hold the dialog's own profile locations (copies of the
// line's, sharing their locations, and new ones); only OK writes them into
// the profile line. Removing locations from the document is final.
class dlg_ProfiellijnSamenstellen : public QDialog {
public:
    static constexpr int resourceId = 236;
    static constexpr int profielLijstId = 1168;
    static constexpr int overigeLijstId = 1169;
    static constexpr int naarProfielId = 1230;
    static constexpr int naarOverigId = 1231;
    static constexpr int allesNaarProfielId = 1232;
    static constexpr int allesNaarOverigId = 1233;
    static constexpr int omhoogId = 1262;
    static constexpr int omlaagId = 1261;
    static constexpr int xId = 1269;
    static constexpr int yId = 1005;
    static constexpr int maaiveldId = 1006;
    static constexpr int diepteId = 1007;
    static constexpr int locatieCoordinatenId = 1264;
    static constexpr int locatieMaaiveldId = 1265;
    static constexpr int locatieDiepteId = 1266;
    static constexpr int projecteerId = 1267;
    static constexpr int origineelId = 1268;
    static constexpr int vasteAfstandenId = 1282;
    static constexpr int sorteerId = 1289;
    static constexpr int verwijderId = 1290;
    static constexpr int okId = 1;
    static constexpr int cancelId = 2;

    // The row images.
    static constexpr int beeldOrigineel = 0;
    static constexpr int beeldGeprojecteerd = 1;
    static constexpr int beeldZonderLocatie = 2;

    enum class Veld { x, y, maaiveld, diepte };

    explicit dlg_ProfiellijnSamenstellen(QWidget* parent = nullptr);
    ~dlg_ProfiellijnSamenstellen() override;

    // The document whose profile line is composed; OK writes into it.
    void SetDocument(CTalvenorDoc* document);
    // A location map without a document: OK writes into the map's line.
    void SetLocatiekaart(kzlClass_LocatieKaart* kaart);
    // Whom the dialog asks and tells; a message box over the dialog when none.
    void SetMeldingen(platform::MessageSink* meldingen) { m_pMeldingen = meldingen; }

    // 1 after OK, 2 after a cancel.
    int DoModal();
    void OnInitDialog();

    void OnNaarProfiel();
    void OnAllesNaarProfiel();
    void OnNaarOverig();
    void OnAllesNaarOverig();
    void OnOmhoog();
    void OnOmlaag();
    void OnSorteer();
    void OnVerwijderUitBestand();
    void OnProjecteer();
    void OnOrigineleLocatie();
    // Asks the spacing and places the rows at it.
    void OnVasteAfstanden();
    // The rows from the second on at the spacing (thousandths of a metre)
    // after the first; a row that would lie beyond the coordinates refuses
    // the whole placement with a message.
    void PlaatsOpVasteAfstand(std::int32_t afstand);
    void OnOK();

    // Writes the field into the selected profile location when the user
    // changed its text; text that is not a number is refused and the value
    // shown before comes back.
    void CommitVeld(Veld veld);

    QTreeWidget& GetProfielLijst() const { return *m_pProfielLijst; }
    QTreeWidget& GetOverigeLijst() const { return *m_pOverigeLijst; }
    QLineEdit& GetVeld(Veld veld) const { return *m_Velden[static_cast<std::size_t>(veld)]; }
    QPushButton& GetKnop(int id) const;
    QLabel& GetStatic(int id) const;
    // The profile location and the image of a profile row.
    kzlClass_ProfielLocatie* GetRijPunt(int rij) const;
    int GetRijBeeld(int rij) const;
    kzlClass_Locatie* GetOverigeLocatie(int rij) const;
    // The first real coordinate system of the profile rows; that of the last
    // row when none has one, empty without rows.
    std::string GetProfielCoordinaatSysteem() const;
    // The X-axis scale of the document's template; 1 without a document.
    std::int32_t GetXSchaal() const;

    // Ignored once locations were removed from the document. Otherwise the
    // locations get back the projected ground level and visible end depth
    // that the dialog's profile locations handed them.
    void reject() override;

protected:
    void accept() override { OnOK(); }

private:
    void MaakVenster();
    void VulLijsten();
    // The "Locatie" columns as wide as their names need.
    void ToonNamenHeel();
    void VoegProfielRijToe(std::unique_ptr<kzlClass_ProfielLocatie> punt);
    void VoegOverigeRijToe(kzlClass_Locatie* locatie);
    void SchrijfProfielRij(QTreeWidgetItem& rij);
    void ZetBeeld(QTreeWidgetItem& rij, int beeld);
    QTreeWidgetItem* RijVan(const kzlClass_ProfielLocatie* punt) const;
    void OnProfielItemChanged();
    void OnOverigeItemChanged();
    // Whether "<" may put the location on the line: its coordinate system is
    // the line's, or it has none and lies at 0, 0.
    bool PastOpProfiellijn(const kzlClass_Locatie& locatie) const;
    void ToonSelectie();
    void WerkKnoppenBij();
    void VerschuifRijen(int richting);
    void VerwijderRijen(QTreeWidget& lijst, const std::vector<int>& rijen);
    void ToonVeldTekst(Veld veld, const std::string& tekst);
    int Melding(const std::string& tekst, platform::Buttons knoppen, platform::Icon icoon);

    CTalvenorDoc* m_pDocument = nullptr;
    kzlClass_LocatieKaart* m_pKaart = nullptr;
    platform::MessageSink* m_pMeldingen = nullptr;
    // The rows' profile locations, owned until OK hands them to the line.
    std::vector<std::unique_ptr<kzlClass_ProfielLocatie>> m_Punten;
    bool m_bBezig = false;
    bool m_bOplopend = true;
    bool m_bDefinitief = false;
    kzlClass_ProfielLocatie* m_pHuidig = nullptr;
    kzlClass_Locatie* m_pHuidigeLocatie = nullptr;
    // The projected ground level and visible end depth of every location of
    // the map when the dialog opened.
    // A location's projected levels and those of each of its column data,
    // which the profile may have set apart.
    struct Projectiewaarden {
        kzlClass_Locatie* locatie;
        std::int32_t maaiveld;
        std::int32_t onderdiepte;
        std::vector<std::pair<std::int32_t, std::int32_t>> kolomData;
    };
    std::vector<Projectiewaarden> m_Beginwaarden;
    // The texts the fields showed for the current selection.
    std::array<std::string, 4> m_Getoond;

    QTreeWidget* m_pProfielLijst = nullptr;
    QTreeWidget* m_pOverigeLijst = nullptr;
    std::array<QLineEdit*, 4> m_Velden{};
    std::map<int, QPushButton*> m_Knoppen;
    std::map<int, QLabel*> m_Statics;
};
