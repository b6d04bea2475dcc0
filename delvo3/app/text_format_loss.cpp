// What the text format (.dlv) cannot hold of a data file, found before it is
// written.
#include "delvo3/app/settings.h"

#include "delvo3/description/description_method.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/dlv_file.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/string_helpers.h"
#include "delvo3/model/xml_file.h"
#include "delvo3/model/xml_read_plan.h"

#include "framework/helpers/text_helpers.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace delvo3 {

namespace xml = platform::xml;

namespace {

// A folder of our own for the trial files, removed with all it holds.
class TijdelijkeMap {
public:
    // mkdtemp replaces the X's in the buffer it is given, so it works on a string of our own,
    // which afterwards holds the real name. When it fails, m_pad stays empty and IsGemaakt tells
    // the caller.
    TijdelijkeMap() {
        std::error_code fout;
        std::string sjabloon =
            (std::filesystem::temp_directory_path(fout) / "delvo3-dlv-XXXXXX").string();
        if (::mkdtemp(sjabloon.data()) != nullptr) {
            m_pad = sjabloon;
        }
    }
    // Not copyable: the destructor of a copy would remove the folder while the other object still
    // used it.
    TijdelijkeMap(const TijdelijkeMap&) = delete;
    TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;
    ~TijdelijkeMap() {
        if (!m_pad.empty()) {
            // The form with an error code is used because a destructor must not throw; a folder
            // that cannot be removed is left behind without a report.
            std::error_code fout;
            std::filesystem::remove_all(m_pad, fout);
        }
    }
    bool IsGemaakt() const { return !m_pad.empty(); }
    // The path text of a file in the folder.
    std::string Pad(const std::string& naam) const { return platform::toPathText(m_pad / naam); }

private:
    std::filesystem::path m_pad;
};

// One value of a document: the key of the record that holds it (empty
// outside records), the element path from the record (or the document) and
// the value.
using DocumentWaarde = std::tuple<std::string, std::string, std::string>;

// Flattens a document into a list of values in document order, so that two documents can be
// compared without walking them side by side. The work is done in the constructor, and afterwards
// only the list is read.
class Verzamelaar {
public:
    Verzamelaar(const xml::Node& document, const cBeschrijvingsMethode& methode) {
        const std::string recordXPath = methode.GetKenmerkXPath(kRecordCode);
        const std::string sleutelXPath = methode.GetKenmerkXPath(methode.m_sSleutel);
        if (!recordXPath.empty()) {
            // The records are looked up first, because the walk below must recognise a record's
            // element by its handle when it comes to it.
            for (const xml::Node& record : document.selectNodes(recordXPath)) {
                const xml::Node sleutel =
                    sleutelXPath.empty() ? xml::Node() : record.selectSingleNode(sleutelXPath);
                // A record without a key element is filed under "?". Several such records share
                // that key, and their values are then matched together.
                m_Records.emplace(record.handle(),
                                  sleutel ? sleutel.value().value_or(std::string()) : "?");
            }
        }
        // Only elements are followed at the top level, so comments and processing instructions
        // there are not compared.
        for (const xml::Node& kind : document.children()) {
            if (kind.kind() == xml::NodeKind::Element) {
                Element(kind, "", "");
            }
        }
    }

    const std::vector<DocumentWaarde>& Waarden() const { return m_Waarden; }

private:
    // The key and the path are passed by value: what an element adds holds for its own children
    // and not for its siblings.
    void Element(const xml::Node& element, std::string boring, std::string pad) {
        if (const auto record = m_Records.find(element.handle()); record != m_Records.end()) {
            // At a record the path starts anew, so the place of a value does not depend on where
            // the record hangs in the document. An attribute b of the record itself is then "@b",
            // and one of its child a is "a/@b".
            boring = record->second;
            pad.clear();
        } else {
            // The path has no sibling number, so repeated elements of one name share a place; the
            // order in the list keeps them apart.
            pad += (pad.empty() ? "" : "/") + element.name();
        }
        for (const xml::Node& attribuut : element.attributes()) {
            m_Waarden.emplace_back(boring, pad + (pad.empty() ? "@" : "/@") + attribuut.name(),
                                   attribuut.value().value_or(std::string()));
        }
        for (const xml::Node& kind : element.children()) {
            switch (kind.kind()) {
            case xml::NodeKind::Element:
                Element(kind, boring, pad);
                break;
            case xml::NodeKind::Text:
            case xml::NodeKind::CData:
                // Text of blanks alone is layout between elements and is skipped. Other text is
                // kept untrimmed, so a lost leading or trailing blank still shows as a difference.
                if (const std::string waarde = kind.value().value_or(std::string());
                    !TrimStr(waarde).empty()) {
                    m_Waarden.emplace_back(boring, pad, waarde);
                }
                break;
            default:
                break;
            }
        }
    }

    std::unordered_map<const void*, std::string> m_Records;
    std::vector<DocumentWaarde> m_Waarden;
};

// One text for a value; the parts cannot hold the byte that joins them.
std::string Sleutel(const DocumentWaarde& waarde) {
    const auto& [boring, pad, tekst] = waarde;
    return boring + '\0' + pad + '\0' + tekst;
}

// The characters outside Windows-1252 of a record's key and texts, for the user.
void Tekens(const std::string& wie, const std::string& tekst, std::vector<std::string>& regels) {
    // The text is first brought to UTF-8, because the check is made on whole characters. When
    // nothing falls outside the code page no line is added, so an empty list means there is
    // nothing to warn about.
    const std::string tekens = platform::characterNames(
        platform::charactersOutsideWindows1252(platform::windows1252ToUtf8(tekst)));
    if (!tekens.empty()) {
        regels.push_back(wie + ": de tekens " + tekens + " worden \"?\"");
    }
}

} // namespace

// Finds the losses by trying: the records are written as text, read back, converted to XML and
// compared value by value with the source. An empty result means that every value came back. The
// source must have its records again on return, as they are lent to the trial file and not copied.
std::vector<std::string> cInstellingen::TekstVerlies(cXMLBestand& bron) {
    cBeschrijvingsMethode* methode = bron.GetBeschrijvingsMethode();
    TijdelijkeMap map;
    if (methode == nullptr || !map.IsGemaakt()) {
        // A check that could not be made returns a line of its own, since an empty list would tell
        // the caller that nothing is lost.
        return {"De omzetting kon niet vooraf worden nagegaan."};
    }
    // The records go through the text format and back into a new document,
    // as saving and reopening would take them.
    const std::string tekstPad = map.Pad("proef.dlv");
    bool geschreven = false;
    {
        // The trial object has its own block, so it is gone before the same path is read again.
        cDLVBestand tekst(tekstPad, methode);
        tekst.SetVoortgang(m_pVoortgang);
        VerplaatsBoringen(bron, tekst);
        // The result is only remembered here. Returning at once on a failure would skip the next
        // line and leave the source without its records.
        geschreven = tekst.SaveProef(tekstPad);
        VerplaatsBoringen(tekst, bron);
    }
    cDLVBestand terug(tekstPad, methode);
    terug.SetVoortgang(m_pVoortgang);
    // A trial that was written but does not load cleanly cannot be compared either, and gets the
    // same answer.
    if (!geschreven || terug.Load() != 1 || terug.m_nStatus != 0) {
        return {"De omzetting kon niet vooraf worden nagegaan."};
    }
    const auto nagebouwd = ConvertToXml(terug, methode, map.Pad("proef.xml"));
    // The collector below reads the document and not the records, so the document must first be
    // brought up to date with them.
    nagebouwd->WerkDocumentBij();
    // Unchanged since read or saved, the document holds what the records do.
    if (bron.m_bGewijzigd) {
        bron.WerkDocumentBij();
    }

    // Counts how often each value came back. A plain set would not notice when a value that occurs
    // twice returns only once.
    std::unordered_map<std::string, int> over;
    const Verzamelaar terugGelezen(nagebouwd->GetDocument().node(), *methode);
    for (const DocumentWaarde& waarde : terugGelezen.Waarden()) {
        ++over[Sleutel(waarde)];
    }
    // What each value that does not come back becomes: the value read back at
    // its place that matches none, in order; none when it is lost.
    std::unordered_map<std::string, std::vector<std::string>> anders;
    const Verzamelaar gehouden(bron.GetDocument().node(), *methode);
    std::vector<const DocumentWaarde*> veranderd;
    for (const DocumentWaarde& waarde : gehouden.Waarden()) {
        // A match uses up one of the values that came back. With "a" held twice and read back
        // once, the first finds its match and the second goes to the changed ones.
        if (const auto plek = over.find(Sleutel(waarde)); plek != over.end() && plek->second > 0) {
            --plek->second;
        } else {
            // Points into the list held by gehouden, which is not altered and lives to the end of
            // the method.
            veranderd.push_back(&waarde);
        }
    }
    for (const DocumentWaarde& waarde : terugGelezen.Waarden()) {
        // The key is certain to be found, because the counts were filled from this same list. What
        // is still above zero matched nothing in the source.
        if (auto plek = over.find(Sleutel(waarde)); plek->second > 0) {
            --plek->second;
            const auto& [boring, pad, tekst] = waarde;
            // Say "1,50" comes back as "1.5" at one place: "1,50" is then among the changed values
            // and "1.5" is filed here under its borehole and path, ready to be paired with it.
            anders[boring + '\0' + pad].push_back(tekst);
        }
    }
    std::vector<std::string> regels;
    // Past the values named one by one, the rest are counted and their
    // places named, each once.
    std::size_t overig = 0;
    std::vector<std::string> plaatsen;
    for (const DocumentWaarde* waarde : veranderd) {
        const auto& [boring, pad, tekst] = *waarde;
        // A place with nothing left over gets an empty list here, which is reported as a loss.
        std::vector<std::string>& wordt = anders[boring + '\0' + pad];
        if (regels.size() < kTekstVerliesRegels) {
            regels.push_back((boring.empty() ? std::string() : "Boring " + boring + ": ") + pad +
                             " = \"" + MetStuurtekensBenoemd(tekst) + "\"" +
                             (wordt.empty()
                                  ? std::string(" gaat verloren")
                                  : " wordt \"" + MetStuurtekensBenoemd(wordt.front()) + "\""));
        } else {
            // Once the limit is reached the number of lines no longer grows, so the remaining
            // values are all counted here.
            ++overig;
            if (std::find(plaatsen.begin(), plaatsen.end(), pad) == plaatsen.end()) {
                plaatsen.push_back(pad);
            }
        }
        // The replacement is used up, so the next changed value at the same place is paired with
        // the next one read back.
        if (!wordt.empty()) {
            wordt.erase(wordt.begin());
        }
    }
    if (overig > 0) {
        std::string lijst;
        for (const std::string& plaats : plaatsen) {
            lijst += (lijst.empty() ? "" : ", ") + plaats;
        }
        // This line comes on top of the limit, so the result can be one line longer than
        // kTekstVerliesRegels.
        regels.push_back("en nog " + std::to_string(overig) + " waarde(n), van " + lijst);
    }
    return regels;
}

// Goes through boreholes, column groups, columns and layers, whose numbers all start at 1. The
// names of the levels above are put in front, so a line tells the user where the record is.
std::vector<std::string> cInstellingen::OnbewaardeTekens(const cBestand& bestand) {
    std::vector<std::string> regels;
    for (int b = 1; b <= bestand.m_Kinderen.GetCount(); ++b) {
        const cBoring* boring = bestand.m_Kinderen.GetAt(b);
        const std::string wie = "Boring " + boring->GetSleutel();
        // Key and header data are checked as one text, so a record yields one line at most, even
        // when both hold such characters.
        Tekens(wie, boring->GetSleutel() + boring->GetKopGegevens(), regels);
        for (int g = 1; g <= boring->m_Kinderen.GetCount(); ++g) {
            const cKolomGroep* groep = boring->m_Kinderen.GetAt(g);
            const std::string groepWie = wie + ", kolomgroep " + groep->GetSleutel();
            Tekens(groepWie, groep->GetSleutel() + groep->GetKopGegevens(), regels);
            for (int k = 1; k <= groep->GetAantalKolommen(); ++k) {
                const cKolom* kolom = groep->GetKolom(k);
                const std::string kolomWie = groepWie + ", kolom " + kolom->GetSleutel();
                Tekens(kolomWie, kolom->GetSleutel() + kolom->GetKopGegevens(), regels);
                for (int l = 1; l <= kolom->GetAantalLagen(); ++l) {
                    const cLaag* laag = kolom->GetLaag(l);
                    // The sublayer data is counted with its layer and has no line of its own.
                    Tekens(kolomWie + ", laag " + laag->GetSleutel(),
                           laag->GetSleutel() + laag->GetKopGegevens() + laag->GetSubLaagGegevens(),
                           regels);
                }
            }
        }
    }
    if (regels.size() > kTekstVerliesRegels) {
        // Taken before the list is cut. One line stands for one record, so the number of lines
        // dropped is also the number of records: three lines over the limit give "en nog 3
        // record(s)".
        const std::size_t overig = regels.size() - kTekstVerliesRegels;
        regels.resize(kTekstVerliesRegels);
        regels.push_back("en nog " + std::to_string(overig) + " record(s) met zulke tekens");
    }
    return regels;
}

} // namespace delvo3
