// Reading the description-method file (.abm) into the level sets.
#include "delvo3/description/description_file.h"

#include "delvo3/description/description_method.h"
#include "delvo3/model/text_reader.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"

#include <memory>

namespace delvo3 {

namespace {

// Passed as the stop tag where a search is not confined to a section.
const std::string kGeenStop = "[]";
const std::string kNaam = "[NAAM]";
const std::string kObjectKenmerken = "[OBJECT KENMERKEN]";
const std::string kEindeObjectKenmerken = "[EINDE OBJECT KENMERKEN]";
const std::string kSleutel = "[SLEUTEL]";
const std::string kKolomGroep = "[KOLOMGROEP]";
const std::string kKolomGroepKenmerken = "[KOLOMGROEP KENMERKEN]";
const std::string kEindeKolomGroepKenmerken = "[EINDE KOLOMGROEP KENMERKEN]";
const std::string kSubLagen = "[SUBLAGEN]";
const std::string kRepeterend = "[REPETEREND]";
const std::string kKolomKenmerken = "[KOLOM KENMERKEN]";
const std::string kEindeKolomKenmerken = "[EINDE KOLOM KENMERKEN]";
const std::string kLaagKenmerken = "[LAAG KENMERKEN]";
const std::string kEindeLaagKenmerken = "[EINDE LAAG KENMERKEN]";
const std::string kEindeKolomGroep = "[EINDE KOLOMGROEP]";
const std::string kBoorstaatOpmaak = "[BOORSTAAT OPMAAK]";
const std::string kKenmerk = "[KENMERK]";
const std::string kKenmerkNaam = "[KENMERK NAAM]";
const std::string kKenmerkOmschrijving = "[KENMERK OMSCHRIJVING]";
const std::string kKenmerkWaarden = "[KENMERK WAARDEN]";
const std::string kAantalVoorkomens = "[AANTAL VOORKOMENS]";
const std::string kKenmerkVoorwaarde = "[KENMERK VOORWAARDE]";
const std::string kKenmerkXPath = "[KENMERK XPATH]";
const std::string kEindeKenmerk = "[EINDE KENMERK]";

// As the layer key this value switches off the check that the key is a known attribute.
constexpr std::string_view kGeenLaagSleutelNodig = "0";
constexpr std::string_view kAan = "1";
constexpr char kEindeWaardenlijst[] = ";";
// Closes each domain text that leesWaarden builds; gedeeldeCode strips it again together with the
// ";" before it.
constexpr char kDomeinEinde = '#';

std::string kenmerkTekstTag(int nummer) {
    return "[KENMERK TEXT " + IntToStr(nummer) + "]";
}

std::string leesRegel(cLeesBestand& lezer) {
    return lezer.ReadUntil('\n');
}

// Items up to and including ";", until the item that is ";" alone.
std::string leesWaarden(cLeesBestand& lezer) {
    std::string domein;
    while (!lezer.IsEOF()) {
        // Each item keeps its ";", so "A;B;;" is read as "A;", "B;" and ";" and becomes "A;B;#".
        // At the end of the file an unclosed list is kept as far as it was read.
        const std::string item = lezer.ReadUntil(';');
        if (item == kEindeWaardenlijst) {
            break;
        }
        domein += item;
    }
    return domein + kDomeinEinde;
}

// The flag is on only for a "1", with surrounding blanks ignored; a tag that is not found means
// off.
bool leesVlag(cLeesBestand& lezer, const std::string& tag) {
    return lezer.FindTag(tag, kGeenStop) && TrimStr(leesRegel(lezer)) == kAan;
}

// "code,rest": the part before the first comma and the part after it.
void splitsOpKomma(const std::string& regel, std::string& voor, std::string& na) {
    // Only the first comma splits: "A,B,C" gives "A" and "B,C". Without a comma the whole line
    // goes to voor and na is emptied.
    const auto komma = regel.find(',');
    voor = regel.substr(0, komma);
    na = komma == std::string::npos ? std::string() : regel.substr(komma + 1);
}

// The fields of one attribute block as read, before the definition is made.
struct KenmerkBlok {
    std::string code;
    std::string groepCode;
    std::string naam;
    std::string omschrijving;
    std::string waarden;
    int minimum = 0;
    int maximum = 0;
    std::string voorwaarde;
    std::string xpath;
    std::string teksten[kAantalTeksten];
};

// Reads the fields in their fixed file order and returns the status of the first one missing, or
// 0. Each search for a field stops at the end tag of the block, so a missing field is not taken
// from the next attribute.
int leesBlok(cLeesBestand& lezer, KenmerkBlok& blok) {
    if (!lezer.FindTag(kKenmerkNaam, kEindeKenmerk)) {
        return kGeenKenmerkNaam;
    }
    blok.naam = leesRegel(lezer);
    if (!lezer.FindTag(kKenmerkOmschrijving, kEindeKenmerk)) {
        return kGeenKenmerkOmschrijving;
    }
    blok.omschrijving = leesRegel(lezer);
    if (!lezer.FindTag(kKenmerkWaarden, kEindeKenmerk)) {
        return kGeenKenmerkWaarden;
    }
    blok.waarden = leesWaarden(lezer);
    if (!lezer.FindTag(kAantalVoorkomens, kEindeKenmerk)) {
        return kGeenAantalVoorkomens;
    }
    std::string minimum;
    std::string maximum;
    const std::string aantal = leesRegel(lezer);
    // Tested before the split, because the split accepts a line without a comma and would leave
    // the maximum empty. "1,5" gives minimum 1 and maximum 5.
    if (aantal.find(',') == std::string::npos) {
        return kAantalVoorkomensZonderKomma;
    }
    splitsOpKomma(aantal, minimum, maximum);
    blok.minimum = StrToInt(minimum);
    blok.maximum = StrToInt(maximum);
    if (!lezer.FindTag(kKenmerkVoorwaarde, kEindeKenmerk)) {
        return kGeenKenmerkVoorwaarde;
    }
    // Read up to a point rather than a line end, so a condition can cover several lines.
    blok.voorwaarde = lezer.ReadUntil('.');
    if (!lezer.FindTag(kKenmerkXPath, kEindeKenmerk)) {
        return kGeenKenmerkXPath;
    }
    blok.xpath = leesRegel(lezer);
    // A missing text ends the texts; its search has then consumed "[EINDE KENMERK]".
    for (int nummer = 1; nummer <= kAantalTeksten; ++nummer) {
        if (!lezer.FindTag(kenmerkTekstTag(nummer), kEindeKenmerk)) {
            return 0;
        }
        blok.teksten[nummer - 1] = leesRegel(lezer);
    }
    // With all texts present the end tag is still unread; it has to come before the next attribute
    // starts.
    return lezer.FindTag(kEindeKenmerk, kKenmerk) ? 0 : kGeenEindeKenmerk;
}

// Turns a completely read block into a definition. Texts that the file left out are passed on as
// empty strings, and the caller owns the result until a list or group takes it.
std::unique_ptr<cKenmerk> maakKenmerk(const KenmerkBlok& blok) {
    auto kenmerk = std::make_unique<cKenmerk>();
    kenmerk->SetCode(blok.code);
    kenmerk->SetNaam(blok.naam);
    kenmerk->SetOmschrijving(blok.omschrijving);
    kenmerk->SetWaarden(blok.waarden);
    kenmerk->SetVoorwaarde(blok.voorwaarde);
    kenmerk->SetXPath(blok.xpath);
    for (int nummer = 1; nummer <= kAantalTeksten; ++nummer) {
        kenmerk->SetTekst(blok.teksten[nummer - 1], nummer);
    }
    kenmerk->m_nMinVoorkomens = blok.minimum;
    kenmerk->m_nMaxVoorkomens = blok.maximum;
    return kenmerk;
}

// ">code;#" names the attribute whose domain is shared.
std::string gedeeldeCode(const std::string& domein) {
    // Dropping the first character is possible for every domain, since leesWaarden returns at
    // least "#". For example, ">DIKTE;#" gives "DIKTE".
    std::string code = domein.substr(1);
    if (code.ends_with(";#")) {
        code.resize(code.size() - 2);
    }
    return code;
}

} // namespace

// Reads one attribute after its opening tag and adds it to this set or to a group in it. The
// return value is 0 or the status of the first error, which ReadKenmerken stores and uses to stop.
int cKenmerkSet::ReadKenmerk(cLeesBestand& lezer, platform::MessageSink& meldingen) {
    KenmerkBlok blok;
    splitsOpKomma(leesRegel(lezer), blok.code, blok.groepCode);
    // Set before the block is read, so that an error in any of its fields already names this
    // attribute.
    m_sFoutContext = m_sNaam + "." + blok.code;

    int status = leesBlok(lezer, blok);
    if (status != 0) {
        return status;
    }
    auto kenmerk = maakKenmerk(blok);
    // The condition and value type are built first, because the test for a shared domain needs the
    // type.
    status = kenmerk->BuildVoorwaardeEnType(meldingen);
    if (status == 0 && kenmerk->GetWaardeType()->m_nType == kGedeeld) {
        // The source is looked up among the attributes present so far, so it has to stand earlier
        // in the file than the one that shares its domain.
        if (const cKenmerk* bron = EigenKenmerk(gedeeldeCode(blok.waarden))) {
            kenmerk->ShareWaardeType(bron->GetWaardeType());
        }
    }
    if (status != 0) {
        m_nStatus = status;
        return status;
    }
    // Releasing the pointer hands the attribute over to the list or the group. A group is looked
    // up by code in this set, so it must be read before its members.
    if (blok.groepCode.empty()) {
        m_Kinderen.Insert(0, kenmerk.release());
    } else if (cKenmerk* groep = EigenKenmerk(blok.groepCode)) {
        groep->AddMember(kenmerk.release());
    }
    return 0;
}

void cKenmerkSet::ReadKenmerken(cLeesBestand& lezer, const std::string& stopTag,
                                platform::MessageSink& meldingen) {
    // The flag is tested before the search, so after an error nothing more is read. Callers set it
    // to true beforehand; otherwise no attribute is read at all. The loop ends normally when the
    // stop tag is reached.
    while (m_bOk && lezer.FindTag(kKenmerk, stopTag)) {
        m_nStatus = ReadKenmerk(lezer, meldingen);
        m_bOk = m_nStatus == 0;
    }
}

bool cLaagKenmerken::Read(cLeesBestand& lezer, platform::MessageSink& meldingen) {
    m_bOk = true;
    if (lezer.FindTag(kLaagKenmerken, kEindeLaagKenmerken)) {
        if (!lezer.FindTag(kSleutel, kGeenStop)) {
            m_nStatus = kGeenLaagSleutel;
            m_bOk = false;
            return m_bOk;
        }
        m_sSleutel = leesRegel(lezer);
        ReadKenmerken(lezer, kEindeLaagKenmerken, meldingen);
    }
    // The key can be checked only now, because its attribute follows the key line in the file.
    // Testing the flag first keeps the status of an earlier error from being overwritten.
    if (m_bOk && m_sSleutel != kGeenLaagSleutelNodig && EigenKenmerk(m_sSleutel) == nullptr) {
        m_nStatus = kOnbekendeLaagSleutel;
        m_bOk = false;
    }
    return m_bOk;
}

bool cKolomKenmerken::Read(const std::string& groepRegel, cLeesBestand& lezer, bool repeterend,
                           platform::MessageSink& meldingen) {
    m_bOk = true;
    m_sNaam = groepRegel;
    if (lezer.FindTag(kKolomKenmerken, kEindeKolomKenmerken)) {
        // For a group that does not repeat, the search is skipped entirely, so the reader does not
        // move in pursuit of a key.
        if (repeterend && lezer.FindTag(kSleutel, kGeenStop)) {
            m_sSleutel = leesRegel(lezer);
        }
        ReadKenmerken(lezer, kEindeKolomKenmerken, meldingen);
    }
    if (m_bOk) {
        // The layer level is kept only when it was read successfully. Otherwise its error is
        // passed up to this level before the local object is destroyed.
        auto laag = std::make_unique<cLaagKenmerken>();
        if (laag->Read(lezer, meldingen)) {
            m_pLaagKenmerken = std::move(laag);
        } else {
            NeemFoutOver(*laag);
        }
    }
    if (m_bOk) {
        // A missing end tag clears the flag but sets no status, so callers have to test the flag
        // and not the number.
        m_bOk = lezer.FindTag(kEindeKolomGroep, kGeenStop);
    }
    return m_bOk;
}

bool cKolomGroepKenmerken::Read(const std::string& groepRegel, cLeesBestand& lezer,
                                platform::MessageSink& meldingen) {
    m_bOk = true;
    // A line "A,B" gives name "A" and link name "B", while the column level below receives the
    // undivided line.
    splitsOpKomma(groepRegel, m_sNaam, m_sKoppelNaam);
    if (lezer.FindTag(kKolomGroepKenmerken, kEindeKolomGroepKenmerken)) {
        // Both flags come before the attributes, in this order. The repeat flag must be known
        // before the column level is read, since it decides whether a key is looked for there.
        m_bSubLagen = leesVlag(lezer, kSubLagen);
        m_bRepeterend = leesVlag(lezer, kRepeterend);
        ReadKenmerken(lezer, kEindeKolomGroepKenmerken, meldingen);
    }
    if (m_bOk) {
        auto kolom = std::make_unique<cKolomKenmerken>();
        if (kolom->Read(groepRegel, lezer, m_bRepeterend, meldingen)) {
            m_pKolomKenmerken = std::move(kolom);
        } else {
            NeemFoutOver(*kolom);
        }
    }
    return m_bOk;
}

// Fills the whole method in one forward pass: name, object level, then the column groups with
// their nested levels. Each failure turns the flag off, and what was read before it stays in
// place.
void cBeschrijvingsMethode::Read(platform::MessageSink& meldingen) {
    m_nStatus = 0;
    m_bOk = true;
    m_sFoutContext = m_sPad;
    // Determined before the file is opened, so the help can be found even when reading fails.
    m_sHelpPad = HelpPadVan(m_sPad);

    cLeesBestand lezer(m_sPad, std::string(kMethodeSleutel), std::string(kMethodeMarker), false);
    if (!lezer.OpenShared(kShareDenyWrite)) {
        m_bOk = false;
        m_nStatus = kNietTeOpenen;
        return;
    }
    if (!lezer.FindTag(kNaam, kGeenStop)) {
        m_bOk = false;
        m_nStatus = kGeenNaam;
        return;
    }
    m_sNaam = leesRegel(lezer);
    m_bOk = !m_sNaam.empty();
    if (!m_bOk) {
        return;
    }
    if (!lezer.FindTag(kObjectKenmerken, kGeenStop)) {
        m_bOk = false;
        m_nStatus = kGeenObjectKenmerken;
        return;
    }
    if (!lezer.FindTag(kSleutel, kGeenStop)) {
        m_bOk = false;
        m_nStatus = kGeenObjectSleutel;
        return;
    }
    m_sSleutel = leesRegel(lezer);
    ReadKenmerken(lezer, kEindeObjectKenmerken, meldingen);

    // No further group is the normal end. A group that fails hands its error to this object, which
    // ends the loop through the flag.
    while (m_bOk && lezer.FindTag(kKolomGroep, kGeenStop)) {
        const std::string groepRegel = leesRegel(lezer);
        if (groepRegel.empty()) {
            m_bOk = false;
            m_nStatus = kLegeKolomGroep;
            return;
        }
        auto groep = std::make_unique<cKolomGroepKenmerken>();
        if (groep->Read(groepRegel, lezer, meldingen)) {
            // From here the list holds the group, and the destructor of the method frees it.
            m_KolomGroepen.Insert(0, groep.release());
        } else {
            NeemFoutOver(*groep);
        }
    }
    // The layout may stand anywhere: it is searched from the start.
    if (m_bOk && lezer.OpenShared(kShareDenyWrite) && lezer.FindTag(kBoorstaatOpmaak, kGeenStop)) {
        // A file without a layout stays usable: neither the flag nor the status changes.
        m_sOpmaak = leesRegel(lezer);
    }
}

} // namespace delvo3
