/*
 * Passes the work of a profile column on to a display component, through tagged setObj and getObj
 * calls in which the tag decides what the untyped pointer refers to. The wrapper keeps its own
 * rectangle, engine list and location beside the component, so moves, rectangles and engines go to
 * both. The component is made in the constructor from the registered text, or in Serialize from
 * the stored ProgID. While reading, the order is fixed: contexts, component, engines, then the
 * component's own data.
 */
#include "talvenor/document/kolom_weergave.h"

#include <algorithm>

#include "framework/contracts/contract_calls.h"
#include "framework/data_definition_lookup.h"
#include "framework/framework_messages.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "framework/kolom_data.h"
#include "platform/archive.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/papier_bereik.h"
#include "talvenor/document/profiel.h"

namespace {

constexpr int columnVersion = 2;
// The largest possible position is never below an engine count, so IsEngineEinde needs no separate
// test for it.
constexpr std::size_t offTheEnd = std::size_t(-1);

// Written with the list of every legend engine: the column refers to its own by id.
std::unique_ptr<kzlClass_KolomWeergave::Engines> newEngineList() {
    auto engines = std::make_unique<kzlClass_KolomWeergave::Engines>();
    engines->SetKeepIds(true);
    return engines;
}

} // namespace

kzlClass_KolomWeergave::kzlClass_KolomWeergave()
    : m_EnginePositie(offTheEnd), m_pEngines(newEngineList()) {}

kzlClass_KolomWeergave::kzlClass_KolomWeergave(const platform::Rect& rect,
                                               const std::string& registeredText,
                                               const FrameworkServices* services)
    : kzlClass_KolomWeergave() {
    // Set before the component is made, because the message about a failed creation is shown
    // through these services.
    SetFrameworkServices(services);
    platform::Rect normalised = rect;
    normalised.normalize();
    kzlClass_GrafischeComponent::setBoundRect(normalised);
    // The text is split at the first semicolon only: "A;b;c" gives ProgID "A" and parameters
    // "b;c". Without a semicolon the whole text is the ProgID and the parameters stay empty.
    const std::size_t separator = registeredText.find(';');
    m_ProgId = registeredText.substr(0, separator);
    if (separator != std::string::npos)
        m_Parameters = registeredText.substr(separator + 1);
    if (!CreateComponent()) {
        ShowFrameworkMessage(GetFrameworkServices(),
                             "CreateDispatch failed (constructor kzlClass_KolomWeergave)");
        // The object stays usable without a component: m_Soort remains 0 and the calls that need
        // the component test for it.
        return;
    }
    m_pComponent->setBoundRect(normalised);
    // The component gets its rectangle and parameters first, so its answer about the kind is given
    // with both in place.
    SetObj(kolom_weergave::set_tag::parameters, &m_Parameters);
    m_Soort = GetObjValue<std::int32_t>(*m_pComponent, kolom_weergave::get_tag::kind);
}

kzlClass_KolomWeergave::~kzlClass_KolomWeergave() = default;

bool kzlClass_KolomWeergave::CreateComponent() {
    m_pComponent = CreateContractComponent<IKolomWeergave>(m_ProgId, m_Foutmelding);
    return m_pComponent != nullptr;
}

// The pointer must have the type that belongs to the tag, such as a std::int32_t for status or a
// std::string for parameters; nothing here checks it.
void kzlClass_KolomWeergave::SetObj(ContractTag tag, void* object) {
    if (m_pComponent)
        m_pComponent->setObj(tag, object);
}

std::string kzlClass_KolomWeergave::TextAnswer(ContractTag tag) {
    if (!m_pComponent)
        return {};
    return GetObjText(*m_pComponent, tag).value_or(std::string());
}

std::unique_ptr<kzlClass_Object> kzlClass_KolomWeergave::CreateElement(long) {
    return std::make_unique<kzlClass_Object>();
}

void kzlClass_KolomWeergave::setBoundRect(const platform::Rect& rect) {
    if (m_pComponent)
        m_pComponent->setBoundRect(rect);
    // The base class version is named explicitly so that the wrapper's own rectangle follows the
    // one given to the component.
    kzlClass_GrafischeComponent::setBoundRect(rect);
}

void kzlClass_KolomWeergave::LeesBoundRect() {
    if (!m_pComponent)
        return;
    platform::Rect answer;
    m_pComponent->getObj(kolom_weergave::get_tag::boundRect, &answer);
    // An answer with left or right at 0 counts as no rectangle and the wrapper keeps its own: left
    // 0 with right 500 is ignored. An accepted answer goes to the base class only, so it is not
    // sent back to the component.
    if (answer.left != 0 && answer.right != 0)
        kzlClass_GrafischeComponent::setBoundRect(answer);
}

void kzlClass_KolomWeergave::Move(platform::Size by) {
    kzlClass_GrafischeComponent::Move(by);
    if (m_pComponent)
        m_pComponent->Move(by);
}

void kzlClass_KolomWeergave::SetStatus(std::int32_t status) {
    SetObj(kolom_weergave::set_tag::status, &status);
    // The rectangle is read back because the component may answer with another one once it has the
    // new status.
    LeesBoundRect();
}

void kzlClass_KolomWeergave::AttachGlobalPatern(kzlClass_WeergavePatroon* pattern) {
    kzlClass_GrafischeComponent::AttachGlobalPatern(pattern);
    if (m_pComponent)
        m_pComponent->AttachGlobalPatern(pattern);
}

// Only one of the two does this work: the component when there is one, else the base class.
// AttachGlobalPatern differs in that it always sets the pattern on both.
void kzlClass_KolomWeergave::setPaternToGlobal() {
    if (m_pComponent)
        m_pComponent->setPaternToGlobal();
    else
        kzlClass_GrafischeComponent::setPaternToGlobal();
}

const FrameworkServices* kzlClass_KolomWeergave::GetFrameworkServices() const {
    if (const FrameworkServices* own = kzlClass_GrafischeComponent::GetFrameworkServices())
        return own;
    // m_pDefinities is filled by Serialize, so a column that was never stored or read has no
    // registry to fall back on and answers null when no services were set on it.
    const auto* registry = dynamic_cast<const DataDefinitionLookup*>(m_pDefinities);
    return registry ? registry->GetFrameworkServices() : nullptr;
}

void kzlClass_KolomWeergave::SetProfiel(kzlClass_Profiel* profiel) {
    SetObj(kolom_weergave::set_tag::profile, profiel);
}

void kzlClass_KolomWeergave::SetDetailModus(bool detail) {
    SetObj(detail ? kolom_weergave::set_tag::detailMode : kolom_weergave::set_tag::draftMode,
           nullptr);
}

void kzlClass_KolomWeergave::SetVlag6888702(bool suppress) {
    SetObj(suppress ? kolom_weergave::set_tag::suppressDrawing
                    : kolom_weergave::set_tag::allowDrawing,
           nullptr);
}

// Each line is handled by its type field, and a type not named below is passed over. The code in
// field 1 becomes the tag of the setObj call, so the type must match what the component expects
// under that tag.
void kzlClass_KolomWeergave::SetInstellingen(const std::vector<std::string>& lines) {
    if (!m_pComponent)
        return;
    for (const std::string& line : lines) {
        const auto fields = ComponentParameterVelden(line);
        const ContractTag code = StrToInt(fields[1]);
        const std::string type = ToUpper(TrimStr(fields[2]));
        std::string value = fields[3];
        if (type == "BOOL" || type == "LONG") {
            // An empty value is skipped, so the component keeps its present setting instead of
            // getting a 0.
            if (value.empty())
                continue;
            // Both types travel as a 32-bit number, a BOOL as 1 or 0, because the component reads
            // through an untyped pointer.
            std::int32_t number = type == "BOOL" ? (StrToBool(value) ? 1 : 0) : StrToInt(value);
            m_pComponent->setObj(code, &number);
        } else if (type == "STRING") {
            // An empty STRING is sent as well, so a text can be cleared; an empty LIST value is
            // not.
            m_pComponent->setObj(code, &value);
        } else if (type.starts_with("LIST")) {
            if (!value.empty())
                m_pComponent->setObj(code, &value);
        } else if (type == "DD_FILE" || type == "DD_STRING") {
            // A settings line is itself divided by tabs, so a value carries its tabs and line ends
            // as marks: "a#TAB#b" reaches the component with a real tab between a and b.
            value = ReplaceStr(ReplaceStr(value, "#TAB#", "\t"), "#ENTER#", "\n");
            m_pComponent->setObj(code, &value);
        }
    }
}

std::string kzlClass_KolomWeergave::GetInstellingenTabel() {
    return TextAnswer(kolom_weergave::get_tag::settingsTable);
}

std::string kzlClass_KolomWeergave::GetExtraInstellingen() {
    return TextAnswer(kolom_weergave::get_tag::extraSettings);
}

std::string kzlClass_KolomWeergave::GetOmschrijving() {
    return TextAnswer(kolom_weergave::get_tag::description);
}

std::int32_t kzlClass_KolomWeergave::IsGeldig() {
    if (!m_pComponent)
        return 0;
    return GetObjValue<std::int32_t>(*m_pComponent, kolom_weergave::get_tag::acceptsSeveralEngines);
}

kzlClass_GrafischeComponentLijst* kzlClass_KolomWeergave::GetObjectList() {
    kzlClass_GrafischeComponentLijst* objects =
        m_pComponent ? GetObjValue<kzlClass_GrafischeComponentLijst*>(
                           *m_pComponent, kolom_weergave::get_tag::objectList)
                     : nullptr;
    // A column always answers with a list: its own when the component gives none.
    return objects ? objects : kzlClass_GrafischeComponent::GetObjectList();
}

// The profile is asked from the component, since the wrapper keeps no pointer to it; when the
// component answers null, nothing is selected. A null location is still passed on to
// SelecteerObject, which is how the Y-scale column selects none.
void kzlClass_KolomWeergave::OnGeselecteerd() {
    if (!m_pComponent)
        return;
    kzlClass_Locatie* locatie = m_pLocatie;
    if (locatie) {
        const auto& data = locatie->GetKolomDataLijst();
        kzlClass_KolomData* eerste = data.IsEmpty() ? nullptr : data.GetAt(0);
        // The profile's stand-in location of a loose column holds no column
        // data: the column's engine shows the profile's own.
        if (!eerste && !m_pEngines->IsEmpty() && m_pEngines->GetAt(0)->GetLocatie() == locatie)
            eerste = m_pEngines->GetAt(0)->GetKolomData();
        if (eerste && eerste->GetNaam() == kzlClass_Profiel::ySchaalNaam)
            locatie = nullptr;
    }
    if (auto* profiel =
            GetObjValue<kzlClass_Profiel*>(*m_pComponent, kolom_weergave::get_tag::profile))
        profiel->SelecteerObject(locatie, false);
}

int kzlClass_KolomWeergave::ContextMenu(int x1, int y1, int x2, int y2, void* window) {
    if (!m_pComponent)
        return 0;
    std::int32_t first[2] = {x1, y1};
    std::int32_t second[2] = {x2, y2};
    // The points and the window go first, so the component has them when the contextMenu tag
    // starts the menu. The answer is asked last because it belongs to that call.
    m_pComponent->setObj(kolom_weergave::set_tag::firstPoint, first);
    m_pComponent->setObj(kolom_weergave::set_tag::secondPoint, second);
    m_pComponent->setObj(kolom_weergave::set_tag::targetWindow, window);
    m_pComponent->setObj(kolom_weergave::set_tag::contextMenu, nullptr);
    return GetObjValue<std::int32_t>(*m_pComponent, kolom_weergave::get_tag::lastAnswer) != 0;
}

void kzlClass_KolomWeergave::Draw(platform::DeviceContext* dc, const SelectionList* selection) {
    // y grows upwards in the profile: a drawable column has its bottom below its top.
    if (m_BoundRect.bottom > m_BoundRect.top)
        return;
    SetTargetDC(dc);
    DefineSelectionState(selection);
    if (m_pComponent) {
        // BeginLocalPattern and EndLocalPattern enclose the component's drawing and must stay
        // paired; a return between them would leave the local pattern in force.
        BeginLocalPattern(dc, selection);
        // The DXF mode is sent before each drawing, on or off, so the component does not go on
        // with the mode of an earlier one.
        m_pComponent->setObj(
            m_bDXF ? kolom_weergave::set_tag::dxfOn : kolom_weergave::set_tag::dxfOff, nullptr);
        m_pComponent->Draw(dc, selection);
        EndLocalPattern(dc, selection);
    }
    // The selection steps before and after the drawing also run for a column without a component.
    ExecuteSelectionActions(dc);
}

void kzlClass_KolomWeergave::AddRorudozEngine(kzlClass_RorudozEngine* engine, bool append) {
    // The list only refers to engines, which their location record owns, so emptying it deletes
    // none of them.
    if (!append)
        m_pEngines->RemoveAll();
    m_pEngines->Add(engine);
    SetObj(kolom_weergave::set_tag::legendEngine, engine);
}

void kzlClass_KolomWeergave::RemoveRorudozEngine(kzlClass_RorudozEngine* engine) {
    m_pEngines->Remove(engine);
    SetObj(kolom_weergave::set_tag::removeLegendEngine, engine);
}

void kzlClass_KolomWeergave::ResetEngineIterator() {
    m_EnginePositie = m_pEngines->IsEmpty() ? offTheEnd : 0;
}

// Past the last engine this answers the first one again and null only for an empty list, so a loop
// must stop on IsEngineEinde and not on null. With two engines after a reset, the calls give the
// first, the second, and then the first each time until the next reset.
kzlClass_RorudozEngine* kzlClass_KolomWeergave::GetNextRorudozEngine() {
    const auto& engines = m_pEngines->GetElements();
    if (IsEngineEinde())
        return engines.empty() ? nullptr : engines.front();
    kzlClass_RorudozEngine* engine = engines[m_EnginePositie++];
    if (m_EnginePositie >= engines.size())
        m_EnginePositie = offTheEnd;
    return engine;
}

bool kzlClass_KolomWeergave::IsEngineEinde() const {
    // The comparison also covers a list that became shorter during a walk: position 2 with one
    // engine left counts as the end.
    return m_EnginePositie >= m_pEngines->GetCount();
}

int kzlClass_KolomWeergave::GetAantalRorudozEngines() const {
    return static_cast<int>(m_pEngines->GetCount());
}

std::int32_t kzlClass_KolomWeergave::GetDataInterpretatie() const {
    if (m_pEngines->IsEmpty())
        return 0;
    // The first engine stands for the whole column here, whatever the others show.
    const kzlClass_KolomData* data = m_pEngines->GetElements().front()->GetKolomData();
    return data ? data->GetKolomType() : 0;
}

bool kzlClass_KolomWeergave::HeeftInterpretatie(std::int32_t kolomNummer) const {
    return std::any_of(m_pEngines->begin(), m_pEngines->end(),
                       [kolomNummer](const kzlClass_RorudozEngine* engine) {
                           const kzlClass_KolomData* data = engine->GetKolomData();
                           // An engine without column data matches no number and does not end the
                           // search.
                           return data && data->GetKolomNummer() == kolomNummer;
                       });
}

// Needs a component, which callers must check. Both contexts are handed over before its data is
// stored or read, so it can look up objects in them while doing so.
void kzlClass_KolomWeergave::SerializeComponent(platform::Archive& archive) {
    m_pComponent->setObj(kolom_weergave::set_tag::firstContext, GetFirstContext());
    m_pComponent->setObj(kolom_weergave::set_tag::secondContext, m_pDefinities);
    m_pComponent->Serialize(archive);
}

void kzlClass_KolomWeergave::LoadEngines(platform::Archive& archive) {
    m_pEngines->RemoveAll();
    std::uint32_t hasEngines = 0;
    archive >> hasEngines;
    if (!hasEngines)
        return;
    std::uint32_t count = 0;
    archive >> count;
    // Engines are looked up by id in the first context, which must be the list that owns them.
    // With another context each id is still read, to keep the archive in step, but no engine is
    // added.
    const auto* known =
        dynamic_cast<const kzlClass_ObjectLijstBasis<kzlClass_RorudozEngine>*>(GetFirstContext());
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t id = 0;
        archive >> id;
        // An id that the list does not know is left out, so the column can end up with fewer
        // engines than were stored.
        if (kzlClass_RorudozEngine* engine = known ? known->Find(id) : nullptr)
            AddRorudozEngine(engine, true);
    }
    // The location is not stored with the column but taken from its first engine; without engines
    // the present one stays.
    if (!m_pEngines->IsEmpty())
        m_pLocatie = m_pEngines->GetElements().front()->GetLocatie();
}

void kzlClass_KolomWeergave::Serialize(platform::Archive& archive) {
    // Set before anything else, as messages shown during reading may need this registry to find
    // the services.
    m_pDefinities = GetSecondContext();
    kzlClass_GrafischeComponent::Serialize(archive);
    if (archive.isStoring()) {
        // The kind takes one byte, so only values from 0 to 255 come back unchanged.
        archive << VersionRecord(columnVersion) << std::uint8_t(m_Soort)
                << std::string_view(m_Naam);
        // The flag tells the reader whether a ProgID follows; an absent component leaves no name
        // in the archive.
        if (m_pComponent)
            archive << std::uint32_t(1) << std::string_view(m_ProgId);
        else
            archive << std::uint32_t(0);
        if (m_pEngines->IsEmpty()) {
            archive << std::uint32_t(0);
        } else {
            archive << std::uint32_t(1) << std::uint32_t(m_pEngines->GetCount());
            for (const kzlClass_RorudozEngine* engine : *m_pEngines)
                archive << engine->GetObjectId();
        }
        // A second flag, apart from the one before the ProgID, tells whether component data
        // follows the engine list.
        archive << std::uint32_t(m_pComponent ? 1 : 0);
        if (m_pComponent)
            SerializeComponent(archive);
        return;
    }

    papier_bereik::ControleerRect(getBoundRect(), "De plaats van een kolom");
    std::string version;
    std::uint8_t soort = 0;
    std::uint32_t hasComponent = 0;
    archive >> version >> soort >> m_Naam >> hasComponent;
    m_Soort = soort;
    // The earlier component and its error text go first, so a record without a component leaves
    // neither behind.
    m_pComponent.reset();
    m_Foutmelding.clear();
    if (hasComponent) {
        archive >> m_ProgId;
        // Made before the engines are read, because LoadEngines passes each engine it finds on to
        // the component.
        CreateComponent();
    }
    LoadEngines(archive);
    std::uint32_t hasData = 0;
    archive >> hasData;
    // The component's data has no stored length, so without a component to read it the archive
    // cannot be moved past it and reading must end here. Without such data a message is enough and
    // the column is kept.
    if (hasData && !m_pComponent)
        ThrowUnreadableComponent(m_ProgId, m_Foutmelding);
    if (hasComponent && !m_pComponent)
        ShowFrameworkMessage(GetFrameworkServices(),
                             "CreateDispatch failed (Serialize kzlClass_KolomWeergave)");
    if (hasData)
        SerializeComponent(archive);
}
