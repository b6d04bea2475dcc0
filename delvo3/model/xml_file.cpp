// The XML data file: loading the document and reading every record from it.
#include "delvo3/model/xml_file.h"

#include "delvo3/description/date_value.h"
#include "delvo3/description/description_method.h"
#include "delvo3/description/header_data_value.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/program_title.h"
#include "delvo3/model/progress_steps.h"
#include "delvo3/model/save_failure.h"
#include "delvo3/model/text_reader.h"
#include "delvo3/model/text_writer.h"
#include "delvo3/model/xpath_text.h"

#include "framework/helpers/text_helpers.h"
#include "platform/paths.h"
#include "platform/xml/error.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace delvo3 {

namespace xml = platform::xml;

namespace {

// LoadFile and ReadBeschrijvingsMethodeNaam recognise the binding comment by this text through
// BindingNaam, and SaveToFile writes it. What follows it is taken as the method name unchanged, so
// the colon and the blank belong to the prefix; without the blank the name would begin with one.
constexpr std::string_view kBindingPrefix = "Delvo VDT: ";
// CheckXPath looks for this marker in an upper-cased copy of the XPath, so it has to be in
// capitals itself to be found.
constexpr std::string_view kGeenXPath = "XPATH-GEEN";
// In capitals for eindigtOp, which raises the file name to capitals but takes the ending as it is
// given.
constexpr std::string_view kXmlExtensie = ".XML";

// Steps of each half of a load: reading the file, building the records.
constexpr int kLaadStappen = 500;
// Steps of a save: writing the records into the document takes most of the
// time, writing the document into the file the rest.
constexpr int kRecordsOpslaanStappen = 900;
// Together with the record steps this makes a bar of 1000 steps for SaveToFile. WerkDocumentBij
// writes no file and uses a bar of the record steps alone.
constexpr int kDocumentOpslaanStappen = 100;

// An attribute without an XPath is not kept in the document.
xml::NodeList selecteer(const xml::Node& node, const std::string& xpath) {
    return xpath.empty() ? xml::NodeList() : node.selectNodes(xpath);
}

// The same rule for an xml::Path object: an empty one selects nothing instead of being evaluated.
xml::NodeList selecteer(const xml::Node& node, const xml::Path& pad) {
    return pad.empty() ? xml::NodeList() : pad.select(node);
}

// With an empty XPath the result is an empty node, which tests as false, the same as when nothing
// is found. WriteLagen counts on that when it decides whether a sublayer node has to be built.
xml::Node selecteerEerste(const xml::Node& node, const std::string& xpath) {
    return xpath.empty() ? xml::Node() : node.selectSingleNode(xpath);
}

// An element has no node value; reading it as empty is sound.
std::string waardeVan(const xml::Node& node) {
    return node.value().value_or(std::string());
}

// A number filled out with zeros in front; anything but digits stays as it
// is, so that the checks see what the file holds ("x" is no day "0x").
std::string metNullen(std::string waarde, std::size_t breedte) {
    // An empty value passes this test too, as it holds nothing but digits, and is filled out
    // wholly with zeros. With a width of 2, "7" becomes "07", while "x" and "1995" come back
    // unchanged: a longer value is not cut.
    const bool cijfers = waarde.find_first_not_of("0123456789") == std::string::npos;
    if (cijfers && waarde.size() < breedte) {
        waarde.insert(0, breedte - waarde.size(), '0');
    }
    return waarde;
}

// The key of a record: the value at the key attribute's XPath, which every
// record of a keyed level must have.
std::string leesSleutel(const xml::Node& node, const xml::Path& pad, int type) {
    // An empty path is handled like a missing node. The error thrown here ends the whole read:
    // Lees turns it into a message, and during a save SaveToFile catches it. The key comes back
    // quoted by its type, the form in which the keys of records are compared.
    const xml::Node sleutelNode = pad.empty() ? xml::Node() : pad.selectFirst(node);
    if (!sleutelNode) {
        throw xml::Error(xml::invalidPointer, "Geen sleutel gevonden op '" + pad.text() + "'");
    }
    return sQuoteWaarde(waardeVan(sleutelNode), type);
}

// The writer's variant, which makes the path from the set's XPath on each call. The reader hands
// over the path and type held in its SetLezing, so that the path is not made again for each node.
std::string leesSleutel(const xml::Node& node, const cKenmerkSet& set) {
    return leesSleutel(node, xml::Path(set.GetKenmerkXPath(set.m_sSleutel)),
                       set.GetKenmerkType(set.m_sSleutel));
}

// Appends to a record's children; the list takes the element over.
template <class T> T* voegToe(cLijst<T>& lijst, std::unique_ptr<T> element) {
    // Until Insert has succeeded the unique_ptr still owns the element, so a refused insertion
    // frees it when the exception leaves. Calling release before the check would leak it. The
    // pointer returned is borrowed from the list.
    if (lijst.Insert(0, element.get()) != kLijstGelukt) {
        throw std::bad_alloc();
    }
    return element.release();
}

// The ending must be given in capitals. A name that consists of nothing but the ending does not
// count, because the length has to be greater, not equal: "a.xml" fits ".XML", but ".xml" by
// itself does not.
bool eindigtOp(const std::string& naam, std::string_view einde) {
    return naam.size() > einde.size() && ToUpper(naam).ends_with(einde);
}

// handeling: "reading" or "writing".
std::string foutTekst(const xml::Error& fout, std::string_view handeling) {
    // Eight hexadecimal digits are the minimum width, filled with zeros in front. snprintf stops
    // at the size of the buffer and closes the text with a zero.
    char code[16];
    std::snprintf(code, sizeof code, "%08lx", static_cast<unsigned long>(fout.code()));
    return "Error while " + std::string(handeling) + " xml file:\nCode = " + std::string(code) +
           "\nCode meaning = " + xml::meaningOf(fout.code()) + "\nSource = " + fout.source() +
           "\nError Description = " + fout.description();
}

// The system's reason of a failed write, also for the DOM's own failures
// that name one.
int SysteemFoutVan(const xml::Error& fout) {
    // A system error carried by the exception goes before the translation of the DOM code, since
    // it is the more direct reason. Zero means that no reason is known. SaveToFile keeps the
    // result in m_nSchrijfFout and words its message from it.
    if (fout.systemError() != 0) {
        return fout.systemError();
    }
    switch (fout.code()) {
    case xml::accessDenied:
        return EACCES;
    case xml::diskFull:
        return ENOSPC;
    case xml::fileTooLarge:
        return EFBIG;
    case xml::outOfMemory:
        return ENOMEM;
    default:
        return 0;
    }
}

// Why a file could not be read as XML, in the program's words.
std::string NederlandseReden(const xml::ParseError& fout) {
    // Of the parse faults, just the file fault looks further, at the code that came with it. An
    // enumerator without a case of its own would leave the switch and end at the general sentence
    // at the bottom, as syntax does.
    switch (fout.fault) {
    case xml::ParseFault::file:
        switch (static_cast<std::uint32_t>(fout.code)) {
        case xml::objectNotFound:
        case xml::pathNotFound:
        case xml::fileNotFound:
            return "het bestand is niet gevonden";
        case xml::accessDenied:
            return "het bestand mag niet gelezen worden";
        case xml::outOfMemory:
            return "er is niet genoeg geheugen om het bestand te lezen";
        default:
            return "het bestand kan niet gelezen worden";
        }
    case xml::ParseFault::notXml:
        return "het bestand bevat geen XML: er staat geen element aan het begin";
    case xml::ParseFault::encoding:
        return "er staat een teken dat niet past bij de codering van het bestand";
    case xml::ParseFault::truncated:
        return "het bestand houdt op voordat alle elementen gesloten zijn";
    case xml::ParseFault::tagMismatch:
        return "een eindtag sluit niet het element dat open staat";
    case xml::ParseFault::extraContent:
        return "na het laatste element staat nog meer";
    case xml::ParseFault::attribute:
        return "een attribuut is niet goed geschreven";
    case xml::ParseFault::reference:
        return "een verwijzing met '&' is onbekend of niet afgesloten met ';'";
    case xml::ParseFault::invalid:
        return "het document voldoet niet aan zijn DTD";
    case xml::ParseFault::none:
    case xml::ParseFault::syntax:
        break;
    }
    return "de opbouw van het XML is niet in orde";
}

// The text from the position on, at most count characters; empty past the end.
std::string deel(const std::string& tekst, std::size_t positie, std::size_t aantal) {
    // std::string::substr throws when the position lies beyond the end. The date writer asks for
    // the hour at position 11 of a plain date of ten characters, and has to get an empty text
    // there.
    return positie < tekst.size() ? tekst.substr(positie, aantal) : std::string();
}

// The date as the document holds it at the stem, a missing part standing as
// its default; empty when no part is there. A date-time also has its time.
// When asked, tells whether a part of the value stood in for a missing node.
std::string leesDatum(const xml::Node& node, const DatumPaden& paden, bool metTijd,
                      bool* onvolledig = nullptr, std::string* zoalsGelezen = nullptr) {
    // The nodes stay in the order of kDatumDelen: day, month, year, hour, minute. The indexes used
    // below, and the array of parts in WriteKenmerkWaarde, depend on that order.
    std::array<xml::Node, kDatumDelen.size()> delen;
    bool gevonden = false;
    bool alle = true;
    for (std::size_t i = 0; i < kDatumDelen.size(); ++i) {
        delen[i] = paden[i].selectFirst(node);
        gevonden = gevonden || static_cast<bool>(delen[i]);
        // Hour and minute, indexes 3 and 4, count as missing in a date-time but not in a plain
        // date. So a plain date with day, month and year is complete, and the same three nodes
        // make an incomplete date-time.
        alle = alle && (delen[i] || (!metTijd && i >= 3));
    }
    if (onvolledig != nullptr) {
        *onvolledig = gevonden && !alle;
    }
    // Without this return a record that has no date at all would get one made up entirely of
    // defaults.
    if (!gevonden) {
        return {};
    }
    const auto tekst = [&](std::size_t i) {
        return delen[i] ? metNullen(waardeVan(delen[i]), kDatumDelen[i].breedte)
                        : std::string(kDatumDelen[i].standaard);
    };
    // Single separators between parts of 2, 2, 4, 2 and 2 characters put the parts at positions 0,
    // 3, 6, 11 and 14. WriteKenmerkWaarde cuts the text at these fixed positions, so a change of
    // this form has to be made there as well.
    std::string datum = tekst(0) + "/" + tekst(1) + "/" + tekst(2);
    if (metTijd) {
        datum += "-" + tekst(3) + ":" + tekst(4);
    }
    // The second text shows the user what the file itself says. If the document holds just the
    // year 1987, the stored date has defaults for day and month, while this text reads
    // "dd/mm/1987".
    if (zoalsGelezen != nullptr) {
        // A missing part as the written form's placeholder for it.
        static constexpr std::array<std::string_view, kDatumDelen.size()> kPlaatshouders = {
            "dd", "mm", "jjjj", "uu", "mm"};
        const auto gelezen = [&](std::size_t i) {
            return delen[i] ? tekst(i) : std::string(kPlaatshouders[i]);
        };
        *zoalsGelezen = gelezen(0) + "/" + gelezen(1) + "/" + gelezen(2);
        if (metTijd) {
            *zoalsGelezen += "-" + gelezen(3) + ":" + gelezen(4);
        }
    }
    return datum;
}

// Whether one of the record's texts, or one of its children's, holds the
// value (" CODE=value") whole.
bool BevatWaarde(const std::string& tekst, const std::string& waarde) {
    // The blank added to both sides marks the end of the value. It lets a value at the very end of
    // the text be found, and it keeps " A=1" from being found in " A=12". The value brings its own
    // blank in front, which does the same for its beginning.
    return (tekst + " ").find(waarde + " ") != std::string::npos;
}

// Walks from the borehole through its groups and columns to the layers, and stops at the first
// text that holds the value. A layer has two texts to search, its own and that of its sublayer.
// The lists count from 1.
bool BevatWaarde(const cBoring& boring, const std::string& waarde) {
    if (BevatWaarde(boring.GetKopGegevens(), waarde)) {
        return true;
    }
    for (int g = 1; g <= boring.m_Kinderen.GetCount(); ++g) {
        const cKolomGroep* groep = boring.m_Kinderen.GetAt(g);
        if (BevatWaarde(groep->GetKopGegevens(), waarde)) {
            return true;
        }
        for (int k = 1; k <= groep->GetAantalKolommen(); ++k) {
            const cKolom* kolom = groep->GetKolom(k);
            if (BevatWaarde(kolom->GetKopGegevens(), waarde)) {
                return true;
            }
            for (int l = 1; l <= kolom->GetAantalLagen(); ++l) {
                const cLaag* laag = kolom->GetLaag(l);
                if (BevatWaarde(laag->GetKopGegevens(), waarde) ||
                    BevatWaarde(laag->GetSubLaagGegevens(), waarde)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// A text of nothing but blanks counts as empty, so it does not cause a node to be created.
bool heeftTekst(const std::string& tekst) {
    return !TrimStr(tekst).empty();
}

// Whether a column group that has no node yet holds anything worth one: its
// own text, a column's text or any layer, whose depth alone is data.
bool heeftGegevens(const cKolomGroep& groep) {
    if (heeftTekst(groep.m_sKopGegevens)) {
        return true;
    }
    for (int k = 1; k <= groep.GetAantalKolommen(); ++k) {
        const cKolom* kolom = groep.GetKolom(k);
        if (heeftTekst(kolom->m_sKopGegevens) || kolom->GetAantalLagen() > 0) {
            return true;
        }
    }
    return false;
}

// The order in which the values of an attribute meet its nodes: the nodes
// that keep a value, the surplus nodes from the last (they are deleted), then
// the values that need a new node, in their order.
std::vector<std::size_t> schrijfVolgorde(std::size_t waarden, std::size_t nodes) {
    // With 3 values and 1 node the order is 0, 1, 2: the first value goes to the existing node,
    // the others need new ones. With 1 value and 3 nodes it is 0, 2, 1: node 0 keeps its place,
    // then 2 and 1 are surplus. The caller compares the index with both counts to tell these cases
    // apart.
    std::vector<std::size_t> volgorde;
    for (std::size_t i = 0; i < std::min(waarden, nodes); ++i) {
        volgorde.push_back(i);
    }
    // The comparison comes before the decrement, so the unsigned counter also ends properly at
    // zero. With 3 nodes and 1 value the body sees 2 and then 1. When there are no more nodes than
    // values the loop is not entered.
    for (std::size_t i = nodes; i-- > waarden;) {
        volgorde.push_back(i);
    }
    for (std::size_t i = nodes; i < waarden; ++i) {
        volgorde.push_back(i);
    }
    return volgorde;
}

// The records of a list by key, the first of each key as the list's own
// search finds it; the writer looks every record node up once.
template <class T> std::unordered_map<std::string, T*> opSleutel(const cLijst<T>& lijst) {
    // The map borrows its pointers from the list, so it may be used only as long as no record is
    // removed from that list.
    std::unordered_map<std::string, T*> records;
    records.reserve(static_cast<std::size_t>(lijst.GetCount()));
    for (int k = 1; k <= lijst.GetCount(); ++k) {
        // try_emplace leaves an existing entry alone, which is what keeps the first of several
        // records with the same key. Assigning through the index operator would keep the last.
        records.try_emplace(lijst.GetAt(k)->GetSleutel(), lijst.GetAt(k));
    }
    return records;
}

template <class T>
T* zoek(const std::unordered_map<std::string, T*>& records, const std::string& sleutel) {
    // A null result means that the document has a node for which there is no record; the writers
    // then pass over that node and leave its contents as they were.
    const auto plek = records.find(sleutel);
    return plek == records.end() ? nullptr : plek->second;
}

// This is a range over the type constants, so the numeric types must stay next to each other, from
// kGeheel up to kDecimaalPositief. The writers use the outcome to tell SortRecordNodes whether the
// keys are numbers.
bool isNumeriek(int type) {
    return type >= kGeheel && type <= kDecimaalPositief;
}

// The binding comment names the description method; 1 with the name when the
// node is one.
int BindingNaam(xml::NodeKind soort, const std::string& tekst, std::string& naam) {
    // When the node is not a binding comment, naam keeps the value it had. SaveToFile depends on
    // the returned 0 to know that the comment still has to be put in.
    if (soort != xml::NodeKind::Comment || !tekst.starts_with(kBindingPrefix)) {
        return 0;
    }
    naam = tekst.substr(kBindingPrefix.size());
    return 1;
}

} // namespace

// The key B12 of free text type becomes 'B12', and the number 12 stays 12. Records, key indexes
// and composite keys use this quoted form, while the document holds the bare value; comparing the
// two forms directly would not match for free text.
std::string sQuoteWaarde(const std::string& waarde, int type) {
    return type == kVrijeTekst ? "'" + waarde + "'" : waarde;
}

// The template path is just kept here. It is opened by BeginMetTemplate, when a save or an update
// of the document finds neither records nor a document.
cXMLBestand::cXMLBestand(std::string bestandsNaam, cBeschrijvingsMethode* methode,
                         std::string templatePad, platform::MessageSink& meldingen)
    : cBestand(std::move(bestandsNaam), methode), m_sTemplatePad(std::move(templatePad)),
      m_Meldingen(meldingen) {}

cXMLBestand::~cXMLBestand() {
    // While this body runs, the document and the indexes still exist and virtual calls still
    // arrive in this class. Once the base destructor runs, neither is true any longer.
    FinishDeferredSave();
}

// The indexes refer to nodes of the document that is about to be replaced, so they are emptied
// before the load and not after it. On false the user has already been told and the status has
// been set; the caller just has to stop.
bool cXMLBestand::LaadDocument(const xml::LoadProgress& voortgang) {
    m_BoringIndex.Clear();
    m_LaagIndexen.clear();
    m_RecordPlekken.clear();
    if (m_Document.load(platform::toNativePath(m_sBestandsNaam), voortgang)) {
        return true;
    }
    MeldNietIngelezen(m_Document.parseError());
    return false;
}

void cXMLBestand::MeldNietIngelezen(const xml::ParseError& fout) {
    // A line number is named only for a fault in the text of the file. For a file that could not
    // be opened or read there is no line to point at, and the same holds when the parser gives
    // none.
    const std::string regel = fout.fault != xml::ParseFault::file && fout.line > 0
                                  ? "regel " + std::to_string(fout.line) + ": "
                                  : std::string();
    m_Meldingen.show("Kon xml-file " + m_sBestandsNaam + " niet inlezen.\n\n(" + regel +
                         NederlandseReden(fout) + ")\n\nControleer of de xml-file geldig is.",
                     std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
    m_nStatus = 1;
    m_bOk = false;
}

// Runs one reading step and lets no xml::Error or standard exception out. Both end in a message
// and in the same status as MeldNietIngelezen sets, so callers look at m_nStatus and m_bOk.
// Nothing is undone: records placed before the exception stay in the list.
template <class Stap> void cXMLBestand::Lees(Stap stap) {
    std::string melding;
    try {
        stap();
        return;
    } catch (const xml::Error& fout) {
        melding = foutTekst(fout, "reading");
    } catch (const std::exception&) {
        melding = "Unknown error while reading xml file!";
    }
    m_Meldingen.show(melding, std::string(ProgramTitle), platform::Buttons::Ok,
                     platform::Icon::Error);
    m_nStatus = 1;
    m_bOk = false;
}

// Finds out the name of the description method without loading the document: it reads the first
// two top-level nodes, of which the second can be the binding comment. With fewer nodes, or
// another kind of node there, the name keeps its value and no message follows. The return value is
// 0 in every case; a failure shows in the status.
int cXMLBestand::LoadFile() {
    Lees([this] {
        std::vector<xml::LeadingNode> bovenste;
        xml::ParseError fout;
        if (!xml::Document::readLeadingNodes(platform::toNativePath(m_sBestandsNaam), 2, bovenste,
                                             fout)) {
            MeldNietIngelezen(fout);
        } else if (bovenste.size() == 2) {
            BindingNaam(bovenste[1].kind, bovenste[1].value, m_sBeschrijvingsMethodeNaam);
        }
    });
    return 0;
}

// Returns 0 whether or not the load succeeds; the outcome is in m_nStatus and m_bOk. The document
// is loaded whole first, and the records are then built from its nodes.
int cXMLBestand::Load() {
    // Reading the file and building the records take about as long: half of
    // the steps each.
    VoortgangStappen stappen(m_pVoortgang, kBezigMetLaden, 2 * kLaadStappen);
    // Reading adds to this list, so dates found by an earlier load would otherwise be reported
    // again.
    m_OnvolledigeDatums.clear();
    Lees([this, &stappen] {
        const auto gelezen = [&stappen](std::uint64_t deel, std::uint64_t geheel) {
            // Maps the bytes read onto the first 500 steps: 30 of 120 bytes gives step 125. The
            // lower limit of 1 prevents a division by zero when the size is reported as zero.
            stappen.Tot(static_cast<int>(kLaadStappen * deel / std::max<std::uint64_t>(geheel, 1)));
        };
        // This return leaves the lambda, not Load. LaadDocument has then already shown its
        // message.
        if (!LaadDocument(gelezen)) {
            return;
        }
        ReadBoringen(m_Document.node(), m_pBeschrijvingsMethode, stappen);
        // A work copy is read under its data file's name.
        if (const auto bestand = BestandVanWerkbestand(m_sBestandsNaam);
            bestand && eindigtOp(*bestand, kXmlExtensie)) {
            // The name changes after the reading, because LaadDocument opens the file by this same
            // member. From here on Save writes to the data file. If the reading throws, the name
            // of the work copy stays.
            m_sBestandsNaam = *bestand;
        }
    });
    return 0;
}

// The counterpart of LoadFile for a document in memory: it returns 1 with the name when the second
// top-level node is the binding comment, and 0 otherwise.
int cXMLBestand::ReadBeschrijvingsMethodeNaam(std::string& naam) const {
    const xml::NodeList bovenste = m_Document.node().children();
    if (bovenste.size() < 2) {
        return 0;
    }
    return BindingNaam(bovenste[1].kind(), waardeVan(bovenste[1]), naam);
}

// Returns 1 when the XPath can be used and 0 when it cannot. With report 0, as WriteKolomGroepen
// calls it for a record XPath, just the marker is looked for, since such a path ends on an
// element. Otherwise the last step must also name a text or an attribute, and the user is warned
// if it does not.
int cXMLBestand::CheckXPath(const std::string& xpath, int report) const {
    const std::string hoofdletters = ToUpper(xpath);
    if (hoofdletters.find(kGeenXPath) != std::string::npos) {
        return 0;
    }
    if (report == 0) {
        return 1;
    }
    const auto streep = hoofdletters.rfind('/');
    const std::string stap =
        streep == std::string::npos ? hoofdletters : hoofdletters.substr(streep + 1);
    // The last step decides: "KOP/@code" gives "@CODE" and is accepted, while "KOP/NAAM" gives
    // "NAAM" and leads to the warning. An empty last step is accepted as well, which includes an
    // empty XPath.
    if (stap.empty() || TrimStr(stap) == "TEXT()" || stap.front() == '@') {
        return 1;
    }
    m_Meldingen.show("De volgende XPath expressie voldoet niet aan de voorwaarden:\n(moet "
                     "eindigen op /text() of /@attribuutnaam)\n\n" +
                         xpath + "\n\nKenmerk is niet opgeslagen",
                     std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Warning);
    return 0;
}

void cXMLBestand::ReadBoringen(const xml::Node& document, cBeschrijvingsMethode* methode,
                               VoortgangStappen& stappen) {
    if (methode == nullptr) {
        return;
    }
    LeesPlan plan;
    // This reference stays in use during the whole loop, while the deeper levels ask the same plan
    // for their own sets. The plan therefore has to keep a set at its place when others are added.
    const SetLezing& set = plan.Van(*methode, true, false);
    const xml::NodeList nodes = selecteer(document, set.record);
    std::size_t gelezen = 0;
    for (const xml::Node& node : nodes) {
        ++gelezen;
        // The second half of the bar: after the third of four boreholes it stands at 500 + 375 =
        // 875. The division needs no check for zero, because the loop has no turns without nodes.
        stappen.Tot(kLaadStappen + static_cast<int>(kLaadStappen * gelezen / nodes.size()));
        // The borehole goes into the list before it is filled, so the levels below can refer to a
        // parent that already has its place. Its key has to be read first, since the constructor
        // takes it.
        cBoring* geplaatst = voegToe(
            m_Kinderen,
            std::make_unique<cBoring>(leesSleutel(node, set.sleutel, set.sleutelType), methode));
        // Incomplete dates found from here on are noted under this key. It is taken from the
        // record and not from the node, because GetOnvolledigeDatums later looks the borehole up
        // by the record's key. It has to be set before the first text is read.
        m_sLeesBoring = geplaatst->GetSleutel();
        geplaatst->m_sKopGegevens += ReadRecordKopGegevens(node, set);
        for (int index = 1; index <= methode->m_KolomGroepen.GetCount(); ++index) {
            cKolomGroepKenmerken* definitie =
                methode->FindKolomGroep(methode->GetKolomGroepNaam(index));
            if (definitie != nullptr) {
                ReadKolomGroepen(node, definitie, geplaatst, plan);
            }
        }
        // Columns read into repeating groups point to their linked group's column too.
        geplaatst->KoppelKolommen();
    }
}

// Several nodes of one definition come together in a single group object: the first node creates
// it if the borehole does not have it yet, and later ones find it by name. Their texts are
// appended one after the other, which is why WriteKolomGroepen puts them back into one node.
void cXMLBestand::ReadKolomGroepen(const xml::Node& boringNode, cKolomGroepKenmerken* definitie,
                                   cBoring* boring, LeesPlan& plan) {
    const SetLezing& set = plan.Van(*definitie, false, false);
    for (const xml::Node& node : selecteer(boringNode, set.record)) {
        cKolomGroep* groep = boring->FindKolomGroep(definitie->GetNaam());
        if (groep == nullptr) {
            groep = voegToe(boring->m_Kinderen,
                            std::make_unique<cKolomGroep>(definitie->GetNaam(), definitie, boring));
        }
        groep->m_sKopGegevens += ReadRecordKopGegevens(node, set);
        ReadKolommen(node, definitie, groep, plan);
    }
}

void cXMLBestand::ReadKolommen(const xml::Node& groepNode, cKolomGroepKenmerken* definitie,
                               cKolomGroep* groep, LeesPlan& plan) {
    cKolomKenmerken* kolomSet = definitie->GetKolomKenmerken();
    if (kolomSet == nullptr) {
        return;
    }
    const SetLezing& set = plan.Van(*kolomSet, true, false);
    for (const xml::Node& node : selecteer(groepNode, set.record)) {
        cKolom* kolom = nullptr;
        // In a repeating group each column node becomes a column of its own, with the key it
        // holds. In a fixed group no key is read, and the nodes all add to the one column.
        if (definitie->m_bRepeterend) {
            const std::string sleutel = leesSleutel(node, set.sleutel, set.sleutelType);
            kolom = voegToe(groep->m_Kinderen, std::make_unique<cKolom>(sleutel, kolomSet, groep));
            // The column may hold another key than the one it was given. The key from the file is
            // then noted, with its borehole and group, so that the difference can be told.
            if (kolom->GetSleutel() != sleutel) {
                m_GekorteSleutels.push_back("boring " + groep->GetBoring()->GetSleutel() +
                                            ", kolom " + groep->GetSleutel() + " " + sleutel);
            }
        } else {
            // The single column of a fixed group is expected to be in the group already; it is not
            // created here. If it is missing, the node is passed over together with its layers.
            kolom = groep->GetKolom(1);
            if (kolom == nullptr) {
                continue;
            }
        }
        kolom->m_sKopGegevens += ReadRecordKopGegevens(node, set);
        ReadLagen(node, kolomSet->GetLaagKenmerken(), kolom, plan);
    }
}

void cXMLBestand::ReadLagen(const xml::Node& kolomNode, cLaagKenmerken* laagSet, cKolom* kolom,
                            LeesPlan& plan) {
    if (laagSet == nullptr) {
        return;
    }
    const SetLezing& set = plan.Van(*laagSet, true, true);
    for (const xml::Node& node : selecteer(kolomNode, set.record)) {
        // The child names are gathered once per layer node and then serve for all its attributes.
        // A path that cannot match them is skipped without a selection. They must belong to the
        // same node as the one the path is applied to, or values would be missed.
        const xml::ChildNames namen(node);
        const xml::Node subLaagNode = set.subLaag.empty() || !set.subLaag.mayMatch(namen)
                                          ? xml::Node()
                                          : set.subLaag.selectFirst(node);
        cLaag* laag = voegToe(kolom->m_Kinderen,
                              std::make_unique<cLaag>(
                                  leesSleutel(node, set.sleutel, set.sleutelType), laagSet, kolom));
        // Without a sublayer this is made from an empty node. It is not consulted then, because
        // the test in the loop below requires a sublayer node.
        const xml::ChildNames subLaagNamen(subLaagNode);
        for (const KenmerkLezing& kenmerk : set.kenmerken) {
            // The two tests are independent, so one attribute can be read into both texts, once
            // from the layer node and once from the sublayer node. WriteLagen makes the same
            // division from the conditions of the attribute.
            if (kenmerk.opLaag) {
                ReadKopGegevens(node, namen, kenmerk, laag->m_sKopGegevens);
            }
            if (kenmerk.opSubLaag && subLaagNode) {
                ReadKopGegevens(subLaagNode, subLaagNamen, kenmerk, laag->m_sSubLaag);
            }
        }
    }
}

std::string cXMLBestand::ReadRecordKopGegevens(const xml::Node& node, const SetLezing& set) {
    std::string tekst;
    const xml::ChildNames namen(node);
    for (const KenmerkLezing& kenmerk : set.kenmerken) {
        ReadKopGegevens(node, namen, kenmerk, tekst);
    }
    return tekst;
}

void cXMLBestand::ReadKopGegevens(const xml::Node& node, const xml::ChildNames& namen,
                                  const KenmerkLezing& kenmerk, std::string& tekst) {
    // The part is made aside: a failing selection leaves the text as it was.
    std::string deel;
    // An attribute without members gives its values directly. One with members gives a bracketed
    // part for each of its nodes, with the members read relative to that node.
    if (kenmerk.leden.empty()) {
        ReadKenmerkWaarde(node, namen, kenmerk, deel);
    } else {
        // ReadKenmerkWaarde empties and fills m_WaardeNodes while the loop below is still going
        // through this list. That is why there are two buffers: with a shared one the list would
        // change under the loop.
        m_GroepNodes.clear();
        if (!kenmerk.pad.empty() && kenmerk.pad.mayMatch(namen)) {
            kenmerk.pad.select(node, m_GroepNodes);
        }
        for (const xml::Node& groepNode : m_GroepNodes) {
            std::string leden;
            const xml::ChildNames groepNamen(groepNode);
            for (const KenmerkLezing& lid : kenmerk.leden) {
                ReadKenmerkWaarde(groepNode, groepNamen, lid, leden);
            }
            // A node in which no member has a value leaves nothing in the text, not even empty
            // brackets. If the members give " B=3" under code A, the part becomes " A=[ B=3 ]".
            // The blank before the closing bracket ends the last value.
            if (!leden.empty()) {
                deel += ' ';
                deel += kenmerk.code;
                deel += "=[";
                deel += leden;
                deel += " ]";
            }
        }
    }
    // The part already starts with a blank, so two blanks separate it from what came before. When
    // nothing was found the text stays exactly as it was, without a loose blank.
    if (!deel.empty()) {
        tekst += ' ';
        tekst += deel;
    }
}

void cXMLBestand::ReadKenmerkWaarde(const xml::Node& node, const xml::ChildNames& namen,
                                    const KenmerkLezing& kenmerk, std::string& deel) {
    // Dates are put together from several nodes and go their own way further down. For the other
    // types each node found is a value of its own, so repeated occurrences appear one after the
    // other under the same code.
    if (kenmerk.type != kDatum && kenmerk.type != kDatumTijd) {
        m_WaardeNodes.clear();
        if (!kenmerk.pad.empty() && kenmerk.pad.mayMatch(namen)) {
            kenmerk.pad.select(node, m_WaardeNodes);
        }
        for (const xml::Node& waardeNode : m_WaardeNodes) {
            deel += ' ';
            deel += kenmerk.code;
            deel += '=';
            deel += QuoteKopWaarde(waardeVan(waardeNode), kenmerk.type);
        }
        return;
    }
    const auto kanBestaan = [&namen](const xml::Path& pad) { return pad.mayMatch(namen); };
    // A date is worth trying as soon as one of its parts may be there, since missing parts get a
    // default. If none can be there, the five selections in leesDatum are saved.
    if (kenmerk.pad.empty() ||
        std::none_of(kenmerk.datumDelen.begin(), kenmerk.datumDelen.end(), kanBestaan)) {
        return;
    }
    bool onvolledig = false;
    std::string zoalsGelezen;
    const std::string datum =
        leesDatum(node, kenmerk.datumDelen, kenmerk.type == kDatumTijd, &onvolledig, &zoalsGelezen);
    if (datum.empty()) {
        return;
    }
    // Marks where this date starts, as the part may already hold values of other members. The text
    // noted for an incomplete date then begins with the blank before the code, the form
    // BevatWaarde needs.
    const std::size_t begin = deel.size();
    deel += ' ';
    deel += kenmerk.code;
    deel += '=';
    deel += datum;
    // Three things are noted: the borehole, the value exactly as it stands in the record's text,
    // and the same value with placeholders. The second has to stay equal to the text, because it
    // is what the date is later found by.
    if (onvolledig) {
        m_OnvolledigeDatums.push_back(
            {m_sLeesBoring, deel.substr(begin), " " + kenmerk.code + "=" + zoalsGelezen});
    }
}

// The list dates from the load, so each entry is held against the records as they are now. A date
// that has since been changed drops out, and so does one whose borehole is no longer found under
// the key it was read with.
std::vector<std::string> cXMLBestand::GetOnvolledigeDatums() const {
    std::vector<std::string> datums;
    for (const OnvolledigeDatum& datum : m_OnvolledigeDatums) {
        const cBoring* boring = FindBoring(datum.boring);
        if (boring != nullptr && BevatWaarde(*boring, datum.waarde)) {
            datums.push_back(datum.boring + ":" + datum.waarde);
        }
    }
    return datums;
}

// Gives pairs of the value in the record's text and the value as the file has it, so that one can
// be shown in place of the other. Unlike GetOnvolledigeDatums it does not check whether the value
// is still in the record.
std::vector<std::pair<std::string, std::string>>
cXMLBestand::GetOnvolledigeWeergave(const std::string& boring) const {
    std::vector<std::pair<std::string, std::string>> paren;
    for (const OnvolledigeDatum& datum : m_OnvolledigeDatums) {
        if (datum.boring == boring) {
            paren.emplace_back(datum.waarde, datum.zoalsGelezen);
        }
    }
    return paren;
}

// ---- writing ----

void cXMLBestand::WriteBoringen(const xml::Node& document, cBeschrijvingsMethode* methode,
                                VoortgangStappen& stappen) {
    if (methode == nullptr) {
        return;
    }
    const std::string recordXPath = methode->GetKenmerkXPath(kRecordCode);
    const std::string sleutelXPath = methode->GetKenmerkXPath(methode->m_sSleutel);
    const xml::NodeList nodes = selecteer(document, recordXPath);
    // The lookup uses the quoted key, the same form that leesSleutel returns for a node. Writing
    // does not add or remove records, so the borrowed pointers hold until the end of this method.
    const auto boringen = opSleutel(m_Kinderen);
    bool geschreven = false;
    std::size_t gedaan = 0;
    // Writing brings nodes to the front, so going backwards leaves them in their original
    // sequence. The selection was made before anything moved, and the loop follows that list and
    // not the changing document.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        stappen.Tot(static_cast<int>(kRecordsOpslaanStappen * ++gedaan / nodes.size()));
        cBoring* boring = zoek(boringen, leesSleutel(*node, *methode));
        if (boring == nullptr) {
            continue;
        }
        geschreven = true;
        // The order inside a borehole is built from back to front: first the column groups, then
        // the attributes, and last the key. As each goes before what is already there, the key
        // ends up first and the groups last. Within groups and attributes, counting down restores
        // the order of the definition.
        for (int index = methode->m_KolomGroepen.GetCount(); index >= 1; --index) {
            cKolomGroepKenmerken* definitie =
                methode->FindKolomGroep(methode->GetKolomGroepNaam(index));
            if (definitie != nullptr) {
                WriteKolomGroepen(*node, definitie, boring);
                MoveToFront(*node, definitie->GetKenmerkXPath(kRecordCode), 1);
            }
        }
        for (int k = methode->m_Kinderen.GetCount(); k >= 1; --k) {
            const cKenmerk& kenmerk = *methode->m_Kinderen.GetAt(k);
            // The record code describes the node itself and the key is kept by ChangeKey and
            // AddKey, so neither is taken from the text. Without this test they would be written
            // as ordinary values, for which the text normally has no entry.
            if (kenmerk.GetCode() != kRecordCode && kenmerk.GetCode() != methode->m_sSleutel) {
                WriteKopGegevens(*node, kenmerk, boring->m_sKopGegevens);
            }
        }
        MoveToFront(*node, sleutelXPath, 0);
    }
    // Once for all record nodes, not once per record: writing a record
    // changes nothing outside its own node, so the result is the same.
    if (geschreven) {
        MoveToFront(document, recordXPath, 1);
    }
    // Sorting comes after the moves, because it has the last word on the sequence of the record
    // nodes. Number keys need their own comparison: as text, "10" would come before "9".
    SortRecordNodes(document, recordXPath, sleutelXPath,
                    isNumeriek(methode->GetKenmerkType(methode->m_sSleutel)));
}

void cXMLBestand::WriteKolomGroepen(const xml::Node& boringNode, cKolomGroepKenmerken* definitie,
                                    cBoring* boring) {
    const std::string groepXPath = definitie->GetKenmerkXPath(kRecordCode);
    xml::NodeList nodes = selecteer(boringNode, groepXPath);
    cKolomGroep* groep = boring->FindKolomGroep(definitie->GetNaam());
    if (groep == nullptr) {
        return;
    }
    cKolomKenmerken* kolomSet = definitie->GetKolomKenmerken();
    // A group that has data but no node gets a skeleton first: the group node, its columns and
    // their layers, with just the keys filled in. The ordinary loop further down then finds these
    // nodes by their keys and writes the texts, so values are written in one place.
    if (nodes.empty() && !groepXPath.empty() && kolomSet != nullptr && heeftGegevens(*groep) &&
        CheckXPath(groepXPath, 0) == 1) {
        const xml::Node groepNode = CreateRecordNode(boringNode, groepXPath);
        MoveToFront(boringNode, groepXPath, 0);
        cLaagKenmerken* laagSet = kolomSet->GetLaagKenmerken();
        for (int k = 1; k <= groep->GetAantalKolommen(); ++k) {
            const cKolom* kolom = groep->GetKolom(k);
            const xml::Node kolomNode =
                CreateRecordNode(groepNode, kolomSet->GetKenmerkXPath(kRecordCode));
            // The column of a fixed group has no key node; it is recognised by being the only one.
            if (definitie->m_bRepeterend) {
                // The document gets the bare value. leesSleutel puts the quotes back when
                // WriteKolommen reads this key again to find the column.
                BuildXPath(kolomNode, kolomSet->GetKenmerkXPath(kolomSet->m_sSleutel), 1)
                    .setValue(sUnquote(kolom->GetSleutel()));
            }
            for (int j = 1; laagSet != nullptr && j <= kolom->GetAantalLagen(); ++j) {
                const xml::Node laagNode =
                    CreateRecordNode(kolomNode, laagSet->GetKenmerkXPath(kRecordCode));
                BuildXPath(laagNode, laagSet->GetKenmerkXPath(laagSet->m_sSleutel), 1)
                    .setValue(sUnquote(kolom->GetLaag(j)->GetSleutel()));
            }
        }
        // The first selection was made before the group node existed and is empty, so the loop
        // below would have nothing to write to.
        nodes = selecteer(boringNode, groepXPath);
    }
    // Reading joins the values of every node of the group; they go back into
    // the first one only, so that saving does not repeat them in each node.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        // The loop runs backwards, so the first node in the document is the one whose successor is
        // the end, and it is handled last.
        const bool eerste = std::next(node) == nodes.rend();
        for (int k = definitie->m_Kinderen.GetCount(); k >= 1; --k) {
            const cKenmerk& kenmerk = *definitie->m_Kinderen.GetAt(k);
            if (kenmerk.GetCode() != kRecordCode) {
                // The other nodes are written with an empty text. For plain attributes that means
                // zero values against the nodes found, so these count as surplus and their
                // contents go.
                WriteKopGegevens(*node, kenmerk, eerste ? groep->m_sKopGegevens : std::string());
            }
        }
        if (!definitie->m_sSleutel.empty()) {
            MoveToFront(*node, definitie->GetKenmerkXPath(definitie->m_sSleutel), 0);
        }
        MoveToFront(boringNode, groepXPath, 0);
        WriteKolommen(*node, definitie, groep, eerste);
    }
}

void cXMLBestand::WriteKolommen(const xml::Node& groepNode, cKolomGroepKenmerken* definitie,
                                cKolomGroep* groep, bool eersteGroepNode) {
    cKolomKenmerken* kolomSet = definitie->GetKolomKenmerken();
    if (kolomSet == nullptr) {
        return;
    }
    const std::string sleutelXPath = kolomSet->GetKenmerkXPath(kolomSet->m_sSleutel);
    const xml::NodeList nodes = selecteer(groepNode, kolomSet->GetKenmerkXPath(kRecordCode));
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        // A repeating group matches each node to its column by key, and a node with an unknown key
        // is left alone. In a fixed group no key is read, as each of its nodes stands for column
        // 1.
        cKolom* kolom = definitie->m_bRepeterend
                            ? groep->FindKolom(leesSleutel(*node, *kolomSet), false)
                            : groep->GetKolom(1);
        if (kolom == nullptr) {
            continue;
        }
        // The single column of a fixed group is fed by all its nodes; its
        // values go back into the first of them only.
        const bool alleTeksten =
            definitie->m_bRepeterend || (eersteGroepNode && std::next(node) == nodes.rend());
        // In a fixed group with two group nodes of two column nodes each, just the first column
        // node of the first group node gets the text, and the other three are written empty. In a
        // repeating group each node has its own column, so nothing can be repeated.
        const std::string tekst = alleTeksten ? kolom->m_sKopGegevens : std::string();
        for (int k = kolomSet->m_Kinderen.GetCount(); k >= 1; --k) {
            const cKenmerk& kenmerk = *kolomSet->m_Kinderen.GetAt(k);
            if (kenmerk.GetCode() != kRecordCode && kenmerk.GetCode() != kolomSet->m_sSleutel) {
                WriteKopGegevens(*node, kenmerk, tekst);
            }
        }
        if (!sleutelXPath.empty()) {
            MoveToFront(*node, sleutelXPath, 0);
        }
        // The layers are written for each column node, also where the text above was left empty.
        // They are matched by their own keys, so a node receives the values of the layers it holds
        // and nothing is doubled.
        WriteLagen(*node, kolomSet->GetLaagKenmerken(), kolom);
    }
}

void cXMLBestand::WriteLagen(const xml::Node& kolomNode, cLaagKenmerken* laagSet, cKolom* kolom) {
    if (laagSet == nullptr) {
        return;
    }
    const std::string recordXPath = laagSet->GetKenmerkXPath(kRecordCode);
    const std::string sleutelXPath = laagSet->GetKenmerkXPath(laagSet->m_sSleutel);
    const std::string subLaagXPath = laagSet->GetKenmerkXPath(kSubLaagCode);
    const xml::NodeList nodes = selecteer(kolomNode, recordXPath);
    const auto lagen = opSleutel(kolom->m_Kinderen);
    bool geschreven = false;
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        xml::Node subLaag = selecteerEerste(*node, subLaagXPath);
        const cLaag* laag = zoek(lagen, leesSleutel(*node, *laagSet));
        if (laag == nullptr) {
            continue;
        }
        geschreven = true;
        // A sublayer node is created only when there is text for it. One that exists already is
        // kept and written even if the text is now empty, because its old values have to
        // disappear.
        if (heeftTekst(laag->GetSubLaagGegevens()) && !subLaag) {
            subLaag = BuildXPath(*node, subLaagXPath, 0);
        }
        for (int k = laagSet->m_Kinderen.GetCount(); k >= 1; --k) {
            const cKenmerk& kenmerk = *laagSet->m_Kinderen.GetAt(k);
            const std::string code = kenmerk.GetCode();
            if (code == kRecordCode || code == kSubLaagCode || code == laagSet->m_sSleutel) {
                continue;
            }
            const std::string voorwaarde = kenmerk.GetVoorwaarde();
            // The two conditions exclude one side each: an attribute for sublayers alone is
            // skipped on the layer, and one that does not belong in sublayers is skipped there.
            // With neither condition it is written to both, each from its own text.
            if (voorwaarde.find(kAlleenBijSubLaag) == std::string::npos) {
                WriteKopGegevens(*node, kenmerk, laag->GetKopGegevens());
            }
            if (voorwaarde.find(kNietBijSubLaag) == std::string::npos && subLaag) {
                WriteKopGegevens(subLaag, kenmerk, laag->GetSubLaagGegevens());
            }
        }
        // As with the boreholes, the key moves last so that it comes before the attributes just
        // written.
        MoveToFront(*node, sleutelXPath, 0);
        if (subLaag) {
            MoveToFront(subLaag, sleutelXPath, 0);
        }
    }
    // Once for all layer nodes, as for the boreholes.
    if (geschreven) {
        MoveToFront(kolomNode, recordXPath, 0);
    }
    SortRecordNodes(kolomNode, recordXPath, sleutelXPath,
                    isNumeriek(laagSet->GetKenmerkType(laagSet->m_sSleutel)));
}

void cXMLBestand::WriteKopGegevens(const xml::Node& record, const cKenmerk& kenmerk,
                                   const std::string& tekst) {
    // An attribute without members has no brackets to take apart and goes straight to
    // WriteKenmerkWaarde. For one with members the bracketed values and the nodes are paired by
    // position, and each pair is then written member by member.
    if (kenmerk.m_Leden.GetCount() == 0) {
        WriteKenmerkWaarde(record, kenmerk, tekst);
        return;
    }
    const std::string xpath = kenmerk.GetXPath();
    if (xpath.empty()) {
        return;
    }
    std::vector<std::string> waarden;
    sExtractWaarden(tekst, kenmerk.GetCode(), waarden);
    const xml::NodeList nodes = selecteer(record, xpath);
    // With two values and three nodes this gives 0, 1, 2: the first two nodes are rewritten and
    // the third is removed. With two values and no nodes both are built.
    for (const std::size_t i : schrijfVolgorde(waarden.size(), nodes.size())) {
        xml::Node node = i < nodes.size() ? nodes[i] : xml::Node();
        // An index beyond the values is always one of an existing node, so the node is not empty
        // here. Its parent is asked for before the removal, since a removed node no longer has
        // one. The parent may be left without contents, hence the clearing up as far as the
        // record.
        if (i >= waarden.size()) {
            const xml::Node ouder = node.parent();
            ouder.removeChild(node);
            VerwijderLegeElementen(ouder, record);
            continue;
        }
        if (!node) {
            node = BuildXPath(record, xpath, 1);
        }
        MoveToFront(record, xpath, 0);
        // A group put in by its member's dotted code has no blank after "=[".
        for (int k = kenmerk.m_Leden.GetCount(); k >= 1; --k) {
            WriteKenmerkWaarde(node, *kenmerk.m_Leden.GetAt(k), " " + waarden[i]);
        }
    }
}

void cXMLBestand::WriteKenmerkWaarde(const xml::Node& record, const cKenmerk& kenmerk,
                                     const std::string& tekst) {
    const std::string xpath = kenmerk.GetXPath();
    if (xpath.empty()) {
        return;
    }
    std::vector<std::string> waarden;
    sExtractWaarden(tekst, kenmerk.GetCode(), waarden);
    const int type = kenmerk.GetTypeSoort();
    if (type == kDatum || type == kDatumTijd) {
        // A date has one occurrence, so further values under the same code are not looked at. An
        // empty text stands for a date that was taken out.
        const std::string datum = waarden.empty() ? std::string() : waarden.front();
        // A value the checks refused cannot be taken apart: the file keeps
        // what it had, in its place.
        const bool leesbaar = datum.empty() || IsGeschrevenDatum(datum, type == kDatumTijd);
        // A date the document already holds keeps its nodes as they are: a
        // part the file left out stays out, a year alone stays a year alone.
        const bool schrijven =
            leesbaar && datum != leesDatum(record, DatumPadenVan(xpath), type == kDatumTijd);
        // Day, month, year, hour, minute; the separators are not looked at.
        std::array<std::string, kDatumDelen.size()> delen;
        // The text "05/03/1987-08:30" gives "5", "3", "1987", "8" and "30"; the year is not
        // stripped. For a plain date positions 11 and 14 lie past the end and give empty parts. An
        // emptied date skips this, so that its parts are written empty.
        if (!datum.empty() && schrijven) {
            delen = {sStripLeadingZeros(deel(datum, 0, 2)), sStripLeadingZeros(deel(datum, 3, 2)),
                     deel(datum, 6, 4), sStripLeadingZeros(deel(datum, 11, 2)),
                     sStripLeadingZeros(deel(datum, 14, 2))};
        }
        // Written from the last part to the first: each write brings its node to the front.
        for (std::size_t i = type == kDatumTijd ? kDatumDelen.size() : 3; i-- > 0;) {
            const std::string pad = xpath + std::string(kDatumDelen[i].achtervoegsel);
            const xml::Node node = record.selectSingleNode(pad);
            // A date that is not rewritten still has its nodes brought to the front. The other
            // attributes of the record move there too, so leaving these in place would change the
            // sequence of the elements on each save.
            if (schrijven) {
                WriteNodeWaarde(record, node, delen[i], pad, 0);
            } else if (node) {
                MoveToFront(record, pad, 0);
            }
        }
        return;
    }
    const xml::NodeList nodes = selecteer(record, xpath);
    const int nieuw = kenmerk.m_nMaxVoorkomens > 1 ? 1 : 0;
    // An index beyond the nodes comes with an empty node and one beyond the values with an empty
    // text, but not both at once. With one value and two nodes, node 0 gets the value and node 1
    // is offered an empty text.
    for (const std::size_t i : schrijfVolgorde(waarden.size(), nodes.size())) {
        WriteNodeWaarde(record, i < nodes.size() ? nodes[i] : xml::Node(),
                        i < waarden.size() ? waarden[i] : std::string(), xpath, nieuw);
    }
}

// ---- saving ----

int cXMLBestand::SaveToFile(const std::string& naam) {
    return SaveToFile(naam, true);
}

int cXMLBestand::SaveToFile(const std::string& naam, bool melden) {
    // Reset at the start, so that after this call the member tells about this save and not about
    // an earlier one.
    m_nSchrijfFout = 0;
    // Saving may load the template and changes the record nodes' contents.
    m_BoringIndex.Clear();
    m_LaagIndexen.clear();
    m_RecordPlekken.clear();
    // The records into the document, then the document into the file; the
    // data file as it is on disk tells how long the write will be (without
    // one the size reads as the largest there is, and the bar waits).
    VoortgangStappen stappen(m_pVoortgang, kBezigMetOpslaan,
                             kRecordsOpslaanStappen + kDocumentOpslaanStappen);
    std::error_code geenGrootte;
    const std::uintmax_t verwacht =
        std::filesystem::file_size(platform::toNativePath(m_sBestandsNaam), geenGrootte);
    const auto geschreven = [&stappen, verwacht](std::uint64_t bytes) {
        // If 2000 bytes are expected and 500 are written, this gives 25 and the bar stands at 925.
        // A file that grows beyond its old size would pass 100, so the share is held at 99 and the
        // bar does not fill before the save is over.
        const std::uintmax_t deel =
            kDocumentOpslaanStappen * bytes / std::max<std::uintmax_t>(verwacht, 1);
        stappen.Tot(kRecordsOpslaanStappen +
                    static_cast<int>(std::min<std::uintmax_t>(deel, kDocumentOpslaanStappen - 1)));
    };
    try {
        // The template has to be there before the records are written, because WriteBoringen looks
        // for record nodes in the document and does not create boreholes itself.
        BeginMetTemplate();
        WriteBoringen(m_Document.node(), m_pBeschrijvingsMethode, stappen);
        const xml::NodeList bovenste = m_Document.node().children();
        if (bovenste.size() > 2 && m_pBeschrijvingsMethode != nullptr) {
            const std::string methodeNaam = m_pBeschrijvingsMethode->GetNaam();
            const std::string commentaar = std::string(kBindingPrefix) + methodeNaam;
            std::string gebonden;
            // The binding comment belongs at the second place, where both readers of the name look
            // for it. If another node stands there the comment goes in before it, which makes it
            // the second. A comment naming another method is rewritten in place, and a matching
            // one is not touched.
            if (ReadBeschrijvingsMethodeNaam(gebonden) == 0) {
                m_Document.node().insertBefore(m_Document.createComment(commentaar), bovenste[1]);
            } else if (gebonden != methodeNaam) {
                bovenste[1].setValue(commentaar);
            }
        }
        m_Document.save(platform::toNativePath(naam), geschreven);
    } catch (const xml::Error& fout) {
        // Kept before the silent return, so that a caller who asked for no message can still find
        // the reason. Only xml::Error is handled here; other exceptions go on to the caller. The
        // document in memory keeps the changes already made to it.
        m_nSchrijfFout = SysteemFoutVan(fout);
        if (!melden) {
            return 0;
        }
        m_Meldingen.show(OpslaanMisluktTekst(naam, m_nSchrijfFout), std::string(ProgramTitle),
                         platform::Buttons::Ok, platform::Icon::Error);
        return 0;
    }
    // After a save to a work file the data file still lacks the changes, so the records stay
    // marked as changed. Clearing the mark there would make it seem that nothing is left to save.
    if (naam.find(kWerkExtensie) == std::string::npos) {
        m_bGewijzigd = false;
    }
    return 1;
}

void cXMLBestand::BeginMetTemplate() {
    // Only a document never loaded takes the template: a loaded one, however
    // empty of text, is the user's file.
    if (m_Kinderen.GetCount() == 0 && m_Document.node().children().empty() &&
        !m_Document.load(platform::toNativePath(m_sTemplatePad))) {
        // A missing template gives a warning and no exception; the caller carries on with the
        // document as it is.
        m_Meldingen.show("Kon template file '" + m_sTemplatePad + "' niet inlezen!",
                         std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Warning);
    }
}

// Brings the document up to date with the records without writing a file. The indexes are emptied
// first, because writing moves, sorts and may create nodes. An xml::Error is not caught here and
// reaches the caller.
void cXMLBestand::WerkDocumentBij() {
    m_BoringIndex.Clear();
    m_LaagIndexen.clear();
    m_RecordPlekken.clear();
    VoortgangStappen stappen(m_pVoortgang, kBezigMetOpslaan, kRecordsOpslaanStappen);
    BeginMetTemplate();
    WriteBoringen(m_Document.node(), m_pBeschrijvingsMethode, stappen);
}

int cXMLBestand::Save() {
    return SaveToFile(m_sBestandsNaam);
}

bool cXMLBestand::SaveWorkFile() {
    const std::string werk = WerkPad();
    if (werk.empty()) {
        return false;
    }
    const std::string reserve = werk + std::string(kReserveExtensie);
    {
        // The inner block makes the destructors of both files run before the save starts. The
        // previous work file is opened with writing denied to others, which would stand in the way
        // of writing to the same path. If there is no previous work file, no copy is made.
        cLeesBestand vorige(werk, "", "", false);
        if (vorige.OpenShared(kShareDenyWrite)) {
            cSchrijfBestand kopie(reserve, "", "");
            vorige.CopyTo(kopie);
        }
    }
    // The caller tells of a failure, once, in its own words.
    const bool gelukt = SaveToFile(werk, false) == 1;
    if (gelukt) {
        NoteerEigenWerkbestand();
    }
    std::error_code fout;
    // The variant with an error code does not throw, so a reserve that was not made is no problem
    // here. The copy exists just for the time in which the work file is being overwritten.
    std::filesystem::remove(platform::toNativePath(reserve), fout);
    return gelukt;
}

// ---- key changes ----

void sSplitSleutel(const std::string& tekst, std::vector<std::string>& delen) {
    // The parts name, from left to right, the borehole, the column group, the column and the
    // layer. "a,b" gives two parts, "a,,b" gives three with an empty one in the middle, and "a,"
    // gives one, as the loop stops at an empty rest. The parts are added to what delen already
    // holds.
    std::string rest = tekst;
    while (!rest.empty()) {
        const auto komma = rest.find(',');
        delen.push_back(rest.substr(0, komma));
        rest = komma == std::string::npos ? std::string() : rest.substr(komma + 1);
    }
}

namespace {

// The key text of a record node, none when it has no key node.
std::optional<std::string> sleutelTekst(const xml::Node& node, const cKenmerkSet& set) {
    // Unlike leesSleutel this does not throw, since one record without a key should not stop the
    // search for another. A key node with an empty value still gives a key, which differs from
    // having none.
    const xml::Node sleutelNode = selecteerEerste(node, set.GetKenmerkXPath(set.m_sSleutel));
    if (!sleutelNode) {
        return std::nullopt;
    }
    return sQuoteWaarde(waardeVan(sleutelNode), set.GetKenmerkType(set.m_sSleutel));
}

// The key a column node answers to: its key text, or for the single column
// of a fixed group the column set's name up to its first ",".
std::optional<std::string> kolomSleutel(const xml::Node& node, const cKolomGroepKenmerken& groep) {
    // Needs a group that has a column set; groepNodes leaves the others out. Composite keys are
    // split at commas, so a part of one cannot hold a comma: a set named "KOL,X" answers to "KOL".
    const cKolomKenmerken& kolomSet = *groep.GetKolomKenmerken();
    if (groep.m_bRepeterend) {
        return sleutelTekst(node, kolomSet);
    }
    const std::string naam = kolomSet.GetNaam();
    return naam.substr(0, naam.find(','));
}

// The definition travels with the node, because the node itself does not tell whether its group
// repeats or which column set applies. The pointer is borrowed from the description method.
struct GroepNode {
    xml::Node node;
    cKolomGroepKenmerken* definitie;
};

// Every node of the column group named by the second part, in the given
// borehole nodes (from the last to the first).
std::vector<GroepNode> groepNodes(const xml::NodeList& boringen,
                                  const cBeschrijvingsMethode& methode,
                                  const std::vector<std::string>& delen) {
    // The caller has to make sure that there are at least two parts. FindKeyNode has by then dealt
    // with a single part, and AddKey has turned away anything shorter than three.
    std::vector<GroepNode> gevonden;
    for (const xml::Node& boring : boringen) {
        for (int index = methode.m_KolomGroepen.GetCount(); index >= 1; --index) {
            cKolomGroepKenmerken* definitie =
                methode.FindKolomGroep(methode.GetKolomGroepNaam(index));
            if (definitie == nullptr || definitie->GetNaam() != delen[1] ||
                definitie->GetKolomKenmerken() == nullptr) {
                continue;
            }
            const xml::NodeList groepen =
                selecteer(boring, definitie->GetKenmerkXPath(kRecordCode));
            for (auto groep = groepen.rbegin(); groep != groepen.rend(); ++groep) {
                gevonden.push_back({*groep, definitie});
            }
        }
    }
    return gevonden;
}

} // namespace

xml::NodeList cXMLBestand::BoringNodes(const std::string& sleutel) const {
    const cBeschrijvingsMethode& methode = *m_pBeschrijvingsMethode;
    // Needs a description method; the callers check for it. The record nodes are selected for the
    // index on first use, and once that has been built this selection is skipped.
    const xml::NodeList boringen =
        m_BoringIndex.IsBuilt()
            ? xml::NodeList()
            : selecteer(m_Document.node(), methode.GetKenmerkXPath(kRecordCode));
    if (!m_BoringIndex.IsBuilt()) {
        std::vector<std::pair<xml::Node, std::optional<std::string>>> records;
        records.reserve(boringen.size());
        for (const xml::Node& boring : boringen) {
            records.emplace_back(boring, sleutelTekst(boring, methode));
        }
        m_BoringIndex.Build(records);
    }
    // An empty optional means that the index cannot answer for this key by itself, and the
    // document is then searched in full. A list that comes back is the answer.
    if (auto gevonden = m_BoringIndex.Find(sleutel)) {
        return *gevonden;
    }
    // A key that several nodes share: every one of them, from the last.
    xml::NodeList gevonden;
    const xml::NodeList alle = selecteer(m_Document.node(), methode.GetKenmerkXPath(kRecordCode));
    for (auto boring = alle.rbegin(); boring != alle.rend(); ++boring) {
        // A record without a key gives no value here, which is unequal to every text, so it cannot
        // be taken for a record with an empty key.
        if (sleutelTekst(*boring, methode) == sleutel) {
            gevonden.push_back(*boring);
        }
    }
    return gevonden;
}

void cXMLBestand::HerindexeerBoringen(const xml::NodeList& boringen) {
    // Without an index there is nothing to update: the next call of BoringNodes builds it from the
    // document as it then is.
    if (m_BoringIndex.IsBuilt()) {
        for (const xml::Node& boring : boringen) {
            m_BoringIndex.Update(boring, sleutelTekst(boring, *m_pBeschrijvingsMethode));
        }
    }
}

// Follows the key down as far as it has parts and stops at the first record that fits. If nothing
// fits, the three results keep what the caller put in them, so callers start with empty nodes and
// type -1. A group and the column of a fixed group have no key of their own: they give a record,
// an empty key node and type -1.
void cXMLBestand::FindKeyNode(const std::string& sleutel, xml::Node& record, xml::Node& sleutelNode,
                              int& type) const {
    std::vector<std::string> delen;
    sSplitSleutel(sleutel, delen);
    const cBeschrijvingsMethode* methode = m_pBeschrijvingsMethode;
    if (methode == nullptr || delen.empty()) {
        return;
    }
    const xml::NodeList boringen = BoringNodes(delen[0]);
    if (delen.size() == 1) {
        if (!boringen.empty()) {
            record = boringen.front();
            sleutelNode = selecteerEerste(record, methode->GetKenmerkXPath(methode->m_sSleutel));
            type = methode->GetKenmerkType(methode->m_sSleutel);
        }
        return;
    }
    for (const GroepNode& groep : groepNodes(boringen, *methode, delen)) {
        // With two parts the group node itself is meant, and the first one in the list is taken.
        // No key node is given, which makes ChangeKey leave it alone while DeleteKey can still
        // remove it.
        if (delen.size() == 2) {
            record = groep.node;
            type = -1;
            return;
        }
        const cKolomKenmerken& kolomSet = *groep.definitie->GetKolomKenmerken();
        const xml::NodeList kolommen = selecteer(groep.node, kolomSet.GetKenmerkXPath(kRecordCode));
        for (auto kolom = kolommen.rbegin(); kolom != kolommen.rend(); ++kolom) {
            if (kolomSleutel(*kolom, *groep.definitie) != delen[2]) {
                continue;
            }
            if (delen.size() == 3) {
                record = *kolom;
                if (groep.definitie->m_bRepeterend) {
                    sleutelNode =
                        selecteerEerste(*kolom, kolomSet.GetKenmerkXPath(kolomSet.m_sSleutel));
                    type = kolomSet.GetKenmerkType(kolomSet.m_sSleutel);
                } else {
                    type = -1;
                }
                return;
            }
            const cLaagKenmerken* laagSet = kolomSet.GetLaagKenmerken();
            if (laagSet == nullptr) {
                continue;
            }
            // Each column node has its own layer index. An empty optional again means a key that
            // the index cannot settle, and an empty list means that this column does not have the
            // layer.
            auto gevonden = LaagIndex(*kolom, *laagSet).Find(delen[3]);
            if (!gevonden) {
                // A key that several layers share: the last of them.
                gevonden.emplace();
                const xml::NodeList lagen =
                    selecteer(*kolom, laagSet->GetKenmerkXPath(kRecordCode));
                for (auto laag = lagen.rbegin(); laag != lagen.rend(); ++laag) {
                    if (sleutelTekst(*laag, *laagSet) == delen[3]) {
                        gevonden->push_back(*laag);
                        break;
                    }
                }
            }
            // If this column node has no such layer the search goes on, as the same column key can
            // occur in another node of the group.
            if (!gevonden->empty()) {
                record = gevonden->front();
                sleutelNode =
                    selecteerEerste(record, laagSet->GetKenmerkXPath(laagSet->m_sSleutel));
                type = laagSet->GetKenmerkType(laagSet->m_sSleutel);
                return;
            }
        }
    }
}

RecordKeyIndex& cXMLBestand::LaagIndex(const xml::Node& kolom,
                                       const cLaagKenmerken& laagSet) const {
    // The index operator creates an unbuilt index on the first request for a column node, and the
    // layers are gathered right after. The handle serves as the key, so an entry means something
    // only while its node exists; LaadDocument and the save methods empty the whole map.
    RecordKeyIndex& index = m_LaagIndexen[kolom.handle()];
    if (!index.IsBuilt()) {
        std::vector<std::pair<xml::Node, std::optional<std::string>>> records;
        for (const xml::Node& laag : selecteer(kolom, laagSet.GetKenmerkXPath(kRecordCode))) {
            records.emplace_back(laag, sleutelTekst(laag, laagSet));
        }
        index.Build(records);
    }
    return index;
}

// Gives a new record its node in the document, with just the key in it. The attributes follow at
// the next save, because the writers fill nodes that they find by key.
void cXMLBestand::AddKey(const std::string& sleutel) {
    std::vector<std::string> delen;
    sSplitSleutel(sleutel, delen);
    cBeschrijvingsMethode* methode = m_pBeschrijvingsMethode;
    if (methode == nullptr || delen.empty()) {
        return;
    }
    if (delen.size() == 1) {
        const xml::Node record =
            CreateVolgendeRecordNode(m_Document.node(), methode->GetKenmerkXPath(kRecordCode));
        BuildXPath(record, methode->GetKenmerkXPath(methode->m_sSleutel), 1)
            .setValue(sUnquote(delen[0]));
        // The new node is entered in the index at once. An index built earlier does not know it
        // and would not find the borehole when its first column or layer is added.
        HerindexeerBoringen({record});
        return;
    }
    // For a column group no node is added here. WriteKolomGroepen creates it at a save, once the
    // group holds something.
    if (delen.size() < 3) {
        return;
    }
    const xml::NodeList boringen = BoringNodes(delen[0]);
    for (const GroepNode& groep : groepNodes(boringen, *methode, delen)) {
        const cKolomKenmerken& kolomSet = *groep.definitie->GetKolomKenmerken();
        if (delen.size() == 3) {
            const xml::Node kolom =
                CreateRecordNode(groep.node, kolomSet.GetKenmerkXPath(kRecordCode));
            const xml::Node sleutelNode =
                BuildXPath(kolom, kolomSet.GetKenmerkXPath(kolomSet.m_sSleutel), 1);
            // An element cannot take a value in the DOM, so the XPath of the key has to end at an
            // attribute or a text. If it does not, the message names the key and the group.
            if (sleutelNode.kind() == xml::NodeKind::Attribute ||
                sleutelNode.kind() == xml::NodeKind::Text) {
                sleutelNode.setValue(sUnquote(delen[2]));
            } else {
                m_Meldingen.show(
                    "Fout: XPath voor sleutel (" + kolomSet.m_sSleutel + ")\nvan kolom (" +
                        groep.definitie->GetNaam() + ")\nwijst naar ongeldig element!",
                    std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
            }
            continue;
        }
        const cLaagKenmerken* laagSet = kolomSet.GetLaagKenmerken();
        if (laagSet == nullptr) {
            continue;
        }
        for (const xml::Node& kolom :
             selecteer(groep.node, kolomSet.GetKenmerkXPath(kRecordCode))) {
            if (kolomSleutel(kolom, *groep.definitie) != delen[2]) {
                continue;
            }
            xml::Node bestaand;
            xml::Node bestaandeSleutel;
            int type = -1;
            // The search covers all nodes that fit the key, not just this column. Once the layer
            // has been added to the first fitting column node it is found for the next ones, so it
            // is added once, and a layer that was already there is not doubled.
            FindKeyNode(sleutel, bestaand, bestaandeSleutel, type);
            if (bestaand) {
                continue;
            }
            const xml::Node laag =
                CreateVolgendeRecordNode(kolom, laagSet->GetKenmerkXPath(kRecordCode));
            BuildXPath(laag, laagSet->GetKenmerkXPath(laagSet->m_sSleutel), 0)
                .setValue(sUnquote(delen[3]));
            // The search just done has built the index of this column without the new layer.
            // Without this update the next turn would not find it and would add it again.
            LaagIndex(kolom, *laagSet).Update(laag, sleutelTekst(laag, *laagSet));
        }
    }
    HerindexeerBoringen(boringen);
}

// The borehole nodes a composite key names: a change below a borehole may
// touch the borehole's own key node, so they are indexed again after it.
xml::NodeList cXMLBestand::BoringNodesVan(const std::string& sleutel) const {
    std::vector<std::string> delen;
    sSplitSleutel(sleutel, delen);
    // The checks stand before the call because BoringNodes uses the description method without
    // looking, and because an empty key has no first part.
    return m_pBeschrijvingsMethode == nullptr || delen.empty() ? xml::NodeList()
                                                               : BoringNodes(delen[0]);
}

void cXMLBestand::DeleteKey(const std::string& sleutel) {
    xml::Node record;
    xml::Node sleutelNode;
    int type = -1;
    // Gathered before the removal, as a borehole that has left the document can no longer be
    // selected from it.
    const xml::NodeList boringen = BoringNodesVan(sleutel);
    FindKeyNode(sleutel, record, sleutelNode, type);
    if (!record) {
        return;
    }
    if (record.kind() != xml::NodeKind::Element) {
        m_Meldingen.show("Actie-> verwijder sleutel: kan geen boring/kolomgroepen/kolom/laag "
                         "verwijderen indien type anders dan NODE_ELEMENT",
                         std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
        return;
    }
    record.parent().removeChild(record);
    // The order matters when a borehole itself is removed. Its node is in the list and still has
    // its key inside, so this step enters it again; the update without a key that follows takes it
    // out. The other way round the index would keep a removed node.
    HerindexeerBoringen(boringen);
    if (m_BoringIndex.IsBuilt()) {
        m_BoringIndex.Update(record, std::nullopt);
    }
    // The map does not tell to which column a removed layer belonged, so the removal is passed to
    // each index.
    for (auto& [kolom, index] : m_LaagIndexen) {
        index.Update(record, std::nullopt);
    }
    m_RecordPlekken.clear();
}

void cXMLBestand::ChangeKey(const std::string& sleutel, const std::string& nieuweSleutel) {
    xml::Node record;
    xml::Node sleutelNode;
    int type = -1;
    const xml::NodeList boringen = BoringNodesVan(sleutel);
    FindKeyNode(sleutel, record, sleutelNode, type);
    // Ends here when nothing was found, and also for a group or the column of a fixed group, which
    // have no key node to change.
    if (!sleutelNode) {
        return;
    }
    if (sleutelNode.kind() != xml::NodeKind::Attribute &&
        sleutelNode.kind() != xml::NodeKind::Text) {
        m_Meldingen.show("Actie-> wijzig sleutel: kan geen boring/kolomgroepen/kolom/laag wijzigen "
                         "indien type anders dan NODE_ATTRIBUTE OR NODE_TEXT",
                         std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
        return;
    }
    // The new key is the part for this one level, not a composite key, and goes into the document
    // without its quotes. It is unquoted by the type FindKeyNode found, so that a value that is
    // not free text is treated as such.
    sleutelNode.setValue(sUnquoteWaarde(nieuweSleutel, type));
    HerindexeerBoringen(boringen);
    for (auto& [kolom, index] : m_LaagIndexen) {
        if (index.Contains(record)) {
            // The key is read back from the node and quoted the way sleutelTekst does it. The
            // index then holds the same form as when it was built, however the new key was passed
            // in.
            index.Update(record, sQuoteWaarde(waardeVan(sleutelNode), type));
        }
    }
}

// Keeps the record nodes in step with the records. The writers do not create or remove nodes for
// boreholes, and they skip nodes without a record, so additions, removals and new keys have to
// arrive here. The key is a composite one, with parts separated by commas.
void cXMLBestand::ChangeEvent(std::uint32_t type, const std::string& sleutel,
                              const std::string& nieuweSleutel) {
    switch (type) {
    case kRecordToegevoegd:
        AddKey(sleutel);
        break;
    case kRecordVerwijderd:
        DeleteKey(sleutel);
        break;
    case kSleutelGewijzigd:
        ChangeKey(sleutel, nieuweSleutel);
        break;
    default:
        m_Meldingen.show("Ongeldige waarde voor dwEventType in cXMLBestand::ChangeEvent(...)",
                         std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
    }
}

} // namespace delvo3
