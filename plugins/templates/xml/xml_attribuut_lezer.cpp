#include "plugins/templates/xml/xml_attribuut_lezer.h"

#include "framework/helpers/text_helpers.h"
#include "framework/xml_document.h"
#include "platform/text.h"
#include "plugins/templates/common/afronden.h"
#include "plugins/templates/common/append_code.h"
#include "plugins/templates/common/reading_frame.h"
#include "talvenor/document/data_object.h"
#include "talvenor/document/data_type.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr const char* eenheidAchtervoegsel = "#UOM";
constexpr const char* groepType = "kenmerkgroep";

double Factor(const std::string& eenheid) {
    if (eenheid == "METER")
        return 1000;
    if (eenheid == "CENTIMETER")
        return 10;
    return 1;
}

// A decimal number with point or comma and nothing else but white space.
std::optional<double> Getal(const std::string& tekst) {
    const auto gelezen = platform::readNumber(tekst, platform::DecimalMark::pointOrComma);
    if (gelezen.length == 0 || !TrimStr(tekst.substr(gelezen.length)).empty())
        return std::nullopt;
    return gelezen.value;
}

std::string ZonderVoorvoegsel(const std::string& code) {
    const std::size_t dubbelepunt = code.rfind(':');
    return dubbelepunt == std::string::npos ? code : code.substr(dubbelepunt + 1);
}

} // namespace

// An attribute group being read: its name, the XPath of its instances and the
// header text gathered per instance.
struct XmlAttribuutLezer::Groep {
    std::string naam;
    std::string xpath;
    std::vector<std::string> instanties;
    bool IsOpen() const { return !naam.empty(); }
};

XmlAttribuutLezer::XmlAttribuutLezer(kzlClass_XMLDocument& document, ReadingFrame& kader)
    : m_Document(document), m_Kader(kader) {}

std::string XmlAttribuutLezer::GetXPathValue(const std::string& xpath, const std::string& context) {
    const std::vector<std::string> waarden =
        m_Document.GetValues(xpath, context.empty() ? m_ContextXPath : context, nullptr);
    std::string tekst;
    for (std::size_t i = 0; i < waarden.size(); ++i) {
        if (i > 0)
            tekst += ",";
        if (TrimStr(waarden[i]) != "--")
            tekst += waarden[i];
    }
    return tekst == "NaN" ? std::string() : tekst;
}

std::string XmlAttribuutLezer::ToMillimeter(const std::string& waarde,
                                            const kzlClass_DataObject* eenheid,
                                            const std::string& code) {
    if (!eenheid)
        return waarde;
    if (TrimStr(waarde).empty())
        return "0";
    const double factor = Factor(ToUpper(TrimStr(GetXPathValue(eenheid->GetXPath()))));
    const std::optional<double> getal = Getal(waarde);
    const std::optional<std::int32_t> mm = getal ? RondAf(*getal * factor) : std::nullopt;
    if (!mm) {
        // A value is read for the location and again for its header data.
        const std::string melding = code + "='" + waarde + "'";
        if (std::find(m_GeenGetallen.begin(), m_GeenGetallen.end(), melding) ==
            m_GeenGetallen.end())
            m_GeenGetallen.push_back(melding);
        return "0";
    }
    return std::to_string(*mm);
}

const kzlClass_DataObject* XmlAttribuutLezer::FindUnitObject(const DataObjectLijst& lijst,
                                                             const kzlClass_DataObject& object) {
    const std::string gezocht = ToUpper(object.GetNaam()) + eenheidAchtervoegsel;
    for (const kzlClass_DataObject* kandidaat : lijst)
        if (ToUpper(kandidaat->GetNaam()) == gezocht)
            return kandidaat;
    return nullptr;
}

void XmlAttribuutLezer::AddKopItem(const std::string& naam, const std::string& waarde,
                                   std::string& kop) {
    if (!waarde.empty()) {
        m_Kader.ZetTekst(ReadingFrame::veldDetail, "Toevoegen: " + naam + "=" + waarde);
        AppendCode(naam, waarde, kop, false);
    }
    m_Kader.Verversen();
}

void XmlAttribuutLezer::ReadElements(const DataObjectLijst& lijst, const std::string& basis,
                                     std::string& kop, const std::string& prefix) {
    const std::string filter = ToUpper(prefix) + ":";
    Groep groep;
    for (const kzlClass_DataObject* object : lijst) {
        const std::string code = TrimStr(object->GetNaam());
        const std::string sleutel = ToUpper(code);
        if (prefix.empty() ? sleutel.find(':') != std::string::npos
                           : sleutel.find(filter) == std::string::npos)
            continue;
        if (sleutel.ends_with(eenheidAchtervoegsel))
            continue;
        if (groep.IsOpen() && code.starts_with(groep.naam + ".")) {
            const std::string lid = code.substr(groep.naam.size() + 1);
            const kzlClass_DataObject* eenheid = FindUnitObject(lijst, *object);
            for (std::size_t k = 0; k < groep.instanties.size(); ++k) {
                const std::string waarde = GetXPathValue(
                    object->GetXPath(), groep.xpath + "[position()=" + std::to_string(k + 1) + "]");
                AddKopItem(lid, ToMillimeter(waarde, eenheid, code), groep.instanties[k]);
            }
            continue;
        }
        if (groep.IsOpen())
            SluitGroep(groep, kop);
        if (object->GetDataType() && object->GetDataType()->GetNaam() == groepType) {
            std::string xpath = basis;
            while (xpath.ends_with('/'))
                xpath.pop_back();
            std::string deel = object->GetXPath();
            deel.erase(0, deel.find_first_not_of('/'));
            groep.naam = object->GetNaam();
            groep.xpath = xpath + "/" + deel;
            const long aantal = StrToLong(GetXPathValue("count(" + groep.xpath + ")"));
            groep.instanties.assign(static_cast<std::size_t>(std::max(aantal, 0L)), std::string());
            continue;
        }
        if (object->GetXPath().empty())
            continue;
        const std::string waarde = GetXPathValue(object->GetXPath());
        AddKopItem(ZonderVoorvoegsel(object->GetNaam()),
                   ToMillimeter(waarde, FindUnitObject(lijst, *object), code), kop);
    }
    if (groep.IsOpen())
        SluitGroep(groep, kop);
}

void XmlAttribuutLezer::SluitGroep(Groep& groep, std::string& kop) {
    std::string delen;
    for (const std::string& instantie : groep.instanties) {
        const std::string tekst = TrimStr(instantie);
        if (tekst.empty())
            continue;
        if (!delen.empty())
            delen += ",";
        delen += "[" + tekst + "]";
    }
    if (!delen.empty()) {
        if (!kop.empty() && kop.back() != ' ')
            kop += " ";
        kop += groep.naam + "=" + delen;
    }
    groep = Groep();
}
