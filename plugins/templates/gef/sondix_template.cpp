/*
 * Carries one import of GEF soundings for the host, from the choice of files to the call that
 * reads them. Each host record is tied to a context owned here that holds its file list: init
 * creates it, setProfileLineDefinition fills it, ReadProfileLineDefinition hands it to the reader,
 * and setObj with the freeContext tag drops it. Choosing and reading share one busy flag, so
 * neither can start inside the other. Settings, names and services pass through the tagged setObj
 * and getObj calls.
 */
#include "plugins/templates/gef/sondix_template.h"

#include "platform/paths.h"
#include "plugins/templates/gef/sondering_lezer.h"
#include "talvenor/document/doc_ini.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <system_error>

namespace sondix {

namespace {

constexpr std::size_t streepjes = 62;

// The default profile parameters of a sounding profile: wide location
// columns and no inner margins.
constexpr std::int32_t locatieKolomBreedte = 10000;
constexpr std::int32_t binnenMarge = 0;

// The error_code overload makes a failed lookup count as "not there" instead of throwing.
bool BestaatOpSchijf(const std::string& pad) {
    std::error_code fout;
    return std::filesystem::exists(platform::toNativePath(pad), fout);
}

} // namespace

// Marks the component busy for one choosing or reading call, on every way out.
class TalvenorTemplate::BusyGuard {
public:
    // Guards do not nest: the destructor sets the flag to false, not to its earlier value. Callers
    // must therefore test m_bBezig before making one.
    explicit BusyGuard(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyGuard() { busy_ = false; }
    // A copy would clear the flag as soon as it was destroyed, while the call still ran.
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    bool& busy_;
};

TalvenorTemplate::TalvenorTemplate(std::unique_ptr<SondixUserInterface> ui)
    : m_pUi(std::move(ui)),
      m_Omschrijving(std::string(naam) + "\r\n" + std::string(streepjes, '-') + "\r\n" +
                     "Dit component verzorgt het inlezen van een sondering uit" +
                     "een GEF-bestand.") {}

TalvenorTemplate::~TalvenorTemplate() = default;

// Only compares the record's pointer with the contexts owned here and never follows it, so a null
// or foreign pointer gives nullptr.
ImportContext* TalvenorTemplate::ContextOf(const TemplateInitObj* record) const {
    if (!record || !record->context)
        return nullptr;
    const auto found =
        std::find_if(m_Contexten.begin(), m_Contexten.end(),
                     [record](const auto& context) { return context.get() == record->context; });
    return found == m_Contexten.end() ? nullptr : found->get();
}

// Destroys the context at this address; one that is not in the list changes nothing.
void TalvenorTemplate::FreeContext(void* context) {
    std::erase_if(m_Contexten, [context](const auto& owned) { return owned.get() == context; });
}

void TalvenorTemplate::init(TemplateInitObj* record) {
    if (!record)
        return;
    try {
        // The new context is added before the previous one is freed, so the record's old pointer
        // can still be looked up below.
        m_Contexten.push_back(std::make_unique<ImportContext>());
    } catch (const std::bad_alloc&) {
        record->context = nullptr;
        record->status = template_status::outOfMemory;
        m_pUi->show("Geheugenfout in de Sondix talvenor template\n\nKZL SERVICE MESSAGE:\n"
                    "STDMETHODIMP TalvenorTemplate::init(IUnknown * pInitObj)",
                    {}, platform::Buttons::Ok, platform::Icon::Error);
        return;
    }
    // The host inits one record per document again for every import; the
    // context of the previous one is no longer reachable.
    if (ContextOf(record))
        FreeContext(record->context);
    record->context = m_Contexten.back().get();
    // Only a successful init takes a number, as the out-of-memory path returns earlier.
    record->importNumber = ++m_ImportTeller;
    record->status = template_status::ok;
}

// Leaves the record's status alone unless the user cancels. A list already filled by an earlier
// call is kept, without asking again, as long as its first file exists.
void TalvenorTemplate::setProfileLineDefinition(TemplateInitObj* record) {
    if (!record || m_bBezig)
        return;
    BusyGuard bezig(m_bBezig);
    ImportContext* context = ContextOf(record);
    if (!context)
        return;
    auto& bestanden = context->bestanden;
    // A silent start names the one file before the first comma.
    if (const auto komma = record->inputText.find(','); komma != std::string::npos)
        bestanden.push_back(record->inputText.substr(0, komma));
    // Only the first path is tested. When it is missing the whole list goes, and the user is asked
    // to choose instead.
    if (!bestanden.empty() && !BestaatOpSchijf(bestanden.front()))
        bestanden.clear();
    if (!bestanden.empty())
        return;
    const auto gekozen = m_pUi->chooseFiles();
    if (!gekozen) {
        record->status = template_status::cancelled;
        return;
    }
    bestanden.insert(bestanden.end(), gekozen->begin(), gekozen->end());
}

void TalvenorTemplate::ReadProfileLineDefinition(TemplateInitObj* record,
                                                 kzlClass_LocatieKaart* locationMap) {
    if (!record || m_bBezig)
        return;
    BusyGuard bezig(m_bBezig);
    const ImportContext* context = ContextOf(record);
    // Works on a copy, because setObj does not test the busy flag and could free the context while
    // the reading runs. Without a context the list is empty and the reading still runs.
    std::vector<std::string> bestanden = context ? context->bestanden : std::vector<std::string>();
    SonderingLezer lezer(locationMap, m_pDatadefinities, bestanden);
    record->status = m_pUi->runReading(lezer);
    // Whatever status the reading gave, the profile is named after the first file only.
    if (!bestanden.empty())
        record->profileName = platform::stemOf(bestanden.front());
}

void TalvenorTemplate::getColumnView(TemplateInitObj*, kzlClass_Object*, kzlClass_Object*) {}

void TalvenorTemplate::getDefaultColumnView(TemplateInitObj*, kzlClass_Object*, kzlClass_Object*) {}

// Gives 0 to a call that comes in while files are being chosen or read, otherwise 1.
void TalvenorTemplate::CanWork(std::int32_t* result) {
    if (result)
        *result = m_bBezig ? 0 : 1;
}

// A null object is ignored for every tag, and so is an unknown tag.
void TalvenorTemplate::setObj(ContractTag tag, void* object) {
    namespace tags = talvenor_template::set_tag;
    using talvenor_template::SetObjType;
    if (!object)
        return;
    switch (tag) {
    case tags::dataDefinitions:
        m_pDatadefinities = SetObjObject<SetObjType, tags::dataDefinitions>(object);
        break;
    case tags::freeContext: {
        TemplateInitObj* record = SetObjObject<SetObjType, tags::freeContext>(object);
        if (ContextOf(record)) {
            FreeContext(record->context);
            // Clearing the pointer makes later calls with this record find no context.
            record->context = nullptr;
        }
        break;
    }
    case tags::profileSettings: {
        kzlClass_DocIni* instellingen = SetObjObject<SetObjType, tags::profileSettings>(object);
        instellingen->SetParameter(INI_LOCATION_COLUMN_WIDTH, locatieKolomBreedte);
        for (const int marge : {INI_INNER_LEFT_MARGE, INI_INNER_RIGHT_MARGE, INI_INNER_TOP_MARGE,
                                INI_INNER_BOTTOM_MARGE})
            instellingen->SetParameter(marge, binnenMarge);
        break;
    }
    case tags::name:
        m_Naam = *SetObjObject<SetObjType, tags::name>(object);
        break;
    case tags::frameworkServices:
        m_pUi->SetFrameworkServices(SetObjObject<SetObjType, tags::frameworkServices>(object));
        break;
    default:
        break;
    }
}

// Passes the addresses of the members themselves, so these strings must live as long as the
// template. An unknown tag leaves the cell untouched.
void TalvenorTemplate::getObj(ContractTag tag, void* cell) {
    namespace tags = talvenor_template::get_tag;
    using talvenor_template::GetObjType;
    switch (tag) {
    case tags::description:
        SetGetObjAnswer<GetObjType, tags::description>(cell, &m_Omschrijving);
        break;
    case tags::secondName:
        SetGetObjAnswer<GetObjType, tags::secondName>(cell, &m_TweedeNaam);
        break;
    case tags::name:
        SetGetObjAnswer<GetObjType, tags::name>(cell, &m_Naam);
        break;
    case tags::canAddLocations:
        SetGetObjAnswer<GetObjType, tags::canAddLocations>(cell, 1);
        break;
    default:
        break;
    }
}

void TalvenorTemplate::ShowDeveloperMessage(const std::string& function) {
    m_pUi->show("KZL DEVELOPER INFORMATION: \n\tDo not use this function:\n\tTalvenorTemplate::" +
                    function + "(...)\n(QRS 990901)",
                {}, platform::Buttons::Ok, platform::Icon::Information);
}

// Ignores the given name and only shows the message; the name is set through setObj with the name
// tag.
void TalvenorTemplate::setName(const std::string&) {
    ShowDeveloperMessage("setName");
}

// Shows the message and returns an empty string, even when m_Naam is set; getObj answers with the
// real name.
std::string TalvenorTemplate::getName() {
    ShowDeveloperMessage("getName");
    return {};
}

} // namespace sondix
