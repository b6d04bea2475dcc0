#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/talvenor_template_interface.h"
#include "platform/archive.h"
#include "platform/file_version.h"
#include "platform/geometry.h"
#include "platform/message_sink.h"
#include "talvenor/document/template_import.h"

class kzlClass_Definities;
class kzlClass_DocIni;
class kzlClass_GrafischeComponent;
class kzlClass_Locatie;
class kzlClass_LocatieKaart;
class kzlClass_ProfielLocatie;
class kzlClass_ProfielRoot;
class kzlClass_Template;
struct StartTekst;
struct TalvenorServices;

// The menu commands the profile document carries.
namespace talvenor_doc_command {
inline constexpr int paginaInstelling = 32772;    // "Pagina-ins&telling..."
inline constexpr int profielInstellingen = 32782; // "Profiel&instellingen..."
inline constexpr int locatiekaart = 32799;        // "&Locatiekaart..."
inline constexpr int profiellijnSamenstellen = 32833;
inline constexpr int locatiesToevoegen = 32835;
inline constexpr int kolomInstellingen = 32822; // "Kolomspecifieke instellingen..."
inline constexpr int allesHerberekenen = 32815; // "&Alles herberekenen"
inline constexpr int documentInspecteur = 32820;
inline constexpr int instellingenBewaren = 32821; // "Huidige instellingen bewaren..."
inline constexpr int rapportInstellingen = 32845; // "Rapport &Instellingen..."
inline constexpr int rapportBewaren = 32846;      // Rapport menu "Huidige instellingen bewaren..."
inline constexpr int rapportMeerdereLocaties = 32847;
} // namespace talvenor_doc_command

// Hints the document passes to its views.
namespace talvenor_doc_hint {
inline constexpr std::intptr_t nieuwProfiel = 2; // new profile, loaded or locations added
inline constexpr std::intptr_t locatiekaart = 3; // after the location-map overview
inline constexpr std::intptr_t opslaan = 5;      // the file is about to be written
} // namespace talvenor_doc_hint

// Talvenor's document: one profile with the location map an import template
// filled, the template it was made with and the template's import record;
// it runs the import protocol for new profiles and added locations, reads
// and writes the profile document file (.tlv) and carries the Profiel and
// Rapport menu commands. Everything outside the model (main frame, views,
// dialogs) is reached through the program's TalvenorServices.
class CTalvenorDoc {
public:
    static constexpr const char* runtimeClassName = "CTalvenorDoc";
    static constexpr const char* extensie = ".TLV";

    // The services are the program's and outlive the document.
    explicit CTalvenorDoc(const TalvenorServices& services);
    ~CTalvenorDoc();
    CTalvenorDoc(const CTalvenorDoc&) = delete;
    CTalvenorDoc& operator=(const CTalvenorDoc&) = delete;

    // --- new, open, save, close ---
    bool OnNewDocument();
    // The silent start "profile template, import template, input".
    bool NieuwProfielMetStarttekst(const std::string& starttekst);
    void LocatiesToevoegen();
    // Refuses, without a message, a path that does not end in ".tlv"; a file
    // that cannot be read leaves the document as it was.
    bool OnOpenDocument(const std::filesystem::path& pad);
    // Writes a temporary file beside the target and renames it over the
    // target; a failed save keeps the old file. The document's own file,
    // changed on disk since it was read or last saved (by another window or
    // program), is overwritten only when the user agrees. An existing file that is not
    // named as a profile document, behind any link (the GEF or LAS file the
    // profile was read from), is refused with a box, unless it is the
    // document's own file.
    bool OnSaveDocument(const std::filesystem::path& pad);
    void OnCloseDocument();
    // The profile document file. Reading builds the whole document apart and
    // takes it over only when every field was read; otherwise the archive
    // error passes on, or a refusal was shown, and nothing changed.
    void Serialize(platform::Archive& archive);
    // Set when Serialize read or wrote the whole file.
    bool IsGeladen() const { return m_bGeladen; }
    // The bytes a save would write now, the profile drawn first as a save
    // does; empty without a profile. Comparing two tells whether the user
    // changed what the file stores.
    platform::Archive::Bytes Bestandsinhoud();
    // Runs an edit, such as a dialog's OK, that may carry no change: the
    // document is marked changed only when what a save would write differs
    // afterwards. Returns whether it does.
    bool Bewerk(const std::function<void()>& bewerking);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    const std::string& GetTitle() const { return m_Titel; }
    void SetTitle(const std::string& titel) { m_Titel = titel; }
    bool IsNieuw() const { return m_bNieuw; }

    // --- what the views read ---
    const std::filesystem::path& GetBestandsnaam() const { return m_Bestandsnaam; }
    kzlClass_ProfielRoot* GetProfielRoot() const { return m_pProfielRoot.get(); }
    kzlClass_LocatieKaart* GetLocatieKaart() const { return m_pLocatieKaart.get(); }
    kzlClass_Template* GetTemplate() const { return m_pTemplate; }
    const TemplateInitObj& GetTemplateInitObj() const { return m_TemplateInitObj; }
    // The drawn objects: the profile's drawing sheet, and that of the
    // one-location profile.
    const std::vector<kzlClass_GrafischeComponent*>& GetObjecten() const { return m_Objecten; }
    const std::vector<kzlClass_GrafischeComponent*>& GetEnkeleLocatieObjecten() const {
        return m_EnkeleLocatieObjecten;
    }
    // Null without a profile.
    kzlClass_DocIni* GetDocIni() const;
    // Paper width and height (template parameters 1 and 2); 0, 0 without a profile.
    platform::Size GetPapierGrootte() const;
    // The one-location profile when one is built, else the profile.
    kzlClass_ProfielRoot* GetActieveRoot() const;
    kzlClass_DocIni* GetActieveDocIni() const;
    platform::Size GetActievePapierGrootte() const;
    kzlClass_ProfielRoot* GetEnkeleLocatieRoot() const { return m_pEnkeleRoot.get(); }
    kzlClass_LocatieKaart* GetEnkeleLocatieKaart() const { return m_pEnkeleKaart.get(); }

    // --- operations ---
    // 1 detail, 0 draft.
    void SetDetailModus(std::int32_t modus);
    // The composition dialog; marks the document when its OK changed what
    // the file stores.
    void ProfiellijnSamenstellen();
    // Takes the location out of the map and frees it, after detaching it from
    // the profile line and the one-location profile; the profile's location
    // records, whose columns showed it, are built again.
    void VerwijderLocatie(kzlClass_Locatie& locatie);
    // Replaces the profile line's points by these, in order. The profile's
    // records and selection follow each old point to its replacement (the
    // new point with the same id) before the old points are freed; then the
    // profile applies its settings and the explorer shows the document again.
    // The caller marks the document when the file it stores differs.
    void VervangProfielLocaties(std::vector<std::unique_ptr<kzlClass_ProfielLocatie>> punten);
    // The profile of one location for the single-location view.
    void BouwEnkeleLocatie(const kzlClass_Locatie& locatie);
    void RuimEnkeleLocatieOp();
    // The profile's definition links from the template lists 1000 and 1001.
    // A line whose interpretation or legend the program database lacks is
    // left out and named: in a box, or for a silent start in
    // GetWeggelatenKoppelingen.
    void KoppelingenUitTemplate();
    // One line per link the last KoppelingenUitTemplate left out, naming the
    // template, the link and what is missing.
    const std::vector<std::string>& GetWeggelatenKoppelingen() const {
        return m_WeggelatenKoppelingen;
    }
    // "Huidige instellingen bewaren...": lists 1000 and 1001 from the
    // profile's links, handed to the main frame with the settings.
    void InstellingenBewaren();
    void RapportInstellingenBewaren();

    // The menu commands; false for a command the document does not carry.
    bool OnCommand(int command);
    bool IsCommandEnabled(int command) const;

private:
    struct Inhoud;

    // Everything one read of the file builds, taken over only when complete.
    void LeesInhoud(platform::Archive& archive, Inhoud& inhoud);
    void SchrijfInhoud(platform::Archive& archive);
    // The whole file as a save writes it; the first write fixes the stored title.
    platform::Archive::Bytes SchrijfBytes();
    void NeemOver(Inhoud& inhoud);

    // The new-profile path after the import template was chosen; a silent
    // start passes its start text.
    bool NieuwProfiel(kzlClass_Template& gekozen, const StartTekst* start);
    // Puts every location read on the empty profile line; those in another
    // coordinate system are named in a message.
    void ZetGelezenLocatiesOpProfiellijn();
    // The profile template: by name on a silent start, else (or when the
    // name is unknown) the choice dialog; false on Cancel.
    bool KiesProfielTemplate(kzlClass_Definities& definities, const StartTekst* start);
    // The setup wizard of a new or one-location profile; false when cancelled.
    bool VoerSetupWizardUit(kzlClass_ProfielRoot& root, bool nieuwProfiel, bool tonen);
    // The profile's first drawing: global pattern, recalculation, the sheet drawn.
    void EersteTekening(kzlClass_ProfielRoot& root,
                        std::vector<kzlClass_GrafischeComponent*>& objecten);
    // The settings wizard "Profielinstellingen" over the profile
    // (OpenProfielInstellingen); a change marks the document modified.
    void OpenInstellingenWizard();
    std::unique_ptr<kzlClass_ProfielRoot> MaakRoot() const;
    // Runs the template on the record; for a new profile the map is replaced.
    TemplateImport::Uitkomst Importeer(kzlClass_Template& templ, TemplateInitObj& record,
                                       bool vervangKaart, std::int32_t invoerModus,
                                       const std::string* invoertekst, bool instellingen);
    void Melding(const std::string& tekst, const std::string& caption, platform::Icon icon) const;
    void UpdateAllViews(std::intptr_t hint);
    // setObj freeContext to the template, which frees what it made in init.
    void GeefTemplateContextVrij();
    void VerwijderProfiel();

    const TalvenorServices& m_Services;
    // Drawn by the views, owned by their roots.
    std::vector<kzlClass_GrafischeComponent*> m_Objecten;
    std::vector<kzlClass_GrafischeComponent*> m_EnkeleLocatieObjecten;
    std::unique_ptr<kzlClass_ProfielRoot> m_pProfielRoot;
    std::unique_ptr<kzlClass_LocatieKaart> m_pLocatieKaart;
    // Owned by the definitions registry.
    kzlClass_Template* m_pTemplate = nullptr;
    std::unique_ptr<kzlClass_ProfielRoot> m_pEnkeleRoot;
    std::unique_ptr<kzlClass_LocatieKaart> m_pEnkeleKaart;
    // The location of the document's map whose copy the one-location profile shows.
    const kzlClass_Locatie* m_pEnkeleBron = nullptr;
    std::vector<std::string> m_WeggelatenKoppelingen;
    bool m_bNieuw = true;
    bool m_bGeladen = false;
    bool m_bModified = false;
    TemplateInitObj m_TemplateInitObj;
    std::filesystem::path m_Bestandsnaam;
    // The file as it was read or last saved by this document.
    platform::FileVersion m_BestandsVersie;
    std::string m_Titel;
    // The title the file stores: as read, or the title the document had at
    // its first save, so that a save does not store the file's name instead.
    std::optional<std::string> m_OpgeslagenTitel;
    // The embedded items of a file that had them, written back as read;
    // empty: an empty item list.
    platform::Archive::Bytes m_OleItems;
};
