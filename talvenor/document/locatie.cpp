/*
 * Holds one location with its position, levels and header text, and owns the column data measured
 * there. The level setters can hand their value on to the column data, so both stay equal.
 * AddKolomGroepTekst records header lines per definition while columns are added, and
 * GetKolomGroepTekst finds them again by key. Kopie builds a separate location with its own column
 * data, and Serialize reads older records by leaving the fields they lack empty.
 */
#include "talvenor/document/locatie.h"

#include "framework/helpers/text_helpers.h"
#include "platform/archive.h"
#include "talvenor/document/datadefinitie.h"

namespace {

constexpr int locatieVersion = 4;
// The first version that stores the id.
constexpr int versionWithId = 3;
constexpr const char* kolomGroepMarker = " kolomgroep:";
constexpr const char* keySeparator = "\t";

// An empty key stands for column data without a definition; AddKolomGroepTekst records no line for
// it.
std::string DefinitionKey(const kzlClass_KolomData& kolomData) {
    const kzlClass_Datadefinitie* definitie = kolomData.GetDataDefinitie();
    return definitie ? definitie->GetNaam() : std::string();
}

// What the column data answers and holds; the copy answers as the
// original's component did without one of its own.
std::unique_ptr<kzlClass_KolomData> KopieVan(kzlClass_KolomData& data) {
    auto kopie = std::make_unique<kzlClass_KolomData>(data.GetNaam(), data.GetDataType(), false,
                                                      std::string(), data.GetFrameworkServices());
    kopie->SetObjectId(data.GetObjectId());
    kopie->SetContexts(data.GetFirstContext(), data.GetSecondContext());
    kopie->SetComponentNaam(data.GetComponentNaam());
    kopie->SetKolomKopTekst(data.GetKopgegevens());
    kopie->SetDataSoort(data.GetDataSoort());
    kopie->SetMaaiveld(data.GetMaaiveld());
    kopie->SetGeprojecteerdMaaiveld(data.GetGeprojecteerdMaaiveld());
    kopie->SetZichtbareOnderdiepte(data.GetZichtbareOnderdiepte());
    kopie->SetKolomType(data.GetKolomType());
    kopie->SetKolomNummer(data.GetKolomNummer());
    kopie->SetDatadefinitie(data.GetDataDefinitie());
    // A measurement table is shared with the original, which works because it is const. The
    // attribute values are then not copied.
    if (std::shared_ptr<const MeetTabel> tabel = data.GetMeetTabel()) {
        kopie->ZetMeetTabel(std::move(tabel));
        return kopie;
    }
    const kzlClass_AttribuutWaardeLijst& waarden = data.GetAttribuutWaarden();
    // Without a table each attribute value is made anew, so the copy owns its values and a change
    // to one side does not reach the other.
    kopie->ReserveAttributen(waarden.GetCount());
    for (const kzlClass_AttribuutWaarde* waarde : waarden) {
        auto nieuw =
            std::make_unique<kzlClass_AttribuutWaarde>(waarde->GetCode(), waarde->GetWaarde());
        nieuw->SetDataType(waarde->GetDataType());
        kopie->AddAttribuut(std::move(nieuw));
    }
    return kopie;
}

} // namespace

kzlClass_Locatie::kzlClass_Locatie() = default;

kzlClass_Locatie::~kzlClass_Locatie() = default;

std::unique_ptr<kzlClass_Object> kzlClass_Locatie::CreateElement(long typeCode) {
    if (typeCode == kzlClass_KolomData::elementType)
        return std::make_unique<kzlClass_KolomData>();
    // An unknown type code gives a plain object and not null.
    return std::make_unique<kzlClass_Object>();
}

void kzlClass_Locatie::SetMaaiveld(std::int32_t maaiveld, bool doorgeven) {
    m_Maaiveld = maaiveld;
    // Without passing on, only the location's own value changes and the column data keep theirs,
    // which may then differ.
    if (!doorgeven)
        return;
    for (kzlClass_KolomData* kolomData : m_KolomData)
        kolomData->SetMaaiveld(maaiveld);
}

void kzlClass_Locatie::SetGeprojecteerdMaaiveld(std::int32_t maaiveld, bool doorgeven) {
    m_GeprojecteerdMaaiveld = maaiveld;
    if (!doorgeven)
        return;
    for (kzlClass_KolomData* kolomData : m_KolomData)
        kolomData->SetGeprojecteerdMaaiveld(maaiveld);
}

void kzlClass_Locatie::SetZichtbareOnderdiepte(std::int32_t onderdiepte) {
    m_ZichtbareOnderdiepte = onderdiepte;
    for (kzlClass_KolomData* kolomData : m_KolomData)
        kolomData->SetZichtbareOnderdiepte(onderdiepte);
}

std::string kzlClass_Locatie::GetCoordinaatSysteem() const {
    // The space in front lets a key at the very start be found, so "CS=1" matches while "XCS=1"
    // does not. A key that is present but empty goes on to sGetKeyValue; only a missing key gives
    // geenCoordinaatSysteem.
    if ((" " + m_Kopgegevens).find(" CS=") == std::string::npos)
        return geenCoordinaatSysteem;
    return sGetKeyValue(m_Kopgegevens, "CS");
}

kzlClass_KolomData*
kzlClass_Locatie::AddKolomGroepTekst(std::unique_ptr<kzlClass_KolomData> kolomData,
                                     const std::string& kopTekst) {
    if (!kolomData)
        return nullptr;
    // Taken before the new column data is added, since in an empty list it would otherwise be
    // compared with itself and its line would be lost.
    const std::string eersteSleutel =
        m_KolomData.IsEmpty() ? std::string() : DefinitionKey(*m_KolomData.GetElements().front());
    const std::string sleutel = DefinitionKey(*kolomData);
    // The comparison is with the first column's key only. Adding A, A, B records a line for the
    // first A and for B; the second A adds none.
    if (!sleutel.empty() && KeyText(sleutel) != KeyText(eersteSleutel))
        m_KolomGroepRegels.push_back(sleutel + keySeparator + kopTekst);
    // The new column data takes over these two values from the location; its maaiveld stays as it
    // came.
    kolomData->SetGeprojecteerdMaaiveld(m_GeprojecteerdMaaiveld);
    kolomData->SetZichtbareOnderdiepte(m_ZichtbareOnderdiepte);
    // Kept before the move, which leaves kolomData empty. The list owns the object from then on
    // and the caller gets a plain pointer to it.
    kzlClass_KolomData* added = kolomData.get();
    m_KolomData.Add(std::move(kolomData));
    return added;
}

std::string kzlClass_Locatie::GetKolomGroepTekst(const std::string& definitieSleutel) const {
    const std::string wanted = KeyText(definitieSleutel);
    // Each line is taken by value, because cutting off the key below changes it and the stored
    // line must stay whole.
    for (std::string regel : m_KolomGroepRegels) {
        const std::string sleutel = sGetNextPartNoCase(regel, keySeparator);
        // Every space outside quotes becomes the marker, and the added leading space gives the
        // first key one too: "A=1 B=2" becomes " kolomgroep:A=1 kolomgroep:B=2". Spaces within
        // quotes stay, so a quoted value is not split.
        if (KeyText(sleutel) == wanted)
            return ReplaceOutsideQuotes(" " + regel, " ", kolomGroepMarker);
    }
    return {};
}

std::unique_ptr<kzlClass_Locatie> kzlClass_Locatie::Kopie() const {
    auto kopie = std::make_unique<kzlClass_Locatie>();
    kopie->SetObjectId(GetObjectId());
    kopie->SetContexts(GetFirstContext(), GetSecondContext());
    kopie->m_Id = m_Id;
    kopie->m_Kopgegevens = m_Kopgegevens;
    kopie->m_X = m_X;
    kopie->m_Y = m_Y;
    kopie->m_Maaiveld = m_Maaiveld;
    kopie->m_GeprojecteerdMaaiveld = m_GeprojecteerdMaaiveld;
    kopie->m_AbsoluteOnderdiepte = m_AbsoluteOnderdiepte;
    kopie->m_ZichtbareOnderdiepte = m_ZichtbareOnderdiepte;
    // The definition is not copied: both locations point to the same one.
    kopie->m_pDatadefinitie = m_pDatadefinitie;
    kopie->m_KolomGroepRegels = m_KolomGroepRegels;
    // Location records find their column data by id.
    kopie->m_KolomData.SetKeepIds(true);
    for (kzlClass_KolomData* data : m_KolomData)
        kopie->m_KolomData.Add(KopieVan(*data));
    // The list settings follow after the copies are added, so adding cannot alter them. With the
    // same next id, the copy continues numbering where the original would.
    kopie->m_KolomData.SetKeepIds(m_KolomData.GetKeepIds());
    kopie->m_KolomData.SetNextId(m_KolomData.GetNextId());
    kopie->m_KolomData.SetNaam(m_KolomData.GetNaam());
    return kopie;
}

void kzlClass_Locatie::Leegmaken() {
    m_Id.clear();
    m_Kopgegevens.clear();
    m_X = m_Y = 0;
    m_Maaiveld = m_GeprojecteerdMaaiveld = 0;
    m_AbsoluteOnderdiepte = m_ZichtbareOnderdiepte = 0;
    m_pDatadefinitie = nullptr;
    m_KolomGroepRegels.clear();
    m_KolomData.RemoveAll();
    // Numbering starts again at 1, as no column data is left whose id could clash.
    m_KolomData.SetNextId(1);
    m_KolomData.SetNaam({});
}

void kzlClass_Locatie::Serialize(platform::Archive& archive) {
    kzlClass_Object::Serialize(archive);
    // The list gets the contexts before it is stored or read, so its elements can use them. Its
    // place before the version record is part of the stored format.
    m_KolomData.SetContexts(GetFirstContext(), GetSecondContext());
    m_KolomData.Serialize(archive);
    if (archive.isStoring()) {
        archive << VersionRecord(locatieVersion) << std::string_view(m_Kopgegevens);
        archive << m_X << m_Y << m_Maaiveld << m_GeprojecteerdMaaiveld << m_AbsoluteOnderdiepte
                << m_ZichtbareOnderdiepte;
        archive << std::string_view(m_Id);
        archive.writeCount(std::uint32_t(m_KolomGroepRegels.size()));
        for (const std::string& regel : m_KolomGroepRegels)
            archive << std::string_view(regel);
        return;
    }

    std::string version;
    archive >> version >> m_Kopgegevens;
    archive >> m_X >> m_Y >> m_Maaiveld >> m_GeprojecteerdMaaiveld >> m_AbsoluteOnderdiepte >>
        m_ZichtbareOnderdiepte;
    // Cleared before the version is tested, since older records lack these fields and values from
    // earlier content would otherwise remain.
    m_Id.clear();
    m_KolomGroepRegels.clear();
    // A version 3 record has the id but no group lines, version 4 has both, and for an older one
    // reading ends after the numbers.
    if (version == VersionRecord(versionWithId) || version == VersionRecord(locatieVersion))
        archive >> m_Id;
    if (version != VersionRecord(locatieVersion))
        return;
    // The count must be read with readCount, as the counterpart of writeCount in the storing
    // branch.
    const std::uint32_t count = archive.readCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string regel;
        archive >> regel;
        m_KolomGroepRegels.push_back(std::move(regel));
    }
}
