/*
 * Carries a profile document from import or file through editing and saving to closing. Both ways
 * in end with a template, its import record, a location map and a profile root. The root's parts
 * point at the map's locations and the map points at the profile's line, so teardown cuts the
 * map's pointer, frees the root and then the map. Reading builds everything apart in an Inhoud,
 * which the document takes over once it is complete. Edits made in dialogs are found by comparing
 * the file's bytes before and after. The single-location view has a root and map of its own,
 * holding a copy.
 */
#include "talvenor/document/talvenor_doc.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "framework/display_pattern.h"
#include "framework/framework_messages.h"
#include "framework/graphical_component.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_instellingen_wizard.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiel_tekening.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/profiellijn_wijziging.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/start_tekst.h"
#include "talvenor/document/talvenor_doc_host.h"
#include "talvenor/document/talvenor_services.h"
#include "talvenor/document/template.h"
#include "talvenor/document/template_naam.h"

namespace {

// LeesInhoud compares versions as text, which orders them by number only while they have one
// digit: "VERSION=10" would sort before "VERSION=2".
constexpr const char* documentVersie = "VERSION=4";
constexpr const char* oudsteVersie = "VERSION=2";
// From this version on field 2 holds the title after the creation text.
constexpr const char* versieMetTitel = "VERSION=3";
// Reading splits field 2 at the first of these, so a title may contain a line break but the
// creation text may not.
constexpr const char* titelScheiding = "\n";
constexpr const char* geenDefinitie = "NULL";
// The database version of definitions named in files before "VERSION=4".
constexpr const char* oudeDatabaseVersie = "1";

constexpr const char* foutNieuwProfiel =
    "Er zijn fouten opgetreden bij het aanmaken van het nieuwe profiel";
constexpr const char* captionNieuwProfiel = "Nieuw Profiel";
constexpr const char* foutToevoegen = "Er zijn fouten opgetreden bij het toevoegen van locaties";
constexpr const char* captionToevoegen = "Toevoegen Locaties";
constexpr const char* geenLocatiesToegevoegd =
    "Er zijn geen locaties gelezen; het profiel is niet gewijzigd.";
constexpr const char* meldingOudeVersie =
    "Dit bestand is opgeslagen met een oude versie van Talvenor.\n"
    "Het bestand kan niet ingelezen worden.";
constexpr const char* meldingNieuwereVersie =
    "Dit bestand is opgeslagen met een nieuwere versie van Talvenor.\n"
    "Het bestand kan niet ingelezen worden.";
constexpr const char* meldingAlGeladen = "Dit profiel is al geladen. Sluit eerst correct af.";
constexpr const char* meldingGeenTemplate =
    "De template waarmee het gekozen profiel is aangemaakt bestaat niet.\n(";
constexpr const char* meldingNietGelezen = "Het bestand kon niet ingelezen worden:\n";
constexpr const char* meldingNietOpgeslagen = "Het bestand kon niet opgeslagen worden:\n";
constexpr const char* meldingGeenProfiel =
    "Dit bestand bestaat al en is geen profiel document (.tlv), maar bijvoorbeeld een "
    "invoerbestand van het profiel; het wordt niet overschreven.";
constexpr const char* meldingAnderSysteem =
    "Deze locaties liggen in een ander coordinatensysteem dan het profiel en staan niet op de "
    "profiellijn:";

// The one-location profile.
constexpr const char* enkeleLocatieTemplate = "STANDAARD";
constexpr const char* enkeleLocatieNaam = "O";
// Template parameter 5: fit the profile to the paper's width.
constexpr std::int32_t schaalPassendInBreedte = 102;

bool HeeftDocumentExtensie(const std::filesystem::path& pad) {
    // Only the path is upper-cased, so extensie has to be in upper case itself to match.
    const std::string naam = ToUpper(pad.string());
    const std::string ext = CTalvenorDoc::extensie;
    return naam.size() >= ext.size() &&
           naam.compare(naam.size() - ext.size(), ext.size(), ext) == 0;
}

// An existing file that, behind any link, is not named as a profile document:
// the GEF, LAS or XML file a profile was read from, or any other file that
// is no profile.
bool IsAnderBestand(const std::filesystem::path& pad) {
    // With an error code these calls do not throw: a path that does not exist or cannot be queried
    // counts as no other file. The resolved name is tested, so a link without the extension that
    // leads to a profile document is accepted.
    std::error_code fout;
    return std::filesystem::is_regular_file(pad, fout) &&
           !HeeftDocumentExtensie(std::filesystem::weakly_canonical(pad, fout));
}

// A refusal of the file, shown to the user; the read stops without an
// archive error of its own.
struct Weigering {};

std::int32_t Parameter(const kzlClass_DocIni& instellingen, int code) {
    // Starts at 0, which is the answer when GetParameter leaves it untouched.
    std::int32_t waarde = 0;
    instellingen.GetParameter(code, &waarde);
    return waarde;
}

// The fields of a tab-separated line; missing fields are empty.
std::vector<std::string> Velden(std::string regel, int aantal) {
    std::vector<std::string> velden;
    // Gives exactly aantal fields: a line of A, B and C read with 2 gives A and B, and C is
    // dropped.
    for (int i = 0; i < aantal; ++i)
        velden.push_back(sGetNextPart(regel, "\t"));
    return velden;
}

// Why a line of the template's list 1001 made no link: the program database
// lacks its interpretation or legend (renamed, or deleted by an older version).
std::string WeggelatenKoppeling(const std::string& templateNaam, const std::string& interpretatie,
                                const std::string& legenda, bool interpretatieBestaat,
                                bool legendaBestaat) {
    // Called when at least one of the two is missing, so the last choice means the legend alone.
    const char* ontbreekt = !interpretatieBestaat && !legendaBestaat
                                ? "de datainterpretatie en de legenda bestaan"
                            : !interpretatieBestaat ? "de datainterpretatie bestaat"
                                                    : "de legenda bestaat";
    return "profiel template \"" + templateNaam + "\": de koppeling van datainterpretatie \"" +
           interpretatie + "\" aan legenda \"" + legenda + "\" is weggelaten, want " + ontbreekt +
           " niet in de programma database";
}

// The system's reasons a user meets when a file is read or saved, in Dutch.
const char* DutchSystemReason(int fout) {
    switch (fout) {
    case ENOSPC:
    case EDQUOT:
        return "er is niet genoeg ruimte op de schijf";
    case EACCES:
    case EPERM:
        return "geen toestemming om het bestand of de map te schrijven of te lezen";
    case EROFS:
        return "de schijf of map is alleen-lezen";
    case ENOENT:
    case ENOTDIR:
        return "het bestand of de map bestaat niet";
    case EISDIR:
        return "dit is een map, geen bestand";
    case ENAMETOOLONG:
        return "de naam van het bestand is te lang";
    case EIO:
        return "de schijf gaf een lees- of schrijffout";
    case EFBIG:
        return "het bestand is te groot";
    // BestandsFoutReden then falls back on the error number and the system's own words.
    default:
        return nullptr;
    }
}

// Why a file was not read or saved: for a file error the system's reason in
// Dutch (the system's own words only when there is no Dutch for them), as
// the error's message names the path in the system's bytes.
std::string BestandsFoutReden(const std::exception& fout) {
    // Any exception but a FileError gives its own text unchanged.
    const auto* bestand = dynamic_cast<const platform::FileError*>(&fout);
    if (!bestand)
        return fout.what();
    if (const char* reden = DutchSystemReason(bestand->error()))
        return reden;
    // With an error code status does not throw; when the query itself fails the type is none, and
    // the test below then does not call the path a pipe or device.
    std::error_code geenFout;
    const auto soort = std::filesystem::status(bestand->path(), geenFout).type();
    if (bestand->error() == 0 && soort != std::filesystem::file_type::not_found &&
        soort != std::filesystem::file_type::none && soort != std::filesystem::file_type::regular)
        return "dit is geen gewoon bestand, maar een pipe, apparaat of socket";
    // A number without Dutch words is shown together with the system's reason, which is converted
    // from UTF-8 to the encoding the message texts carry.
    if (bestand->error() != 0)
        return "systeemfout " + std::to_string(bestand->error()) + " (" +
               platform::utf8ToCarriedWindows1252(bestand->reason()) + ")";
    return platform::utf8ToCarriedWindows1252(bestand->reason());
}

// The document's question before overwriting its changed file: without
// anybody to ask, the file is left alone.
class OverschrijfVraag : public platform::MessageSink {
public:
    explicit OverschrijfVraag(const FrameworkServices& services) : m_Services(services) {}
    int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override {
        if (m_Services.messages)
            return m_Services.messages->show(text, caption, buttons, icon);
        // The question still reaches the log, so a save that was refused without a user leaves a
        // trace.
        std::clog << text << '\n';
        return platform::AnswerNo;
    }

private:
    // A reference: OnSaveDocument keeps the question object on its stack, for one save only.
    const FrameworkServices& m_Services;
};

} // namespace

// What one read of the file builds; the template's context made by init is
// freed again unless the document takes the whole over.
struct CTalvenorDoc::Inhoud {
    Inhoud() = default;
    // A copy would hold the same template context and free it a second time.
    Inhoud(const Inhoud&) = delete;
    Inhoud& operator=(const Inhoud&) = delete;
    ~Inhoud() {
        if (geinitialiseerd && templ && templ->GetComponent())
            TemplateImport::GeefContextVrij(*templ->GetComponent(), record);
    }

    // Found in the registry and not owned here.
    kzlClass_Template* templ = nullptr;
    // Stays empty for a "VERSION=2" file, which has no title; NeemOver then leaves the document's
    // titles alone.
    std::optional<std::string> titel;
    TemplateInitObj record;
    // True from the return of the template's init until NeemOver: as long as it is set, the
    // destructor frees the context in record. An init that throws leaves it false, so nothing is
    // freed for it.
    bool geinitialiseerd = false;
    // Declared before root and therefore destroyed after it, because the profile's parts point at
    // this map's locations.
    std::unique_ptr<kzlClass_LocatieKaart> kaart;
    std::unique_ptr<kzlClass_ProfielRoot> root;
    // The tail of the file with its own count in front; empty when that tail was just a zero
    // count.
    platform::Archive::Bytes oleItems;
};

CTalvenorDoc::CTalvenorDoc(const TalvenorServices& services) : m_Services(services) {}

CTalvenorDoc::~CTalvenorDoc() {
    const WachtCursor wachten(m_Services.Host());
    // Normally done when the document closed.
    if (m_pProfielRoot)
        GeefTemplateContextVrij();
    RuimEnkeleLocatieOp();
    VerwijderProfiel();
    // Comes after VerwijderProfiel, since the profile's parts point at the map's locations until
    // then.
    m_pLocatieKaart.reset();
}

// --- messages and views ---

void CTalvenorDoc::Melding(const std::string& tekst, const std::string& caption,
                           platform::Icon icon) const {
    // The host shows the message when there is one; otherwise it goes through the framework
    // services with an OK button.
    if (m_Services.host)
        m_Services.host->ToonMelding(tekst, caption, icon);
    else
        ShowFrameworkMessage(&m_Services.framework, tekst, platform::Buttons::Ok, icon);
}

void CTalvenorDoc::UpdateAllViews(std::intptr_t hint) {
    m_Services.Host().UpdateAllViews(*this, hint);
}

// --- accessors ---

kzlClass_DocIni* CTalvenorDoc::GetDocIni() const {
    return m_pProfielRoot ? &m_pProfielRoot->GetProfiel()->GetDocIni() : nullptr;
}

namespace {
platform::Size PapierVan(const kzlClass_DocIni* instellingen) {
    // No settings means no profile: the paper is then 0 by 0.
    if (!instellingen)
        return {0, 0};
    return {Parameter(*instellingen, INI_X_SIZE), Parameter(*instellingen, INI_Y_SIZE)};
}
} // namespace

platform::Size CTalvenorDoc::GetPapierGrootte() const {
    return PapierVan(GetDocIni());
}

kzlClass_ProfielRoot* CTalvenorDoc::GetActieveRoot() const {
    // The single-location view goes before the document's profile as long as it exists. Saving
    // does not come through here: SchrijfInhoud writes m_pProfielRoot.
    return m_pEnkeleRoot ? m_pEnkeleRoot.get() : m_pProfielRoot.get();
}

kzlClass_DocIni* CTalvenorDoc::GetActieveDocIni() const {
    kzlClass_ProfielRoot* root = GetActieveRoot();
    return root ? &root->GetProfiel()->GetDocIni() : nullptr;
}

platform::Size CTalvenorDoc::GetActievePapierGrootte() const {
    return PapierVan(GetActieveDocIni());
}

// --- the import protocol ---

std::unique_ptr<kzlClass_ProfielRoot> CTalvenorDoc::MaakRoot() const {
    // Used for a new profile, for a file being read and for the single-location view, so that all
    // three start with the host's registry and database id.
    TalvenorDocHost& host = m_Services.Host();
    auto root = std::make_unique<kzlClass_ProfielRoot>(host.GetDefinities(), m_Services);
    root->GetProfiel()->SetDatabaseId(host.GetDatabaseId());
    return root;
}

TemplateImport::Uitkomst CTalvenorDoc::Importeer(kzlClass_Template& templ, TemplateInitObj& record,
                                                 bool vervangKaart, std::int32_t invoerModus,
                                                 const std::string* invoertekst,
                                                 bool instellingen) {
    // Needs a root: NieuwProfiel makes one before the call, and LocatiesToevoegen returns early
    // when there is none.
    kzlClass_Profiel& profiel = *m_pProfielRoot->GetProfiel();
    kzlClass_Definities* definities = m_Services.Host().GetDefinities();

    TemplateImport::Stappen stappen;
    if (invoertekst)
        stappen.invoertekst = *invoertekst;
    stappen.invoerModus = invoerModus;
    stappen.datadefinities = definities ? &definities->GetDatadefinities() : nullptr;
    // Adding locations gives the import no settings, so it gets no pointer to those of the
    // existing profile.
    if (instellingen)
        stappen.instellingen = &profiel.GetDocIni();
    // Handed over as a step and not done here, so the old map stays until the import asks for one.
    // The returned reference is to the map the document owns.
    stappen.kaartVoorbereiden = [this, &profiel, vervangKaart]() -> kzlClass_LocatieKaart& {
        if (vervangKaart) {
            // Goes before the map is emptied: the profile's records point at locations that are
            // freed with it.
            profiel.VerwijderLocatieRecords();
            if (m_pLocatieKaart)
                m_pLocatieKaart->Leegmaken();
            m_pLocatieKaart = std::make_unique<kzlClass_LocatieKaart>();
        } else if (!m_pLocatieKaart) {
            m_pLocatieKaart = std::make_unique<kzlClass_LocatieKaart>();
        }
        // The line remains the profile's; the map, whether new or kept, is pointed at it here.
        m_pLocatieKaart->SetProfiellijn(profiel.GetProfiellijn());
        return *m_pLocatieKaart;
    };
    if (vervangKaart)
        stappen.naInlezen = [this] {
            // Drops colons and turns spaces into underscores: "Dijk 3: west" becomes
            // "Dijk_3_west". The name comes from m_TemplateInitObj, so a caller that sets
            // vervangKaart must pass that same record, as NieuwProfiel does.
            SetTitle(ReplaceStr(ReplaceStr(m_TemplateInitObj.profileName, ":", ""), " ", "_"));
        };
    return TemplateImport::Voer(*templ.GetComponent(), record, stappen);
}

bool CTalvenorDoc::OnNewDocument() {
    m_bNieuw = true;
    TalvenorDocHost& host = m_Services.Host();
    // Set before the question, so the host knows which document it is choosing a source for.
    host.ZetActiefDocument(this);
    kzlClass_Template* gekozen = host.KiesDatabron(TalvenorDocHost::keuzeNieuwProfiel);
    if (!gekozen)
        return false;
    return NieuwProfiel(*gekozen, nullptr);
}

bool CTalvenorDoc::NieuwProfielMetStarttekst(const std::string& starttekst) {
    m_bNieuw = true;
    TalvenorDocHost& host = m_Services.Host();
    host.ZetActiefDocument(this);
    const StartTekst start = StartTekst::Ontleed(starttekst);

    // The import template named in the start text is tried first; without a registry, or when the
    // name is not found, the host is asked as for an ordinary new profile.
    kzlClass_Template* gekozen = nullptr;
    if (kzlClass_Definities* definities = host.GetDefinities())
        gekozen = template_naam::Zoek(*definities, start.importTemplate);
    if (!gekozen)
        gekozen = host.KiesDatabron(TalvenorDocHost::keuzeNieuwProfiel);
    if (!gekozen)
        return false;
    return NieuwProfiel(*gekozen, &start);
}

bool CTalvenorDoc::NieuwProfiel(kzlClass_Template& gekozen, const StartTekst* start) {
    TalvenorDocHost& host = m_Services.Host();
    kzlClass_Definities* definities = host.GetDefinities();
    if (!definities)
        return false;
    if (!gekozen.GetComponent()) {
        // Reported when the registry was filled; here the import cannot start.
        Melding(foutNieuwProfiel, captionNieuwProfiel, platform::Icon::Information);
        return false;
    }
    // The returns above leave the existing profile alone. From here it is replaced, and a cancel
    // or failure returns false without bringing it back.
    m_pTemplate = &gekozen;
    VerwijderProfiel();
    m_pProfielRoot = MaakRoot();

    const TemplateImport::Uitkomst uitkomst =
        Importeer(gekozen, m_TemplateInitObj, true, start ? 1 : 0,
                  start ? &start->invoertekst : nullptr, true);
    // Gathers a cancel from the import, the template choice and the wizard; each step below runs
    // only while the import succeeded and nothing was cancelled.
    bool geannuleerd = uitkomst.geannuleerd;
    // Nobody composes the line of a silent start: it takes every location read.
    if (uitkomst.ok && !geannuleerd && start && host.IsStil())
        ZetGelezenLocatiesOpProfiellijn();
    // Has to come before the wizard: the wizard works on the settings chosen here, and
    // KoppelingenUitTemplate reads its two lists from them.
    if (uitkomst.ok && !geannuleerd)
        geannuleerd = !KiesProfielTemplate(*definities, start);
    if (uitkomst.ok && !geannuleerd) {
        // False only for a start text on a silent host. For a new profile it matters just when
        // INI_PV_START_WIZARD is 0; otherwise the wizard runs whatever its value.
        const bool tonen = !(start && host.IsStil());
        geannuleerd = !VoerSetupWizardUit(*m_pProfielRoot, true, tonen);
    }
    if (uitkomst.ok && !geannuleerd) {
        EersteTekening(*m_pProfielRoot, m_Objecten);
        host.ZetVerkennerDocument(this);
    }
    // A failed import is reported to the user; a cancel below returns without a message, as it was
    // the user's own choice.
    if (!uitkomst.ok) {
        Melding(foutNieuwProfiel, captionNieuwProfiel, platform::Icon::Information);
        return false;
    }
    if (geannuleerd)
        return false;
    SetModifiedFlag();
    UpdateAllViews(talvenor_doc_hint::nieuwProfiel);
    return true;
}

void CTalvenorDoc::ZetGelezenLocatiesOpProfiellijn() {
    if (!m_pLocatieKaart)
        return;
    const std::vector<const kzlClass_Locatie*> weggelaten =
        ZetLocatiesOpLegeProfiellijn(*m_pLocatieKaart);
    if (weggelaten.empty())
        return;
    std::string tekst = meldingAnderSysteem;
    // Each location left off gets a line of its own: its id with its coordinate system in
    // brackets.
    for (const kzlClass_Locatie* locatie : weggelaten)
        tekst += "\n" + locatie->GetId() + " (" + locatie->GetCoordinaatSysteem() + ")";
    Melding(tekst, captionNieuwProfiel, platform::Icon::Information);
}

bool CTalvenorDoc::KiesProfielTemplate(kzlClass_Definities& definities, const StartTekst* start) {
    kzlClass_Profiel& profiel = *m_pProfielRoot->GetProfiel();
    if (start) {
        // Ontleed has already upper-cased the name in start, so only the template's name is
        // converted here. The first match wins, and without a match the host is asked below.
        for (const auto& instellingen : definities.GetDocInis())
            if (ToUpper(instellingen->GetNaam()) == start->profielTemplate) {
                profiel.SetDocIni(*instellingen);
                return true;
            }
    }
    const kzlClass_DocIni* gekozen = m_Services.Host().KiesProfielTemplate(definities);
    // NieuwProfiel takes this false as a cancel and shows no error.
    if (!gekozen)
        return false;
    profiel.SetDocIni(*gekozen);
    return true;
}

bool CTalvenorDoc::VoerSetupWizardUit(kzlClass_ProfielRoot& root, bool nieuwProfiel, bool tonen) {
    TalvenorDocHost& host = m_Services.Host();
    kzlClass_Profiel& profiel = *root.GetProfiel();
    kzlClass_Definities* definities = host.GetDefinities();

    SetupWizardOpdracht opdracht;
    opdracht.instellingen = &profiel.GetDocIni();
    opdracht.bronTemplate = definities ? definities->ZoekDocIni(std::string()) : nullptr;
    opdracht.definities = definities;
    opdracht.profiel = &profiel;
    opdracht.nieuwProfiel = nieuwProfiel;
    std::unique_ptr<SetupWizard> wizard = host.MaakSetupWizard(opdracht);
    // Done after the wizard is made and before its pages are prepared, so the links are there by
    // then. KoppelingenUitTemplate works on m_pProfielRoot and not on root, so nieuwProfiel may be
    // true only for the document's own root.
    if (nieuwProfiel)
        KoppelingenUitTemplate();

    // Also false when the host makes no wizard; the settings then stay as they are.
    const bool paginas = wizard && wizard->PreparePages();
    const auto papierVanSchaal = [&wizard] {
        return wizard && wizard->GetPapierKeuze() == SetupWizard::papierVanSchaal;
    };
    bool geannuleerd = false;
    if (nieuwProfiel && Parameter(profiel.GetDocIni(), INI_PV_START_WIZARD) != 0) {
        if (paginas) {
            // A cancel leaves at once, before any settings are stored or the paper is changed.
            if (!wizard->Voer(true))
                return false;
            const WachtCursor wachten(host);
            host.VernieuwHoofdvenster();
            geannuleerd = !wizard->StoreSettings();
        }
        // With this paper choice the paper is adjusted and the step counts as completed, even when
        // StoreSettings returned false.
        if (papierVanSchaal()) {
            profiel.PapierAanpassen();
            geannuleerd = false;
        }
        return !geannuleerd;
    }
    // Without tonen the wizard is not run and its prepared pages are stored as they stand. A
    // cancelled run stores nothing, but for an existing profile the result is still true.
    if (paginas && (!tonen || wizard->Voer(false))) {
        if (tonen)
            host.VernieuwHoofdvenster();
        wizard->StoreSettings();
    }
    if (papierVanSchaal())
        profiel.PapierAanpassen();
    return true;
}

void CTalvenorDoc::OpenInstellingenWizard() {
    // The settings are the profile template's, which the file stores.
    if (m_pProfielRoot)
        Bewerk([this] { OpenProfielInstellingen(*m_pProfielRoot->GetProfiel()); });
}

void CTalvenorDoc::EersteTekening(kzlClass_ProfielRoot& root,
                                  std::vector<kzlClass_GrafischeComponent*>& objecten) {
    const WachtCursor wachten(m_Services.Host());
    kzlClass_Profiel& profiel = *root.GetProfiel();
    // The profile starts with an empty global pattern, in place before the first calculation.
    profiel.SetGlobaalPatroon(std::make_unique<kzlClass_WeergavePatroon>());
    profiel.Herbereken();
    // The list borrows the drawing from the root, so it must be emptied before that root is freed;
    // VerwijderProfiel and RuimEnkeleLocatieOp do so.
    objecten.push_back(root.GetTekening());
}

void CTalvenorDoc::LocatiesToevoegen() {
    TalvenorDocHost& host = m_Services.Host();
    kzlClass_Template* gekozen = host.KiesDatabron(TalvenorDocHost::keuzeToevoegen);
    if (!gekozen || !m_pProfielRoot)
        return;
    if (!gekozen->GetComponent()) {
        Melding(foutToevoegen, captionToevoegen, platform::Icon::Information);
        return;
    }
    // The import runs on a record of its own and the locations it reads are
    // taken back when it is cancelled or fails: the document keeps its
    // template, import record and locations, so the file stays as it was.
    TemplateInitObj record;
    // When there is no map yet, a default Stand is kept, and a map that the import then makes is
    // compared with it and put back to it.
    const kzlClass_LocatieKaart::Stand stand =
        m_pLocatieKaart ? m_pLocatieKaart->GetStand() : kzlClass_LocatieKaart::Stand{};
    const TemplateImport::Uitkomst uitkomst = Importeer(*gekozen, record, false, 1, nullptr, false);
    // A read that found no location adds nothing: the profile keeps its
    // template and import record too.
    const bool niets = uitkomst.ok && !uitkomst.geannuleerd && m_pLocatieKaart &&
                       m_pLocatieKaart->GetStand().aantal == stand.aantal;
    // Failure, cancel and a read without new locations share one way back: the context of the
    // separate record is freed and the map returns to its earlier state.
    if (!uitkomst.ok || uitkomst.geannuleerd || niets) {
        TemplateImport::GeefContextVrij(*gekozen->GetComponent(), record);
        if (m_pLocatieKaart)
            m_pLocatieKaart->HerstelStand(stand);
        // A cancel by itself gets no message.
        if (!uitkomst.ok)
            Melding(foutToevoegen, captionToevoegen, platform::Icon::Information);
        else if (niets)
            Melding(geenLocatiesToegevoegd, captionToevoegen, platform::Icon::Information);
        return;
    }
    // Must come before the next two lines: it frees the old context through the old template's
    // component, and after the change template and record would be the new ones.
    GeefTemplateContextVrij();
    m_pTemplate = gekozen;
    std::swap(m_TemplateInitObj, record);
    SetModifiedFlag();
    UpdateAllViews(talvenor_doc_hint::nieuwProfiel);
    host.ZetVerkennerDocument(this);
}

// --- open, save, close ---

bool CTalvenorDoc::OnOpenDocument(const std::filesystem::path& pad) {
    // Another extension is refused without a message and before anything in the document changes.
    if (!HeeftDocumentExtensie(pad))
        return false;
    const bool wasNieuw = m_bNieuw;
    m_bNieuw = false;
    // Taken before reading: a change made while the file is read counts as a change.
    const platform::FileVersion versie = platform::fileVersion(pad);
    try {
        platform::Archive archive = platform::Archive::loadFromFile(pad);
        // A refused file does not throw out of here: Serialize has caught it after its message was
        // shown, and m_bGeladen stays false.
        Serialize(archive);
    } catch (const std::exception& fout) {
        // Damaged data may fail anywhere in the objects' own records.
        m_bGeladen = false;
        Melding(meldingNietGelezen + platform::toPathText(pad) + "\n" + BestandsFoutReden(fout),
                std::string(), platform::Icon::Error);
    }
    if (!m_bGeladen) {
        // The document keeps its earlier name and file version, and its contents too when the
        // failure came during reading, since LeesInhoud builds apart from them.
        m_bNieuw = wasNieuw;
        return false;
    }
    m_Bestandsnaam = pad;
    // This is the version from before the read, which OnSaveDocument compares with the file to see
    // whether somebody else changed it.
    m_BestandsVersie = versie;
    m_Services.Host().ZetVerkennerDocument(this);
    return true;
}

bool CTalvenorDoc::OnSaveDocument(const std::filesystem::path& pad) {
    // Compares the files themselves and not the spelling of their paths, so a link to the
    // document's own file counts as that file. It gives false when the file no longer exists; the
    // plain comparison of paths further down covers that case.
    std::error_code onvergelijkbaar;
    const bool eigenBestand = !m_Bestandsnaam.empty() &&
                              std::filesystem::equivalent(pad, m_Bestandsnaam, onvergelijkbaar);
    if (!eigenBestand && IsAnderBestand(pad)) {
        Melding(meldingNietOpgeslagen + platform::toPathText(pad) + "\n" + meldingGeenProfiel,
                std::string(), platform::Icon::Error);
        return false;
    }
    // Another window or program may have saved the file since this one read it.
    if (eigenBestand || (!m_Bestandsnaam.empty() && pad == m_Bestandsnaam)) {
        OverschrijfVraag vraag(m_Services.framework);
        if (!platform::mayOverwrite(pad, m_BestandsVersie, vraag))
            return false;
    }
    // Drawing leaves its marks in the objects the file stores: a save holds
    // the drawn profile, whenever the screen last painted it.
    UpdateAllViews(talvenor_doc_hint::opslaan);
    try {
        // Everything is written to memory before the file is touched, so an error in one of the
        // objects leaves the file on disk as it was.
        const platform::Archive::Bytes bytes = SchrijfBytes();
        platform::replaceFile(
            pad, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception& fout) {
        Melding(meldingNietOpgeslagen + platform::toPathText(pad) + "\n" + BestandsFoutReden(fout),
                std::string(), platform::Icon::Error);
        return false;
    }
    m_Bestandsnaam = pad;
    // Taken anew after the write; with the old version the next save would take this one for
    // somebody else's change.
    m_BestandsVersie = platform::fileVersion(pad);
    // Reached only when the write succeeded: after an error the document still counts as changed.
    SetModifiedFlag(false);
    return true;
}

platform::Archive::Bytes CTalvenorDoc::SchrijfBytes() {
    platform::Archive archive = platform::Archive::storeToBuffer();
    Serialize(archive);
    // Once set, this is the title SchrijfInhoud keeps writing, even when m_Titel changes
    // afterwards.
    if (!m_OpgeslagenTitel)
        m_OpgeslagenTitel = m_Titel;
    return archive.buffer();
}

platform::Archive::Bytes CTalvenorDoc::Bestandsinhoud() {
    if (!m_pProfielRoot)
        return {};
    // Draws first, just as a save does, so that the marks drawing leaves are in both snapshots of
    // a comparison and do not look like an edit.
    UpdateAllViews(talvenor_doc_hint::opslaan);
    // SchrijfBytes changes both this flag and the stored title. They are put back below, because a
    // comparison is not a save.
    const bool geladen = m_bGeladen;
    const std::optional<std::string> titel = m_OpgeslagenTitel;
    platform::Archive::Bytes bytes;
    try {
        bytes = SchrijfBytes();
    } catch (const std::exception&) {
        // What cannot be written cannot be compared either: no edit is seen.
        bytes.clear();
    }
    m_bGeladen = geladen;
    m_OpgeslagenTitel = titel;
    return bytes;
}

bool CTalvenorDoc::Bewerk(const std::function<void()>& bewerking) {
    // Writes the whole document twice in memory and compares the bytes, so a change that is undone
    // within bewerking counts as none. Without a profile both sides are empty and the result is
    // false, although bewerking still runs.
    const platform::Archive::Bytes voor = Bestandsinhoud();
    bewerking();
    const bool gewijzigd = Bestandsinhoud() != voor;
    if (gewijzigd)
        SetModifiedFlag();
    return gewijzigd;
}

void CTalvenorDoc::GeefTemplateContextVrij() {
    // Without a component neither an import nor init has run, so there is no context to free.
    if (m_pTemplate && m_pTemplate->GetComponent())
        TemplateImport::GeefContextVrij(*m_pTemplate->GetComponent(), m_TemplateInitObj);
}

void CTalvenorDoc::VerwijderProfiel() {
    // These pointers lead to the root's drawing and would dangle once the root is gone.
    m_Objecten.clear();
    // The map points at the profile's line; the profile's parts point at the
    // map's locations, which therefore outlive it.
    if (m_pLocatieKaart)
        m_pLocatieKaart->SetProfiellijn(nullptr);
    m_pProfielRoot.reset();
}

void CTalvenorDoc::OnCloseDocument() {
    const WachtCursor wachten(m_Services.Host());
    if (m_pProfielRoot) {
        // Keeps the destructor's order: context, profile, map. As the root is gone afterwards, the
        // destructor does not free the context a second time.
        GeefTemplateContextVrij();
        VerwijderProfiel();
        m_pLocatieKaart.reset();
    }
    m_Services.Host().ZetVerkennerDocument(nullptr);
}

// --- the document file ---

void CTalvenorDoc::Serialize(platform::Archive& archive) {
    // Stays false when reading or writing throws and when the file is refused; OnOpenDocument
    // decides by it whether the document was loaded.
    m_bGeladen = false;
    if (archive.isStoring()) {
        SchrijfInhoud(archive);
        m_bGeladen = true;
        return;
    }
    try {
        // Lives inside the try block, so whatever ends the read halfway also frees the template's
        // context and the objects built so far.
        Inhoud inhoud;
        LeesInhoud(archive, inhoud);
        NeemOver(inhoud);
    } catch (const Weigering&) {
        // The user has already been told why. Any other exception goes on to the caller, which
        // makes its own message.
        return;
    }
    m_bGeladen = true;
}

void CTalvenorDoc::SchrijfInhoud(platform::Archive& archive) {
    if (!m_pProfielRoot)
        throw platform::ArchiveError(platform::ArchiveError::Cause::wrongMode,
                                     "er is geen profiel om op te slaan");
    kzlClass_Profiel& profiel = *m_pProfielRoot->GetProfiel();
    kzlClass_Definities* definities = m_Services.Host().GetDefinities();

    // The order of writing is the file format and must match LeesInhoud: version, creation text
    // with title, import status, global pattern, map, a definition for each location, profile root
    // and embedded items.
    archive << std::string_view(documentVersie);
    archive << (m_pTemplate ? m_pTemplate->GetProgIdTekst() : std::string()) + titelScheiding +
                   m_OpgeslagenTitel.value_or(m_Titel);
    archive << m_TemplateInitObj.status;

    // An empty pattern is written when the profile has none, as reading expects one at this place;
    // the same holds for the map below.
    kzlClass_WeergavePatroon leegPatroon;
    (profiel.GetGlobaalPatroon() ? *profiel.GetGlobaalPatroon() : leegPatroon).Serialize(archive);

    kzlClass_LocatieKaart leegKaart;
    kzlClass_LocatieKaart& kaart = m_pLocatieKaart ? *m_pLocatieKaart : leegKaart;
    // The line is stored with the map, from which LeesInhoud takes it again, so an empty map needs
    // the profile's line as well.
    if (!m_pLocatieKaart)
        leegKaart.SetProfiellijn(profiel.GetProfiellijn());
    kaart.SetContexts(definities, nullptr);
    kaart.Serialize(archive);
    // The names carry no location id: they belong to the locations by their order alone. A real
    // name is followed by the database version, "NULL" by nothing.
    for (const kzlClass_Locatie* locatie : kaart.GetLocaties()) {
        const kzlClass_Datadefinitie* definitie = locatie->GetDataDefinitie();
        if (!definitie || !definities) {
            archive << std::string_view(geenDefinitie);
            continue;
        }
        archive << definities->GetDatadefinitieNaam(*definitie);
        archive << definities->GetDatabaseVersie();
    }

    m_pProfielRoot->Serialize(archive);

    // The kept bytes begin with their own count, so they take the place of the zero count and do
    // not follow it.
    if (m_OleItems.empty())
        archive.writeCount(0);
    else
        archive.write(m_OleItems.data(), m_OleItems.size());
}

void CTalvenorDoc::LeesInhoud(platform::Archive& archive, Inhoud& inhoud) {
    std::string versie;
    archive >> versie;
    // Text that is no version at all is refused by its place in the sort order: "ABC" counts as
    // too old, "XYZ" as too new.
    if (versie < oudsteVersie) {
        Melding(meldingOudeVersie, std::string(), platform::Icon::Error);
        throw Weigering{};
    }
    if (versie > documentVersie) {
        Melding(meldingNieuwereVersie, std::string(), platform::Icon::Error);
        throw Weigering{};
    }
    // Tested before anything is built, since NeemOver would otherwise put the file's profile in
    // place of the one in use.
    if (m_pProfielRoot) {
        Melding(meldingAlGeladen, std::string(), platform::Icon::Error);
        throw Weigering{};
    }

    std::string creatietekst;
    archive >> creatietekst;
    // In version 2 the field is the creation text alone. Later, the part up to the first line
    // break names the template and the rest is the title, which may be empty.
    if (versie == versieMetTitel || versie == documentVersie) {
        std::string titel = creatietekst;
        creatietekst = sGetNextPart(titel, titelScheiding);
        inhoud.titel = std::move(titel);
    }

    TalvenorDocHost& host = m_Services.Host();
    kzlClass_Definities* definities = host.GetDefinities();
    // Without a registry there is no template, and the file is refused just below. The rest of the
    // method relies on that and uses definities without testing it again.
    inhoud.templ = definities ? definities->ZoekTemplate(creatietekst) : nullptr;
    if (!inhoud.templ) {
        Melding(meldingGeenTemplate + creatietekst + ")", std::string(), platform::Icon::Error);
        throw Weigering{};
    }
    archive >> inhoud.record.status;

    inhoud.root = MaakRoot();
    kzlClass_Profiel& profiel = *inhoud.root->GetProfiel();
    if (ITalvenorTemplateInterface* component = inhoud.templ->GetComponent()) {
        // The record is reset except for the status, which was just read from the file, so init
        // sees that status and makes a context of its own.
        inhoud.record.context = nullptr;
        inhoud.record.importNumber = 0;
        component->init(&inhoud.record);
        inhoud.geinitialiseerd = true;
    }

    auto patroon = std::make_unique<kzlClass_WeergavePatroon>();
    patroon->Serialize(archive);
    profiel.SetGlobaalPatroon(std::move(patroon));

    inhoud.kaart = std::make_unique<kzlClass_LocatieKaart>();
    // The registry must be the map's context before its record is read, so that the objects in it
    // can reach it.
    inhoud.kaart->SetContexts(definities, nullptr);
    inhoud.kaart->Serialize(archive);
    // Only version 4 has a database version after each name. Reading one from an older file would
    // swallow the next location's name and shift everything after it.
    const bool metDatabaseVersie = ToUpper(versie) == documentVersie;
    for (kzlClass_Locatie* locatie : inhoud.kaart->GetLocaties()) {
        std::string naam;
        archive >> naam;
        if (naam == geenDefinitie) {
            locatie->SetDataDefinitie(nullptr);
            continue;
        }
        std::string databaseVersie = oudeDatabaseVersie;
        if (metDatabaseVersie)
            archive >> databaseVersie;
        kzlClass_Datadefinitie* definitie = definities->ZoekDatadefinitie(naam, databaseVersie);
        // First the exact name and version, then the registry's repair lookup by name alone; when
        // that gives nothing either, the location is left without a definition.
        if (!definitie)
            definitie = definities->ZoekDatadefinitieOfHerstel(naam);
        locatie->SetDataDefinitie(definitie);
    }

    // The line was read as part of the map but belongs to the profile, which gets it before the
    // root's own record is read.
    profiel.SetProfiellijn(inhoud.kaart->NeemProfiellijnOver());
    inhoud.root->Serialize(archive);
    profiel.SetAutomatischeSchaal(profiel.GetAutomatischeSchaalX(),
                                  profiel.GetAutomatischeSchaalY());
    // Waits until the line, the locations' definitions and the root's record are all in place.
    profiel.BijwerkenKolommen();

    // The embedded items cannot be opened here: the rest of the file is kept
    // as read and written back unchanged.
    platform::Archive::Bytes items(archive.remaining());
    archive.read(items.data(), items.size());
    // Looks into the bytes through a second archive, without using them up. A lone zero count
    // needs no keeping, since SchrijfInhoud writes one itself; anything else is kept whole, count
    // included.
    platform::Archive itemLezer = platform::Archive::loadFromBuffer(items);
    if (itemLezer.readCount() != 0 || itemLezer.remaining() != 0)
        inhoud.oleItems = std::move(items);
}

void CTalvenorDoc::NeemOver(Inhoud& inhoud) {
    m_pTemplate = inhoud.templ;
    // Both titles are set, so the next save writes the title the file already had.
    if (inhoud.titel) {
        m_Titel = *inhoud.titel;
        m_OpgeslagenTitel = *inhoud.titel;
    }
    // Belongs with the next line: the document now holds the context and frees it later, so the
    // destructor of inhoud must no longer do so.
    std::swap(m_TemplateInitObj, inhoud.record);
    inhoud.geinitialiseerd = false;
    m_pLocatieKaart = std::move(inhoud.kaart);
    m_pProfielRoot = std::move(inhoud.root);
    m_OleItems = std::move(inhoud.oleItems);
    m_Objecten.push_back(m_pProfielRoot->GetTekening());
    UpdateAllViews(talvenor_doc_hint::nieuwProfiel);
}

// --- operations ---

void CTalvenorDoc::SetDetailModus(std::int32_t modus) {
    if (m_pProfielRoot)
        m_pProfielRoot->SetDetailModus(modus);
    // Marked directly, without the comparison Bewerk makes: every call counts as a change.
    SetModifiedFlag();
}

void CTalvenorDoc::ProfiellijnSamenstellen() {
    // OK writes the rows back into the line: only a line that differs from
    // the one the dialog opened on is an edit.
    Bewerk([this] { m_Services.Host().ProfiellijnSamenstellen(*this); });
}

void CTalvenorDoc::RuimEnkeleLocatieOp() {
    // Follows the order of VerwijderProfiel: drawing pointers, the map's pointer to the line,
    // root, map. When no view is built the steps have no effect, so BouwEnkeleLocatie can begin
    // with it each time.
    m_EnkeleLocatieObjecten.clear();
    // The map's copy of the location outlives the point of the line that holds it.
    if (m_pEnkeleKaart)
        m_pEnkeleKaart->SetProfiellijn(nullptr);
    m_pEnkeleRoot.reset();
    m_pEnkeleKaart.reset();
    // Points at the location the view was copied from; it is only forgotten here, not freed.
    m_pEnkeleBron = nullptr;
}

void CTalvenorDoc::BouwEnkeleLocatie(const kzlClass_Locatie& locatie) {
    TalvenorDocHost& host = m_Services.Host();
    if (!host.ToontEnkeleLocatie())
        return;
    const WachtCursor wachten(m_Services.Host());
    // Frees the view's own map before locatie is copied further down, so locatie must not be the
    // copy held by that map.
    RuimEnkeleLocatieOp();
    m_pEnkeleRoot = MaakRoot();
    kzlClass_Profiel& profiel = *m_pEnkeleRoot->GetProfiel();
    m_pEnkeleKaart = std::make_unique<kzlClass_LocatieKaart>();
    m_pEnkeleKaart->SetProfiellijn(profiel.GetProfiellijn());

    auto punt = std::make_unique<kzlClass_ProfielLocatie>();
    punt->SetPositie(locatie.GetX(), locatie.GetY(), locatie.GetMaaiveld());
    punt->SetVolgnummer(1);
    punt->SetNaam(enkeleLocatieNaam);
    punt->SetOnderdiepte(locatie.GetAbsoluteOnderdiepte());
    // The profile projects its own levels onto the location it shows: it
    // shows a copy, so the document's location, and the file, stay as they were.
    punt->AddLocatie(m_pEnkeleKaart->AddLocatie(locatie.Kopie()));
    m_pEnkeleBron = &locatie;
    if (profiel.GetProfiellijn())
        profiel.GetProfiellijn()->AddProfielLocatie(std::move(punt));

    if (kzlClass_Definities* definities = host.GetDefinities()) {
        // The first template with this name is used; when there is none the profile keeps the
        // settings it was made with.
        for (const auto& instellingen : definities->GetDocInis())
            if (ToUpper(instellingen->GetNaam()) == enkeleLocatieTemplate) {
                profiel.SetDocIni(*instellingen);
                break;
            }
    }
    kzlClass_DocIni& instellingen = profiel.GetDocIni();
    // These three come after SetDocIni, since the template's values would otherwise replace them,
    // and before the wizard, which stores its pages from the current settings.
    instellingen.SetParameter(INI_FORCE_NAP, 0);
    instellingen.SetParameter(INI_FORCE_MAAIVELD, 0);
    instellingen.SetParameter(INI_SCALE, schaalPassendInBreedte);
    // The template's interpretation and legend links give the location its columns.
    profiel.KoppelingenToepassen(instellingen);

    // Built from the current settings without questions: the view's settings
    // command runs the wizard when the user asks.
    VoerSetupWizardUit(*m_pEnkeleRoot, false, false);
    // The drawing goes into the view's own list, so that removing the view leaves m_Objecten as it
    // is.
    EersteTekening(*m_pEnkeleRoot, m_EnkeleLocatieObjecten);
    profiel.SetDetailModus(1);
}

void CTalvenorDoc::KoppelingenUitTemplate() {
    kzlClass_Definities* definities = m_Services.Host().GetDefinities();
    if (!m_pProfielRoot || !definities)
        return;
    kzlClass_Profiel& profiel = *m_pProfielRoot->GetProfiel();
    kzlClass_DocIni::Regels definitieRegels;
    kzlClass_DocIni::Regels legendaRegels;
    // The two lists are joined on the interpretation's name. A first list with "A, B" and a second
    // with "B, C, 50" put interpretation B with legend C, 50 wide, under data definition A. The
    // fields are separated by tabs and the names compared in upper case.
    profiel.GetDocIni().GetLijst(DEF_INTERPRET_KOPPELING, definitieRegels);
    profiel.GetDocIni().GetLijst(INTERPRET_RORUDOZ_KOPPELING, legendaRegels);
    // Starts afresh, so the list names only what the present template lost.
    m_WeggelatenKoppelingen.clear();

    for (const std::string& regel : legendaRegels) {
        const std::vector<std::string> velden = Velden(regel + "\t\t\t", 3);
        const std::string interpretatieNaam = ToUpper(velden[0]);
        const std::string legendaNaam = ToUpper(velden[1]);

        const auto& interpretaties = definities->GetDataInterpretaties().GetElements();
        const auto interpretatie =
            std::find_if(interpretaties.begin(), interpretaties.end(),
                         [&](const auto* i) { return ToUpper(i->GetNaam()) == interpretatieNaam; });
        const auto& legendas = definities->GetRorudozLijst().GetElements();
        const bool interpretatieBestaat = interpretatie != interpretaties.end();
        const bool legendaBestaat =
            std::any_of(legendas.begin(), legendas.end(),
                        [&](const auto* r) { return ToUpper(r->GetNaam()) == legendaNaam; });
        // Only a name that the registry lacks is reported. A legend with another criterion, an
        // interpretation missing from the first list and an unknown data definition are passed
        // over silently below.
        if (!interpretatieBestaat || !legendaBestaat) {
            const std::string melding =
                WeggelatenKoppeling(profiel.GetDocIni().GetNaam(), TrimStr(velden[0]),
                                    TrimStr(velden[1]), interpretatieBestaat, legendaBestaat);
            // Lines that lose the same pair give the same text, which is kept once.
            if (std::find(m_WeggelatenKoppelingen.begin(), m_WeggelatenKoppelingen.end(),
                          melding) == m_WeggelatenKoppelingen.end())
                m_WeggelatenKoppelingen.push_back(melding);
            continue;
        }
        // The name alone is not enough: a legend of that name must also have the interpretation's
        // criterion, so the search is done again with both conditions.
        const auto legenda = std::find_if(legendas.begin(), legendas.end(), [&](const auto* r) {
            return ToUpper(r->GetNaam()) == legendaNaam &&
                   r->GetCriterium() == (*interpretatie)->GetCriterium();
        });
        if (legenda == legendas.end())
            continue;
        const auto definitieRegel =
            std::find_if(definitieRegels.begin(), definitieRegels.end(), [&](const auto& r) {
                // Field 2 is the interpretation and field 1 its definition. The first match
                // decides, so an interpretation listed under two definitions always goes to the
                // first.
                return ToUpper(Velden(r, 2)[1]) == interpretatieNaam;
            });
        if (definitieRegel == definitieRegels.end())
            continue;
        const std::string definitieNaam = ToUpper(Velden(*definitieRegel, 1)[0]);

        kzlClass_DefinitieKoppeling* koppeling = nullptr;
        // A definition that already has a link gets the interpretation added to it, so the profile
        // does not collect several links for one definition.
        for (kzlClass_DefinitieKoppeling* bestaand : profiel.GetKoppelingen())
            if (bestaand->GetDataDefinitie() &&
                ToUpper(bestaand->GetDataDefinitie()->GetNaam()) == definitieNaam) {
                koppeling = bestaand;
                break;
            }
        if (!koppeling) {
            kzlClass_Datadefinitie* definitie =
                definities->ZoekDatadefinitie(definitieNaam, definities->GetDatabaseVersie());
            // A link without definition would show nothing, and each line would add one.
            if (!definitie)
                continue;
            auto nieuw = std::make_unique<kzlClass_DefinitieKoppeling>(definitie);
            // Taken before the move: the list owns the link from then on, and this pointer is used
            // to add the interpretation.
            koppeling = nieuw.get();
            profiel.GetKoppelingen().Add(std::move(nieuw));
        }
        // An empty or missing third field means the interpretation's own column width.
        const long breedte =
            velden[2].empty() ? (*interpretatie)->GetKolomBreedte() : StrToLong(velden[2]);
        koppeling->GetInterpretatieKoppelingen().Add(
            std::make_unique<kzlClass_InterpretatieKoppeling>(*interpretatie, *legenda, breedte));
    }
    // A silent start names them in its closing lines.
    if (!m_WeggelatenKoppelingen.empty() && !m_Services.Host().IsStil()) {
        std::string tekst;
        for (const std::string& melding : m_WeggelatenKoppelingen)
            tekst += (tekst.empty() ? "" : "\n") + melding;
        Melding(tekst, captionNieuwProfiel, platform::Icon::Warning);
    }
}

void CTalvenorDoc::InstellingenBewaren() {
    if (!m_pProfielRoot)
        return;
    kzlClass_Profiel& profiel = *m_pProfielRoot->GetProfiel();
    // The reverse of KoppelingenUitTemplate: definition A, interpretation B, legend C and width 50
    // give "A, B" in the first list and "B, C, 50" in the second, with tabs between the fields.
    kzlClass_DocIni::Regels definitieRegels;
    kzlClass_DocIni::Regels legendaRegels;
    for (const kzlClass_DefinitieKoppeling* koppeling : profiel.GetKoppelingen()) {
        if (!koppeling->GetDataDefinitie())
            continue;
        for (const kzlClass_InterpretatieKoppeling* deel :
             koppeling->GetInterpretatieKoppelingen()) {
            // A link that lacks either one has no name to write, and could not be found again from
            // the template.
            if (!deel->GetDatainterpretatie() || !deel->GetRorudoz())
                continue;
            const std::string interpretatie = deel->GetDatainterpretatie()->GetNaam();
            definitieRegels.push_back(koppeling->GetDataDefinitie()->GetNaam() + "\t" +
                                      interpretatie);
            legendaRegels.push_back(interpretatie + "\t" + deel->GetRorudoz()->GetNaam() + "\t" +
                                    std::to_string(deel->GetKolomBreedte()));
        }
    }
    // The lists go into a copy: storing a template, or cancelling it, leaves
    // the profile's own settings, and its file, as they were.
    kzlClass_DocIni huidig(profiel.GetDocIni().GetNaam());
    // Copied first, so that the two lists set next replace the ones that came along from the
    // profile.
    huidig.Kopieer(profiel.GetDocIni());
    huidig.SetLijst(DEF_INTERPRET_KOPPELING, definitieRegels);
    huidig.SetLijst(INTERPRET_RORUDOZ_KOPPELING, legendaRegels);
    m_Services.Host().BewaarHuidigeTemplate(huidig);
}

void CTalvenorDoc::RapportInstellingenBewaren() {
    if (kzlClass_DocIni* instellingen = GetDocIni())
        m_Services.Host().BewaarRapportTemplate(instellingen->GetBoorstaatTemplate());
}

// --- menu commands ---

bool CTalvenorDoc::IsCommandEnabled(int command) const {
    namespace c = talvenor_doc_command;
    // Only these two depend on a profile here. Any other code is reported as enabled, even one
    // that OnCommand does not know.
    if (command == c::allesHerberekenen || command == c::documentInspecteur)
        return m_pProfielRoot != nullptr;
    return true;
}

bool CTalvenorDoc::OnCommand(int command) {
    namespace c = talvenor_doc_command;
    TalvenorDocHost& host = m_Services.Host();
    // May be null: the cases below test it themselves. A known command returns true even when
    // there is no profile to work on; false means that the code is unknown.
    kzlClass_Profiel* profiel = m_pProfielRoot ? m_pProfielRoot->GetProfiel() : nullptr;
    switch (command) {
    case c::paginaInstelling:
    case c::profielInstellingen:
        OpenInstellingenWizard();
        return true;
    case c::locatiekaart:
        if (m_pLocatieKaart) {
            // An overview: only a location's properties, changed from it, are an edit.
            if (Bewerk([&] { host.LocatiekaartOverzicht(*m_pLocatieKaart); })) {
                // The columns are brought up to date before the views are told, so that they
                // redraw with the changed properties.
                if (profiel)
                    profiel->BijwerkenKolommen();
                UpdateAllViews(talvenor_doc_hint::locatiekaart);
            }
        }
        return true;
    case c::profiellijnSamenstellen:
        ProfiellijnSamenstellen();
        return true;
    case c::locatiesToevoegen:
        LocatiesToevoegen();
        return true;
    case c::kolomInstellingen:
        if (profiel && host.GetDefinities()) {
            // The new settings are applied inside the edit, so what that changes in the file is
            // part of the comparison too.
            Bewerk([&] {
                if (host.KolomInstellingen(profiel->GetDocIni(), *host.GetDefinities()))
                    profiel->ComponentInstellingenToepassen();
            });
        }
        return true;
    case c::allesHerberekenen:
        if (profiel) {
            profiel->SetBijwerken();
            profiel->BijwerkenKolommen();
            // Counts as a change without comparing the bytes, unlike the dialogs that go through
            // Bewerk.
            SetModifiedFlag();
        }
        return true;
    case c::documentInspecteur:
        if (profiel)
            host.ToonDocumentInspecteur();
        return true;
    case c::instellingenBewaren:
        InstellingenBewaren();
        return true;
    case c::rapportInstellingen:
    case c::rapportBewaren:
    case c::rapportMeerdereLocaties:
        // The three report commands share this call, and the host tells them apart by the code.
        host.RapportCommando(*this, command);
        return true;
    default:
        return false;
    }
}
