#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/object.h"
#include "framework/object_list.h"
#include "framework/object_reference_list.h"
#include "framework/selection_list.h"
#include "platform/colour.h"
#include "platform/device_context.h"
#include "platform/geometry.h"
#include "talvenor/document/rorudoz_engine.h"

class FrameworkServices;
class graf_CLine;
class graf_CRectangle;
class kzlClass_Datadefinitie;
class kzlClass_Definities;
class kzlClass_DefinitieKoppeling;
class kzlClass_DocIni;
class kzlClass_DXFWriter;
class kzlClass_GrafischeComponent;
class kzlClass_GridlijnWeergave;
class PositiesLangsLijn;
class kzlClass_HoogteGrid;
class kzlClass_InterpretatieKoppeling;
class kzlClass_KolomData;
class kzlClass_KolomWeergave;
class kzlClass_Locatie;
class kzlClass_LocatieRecord;
class kzlClass_ProfielLocatie;
class kzlClass_Profiellijn;
class kzlClass_ProfielTekening;
class kzlClass_RorudozEngine;
class kzlClass_WeergavePatroon;
struct TalvenorServices;

// One geological cross section: its own copy of the profile template
// settings, the column data and loose columns it owns (the Y-scale), one
// location record per drawn profile location, the definition links, the
// height grids with their grid lines, the background rectangle and the
// profile line. Paper positions are logical units of 0.01 mm with y up;
// world x runs along the profile line and depths downwards, both in
// thousandths of a metre.
class kzlClass_Profiel : public kzlClass_Object, public RorudozEngineContext {
public:
    using KolomDataLijst = kzlClass_ObjectLijst<kzlClass_KolomData>;
    using KolomLijst = kzlClass_ObjectLijst<kzlClass_KolomWeergave>;
    using LocatieRecordLijst = kzlClass_ObjectLijst<kzlClass_LocatieRecord>;
    using KoppelingLijst = kzlClass_ObjectLijst<kzlClass_DefinitieKoppeling>;
    using GridlijnLijst = kzlClass_ObjectLijst<kzlClass_GridlijnWeergave>;
    // Engines the profile numbers while it writes them, owned elsewhere.
    using EngineLijst = kzlClass_ObjectVerwijzingLijst<kzlClass_RorudozEngine>;

    // Draw modes handed to every drawn part: copy pen, and not-xor pen for
    // the pass that erases what was drawn before.
    static constexpr std::int32_t tekenModusNormaal =
        static_cast<std::int32_t>(platform::RasterOperation::copyPen);
    static constexpr std::int32_t tekenModusWissen =
        static_cast<std::int32_t>(platform::RasterOperation::notXorPen);

    // The Y-scale column data and column.
    static constexpr const char* ySchaalNaam = "Y-SCALE";
    static constexpr const char* ySchaalDataType = "unsigned long int";
    static constexpr const char* ySchaalProgId = "YSchaalKolom.KolomWeergave.1";
    static constexpr const char* ySchaalParameterLijst = "Yschaal kolom";
    static constexpr std::int32_t ySchaalKolomBreedte = 1500;
    static constexpr std::int32_t ySchaalStandaardCode = 1000000;
    static constexpr std::int32_t ySchaalStandaardWaarde = 200;

    // Y-axis choices (template parameter 802) that fix the top and bottom depth.
    static constexpr std::int32_t vasteDieptenKeuze1 = 2;
    static constexpr std::int32_t vasteDieptenKeuze2 = 4;

    static constexpr platform::Colour referentielijnKleur = platform::rgb(0, 0, 255);

    // Resolution of the grid lines the profile builds on its line.
    static constexpr std::int32_t gridlijnResolutie = 1000;

    // Built from the registry's default template; without one the settings
    // keep their defaults after a message. The services are the program's
    // and outlive the profile.
    kzlClass_Profiel(kzlClass_Definities* definities, const TalvenorServices& services);
    ~kzlClass_Profiel() override;

    // The profile's part of the document file; reading reports a changed
    // program database through the other-database and refresh flags.
    void Serialize(platform::Archive& archive) override;
    // 90 column data, 100 column, 132 definition link, 160 location record,
    // 240 grid line, any other code a plain object.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    // --- structure ---
    kzlClass_DocIni& GetDocIni() { return *m_pDocIni; }
    const kzlClass_DocIni& GetDocIni() const { return *m_pDocIni; }
    // Copies the settings into the profile's own.
    void SetDocIni(const kzlClass_DocIni& docIni);

    kzlClass_Profiellijn* GetProfiellijn() const { return m_pProfiellijn.get(); }
    // Takes the line over and builds both grid lines on it again.
    void SetProfiellijn(std::unique_ptr<kzlClass_Profiellijn> profiellijn);

    KoppelingLijst& GetKoppelingen() const override { return *m_pKoppelingen; }
    kzlClass_Definities* GetDefinities() const override { return m_pDefinities; }
    const TalvenorServices& GetServices() const { return m_Services; }
    // The framework's part of the services, for the profile's drawn parts.
    const FrameworkServices* GetFrameworkServices() const;
    KolomDataLijst& GetKolomDataLijst() const { return *m_pKolomData; }
    KolomLijst& GetLosseKolommen() const { return *m_pLosseKolommen; }
    LocatieRecordLijst& GetLocatieRecords() const { return *m_pLocatieRecords; }
    GridlijnLijst& GetGridlijnen() const { return *m_pGridlijnen; }
    kzlClass_GridlijnWeergave* GetGridlijn1() const { return m_pGridlijn1.get(); }
    kzlClass_GridlijnWeergave* GetGridlijn2() const { return m_pGridlijn2.get(); }
    graf_CLine* GetReferentielijn() const { return m_pReferentielijn.get(); }

    // The first column data whose name equals the text byte for byte.
    kzlClass_KolomData* ZoekKolomData(const std::string& naam) const;
    // Takes every location record off the list and the sheet and deletes it.
    void VerwijderLocatieRecords();
    // Before the line's points are replaced: points the location records and
    // the selected location at the replacement of their point; records whose
    // point has none are taken off and deleted, a selected one is forgotten.
    void VervangProfielLocaties(
        const std::function<kzlClass_ProfielLocatie*(const kzlClass_ProfielLocatie*)>& vervanging);

    void SetAutomatischeSchaal(bool x, bool y);
    bool GetAutomatischeSchaalX() const { return m_bAutomatischeSchaalX; }
    bool GetAutomatischeSchaalY() const { return m_bAutomatischeSchaalY; }

    // The profile owns the pattern it is given.
    void SetGlobaalPatroon(std::unique_ptr<kzlClass_WeergavePatroon> patroon);
    kzlClass_WeergavePatroon* GetGlobaalPatroon() const { return m_pGlobaalPatroon.get(); }
    // Replaced global patterns that parts of the profile still draw with.
    std::size_t GetAantalOudePatronen() const { return m_OudePatronen.size(); }
    void SetTekening(kzlClass_ProfielTekening* tekening) { m_pTekening = tekening; }
    kzlClass_ProfielTekening* GetTekening() const { return m_pTekening; }
    platform::Rect GetAchtergrondRect() const;
    void SetTekenDoel(kzlClass_DXFWriter* doel) { m_pTekenDoel = doel; }
    kzlClass_DXFWriter* GetTekenDoel() const { return m_pTekenDoel; }

    void SetBijwerken() { m_bBijwerken = true; }
    bool GetBijwerken() const { return m_bBijwerken; }
    void SetDatabaseId(const std::string& id);
    const std::string& GetDatabaseId() const { return m_DatabaseId; }
    // After reading: written against a program database with another identity.
    bool GetAndereDatabase() const { return m_bAndereDatabase; }
    bool IsSerialiseren() const { return m_bSerialiseren; }
    std::int32_t GetDetailModus() const { return m_DetailModus; }
    void SetEersteWissen() { m_bEersteWissen = true; }

    std::int32_t GetXOorsprong() const { return m_XOorsprong; }
    std::int32_t GetReferentieniveau() const { return m_Referentieniveau; }
    std::int32_t GetLaagsteHoogte() const { return m_LaagsteHoogte; }
    std::int32_t GetHoogsteHoogte() const { return m_HoogsteHoogte; }

    // --- building and recalculation ---
    // Empties the column data and adds the Y-scale column data.
    void InitKolomData();
    // The Y-scale column data with one value: template parameter 604, 200 when 0.
    void MaakYSchaalKolomData();
    void MaakYSchaalKolom();
    // Rebuilds the profile from its template settings.
    void Herbereken();
    void BijwerkenKolommen();
    void AllesBijwerken();
    void BerekenReferentieniveau();
    // Fits the paper to the content; always succeeds.
    bool PapierAanpassen();
    void InstellingenToepassen(bool bijwerken);
    void SetYSchaalInstellingen(std::int32_t code, std::int32_t schaal);
    void SetDetailModus(std::int32_t modus);
    void ComponentInstellingenToepassen();
    // Builds the definition links from lists 1000 and 1001 of the settings
    // and stores the applied lists as 1002 and 1003.
    void KoppelingenToepassen(kzlClass_DocIni& instellingen);

    // --- coordinates and layout ---
    // Distance along the line to the profile location at (x, y), and a - r.
    std::pair<std::int32_t, std::int32_t> AfstandLangsLijn(std::int32_t x, std::int32_t y,
                                                           std::int32_t a, std::int32_t r) const;
    std::int32_t WereldXNaarPapier(std::int32_t x) const;
    std::int32_t PapierXNaarWereld(std::int32_t px) const;
    std::int32_t DiepteNaarPapier(std::int32_t diepte) const;
    std::int32_t YNaarDiepte(std::int32_t py) const;
    // Both conversions; true when the point lies inside the background.
    bool WereldNaarPapier(std::int32_t x, std::int32_t diepte, platform::Point& papier) const;
    // (world x, depth) of a paper point.
    std::pair<std::int32_t, std::int32_t> PapierNaarWereld(std::int32_t px, std::int32_t py) const;
    // Depth to paper through template parameter 604 instead of the Y-scale data.
    std::int32_t DiepteNaarPapierOpSchaal(std::int64_t diepte) const;
    // (top, bottom) of the content in world depths.
    std::pair<std::int32_t, std::int32_t> GetDiepteBereik() const;
    // Along-line positions of the first and last profile location.
    std::pair<std::int32_t, std::int32_t> GetXBereik() const;
    // The content rectangle the paper is fitted to.
    platform::Rect BerekenInhoudRect();
    // The width a column component wants for an interpretation link.
    std::int32_t GetKolomBreedte(const kzlClass_InterpretatieKoppeling& koppeling,
                                 const std::string& componentNaam, const std::string& progId) const;
    // Right end on paper of the content at along-line distance x, columns included.
    std::int32_t GetInhoudRechts(std::int32_t x) const;

    // --- drawing and selection ---
    void SetZichtbaarRect(const platform::Rect& rect) { m_ZichtbaarRect = rect; }
    void Draw(platform::DeviceContext* dc, const SelectionList* selection);
    void SelecteerEerste();
    // Posts the new selection to the main window unless it is already selected.
    void SelecteerLocatie(kzlClass_ProfielLocatie* locatie, bool forceer);
    void SelecteerObject(kzlClass_Object* object, bool forceer);
    kzlClass_ProfielLocatie* GetGeselecteerdeLocatie() const { return m_pGeselecteerdeLocatie; }
    kzlClass_Object* GetGeselecteerdObject() const { return m_pGeselecteerdObject; }
    void SetSelecteerEerste(bool selecteer) { m_bSelecteerEerste = selecteer; }

private:
    // The steps of building and recalculating.
    class Opbouw;

    // The grid line of one height grid along the profile line.
    std::unique_ptr<kzlClass_GridlijnWeergave> MaakGridlijn(kzlClass_HoogteGrid* grid);
    void MaakGridlijnen();
    // Deletes the loose columns with the engines and location objects built
    // for them, then every column data of the profile.
    void VerwijderLosseKolommenEnKolomData();
    // A legend engine for a loose column (column data only) on a new empty
    // location object; the profile keeps both until its loose columns go.
    kzlClass_RorudozEngine* NieuweLosseEngine();
    // What places the reference level: a the height at the background's
    // top, b the height of the lowest content (or the template's fixed
    // depths), and whether INI_FORCE_NAP counts.
    struct ReferentieBereik {
        std::int32_t a = 0;
        std::int32_t b = 0;
        bool forceerNap = false;
        // All content at or below the datum with INI_FORCE_NAP: the level
        // keeps its place near the top whatever the scale.
        bool VastePlaats() const { return a <= 0 && b < 0 && forceerNap; }
    };
    ReferentieBereik BepaalReferentieBereik() const;
    // The level of VastePlaats: a twentieth of the background's height below its top.
    std::int32_t VastReferentieniveau() const;
    // The depth scale held by the Y-scale column data; none without that data.
    std::optional<std::int32_t> GetYSchaalWaarde() const;
    // The depth scale for depth 0: the first value with a code of at least 0,
    // when it is typed as the Y-scale data's type; else 0.
    std::int32_t GetYSchaalVoorNul() const;
    std::int32_t GetParameter(std::int32_t code) const;
    platform::Rect GetTemplateRect(std::int32_t code) const;
    // Adds a drawn part to the drawing sheet's children once, when there is a sheet.
    void AanTekening(kzlClass_GrafischeComponent* deel);
    // The database identity, the automatic-scale flags and the detail mode.
    void SerializeKenmerken(platform::Archive& archive);
    // After reading: a changed definition link asks for a recalculation.
    void ControleerDefinities();
    std::int32_t GetTekeningTop() const;
    // Template parameter 602; 0 counts as 1.
    std::int32_t GetXSchaal() const;
    // The first definition link of the data definition.
    const kzlClass_DefinitieKoppeling* ZoekKoppeling(const kzlClass_Datadefinitie* definitie) const;
    // The widths of the columns of the profile location's column data.
    std::int32_t KolomBreedtes(const kzlClass_ProfielLocatie& punt) const;
    void TekenDeel(kzlClass_GrafischeComponent& deel, platform::DeviceContext* dc,
                   const SelectionList* selection);
    // The widths of the location records passed on the way to world x.
    std::int32_t RecordBreedteTot(std::int32_t x) const;
    // The positions along the line as the line and the records stand now.
    PositiesLangsLijn MaakPosities() const;
    std::int32_t RecordBreedteLinksVan(std::int32_t px) const;
    void TekenAlles(platform::DeviceContext* dc, const SelectionList* selection);
    // Lays the records' level object numbers out against each other, as
    // measured on the device about to draw them.
    void DeelObjectnummersIn(platform::DeviceContext* dc);
    void SerializeLosseKolomEngines(platform::Archive& archive, EngineLijst& engines);
    // Frees the replaced global patterns that no part points at any more.
    void RuimOudePatronenOp();

    platform::Rect m_ZichtbaarRect;
    std::unique_ptr<kzlClass_DocIni> m_pDocIni;
    bool m_bAutomatischeSchaalX = true;
    bool m_bAutomatischeSchaalY = true;
    std::int32_t m_XOorsprong = 0;
    std::int32_t m_Referentieniveau = 0;
    std::int32_t m_LaagsteHoogte = 1000;
    std::int32_t m_HoogsteHoogte = 0;
    bool m_bBijwerken = true;
    bool m_bEersteWissen = false;
    bool m_bSerialiseren = false;
    std::int32_t m_TekenModus = tekenModusNormaal;
    std::int32_t m_DetailModus = 0;
    kzlClass_ProfielLocatie* m_pGeselecteerdeLocatie = nullptr;
    kzlClass_Object* m_pGeselecteerdObject = nullptr;
    kzlClass_Definities* m_pDefinities;
    const TalvenorServices& m_Services;
    std::unique_ptr<kzlClass_WeergavePatroon> m_pGlobaalPatroon;
    // Replaced global patterns, kept for the parts that still point at them.
    std::vector<std::unique_ptr<kzlClass_WeergavePatroon>> m_OudePatronen;
    std::unique_ptr<KolomDataLijst> m_pKolomData;
    std::unique_ptr<KolomLijst> m_pLosseKolommen;
    // Owners and engines of the loose columns: the columns only borrow them.
    std::vector<std::unique_ptr<kzlClass_Locatie>> m_LosseLocaties;
    std::vector<std::unique_ptr<kzlClass_RorudozEngine>> m_LosseEngines;
    std::unique_ptr<kzlClass_Profiellijn> m_pProfiellijn;
    std::unique_ptr<LocatieRecordLijst> m_pLocatieRecords;
    // The positions a build step keeps while it runs, also while it only
    // reads the profile; none outside one.
    mutable PositiesLangsLijn* m_pPosities = nullptr;
    std::unique_ptr<KoppelingLijst> m_pKoppelingen;
    kzlClass_HoogteGrid* m_pHoogteGrid1 = nullptr;
    kzlClass_HoogteGrid* m_pHoogteGrid2 = nullptr;
    std::unique_ptr<kzlClass_GridlijnWeergave> m_pGridlijn1;
    std::unique_ptr<kzlClass_GridlijnWeergave> m_pGridlijn2;
    std::unique_ptr<GridlijnLijst> m_pGridlijnen;
    std::unique_ptr<graf_CLine> m_pReferentielijn;
    kzlClass_ProfielTekening* m_pTekening = nullptr;
    std::unique_ptr<graf_CRectangle> m_pAchtergrond;
    kzlClass_DXFWriter* m_pTekenDoel = nullptr;
    bool m_bAndereDatabase = true;
    std::string m_DatabaseId;
    bool m_bSelecteerEerste = true;
};
