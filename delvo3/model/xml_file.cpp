// The XML data file: loading the document and reading every record from it.
#include "delvo3/model/xml_file.h"

#include "delvo3/description/description_method.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/program_title.h"
#include "delvo3/model/string_helpers.h"

#include "platform/paths.h"
#include "platform/xml/error.h"

#include <array>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>

namespace delvo3 {

namespace xml = platform::xml;

namespace {

constexpr std::string_view kBindingPrefix = "Delvo VDT: ";
constexpr std::string_view kGeenXPath = "XPATH-GEEN";
constexpr std::string_view kAlleenBijSubLaag = "@AlleenBijSubLaag";
constexpr std::string_view kNietBijSubLaag = "@NietBijSubLaag";

const std::string kRecordCode = "0";
const std::string kSubLaagCode = "1";

constexpr std::string_view kWerkXml = ".XML.WERK";
constexpr std::string_view kWerkXmlReserve = ".XML.WERK.BAK";

// The parts of a date or date-time value: the XPath suffix, the width and
// what stands for a missing node.
struct DatumDeel {
    std::string_view achtervoegsel;
    std::size_t breedte;
    std::string_view standaard;
};
constexpr std::array<DatumDeel, 5> kDatumDelen = {{{"Day", 2, "01"},
                                                   {"Month", 2, "01"},
                                                   {"Year", 4, "1900"},
                                                   {"Hour", 2, "00"},
                                                   {"Minute", 2, "00"}}};

int typeVan(const cKenmerk& kenmerk) {
    return kenmerk.GetWaardeType() != nullptr ? kenmerk.GetWaardeType()->m_nType : -1;
}

// An attribute without an XPath is not kept in the document.
xml::NodeList selecteer(const xml::Node& node, const std::string& xpath) {
    return xpath.empty() ? xml::NodeList() : node.selectNodes(xpath);
}

xml::Node selecteerEerste(const xml::Node& node, const std::string& xpath) {
    return xpath.empty() ? xml::Node() : node.selectSingleNode(xpath);
}

// An element has no node value; reading it as empty is sound.
std::string waardeVan(const xml::Node& node) {
    return node.value().value_or(std::string());
}

std::string metNullen(std::string waarde, std::size_t breedte) {
    if (waarde.size() < breedte) {
        waarde.insert(0, breedte - waarde.size(), '0');
    }
    return waarde;
}

// The key of a record: the value at the key attribute's XPath, which every
// record of a keyed level must have.
std::string leesSleutel(const xml::Node& node, const cKenmerkSet& set) {
    const xml::Node sleutelNode = selecteerEerste(node, set.GetKenmerkXPath(set.m_sSleutel));
    if (!sleutelNode) {
        throw xml::Error(xml::invalidPointer,
                         "Geen sleutel gevonden op '" + set.GetKenmerkXPath(set.m_sSleutel) + "'");
    }
    return sQuoteWaarde(waardeVan(sleutelNode), set.GetKenmerkType(set.m_sSleutel));
}

// Appends to a record's children; the list takes the element over.
template <class T> T* voegToe(cLijst<T>& lijst, std::unique_ptr<T> element) {
    if (lijst.Insert(0, element.get()) != kLijstGelukt) {
        throw std::bad_alloc();
    }
    return element.release();
}

bool eindigtOp(const std::string& naam, std::string_view einde) {
    return naam.size() > einde.size() && sUpper(naam).ends_with(einde);
}

std::string foutTekst(const xml::Error& fout) {
    char code[16];
    std::snprintf(code, sizeof code, "%08lx", static_cast<unsigned long>(fout.code()));
    return "Error while reading xml file:\nCode = " + std::string(code) +
           "\nCode meaning = " + xml::meaningOf(fout.code()) + "\nSource = " + fout.source() +
           "\nError Description = " + fout.description();
}

} // namespace

std::string sQuoteWaarde(const std::string& waarde, int type) {
    return type == kVrijeTekst ? "'" + waarde + "'" : waarde;
}

cXMLBestand::cXMLBestand(std::string bestandsNaam, cBeschrijvingsMethode* methode,
                         std::string templatePad, platform::MessageSink& meldingen)
    : cBestand(std::move(bestandsNaam), methode), m_sTemplatePad(std::move(templatePad)),
      m_Meldingen(meldingen) {}

cXMLBestand::~cXMLBestand() {
    FinishDeferredSave();
}

bool cXMLBestand::LaadDocument() {
    if (m_Document.load(platform::toNativePath(m_sBestandsNaam))) {
        return true;
    }
    m_Meldingen.show("Kon xml-file " + m_sBestandsNaam + " niet inlezen.\n\n(" +
                         m_Document.parseError().reason +
                         ")\n\nControleer of de xml-file geldig is.",
                     std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
    m_nStatus = 1;
    m_bOk = false;
    return false;
}

template <class Stap> void cXMLBestand::Lees(Stap stap) {
    std::string melding;
    try {
        stap();
        return;
    } catch (const xml::Error& fout) {
        melding = foutTekst(fout);
    } catch (const std::exception&) {
        melding = "Unknown error while reading xml file!";
    }
    m_Meldingen.show(melding, std::string(ProgramTitle), platform::Buttons::Ok,
                     platform::Icon::Error);
    m_nStatus = 1;
    m_bOk = false;
}

int cXMLBestand::LoadFile() {
    Lees([this] {
        if (LaadDocument()) {
            ReadBeschrijvingsMethodeNaam(m_sBeschrijvingsMethodeNaam);
        }
    });
    return 0;
}

int cXMLBestand::Load() {
    Lees([this] {
        if (!LaadDocument()) {
            return;
        }
        ReadBoringen(m_Document.node(), m_pBeschrijvingsMethode);
        if (eindigtOp(m_sBestandsNaam, kWerkXml)) {
            m_sBestandsNaam.resize(m_sBestandsNaam.size() - kWerkExtensie.size());
        } else if (eindigtOp(m_sBestandsNaam, kWerkXmlReserve)) {
            m_sBestandsNaam.resize(m_sBestandsNaam.size() - kWerkExtensie.size() -
                                   kReserveExtensie.size());
        }
    });
    return 0;
}

int cXMLBestand::ReadBeschrijvingsMethodeNaam(std::string& naam) const {
    const xml::NodeList bovenste = m_Document.node().children();
    if (bovenste.size() < 2 || bovenste[1].kind() != xml::NodeKind::Comment) {
        return 0;
    }
    const std::string tekst = waardeVan(bovenste[1]);
    if (!tekst.starts_with(kBindingPrefix)) {
        return 0;
    }
    naam = tekst.substr(kBindingPrefix.size());
    return 1;
}

int cXMLBestand::CheckXPath(const std::string& xpath, int report) const {
    const std::string hoofdletters = sUpper(xpath);
    if (hoofdletters.find(kGeenXPath) != std::string::npos) {
        return 0;
    }
    if (report == 0) {
        return 1;
    }
    const auto streep = hoofdletters.rfind('/');
    const std::string stap =
        streep == std::string::npos ? hoofdletters : hoofdletters.substr(streep + 1);
    if (stap.empty() || sTrim(stap) == "TEXT()" || stap.front() == '@') {
        return 1;
    }
    m_Meldingen.show("De volgende XPath expressie voldoet niet aan de voorwaarden:\n(moet "
                     "eindigen op /text() of /@attribuutnaam)\n\n" +
                         xpath + "\n\nKenmerk is niet opgeslagen",
                     std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Warning);
    return 0;
}

void cXMLBestand::ReadBoringen(const xml::Node& document, cBeschrijvingsMethode* methode) {
    if (methode == nullptr) {
        return;
    }
    for (const xml::Node& node : selecteer(document, methode->GetKenmerkXPath(kRecordCode))) {
        cBoring* geplaatst =
            voegToe(m_Kinderen, std::make_unique<cBoring>(leesSleutel(node, *methode), methode));
        for (int k = 1; k <= methode->m_Kinderen.GetCount(); ++k) {
            const cKenmerk& kenmerk = *methode->m_Kinderen.GetAt(k);
            if (kenmerk.GetCode() == kRecordCode || kenmerk.GetCode() == methode->m_sSleutel) {
                continue;
            }
            if (const std::string deel = ReadKopGegevens(node, kenmerk); !deel.empty()) {
                geplaatst->m_sKopGegevens += " " + deel;
            }
        }
        for (int index = 1; index <= methode->m_KolomGroepen.GetCount(); ++index) {
            cKolomGroepKenmerken* definitie =
                methode->FindKolomGroep(methode->GetKolomGroepNaam(index));
            if (definitie != nullptr) {
                ReadKolomGroepen(node, definitie, geplaatst);
            }
        }
        // Columns read into repeating groups point to their linked group's column too.
        geplaatst->KoppelKolommen();
    }
}

void cXMLBestand::ReadKolomGroepen(const xml::Node& boringNode, cKolomGroepKenmerken* definitie,
                                   cBoring* boring) {
    for (const xml::Node& node : selecteer(boringNode, definitie->GetKenmerkXPath(kRecordCode))) {
        cKolomGroep* groep = boring->FindKolomGroep(definitie->GetNaam());
        if (groep == nullptr) {
            groep = voegToe(boring->m_Kinderen,
                            std::make_unique<cKolomGroep>(definitie->GetNaam(), definitie, boring));
        }
        for (int k = 1; k <= definitie->m_Kinderen.GetCount(); ++k) {
            const cKenmerk& kenmerk = *definitie->m_Kinderen.GetAt(k);
            if (kenmerk.GetCode() == kRecordCode) {
                continue;
            }
            if (const std::string deel = ReadKopGegevens(node, kenmerk); !deel.empty()) {
                groep->m_sKopGegevens += " " + deel;
            }
        }
        ReadKolommen(node, definitie, groep);
    }
}

void cXMLBestand::ReadKolommen(const xml::Node& groepNode, cKolomGroepKenmerken* definitie,
                               cKolomGroep* groep) {
    cKolomKenmerken* kolomSet = definitie->GetKolomKenmerken();
    if (kolomSet == nullptr) {
        return;
    }
    for (const xml::Node& node : selecteer(groepNode, kolomSet->GetKenmerkXPath(kRecordCode))) {
        cKolom* kolom = nullptr;
        if (definitie->m_bRepeterend) {
            kolom =
                voegToe(groep->m_Kinderen,
                        std::make_unique<cKolom>(leesSleutel(node, *kolomSet), kolomSet, groep));
        } else {
            kolom = groep->GetKolom(1);
            if (kolom == nullptr) {
                continue;
            }
        }
        for (int k = 1; k <= kolomSet->m_Kinderen.GetCount(); ++k) {
            const cKenmerk& kenmerk = *kolomSet->m_Kinderen.GetAt(k);
            if (kenmerk.GetCode() == kRecordCode || kenmerk.GetCode() == kolomSet->m_sSleutel) {
                continue;
            }
            if (const std::string deel = ReadKopGegevens(node, kenmerk); !deel.empty()) {
                kolom->m_sKopGegevens += " " + deel;
            }
        }
        ReadLagen(node, kolomSet->GetLaagKenmerken(), kolom);
    }
}

void cXMLBestand::ReadLagen(const xml::Node& kolomNode, cLaagKenmerken* laagSet, cKolom* kolom) {
    if (laagSet == nullptr) {
        return;
    }
    const std::string subLaagXPath = laagSet->GetKenmerkXPath(kSubLaagCode);
    for (const xml::Node& node : selecteer(kolomNode, laagSet->GetKenmerkXPath(kRecordCode))) {
        const xml::Node subLaagNode = selecteerEerste(node, subLaagXPath);
        cLaag* laag = voegToe(kolom->m_Kinderen,
                              std::make_unique<cLaag>(leesSleutel(node, *laagSet), laagSet, kolom));
        for (int k = 1; k <= laagSet->m_Kinderen.GetCount(); ++k) {
            const cKenmerk& kenmerk = *laagSet->m_Kinderen.GetAt(k);
            const std::string code = kenmerk.GetCode();
            if (code == kRecordCode || code == kSubLaagCode || code == laagSet->m_sSleutel) {
                continue;
            }
            const std::string voorwaarde = kenmerk.GetVoorwaarde();
            if (voorwaarde.find(kAlleenBijSubLaag) == std::string::npos) {
                if (const std::string deel = ReadKopGegevens(node, kenmerk); !deel.empty()) {
                    laag->SetKopGegevens(laag->GetKopGegevens() + " " + deel);
                }
            }
            if (voorwaarde.find(kNietBijSubLaag) == std::string::npos && subLaagNode) {
                if (const std::string deel = ReadKopGegevens(subLaagNode, kenmerk); !deel.empty()) {
                    laag->SetSubLaagGegevens(laag->GetSubLaagGegevens() + " " + deel);
                }
            }
        }
    }
}

std::string cXMLBestand::ReadKopGegevens(const xml::Node& node, const cKenmerk& kenmerk) const {
    if (kenmerk.m_Leden.GetCount() == 0) {
        return ReadKenmerkWaarde(node, kenmerk);
    }
    std::string deel;
    for (const xml::Node& groepNode : selecteer(node, kenmerk.GetXPath())) {
        std::string leden;
        for (int k = 1; k <= kenmerk.m_Leden.GetCount(); ++k) {
            leden += ReadKenmerkWaarde(groepNode, *kenmerk.m_Leden.GetAt(k));
        }
        if (!leden.empty()) {
            deel += " " + kenmerk.GetCode() + "=[" + leden + " ]";
        }
    }
    return deel;
}

std::string cXMLBestand::ReadKenmerkWaarde(const xml::Node& node, const cKenmerk& kenmerk) const {
    const int type = typeVan(kenmerk);
    const std::string xpath = kenmerk.GetXPath();
    if (type != kDatum && type != kDatumTijd) {
        std::string deel;
        for (const xml::Node& waardeNode : selecteer(node, xpath)) {
            deel += " " + kenmerk.GetCode() + "=" + sQuoteWaarde(waardeVan(waardeNode), type);
        }
        return deel;
    }
    if (xpath.empty()) {
        return {};
    }
    std::array<xml::Node, kDatumDelen.size()> delen;
    bool gevonden = false;
    for (std::size_t i = 0; i < kDatumDelen.size(); ++i) {
        delen[i] = node.selectSingleNode(xpath + std::string(kDatumDelen[i].achtervoegsel));
        gevonden = gevonden || static_cast<bool>(delen[i]);
    }
    if (!gevonden) {
        return {};
    }
    const auto tekst = [&](std::size_t i) {
        return delen[i] ? metNullen(waardeVan(delen[i]), kDatumDelen[i].breedte)
                        : std::string(kDatumDelen[i].standaard);
    };
    std::string datum = tekst(0) + "/" + tekst(1) + "/" + tekst(2);
    if (type == kDatumTijd) {
        datum += "-" + tekst(3) + ":" + tekst(4);
    }
    return " " + kenmerk.GetCode() + "=" + datum;
}

bool cXMLBestand::SaveWorkFile() {
    return false;
}

int cXMLBestand::Save() {
    return 0;
}

void cXMLBestand::ChangeEvent(std::uint32_t /*type*/, const std::string& /*sleutel*/,
                              const std::string& /*nieuweSleutel*/) {}

} // namespace delvo3
