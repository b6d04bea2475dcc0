/*
 * Turns a location's data text into readable text and owns the interpretations, attributes and
 * representations this needs. GetTemplateTekst picks a representation, asks it for the template
 * whose condition fits the data, and hands that format to OntleedVerwijzing. There DataTextParser
 * splits the text into parallel lists of names and values, which are joined with the labels and
 * code descriptions of the matching data objects. The result is either a list of all attributes or
 * just those the format names.
 */
#include "talvenor/document/datadefinitie.h"

#include <algorithm>
#include <vector>

#include "framework/helpers/code_value.h"
#include "framework/helpers/text_helpers.h"
#include "talvenor/document/data_type.h"

namespace {

// The marker a group's own entry holds: the text, the number of occurrences, "#".
constexpr const char* groupMarker = "#KENMERKGROEP#";
constexpr const char* whiteSpace = " \t\n\v\f\r";

bool StartsWith(const std::string& text, char character) {
    return !text.empty() && text.front() == character;
}

// Text of nothing but white space becomes empty, since npos as a count erases everything.
void TrimLeft(std::string& text) {
    text.erase(0, text.find_first_not_of(whiteSpace));
}

// The attributes of a data text in order of first appearance. A repeated
// attribute collects its values comma-separated; inside a group that occurs
// several times each value stands at the position of its occurrence.
class DataTextParser {
public:
    // Parsing eats m_Rest from the front until no item is left. "A=1 B=[X=1 Y=2],[X=3]" gives A
    // "1", B "#KENMERKGROEP#2#", B.X "1,3" and B.Y "2".
    explicit DataTextParser(const std::string& dataTekst) : m_Rest(TrimStr(dataTekst) + " ") {
        while (!m_Rest.empty() && ParseItem()) {
        }
    }

    // Parallel to values: an index in one is the same attribute in the other.
    std::vector<std::string> names;
    std::vector<std::string> values;

private:
    // False when no item is left.
    bool ParseItem() {
        m_Rest = TrimStr(m_Rest);
        // A bracket is still in front here when the group was empty or its last value was quoted,
        // because only the unquoted branch of ParseValue consumes it.
        if (StartsWith(m_Rest, ']')) {
            m_Rest.erase(0, 1);
            EndGroup();
        }
        if (m_Rest.find('=') == std::string::npos)
            return false;
        std::string name = sGetNextPart(m_Rest, "=");
        m_Rest = TrimStr(m_Rest);
        if (m_bInGroup) {
            // Members get their group's name in front, so X in group B is stored, and later looked
            // up, as "B.X".
            name = m_Group + "." + name;
        } else if (StartsWith(m_Rest, '[')) {
            m_Rest.erase(0, 1);
            OpenGroup(TrimStr(name));
            return true;
        }
        name = TrimStr(name);
        const std::size_t index = IndexOf(name);
        TrimLeft(m_Rest);
        // The added space makes sure that the last unquoted value also has an end to be found.
        m_Rest += ' ';
        bool groupEnds = false;
        const std::string value = ParseValue(groupEnds);
        Store(name, index, value);
        // The group may close only after Store, which still needs m_bInGroup to place the value.
        if (groupEnds)
            CloseGroup();
        return true;
    }

    // Takes one value off the front of m_Rest and sets groupEnds when a closing bracket ended it.
    // A quoted value is read first, so spaces and brackets within its quotes do not end it.
    std::string ParseValue(bool& groupEnds) {
        if (StartsWith(m_Rest, '\'')) {
            QuotedCodeValue quoted = ReadQuotedCodeValue(m_Rest);
            m_Rest.erase(0, quoted.length);
            TrimLeft(m_Rest);
            return std::move(quoted.value);
        }
        const std::size_t space = m_Rest.find(' ');
        const std::size_t bracket = m_Rest.find(']');
        // Without a bracket this compares npos with a real position and is false, so the space
        // ends the value.
        if (bracket < space) {
            std::string value = m_Rest.substr(0, bracket);
            m_Rest.erase(0, bracket + 1);
            ContinueWithNextOccurrence();
            groupEnds = true;
            return value;
        }
        std::string value = m_Rest.substr(0, space);
        m_Rest.erase(0, space + 1);
        return value;
    }

    void OpenGroup(const std::string& group) {
        // The count goes up only when the last closed group had the same name; after a different
        // group it starts again at 1.
        m_Occurrence = group == m_PreviousGroup ? m_Occurrence + 1 : 1;
        m_Group = group;
        const std::size_t index = IndexOf(group);
        if (index < names.size()) {
            // The marker is rewritten at each occurrence and so holds the latest count.
            values[index] = groupMarker + std::to_string(m_Occurrence) + "#";
        } else {
            names.push_back(group);
            values.push_back(groupMarker + std::string("1#"));
        }
        m_bInGroup = true;
    }

    // "],[" repeats the group: its name goes back in front of the rest.
    void ContinueWithNextOccurrence() {
        if (StartsWith(m_Rest, ',')) {
            m_Rest.erase(0, 1);
            // With group B, ",[X=3]" becomes "B=[X=3]", which the next ParseItem reads as an
            // ordinary group opening.
            m_Rest = m_Group + "=" + m_Rest;
        }
    }

    void EndGroup() {
        ContinueWithNextOccurrence();
        CloseGroup();
    }

    void CloseGroup() {
        // Remembered so that OpenGroup can recognise a repetition; m_Occurrence is kept for the
        // same reason.
        m_PreviousGroup = m_Group;
        m_Group.clear();
        m_bInGroup = false;
    }

    void Store(const std::string& name, std::size_t index, std::string value) {
        if (index < names.size()) {
            values[index] += "," + value;
            return;
        }
        // A member first seen in a later occurrence gets a comma for each one it missed: value 5
        // in the third becomes ",,5".
        if (m_bInGroup && m_Occurrence > 1)
            value.insert(0, std::size_t(m_Occurrence - 1), ',');
        names.push_back(name);
        values.push_back(std::move(value));
    }

    // Returns names.size() when the name is absent, which callers test for.
    std::size_t IndexOf(const std::string& name) const {
        return std::size_t(std::find(names.begin(), names.end(), name) - names.begin());
    }

    std::string m_Rest;
    std::string m_Group;
    std::string m_PreviousGroup;
    long m_Occurrence = 0;
    bool m_bInGroup = false;
};

// A value of a coded attribute with each code replaced by its description.
std::string DescribeCodes(std::string value, const kzlClass_DataType& dataType) {
    std::string described;
    while (!value.empty()) {
        const std::string code = TrimStr(sGetNextPart(value, ","));
        if (code.empty())
            continue;
        const std::string description = TrimStr(dataType.GetWaardeOmschrijving(code));
        if (!described.empty())
            described += ", ";
        described += description.empty() ? code : description;
    }
    return described;
}

// Adds a part, separated by ", " unless the text already ends in a separator.
void Append(std::string& text, const std::string& part) {
    // "a" and "b" give "a, b", but "a:" and "b" give "a:b".
    if (!text.empty() && std::string_view("-; ,:").find(text.back()) == std::string_view::npos)
        text += ", ";
    text += part;
}

} // namespace

kzlClass_Datadefinitie::kzlClass_Datadefinitie()
    : m_DataInterpretaties(this, kzlClass_Datainterpretatie::elementType),
      m_DataObjecten(this, kzlClass_DataObject::elementType),
      m_DataRepresentaties(this, kzlClass_Datarepresentatie::elementType) {}

kzlClass_Datadefinitie::~kzlClass_Datadefinitie() = default;

std::unique_ptr<kzlClass_Object> kzlClass_Datadefinitie::CreateElement(long typeCode) {
    switch (typeCode) {
    case kzlClass_Datainterpretatie::elementType:
        return std::make_unique<kzlClass_Datainterpretatie>();
    case kzlClass_DataObject::elementType:
        return std::make_unique<kzlClass_DataObject>();
    case kzlClass_Datarepresentatie::elementType:
        return std::make_unique<kzlClass_Datarepresentatie>();
    default:
        return std::make_unique<kzlClass_Object>();
    }
}

void kzlClass_Datadefinitie::SetNaam(const std::string& naam) {
    m_Naam = naam;
    // The upper-case key is derived from the name, so both must be set together.
    m_Key = ToUpper(naam);
}

kzlClass_Datainterpretatie* kzlClass_Datadefinitie::AddDataInterpretatie(
    std::unique_ptr<kzlClass_Datainterpretatie> interpretatie) {
    // The pointer is taken before the move empties the unique_ptr; the caller gets it without
    // ownership.
    kzlClass_Datainterpretatie* added = interpretatie.get();
    m_DataInterpretaties.Add(std::move(interpretatie));
    return added;
}

kzlClass_DataObject*
kzlClass_Datadefinitie::AddDataObject(std::unique_ptr<kzlClass_DataObject> dataObject) {
    kzlClass_DataObject* added = dataObject.get();
    m_DataObjecten.Add(std::move(dataObject));
    return added;
}

kzlClass_Datarepresentatie* kzlClass_Datadefinitie::AddDataRepresentatie(
    std::unique_ptr<kzlClass_Datarepresentatie> representatie) {
    kzlClass_Datarepresentatie* added = representatie.get();
    m_DataRepresentaties.Add(std::move(representatie));
    return added;
}

kzlClass_Datainterpretatie*
kzlClass_Datadefinitie::ZoekDataInterpretatie(const std::string& naam) const {
    const std::string key = KeyText(naam);
    for (kzlClass_Datainterpretatie* interpretatie : m_DataInterpretaties)
        if (KeyText(interpretatie->GetNaam()) == key)
            return interpretatie;
    return nullptr;
}

// Matches case exactly, unlike the search for representations, so a group member must be defined
// under its full name, such as "B.X".
kzlClass_DataObject* kzlClass_Datadefinitie::ZoekDataObject(const std::string& naam) const {
    for (kzlClass_DataObject* dataObject : m_DataObjecten)
        if (dataObject->GetNaam() == naam)
            return dataObject;
    return nullptr;
}

kzlClass_Datarepresentatie*
kzlClass_Datadefinitie::ZoekDataRepresentatie(const std::string& naam) const {
    // Both names are upper-cased, so case does not matter and the first match wins.
    const std::string key = ToUpper(naam);
    for (kzlClass_Datarepresentatie* representatie : m_DataRepresentaties)
        if (ToUpper(representatie->GetNaam()) == key)
            return representatie;
    return nullptr;
}

std::string kzlClass_Datadefinitie::GetTemplateTekst(const std::string& representatieNaam,
                                                     const std::string& dataTekst) const {
    const kzlClass_Datarepresentatie* representatie = nullptr;
    // An empty name selects the first representation. A name that is not found does not fall back
    // to it: that case, like having no fitting template, ends in the empty format, which lists all
    // attributes.
    if (!representatieNaam.empty())
        representatie = ZoekDataRepresentatie(representatieNaam);
    else if (!m_DataRepresentaties.IsEmpty())
        representatie = m_DataRepresentaties.GetElements().front();
    if (representatie)
        if (const kzlClass_DataTemplate* passend = representatie->ZoekPassendeTemplate(dataTekst))
            return OntleedVerwijzing(dataTekst, passend->GetTemplate());
    return OntleedVerwijzing(dataTekst, "");
}

std::string kzlClass_Datadefinitie::OntleedVerwijzing(const std::string& dataTekst,
                                                      const std::string& formaat) const {
    const DataTextParser parsed(dataTekst);
    const std::size_t count = parsed.names.size();
    // Labels and shown values use the parser's indexes. An attribute without a data object, or
    // with a blank description, is labelled with its own name.
    std::vector<std::string> labels(count);
    std::vector<std::string> shown(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = parsed.names[i];
        const kzlClass_DataObject* dataObject = ZoekDataObject(name);
        const std::string description = dataObject ? TrimStr(dataObject->GetOmschrijving()) : "";
        labels[i] = description.empty() ? name : description;
        const kzlClass_DataType* dataType = dataObject ? dataObject->GetDataType() : nullptr;
        // Codes are replaced only for types with a value list; other values are shown as parsed.
        shown[i] = dataType && dataType->HeeftWaarden() ? DescribeCodes(parsed.values[i], *dataType)
                                                        : parsed.values[i];
    }

    std::string result;
    std::string format = TrimStr(formaat);
    if (format.empty()) {
        for (std::size_t i = 0; i < count; ++i)
            Append(result, labels[i] + ": " + shown[i]);
        return result;
    }
    // A token runs to the next space, so the last one needs a space after it.
    format += ' ';
    // With A=1, B=2 and label "Beta" for B, the format "x %B+ %A" gives "Beta: 2, 1": a final plus
    // asks for the label.
    while (!format.empty() && format.find('%') != std::string::npos) {
        // The text before the percent sign is discarded, so literal words in a format do not reach
        // the result.
        sGetNextPart(format, "%");
        std::string token = TrimStr(sGetNextPart(format, " "));
        const bool withLabel = !token.empty() && token.back() == '+';
        if (withLabel)
            token.pop_back();
        const auto found = std::find(parsed.names.begin(), parsed.names.end(), token);
        // Names that the data text lacks are skipped, as are empty values below, so they leave no
        // stray separator or label.
        if (found == parsed.names.end())
            continue;
        const std::size_t i = std::size_t(found - parsed.names.begin());
        if (!shown[i].empty())
            Append(result, withLabel ? labels[i] + ": " + shown[i] : shown[i]);
    }
    return result;
}
