/*
 * Runs a template's reading as a sequence: Start checks the map and settles the definitions, Open
 * prepares the objects, Stap reads one object per call until it returns false, and ToonVerslag
 * reports. Voer does all of this in one go; a window can make the same calls itself and put
 * VraagAnnuleren between steps. The steps call back into the frame for definitions, locations and
 * failures, and m_Status carries the outcome throughout.
 */
#include "plugins/templates/common/reading_frame.h"

#include "framework/contracts/talvenor_template_interface.h"
#include "framework/helpers/text_helpers.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/locatie_kaart.h"

#include <memory>

namespace {

constexpr const char* annuleerVraag =
    "Weet u het zeker dat u het inlezen van de gegevens wilt afbreken";

} // namespace

ReadingFrame::ReadingFrame(kzlClass_LocatieKaart* kaart, const DatadefinitieLijst* definities,
                           ReadingSteps& stappen)
    : m_pKaart(kaart), m_pDefinities(definities), m_Stappen(stappen) {}

bool ReadingFrame::Start(TemplateUserInterface& ui) {
    m_pUi = &ui;
    m_bGeannuleerd = false;
    m_Gekozen.clear();
    if (!m_pKaart) {
        ui.show("Locatiekaart is null.\nKZL SERVICE MESSAGE:\nBOOL " + m_Stappen.VensterNaam() +
                    "::OnInitDialog()",
                {}, platform::Buttons::Ok, platform::Icon::Error);
        return false;
    }
    // The first definition that stays unresolved ends the start, so the status is not moved on to
    // ok or an error here.
    for (const DefinitieVraag& vraag : m_Stappen.Definities())
        if (!ControleerDatadefinitie(vraag))
            return false;
    return true;
}

// Only the sought name is put in upper case, so a definition matches when its own name is stored
// that way. The loop runs on after a match: of two definitions with the same name the last one
// wins.
kzlClass_Datadefinitie* ReadingFrame::ZoekDatadefinitie(const std::string& naam) const {
    kzlClass_Datadefinitie* gevonden = nullptr;
    if (m_pDefinities)
        for (kzlClass_Datadefinitie* definitie : *m_pDefinities)
            if (definitie->GetNaam() == ToUpper(naam))
                gevonden = definitie;
    return gevonden;
}

bool ReadingFrame::ControleerDatadefinitie(const DefinitieVraag& vraag) {
    kzlClass_Datadefinitie* gekozen = ZoekDatadefinitie(vraag.naam);
    if (!gekozen) {
        const int antwoord =
            m_pUi->show("De datadefinitie '" + vraag.getoondeNaam +
                            "' bestaat niet.\nWilt u een alternatieve data definitie kiezen ?",
                        vraag.titel, platform::Buttons::YesNo, platform::Icon::Warning);
        // Without a definition list there is nothing to choose from, so Yes then ends the start
        // just as No does.
        if (antwoord != platform::AnswerYes || !m_pDefinities)
            return false;
        gekozen = m_pUi->chooseDefinition(
            "Kies alternatieve datadefinitie voor '" + vraag.getoondeNaam + "'", *m_pDefinities);
        if (!gekozen)
            return false;
    }
    // Pushed in the order of Definities(), one for each question, which is what lets
    // Definitie(index) use the steps' own numbering.
    m_Gekozen.push_back(gekozen);
    return true;
}

kzlClass_Datadefinitie* ReadingFrame::Definitie(std::size_t index) const {
    return index < m_Gekozen.size() ? m_Gekozen[index] : nullptr;
}

bool ReadingFrame::Open() {
    if (const std::optional<std::string> fout = m_Stappen.Open(*this)) {
        m_Status = statusFout;
        m_pUi->show(*fout, {}, platform::Buttons::Ok, platform::Icon::Error);
        return false;
    }
    m_Volgende = 0;
    m_Mislukt = 0;
    // Asked only after the steps' Open has succeeded, because that call prepares the objects being
    // counted.
    m_Aantal = m_Stappen.AantalObjecten();
    if (m_pWeergave)
        m_pWeergave->ZetVoortgang(m_Aantal, 0);
    return true;
}

// The call that reads the last object already returns false: with two objects the first call gives
// true and the second false. With no objects the first call gives false and status ok.
bool ReadingFrame::Stap() {
    if (m_bGeannuleerd || m_bAfgebroken)
        return false;
    if (m_Volgende < m_Aantal) {
        m_Stappen.LeesObject(m_Volgende, *this);
        // Afbreken may have been called while the object was read; leaving here keeps its status
        // from being overwritten below.
        if (m_bAfgebroken)
            return false;
        ++m_Volgende;
        if (m_pWeergave)
            m_pWeergave->ZetVoortgang(m_Aantal, m_Volgende);
    }
    if (m_Volgende < m_Aantal)
        return true;
    // Three failures out of three objects give statusFout, two out of three still give ok. The
    // test for more than zero keeps an empty source from counting as failed.
    m_Status = m_Aantal > 0 && m_Mislukt == m_Aantal ? statusFout : template_status::ok;
    return false;
}

void ReadingFrame::Afbreken(const std::string& reden) {
    m_bAfgebroken = true;
    m_Status = statusFout;
    if (m_pUi)
        m_pUi->show(reden, {}, platform::Buttons::Ok, platform::Icon::Error);
}

bool ReadingFrame::VraagAnnuleren() {
    // A reading already cancelled answers true without asking again; before Start there is nobody
    // to ask and the answer is false.
    if (m_bGeannuleerd || !m_pUi)
        return m_bGeannuleerd;
    if (m_pUi->show(annuleerVraag, {}, platform::Buttons::YesNo, platform::Icon::Question) !=
        platform::AnswerYes)
        return false;
    m_Status = template_status::cancelled;
    m_bGeannuleerd = true;
    return true;
}

void ReadingFrame::ToonVerslag() const {
    const std::string verslag = m_Stappen.Verslag();
    if (m_pUi && !verslag.empty())
        m_pUi->showReport(verslag);
    if (const std::string regel = m_Stappen.Afsluitregel(); m_pUi && !regel.empty())
        m_pUi->showClosingLine(regel);
}

std::int32_t ReadingFrame::Voer(TemplateUserInterface& ui) {
    if (Start(ui) && Open())
        while (Stap()) {
        }
    // Reached after a failed Start or Open as well, so the steps must be able to give their report
    // without having read anything.
    ToonVerslag();
    return m_Status;
}

kzlClass_Locatie* ReadingFrame::ZoekLocatie(const std::string& id) {
    const kzlClass_LocatieLijst& locaties = m_pKaart->GetLocaties();
    // A map that lost locations since is indexed anew.
    if (locaties.GetCount() < m_Geindexeerd) {
        m_LocatieIndex.clear();
        m_Geindexeerd = 0;
    }
    // Only locations added since the last call are indexed: with 5 indexed and 7 in the map,
    // positions 5 and 6 are added. try_emplace leaves an existing entry alone, so the first
    // location with an id is the one found.
    for (; m_Geindexeerd < locaties.GetCount(); ++m_Geindexeerd) {
        kzlClass_Locatie* locatie = locaties.GetAt(m_Geindexeerd);
        m_LocatieIndex.try_emplace(locatie->GetId(), locatie);
    }
    const auto gevonden = m_LocatieIndex.find(id);
    return gevonden == m_LocatieIndex.end() ? nullptr : gevonden->second;
}

kzlClass_Locatie* ReadingFrame::LocatieVoor(const std::string& id) {
    kzlClass_Locatie* bestaand = ZoekLocatie(id);
    if (!bestaand) {
        auto nieuw = std::make_unique<kzlClass_Locatie>();
        nieuw->SetId(id);
        // The index is not touched here; the next ZoekLocatie picks the new location up. An id
        // that occurs twice in one source therefore raises the question below the second time.
        return m_pKaart->AddLocatie(std::move(nieuw));
    }
    if (m_pUi->show("Locatie '" + id +
                        "' bestaat al in het document!\n\rBestaande locatie overschrijven?",
                    {}, platform::Buttons::YesNo, platform::Icon::Question) != platform::AnswerYes)
        return nullptr;
    // Emptied in place rather than replaced, so the pointer held in the index stays valid.
    bestaand->Leegmaken();
    return bestaand;
}

void ReadingFrame::ZetTekst(int veld, const std::string& tekst) {
    if (m_pWeergave)
        m_pWeergave->ZetTekst(veld, tekst);
}

void ReadingFrame::Verversen() {
    if (m_pWeergave)
        m_pWeergave->Verversen();
}
