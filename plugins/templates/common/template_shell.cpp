/*
 * Carries an import from the host's side through the shared shell. The host calls init to get a
 * context and a number on its record, then setProfileLineDefinition to choose the input and
 * ReadProfileLineDefinition to read it; the last two hand over to the template's KiesInvoer and
 * Lees. m_Contexten owns the contexts while records hold plain pointers into it, so each use first
 * looks the pointer up there. setObj and getObj exchange settings with the host by tag.
 */
#include "plugins/templates/common/template_shell.h"

#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie_kaart.h"

#include <algorithm>
#include <new>

namespace {

// For the name "LAS" and 3 dashes the text is LAS, a line break, three dashes, a line break and
// then the pieces without anything between them.
std::string Omschrijving(const TemplateKenmerken& kenmerken) {
    std::string tekst = kenmerken.naam + "\r\n" + std::string(kenmerken.streepjes, '-') + "\r\n";
    for (const std::string& stuk : kenmerken.uitleg)
        tekst += stuk;
    return tekst;
}

} // namespace

// Marks the component busy for one choosing or reading call, on every way out.
class TalvenorTemplateShell::BusyGuard {
public:
    explicit BusyGuard(bool& busy) : busy_(busy) { busy_ = true; }
    // Clears the flag rather than restoring an earlier value, which fits because callers test
    // m_bBezig before making a guard, so guards do not nest.
    ~BusyGuard() { busy_ = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    bool& busy_;
};

// The description is built from m_Kenmerken, not from the parameter, which has been moved from by
// then; this relies on m_Kenmerken being declared before m_Omschrijving.
TalvenorTemplateShell::TalvenorTemplateShell(TemplateKenmerken kenmerken,
                                             std::unique_ptr<TemplateUserInterface> ui)
    : m_Kenmerken(std::move(kenmerken)), m_pUi(std::move(ui)),
      m_Omschrijving(Omschrijving(m_Kenmerken)) {
    if (m_Kenmerken.tweedeNaam.empty())
        m_Kenmerken.tweedeNaam = m_Kenmerken.naam;
}

TalvenorTemplateShell::~TalvenorTemplateShell() = default;

ImportContext* TalvenorTemplateShell::ContextOf(const TemplateInitObj* record) const {
    if (!record || !record->context)
        return nullptr;
    // Compares addresses only, so a pointer that is not in the list is never followed.
    const auto found =
        std::find_if(m_Contexten.begin(), m_Contexten.end(),
                     [record](const auto& context) { return context.get() == record->context; });
    return found == m_Contexten.end() ? nullptr : found->get();
}

void TalvenorTemplateShell::FreeContext(void* context) {
    std::erase_if(m_Contexten, [context](const auto& owned) { return owned.get() == context; });
}

void TalvenorTemplateShell::init(TemplateInitObj* record) {
    if (!record)
        return;
    try {
        // Made before the previous context is released. When memory runs out the record loses its
        // pointer, but the previous context stays in the list and is freed with the component.
        m_Contexten.push_back(MaakContext());
    } catch (const std::bad_alloc&) {
        record->context = nullptr;
        record->status = template_status::outOfMemory;
        m_pUi->show(m_Kenmerken.geheugenFout +
                        "\n\nKZL SERVICE MESSAGE:\n"
                        "STDMETHODIMP TalvenorTemplate::init(IUnknown * pInitObj)",
                    {}, platform::Buttons::Ok, platform::Icon::Error);
        return;
    }
    // The host inits one record per document again for every import; the
    // context of the previous one is no longer reachable.
    if (ContextOf(record))
        FreeContext(record->context);
    // Erasing keeps the order of the remaining contexts, so the new one is still at the back.
    record->context = m_Contexten.back().get();
    // Counts successful inits only; the first import gets number 1.
    record->importNumber = ++m_ImportTeller;
    record->status = template_status::ok;
}

void TalvenorTemplateShell::setProfileLineDefinition(TemplateInitObj* record) {
    // A call that arrives while another is choosing or reading, for instance from a box's event
    // loop, returns with the record unchanged.
    if (!record || m_bBezig)
        return;
    BusyGuard bezig(m_bBezig);
    m_LopendImportNummer = record->importNumber;
    // A record whose context is not in the list gets no questions at all, whereas reading goes on
    // below with a null context.
    if (ImportContext* context = ContextOf(record))
        KiesInvoer(*record, *context);
}

void TalvenorTemplateShell::ReadProfileLineDefinition(TemplateInitObj* record,
                                                      kzlClass_LocatieKaart* locationMap) {
    if (!record || m_bBezig)
        return;
    BusyGuard bezig(m_bBezig);
    m_LopendImportNummer = record->importNumber;
    Lees(*record, ContextOf(record), locationMap);
}

void TalvenorTemplateShell::getColumnView(TemplateInitObj*, kzlClass_Object*, kzlClass_Object*) {}

void TalvenorTemplateShell::getDefaultColumnView(TemplateInitObj*, kzlClass_Object*,
                                                 kzlClass_Object*) {}

void TalvenorTemplateShell::CanWork(std::int32_t* result) {
    // The host can ask this beforehand, since a refused call leaves no trace in the record.
    if (result)
        *result = m_bBezig ? 0 : 1;
}

void TalvenorTemplateShell::setObj(ContractTag tag, void* object) {
    namespace tags = talvenor_template::set_tag;
    using talvenor_template::SetObjType;
    // These two tags carry their meaning in the tag itself, so they are handled before the null
    // check that the other tags need.
    switch (tag) {
    case tags::askForLogin:
        m_bVraagOmLogin = true;
        return;
    case tags::noLogin:
        m_bVraagOmLogin = false;
        return;
    default:
        break;
    }
    if (!object)
        return;
    switch (tag) {
    case tags::dataDefinitions:
        m_pDatadefinities = SetObjObject<SetObjType, tags::dataDefinitions>(object);
        break;
    case tags::freeContext: {
        TemplateInitObj* record = SetObjObject<SetObjType, tags::freeContext>(object);
        // A record with a foreign or already freed context is left as it is; clearing the pointer
        // after freeing makes a second call harmless.
        if (ContextOf(record)) {
            FreeContext(record->context);
            record->context = nullptr;
        }
        break;
    }
    case tags::emptyLocationMap:
        if (m_Kenmerken.beheertLocatieKaart)
            SetObjObject<SetObjType, tags::emptyLocationMap>(object)->Leegmaken();
        break;
    case tags::profileSettings: {
        kzlClass_DocIni* instellingen = SetObjObject<SetObjType, tags::profileSettings>(object);
        instellingen->SetParameter(INI_LOCATION_COLUMN_WIDTH, m_Kenmerken.locatieKolomBreedte);
        // Must stay in the order of binnenMarges: left, right, top, bottom. Index 2, for example,
        // sets the top margin.
        const int marges[] = {INI_INNER_LEFT_MARGE, INI_INNER_RIGHT_MARGE, INI_INNER_TOP_MARGE,
                              INI_INNER_BOTTOM_MARGE};
        for (std::size_t i = 0; i < std::size(marges); ++i)
            instellingen->SetParameter(marges[i], m_Kenmerken.binnenMarges[i]);
        break;
    }
    case tags::addMode:
        if (m_Kenmerken.beheertLocatieKaart)
            m_ToevoegModus = SetObjValue<SetObjType, tags::addMode>(object);
        break;
    case tags::frameworkServices:
        m_pUi->SetFrameworkServices(SetObjObject<SetObjType, tags::frameworkServices>(object));
        break;
    case tags::name:
        // Changes only the name that getObj gives; the description and the second name keep the
        // text made in the constructor.
        m_Kenmerken.naam = *SetObjObject<SetObjType, tags::name>(object);
        break;
    default:
        break;
    }
}

void TalvenorTemplateShell::getObj(ContractTag tag, void* cell) {
    namespace tags = talvenor_template::get_tag;
    using talvenor_template::GetObjType;
    switch (tag) {
    case tags::description:
        SetGetObjAnswer<GetObjType, tags::description>(cell, &m_Omschrijving);
        break;
    case tags::secondName:
        SetGetObjAnswer<GetObjType, tags::secondName>(cell, &m_Kenmerken.tweedeNaam);
        break;
    case tags::name:
        SetGetObjAnswer<GetObjType, tags::name>(cell, &m_Kenmerken.naam);
        break;
    case tags::canAddLocations:
        SetGetObjAnswer<GetObjType, tags::canAddLocations>(cell, m_Kenmerken.kanToevoegen ? 1 : 0);
        break;
    default:
        break;
    }
}

void TalvenorTemplateShell::ShowDeveloperMessage(const std::string& function) {
    m_pUi->show("KZL DEVELOPER INFORMATION: \n\tDo not use this function:\n\tTalvenorTemplate::" +
                    function + "(...)\n(QRS 990901)",
                {}, platform::Buttons::Ok, platform::Icon::Information);
}

void TalvenorTemplateShell::setName(const std::string&) {
    ShowDeveloperMessage("setName");
}

// The returned name is empty whatever the template is called; the real one comes from getObj with
// the name tag.
std::string TalvenorTemplateShell::getName() {
    ShowDeveloperMessage("getName");
    return {};
}
