// The tagged text format: writing and reading every record.
#include "delvo3/model/dlv_file.h"

#include "delvo3/description/description_method.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/progress_steps.h"
#include "delvo3/model/record_status.h"
#include "delvo3/model/text_reader.h"
#include "delvo3/model/text_writer.h"

#include "platform/carried_text.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <filesystem>
#include <memory>
#include <new>
#include <system_error>

namespace delvo3 {

namespace {

const std::string kBoorNummer = "[BOORNUMMER]";
const std::string kEindeBoorNummer = "[EINDE BOORNUMMER]";
const std::string kKopGegevens = "[KOPGEGEVENS]";
const std::string kDlvKolomGroep = "[KOLOMGROEP]";
const std::string kDlvEindeKolomGroep = "[EINDE KOLOMGROEP]";
const std::string kKolom = "[KOLOM]";
const std::string kEindeKolom = "[EINDE KOLOM]";
// Never written: a search with this stop ends only at the end of the file.
const std::string kLagen = "[LAGEN]";
const std::string kLaag = "[LAAG]";
const std::string kEindeLaag = "[EINDE LAAG]";
const std::string kSubLaag = "[SUBLAAG]";
const std::string kDlvGeenStop = "[]";

constexpr std::string_view kKop = "DELVO 3.3 bestand\n\n[ALGEMEEN]\n\t[VERSIE] 3.5 (Delvo 2007)\n";
constexpr std::string_view kWerkKop = "DELVO 3.3 werkbestand\n[ALGEMEEN]\n";
constexpr std::string_view kMethodeRegel = "\t[BESCHRIJVINGSMETHODE] ";
constexpr std::string_view kEindeAlgemeen = "[EINDE ALGEMEEN]\n";

constexpr std::string_view kConsistent = "CONSISTENTIE=1 ";
constexpr std::string_view kNietConsistent = "CONSISTENTIE=0 ";
constexpr std::string_view kVlagBegin = "CONSISTENTIE=";

std::string_view vlag(bool consistent) {
    return consistent ? kConsistent : kNietConsistent;
}

bool isTag(std::string_view tekst) {
    for (const std::string* tag :
         {&kBoorNummer, &kEindeBoorNummer, &kKopGegevens, &kDlvKolomGroep, &kDlvEindeKolomGroep,
          &kKolom, &kEindeKolom, &kLagen, &kLaag, &kEindeLaag, &kSubLaag, &kDlvGeenStop}) {
        if (tekst == *tag) {
            return true;
        }
    }
    return false;
}

// Keys also stand behind end tags, where the reader's tag search passes
// them: there a "[" that nothing closes would take the next tag with it.
enum class Plaats { Sleutel, KopGegevens };

// The text as the reader gives it back: it drops control characters and
// takes a "[" up to the next "]" for a tag, so a control character is written
// as a blank and a "[" that would be read as a tag as "(". Every character
// keeps its place: the reader strips the key from a header line by length.
// The file is Windows-1252: a character it lacks is written as "?" (the
// user has been told before saving), except in a work copy, which keeps
// every letter for the next start.
std::string leesbaar(std::string_view tekst, Plaats plaats, bool werkbestand) {
    std::string uit =
        werkbestand
            ? std::string(tekst)
            : platform::replaceCarriedCharacters(tekst, [](char32_t) { return std::string("?"); });
    for (char& c : uit) {
        if (static_cast<unsigned char>(c) < ' ') {
            c = ' ';
        }
    }
    for (auto open = uit.find('['); open != std::string::npos; open = uit.find('[', open + 1)) {
        const auto sluit = uit.find(']', open);
        if (sluit == std::string::npos) {
            if (plaats == Plaats::Sleutel) {
                uit[open] = '(';
            }
            continue;
        }
        if (isTag(std::string_view(uit).substr(open, sluit - open + 1))) {
            uit[open] = '(';
        } else {
            open = sluit;
        }
    }
    return uit;
}

template <class Record> std::string sleutelTekst(const Record& record, bool werkbestand) {
    return leesbaar(record.GetSleutel(), Plaats::Sleutel, werkbestand);
}

std::string kopTekst(const std::string& tekst, bool werkbestand) {
    return leesbaar(tekst, Plaats::KopGegevens, werkbestand);
}

// ---- writing ----

// How a file is written: forceer leaves the records unchecked (every one
// flagged so); a work copy keeps every character.
struct Wijze {
    bool forceer = false;
    bool werkbestand = false;
};

void schrijfLaag(cSchrijfBestand& schrijver, cLaag& laag, const Wijze& wijze) {
    std::string subLaagRapport;
    bool laagGoed = false;
    if (!wijze.forceer) {
        const std::string eigen = laag.CheckKopGegevens();
        subLaagRapport = laag.CheckSubLaag();
        laagGoed = eigen.empty() && subLaagRapport.empty();
    }
    const std::string code =
        laag.GetDefinitie() != nullptr ? laag.GetDefinitie()->m_sSleutel : std::string();
    const std::string sleutel = sleutelTekst(laag, wijze.werkbestand);
    const std::string toekenning = code + "=" + sleutel + " ";
    std::string tekst = "\t\t\t[LAAG] " + sleutel + "\n\t\t\t\t[KOPGEGEVENS] " +
                        std::string(vlag(laagGoed)) + toekenning +
                        kopTekst(laag.GetKopGegevens(), wijze.werkbestand) + "\n";
    if (!laag.GetSubLaagGegevens().empty()) {
        tekst += "\t\t\t\t[SUBLAAG] " +
                 std::string(vlag(!wijze.forceer && subLaagRapport.empty())) + toekenning +
                 kopTekst(laag.GetSubLaagGegevens(), wijze.werkbestand) + "\n";
    }
    schrijver.Write(tekst + "\t\t\t[EINDE LAAG] " + sleutel + "\n");
}

void schrijfKolom(cSchrijfBestand& schrijver, cKolom& kolom, const Wijze& wijze) {
    const bool goed = !wijze.forceer && kolom.CheckKopGegevensEnDiepte().empty();
    const std::string sleutel = sleutelTekst(kolom, wijze.werkbestand);
    schrijver.Write("\t\t[KOLOM] " + sleutel + "\n\t\t\t[KOPGEGEVENS] " + std::string(vlag(goed)) +
                    kopTekst(kolom.m_sKopGegevens, wijze.werkbestand) + "\n");
    for (int k = 1; k <= kolom.GetAantalLagen(); ++k) {
        schrijfLaag(schrijver, *kolom.GetLaag(k), wijze);
    }
    schrijver.Write("\t\t[EINDE KOLOM] " + sleutel + "\n\n");
}

void schrijfKolomGroep(cSchrijfBestand& schrijver, cKolomGroep& groep, const Wijze& wijze) {
    const bool goed = !wijze.forceer && groep.CheckKopGegevens().empty() && groep.m_nStatus == 0;
    const std::string sleutel = sleutelTekst(groep, wijze.werkbestand);
    schrijver.Write("\n\t[KOLOMGROEP] " + sleutel + "\n\t\t[KOPGEGEVENS] " +
                    std::string(vlag(goed)) + " " +
                    kopTekst(groep.m_sKopGegevens, wijze.werkbestand) + "\n\n");
    for (int k = 1; k <= groep.GetAantalKolommen(); ++k) {
        schrijfKolom(schrijver, *groep.GetKolom(k), wijze);
    }
    schrijver.Write("\t[EINDE KOLOMGROEP] " + sleutel + "\n");
}

void schrijfBoring(cSchrijfBestand& schrijver, cBoring& boring, const Wijze& wijze) {
    const bool goed = !wijze.forceer && boring.CheckKopGegevens().empty() && boring.m_nStatus == 0;
    const cBeschrijvingsMethode* methode = boring.GetBeschrijvingsMethode();
    const std::string code = methode != nullptr ? methode->m_sSleutel : std::string();
    const std::string sleutel = sleutelTekst(boring, wijze.werkbestand);
    schrijver.Write("\n\n[BOORNUMMER] " + sleutel + "\n[KOPGEGEVENS] " + std::string(vlag(goed)) +
                    code + "=" + sleutel + " " +
                    kopTekst(boring.m_sKopGegevens, wijze.werkbestand) + "\n");
    for (int k = 1; k <= boring.m_Kinderen.GetCount(); ++k) {
        schrijfKolomGroep(schrijver, *boring.m_Kinderen.GetAt(k), wijze);
    }
    schrijver.Write("\n[EINDE BOORNUMMER] " + sleutel + "\n");
}

// ---- reading ----

// A data file being read: one a user or another program wrote is read byte
// for byte, a mark before digits never a carried letter; a work copy, the
// program's own, keeps the letters it carries for the next start.
class Bron {
public:
    Bron(cLeesBestand& lezer, bool werkbestand) : m_Lezer(lezer), m_bWerkbestand(werkbestand) {}
    bool IsOpen() const { return m_Lezer.IsOpen(); }
    bool IsEOF() const { return m_Lezer.IsEOF(); }
    bool FindTag(const std::string& tag, const std::string& stopTag) {
        return m_Lezer.FindTag(tag, stopTag);
    }
    std::string Regel() {
        std::string regel = m_Lezer.ReadUntil('\n');
        return m_bWerkbestand ? regel : platform::escapeCarrierMarks(regel);
    }

private:
    cLeesBestand& m_Lezer;
    bool m_bWerkbestand;
};

std::string leesRegel(Bron& lezer) {
    return lezer.Regel();
}

// Whether the file is a work copy, by its first line.
bool IsWerkbestand(const std::string& pad) {
    cLeesBestand lezer(pad, "", "", false);
    return lezer.Open() && lezer.ReadUntil('\n') == kWerkKop.substr(0, kWerkKop.find('\n'));
}

// The text behind the consistency flag (not compared: any value is read).
std::string zonderVlag(const std::string& regel) {
    const bool metVlag = regel.starts_with(kVlagBegin) && regel.size() >= kConsistent.size() &&
                         regel[kConsistent.size() - 1] == ' ';
    return metVlag ? regel.substr(kConsistent.size()) : regel;
}

// The header data of a line that repeats the record's key ("code=key "):
// what follows the key assignment as written, whatever the key code is.
// A line whose assignment does not hold the key keeps all behind the flag.
std::string zonderSleutel(const std::string& regel, const std::string& sleutel) {
    const std::string tekst = zonderVlag(regel);
    const auto gelijk = tekst.find('=');
    if (gelijk == std::string::npos || tekst.compare(gelijk + 1, sleutel.size(), sleutel) != 0) {
        return tekst;
    }
    const auto einde = gelijk + 1 + sleutel.size();
    if (einde == tekst.size()) {
        return {};
    }
    return tekst[einde] == ' ' ? tekst.substr(einde + 1) : tekst;
}

// The group line has one blank of its own between flag and data.
std::string zonderGroepVlag(const std::string& regel) {
    const std::string tekst = zonderVlag(regel);
    return tekst != regel && tekst.starts_with(' ') ? tekst.substr(1) : tekst;
}

// Builds a child, appends it when it came out whole, else takes over its status.
template <class Ouder, class Kind, class Maak, class Voeg>
void bouwKind(Ouder& ouder, Maak maak, Voeg voegToe) {
    std::unique_ptr<Kind> kind;
    try {
        kind = maak();
    } catch (const std::bad_alloc&) {
        ouder.m_bOk = false;
        return;
    }
    if (kind->m_bOk) {
        voegToe(kind.release());
    } else {
        ouder.m_nStatus = kind->m_nStatus;
    }
}

std::unique_ptr<cLaag> leesLaag(Bron& lezer, cLaagKenmerken* definitie, cKolom* kolom) {
    auto laag = std::make_unique<cLaag>(leesRegel(lezer), definitie, kolom);
    // Without a header line its search has passed this layer's end tag, so
    // the sub-layer is not looked for in the next layer.
    if (lezer.FindTag(kKopGegevens, kEindeLaag)) {
        laag->SetKopGegevens(zonderSleutel(leesRegel(lezer), laag->GetSleutel()));
        if (lezer.FindTag(kSubLaag, kEindeLaag)) {
            laag->SetSubLaagGegevens(zonderSleutel(leesRegel(lezer), laag->GetSleutel()));
        }
    }
    return laag;
}

std::unique_ptr<cKolom> leesKolom(const std::string& sleutel, Bron& lezer,
                                  cKolomKenmerken* definitie, cKolomGroep* groep) {
    auto kolom = std::make_unique<cKolom>(sleutel, definitie, groep);
    if (!lezer.IsOpen()) {
        kolom->m_bOk = false;
        kolom->m_nStatus = kBestandNietOpen;
        return kolom;
    }
    if (lezer.FindTag(kKopGegevens, kLagen)) {
        kolom->m_sKopGegevens = zonderVlag(leesRegel(lezer));
    } else {
        kolom->m_bOk = false;
        kolom->m_nStatus = kGeenKopGegevens;
    }
    cLaagKenmerken* laagSet = definitie != nullptr ? definitie->GetLaagKenmerken() : nullptr;
    while (kolom->m_bOk && lezer.FindTag(kLaag, kEindeKolom)) {
        try {
            kolom->AddLaag(leesLaag(lezer, laagSet, kolom.get()).release());
        } catch (const std::bad_alloc&) {
            // A layer that cannot be made is left out; reading goes on.
        }
    }
    return kolom;
}

std::unique_ptr<cKolomGroep> leesKolomGroep(const std::string& naam, Bron& lezer,
                                            cKolomGroepKenmerken* definitie, cBoring* boring) {
    auto groep = std::make_unique<cKolomGroep>(naam, definitie, boring, Opbouw::Leeg);
    if (lezer.FindTag(kKopGegevens, kKolom)) {
        groep->m_sKopGegevens = zonderGroepVlag(leesRegel(lezer));
    } else {
        groep->m_bOk = false;
        groep->m_nStatus = kGeenKopGegevens;
    }
    cKolomKenmerken* kolomSet = definitie->GetKolomKenmerken();
    while (groep->m_bOk && lezer.FindTag(kKolom, kDlvEindeKolomGroep)) {
        const std::string sleutel = leesRegel(lezer);
        if (sleutel.empty()) {
            groep->m_bOk = false;
            groep->m_nStatus = kLegeSleutel;
            break;
        }
        bouwKind<cKolomGroep, cKolom>(
            *groep, [&] { return leesKolom(sleutel, lezer, kolomSet, groep.get()); },
            [&](cKolom* kolom) { groep->AddKolom(kolom); });
    }
    if (groep->m_nStatus != 0) {
        groep->m_bOk = false;
    }
    return groep;
}

// Reads one borehole; eindeGelezen tells whether its end tag has been passed.
// When the file ends before that tag, afgebroken tells where: the borehole
// and the last group begun.
std::unique_ptr<cBoring> leesBoring(const std::string& sleutel, Bron& lezer,
                                    cBeschrijvingsMethode* methode, bool& eindeGelezen,
                                    std::string& afgebroken) {
    auto boring = std::make_unique<cBoring>(sleutel, methode, Opbouw::Leeg);
    eindeGelezen = false;
    std::string groepNaam;
    const auto eindeBestand = [&] {
        if (lezer.IsEOF()) {
            afgebroken =
                "boring " + sleutel + (groepNaam.empty() ? "" : ", kolomgroep " + groepNaam);
        }
    };
    if (!lezer.IsOpen()) {
        boring->m_bOk = false;
        boring->m_nStatus = kBestandNietOpen;
        return boring;
    }
    if (lezer.FindTag(kKopGegevens, kEindeBoorNummer)) {
        boring->m_sKopGegevens = zonderSleutel(leesRegel(lezer), sleutel);
    } else {
        eindeGelezen = true;
        eindeBestand();
        boring->m_bOk = false;
        boring->m_nStatus = kGeenKopGegevens;
    }
    while (boring->m_bOk) {
        if (!lezer.FindTag(kDlvKolomGroep, kEindeBoorNummer)) {
            eindeGelezen = true;
            eindeBestand();
            break;
        }
        const std::string naam = leesRegel(lezer);
        groepNaam = naam;
        cKolomGroepKenmerken* definitie =
            methode != nullptr ? methode->FindKolomGroep(naam) : nullptr;
        if (naam.empty() || definitie == nullptr) {
            boring->m_bOk = false;
            boring->m_nStatus = naam.empty() ? kLegeSleutel : kOnbekendeKolomGroep;
            break;
        }
        bouwKind<cBoring, cKolomGroep>(
            *boring, [&] { return leesKolomGroep(naam, lezer, definitie, boring.get()); },
            [&](cKolomGroep* groep) { boring->AddKolomGroep(groep); });
    }
    boring->KoppelKolommen();
    if (boring->m_nStatus != 0) {
        boring->m_bOk = false;
    }
    return boring;
}

} // namespace

cDLVBestand::cDLVBestand(std::string bestandsNaam, cBeschrijvingsMethode* methode)
    : cBestand(std::move(bestandsNaam), methode) {}

cDLVBestand::~cDLVBestand() {
    FinishDeferredSave();
}

void cDLVBestand::ChangeEvent(std::uint32_t /*type*/, const std::string& /*sleutel*/,
                              const std::string& /*nieuweSleutel*/) {}

bool cDLVBestand::Schrijf(const std::string& pad, bool werkbestand, bool ongecontroleerd) {
    const Wijze wijze{werkbestand || ongecontroleerd, werkbestand};
    cSchrijfBestand schrijver(pad, "", "");
    m_nSchrijfFout = 0;
    if (!schrijver.Open(kShareExclusive)) {
        m_nSchrijfFout = schrijver.GetFout();
        return false;
    }
    const std::string naam =
        m_pBeschrijvingsMethode != nullptr ? m_pBeschrijvingsMethode->GetNaam() : std::string();
    schrijver.Write(std::string(werkbestand ? kWerkKop : kKop) + std::string(kMethodeRegel) + naam +
                    "\n" + std::string(kEindeAlgemeen));
    VoortgangStappen stappen(m_pVoortgang, kBezigMetOpslaan, m_Kinderen.GetCount());
    for (int k = 1; k <= m_Kinderen.GetCount(); ++k) {
        stappen.Stap();
        schrijfBoring(schrijver, *m_Kinderen.GetAt(k), wijze);
    }
    if (!schrijver.Close()) {
        m_nSchrijfFout = schrijver.GetFout();
        return false;
    }
    return true;
}

int cDLVBestand::Save() {
    m_bOk = true;
    cLeesBestand huidig(m_sBestandsNaam, "", "", false);
    if (huidig.OpenShared(kShareDenyWrite)) {
        cSchrijfBestand reserve(m_sBestandsNaam + std::string(kReserveExtensie), "", "");
        m_bEigenReserve = huidig.CopyTo(reserve) || m_bEigenReserve;
    }
    if (!Schrijf(m_sBestandsNaam, false)) {
        return 0;
    }
    m_bGewijzigd = false;
    return 1;
}

bool cDLVBestand::SaveProef(const std::string& pad) {
    return Schrijf(pad, false, true);
}

bool cDLVBestand::SaveWorkFile() {
    const std::string werk = WerkPad();
    if (werk.empty()) {
        return false;
    }
    if (!Schrijf(werk, true)) {
        return false;
    }
    NoteerEigenWerkbestand();
    // A copy left by an older run would be reopened before this newer one.
    VerwijderBestand(werk + std::string(kReserveExtensie));
    return true;
}

int cDLVBestand::Load() {
    m_bOk = true;
    m_sAfgebrokenIn.clear();
    const bool werkbestand = IsWerkbestand(m_sBestandsNaam);
    cLeesBestand bestand(m_sBestandsNaam, "", "", false);
    if (!bestand.OpenShared(kShareDenyWrite)) {
        m_bOk = false;
        m_nStatus = kLegeSleutel;
    }
    Bron lezer(bestand, werkbestand);
    while (m_bOk && lezer.FindTag(kBoorNummer, kEindeBoorNummer)) {
        const std::string sleutel = leesRegel(lezer);
        if (sleutel.empty()) {
            m_bOk = false;
            m_nStatus = kLegeSleutel;
            break;
        }
        bool eindeGelezen = false;
        std::unique_ptr<cBoring> boring;
        try {
            boring =
                leesBoring(sleutel, lezer, m_pBeschrijvingsMethode, eindeGelezen, m_sAfgebrokenIn);
        } catch (const std::bad_alloc&) {
            m_bOk = false;
            break;
        }
        if (!m_sAfgebrokenIn.empty()) {
            // A file cut short holds less than it says: none of it is taken.
            m_bOk = false;
            m_nStatus = kBestandAfgebroken;
            break;
        }
        if (boring->m_bOk) {
            AddBoring(boring.release());
            continue;
        }
        m_nStatus = boring->m_nStatus;
        // A borehole left out does not take the next ones with it.
        if (!eindeGelezen) {
            lezer.FindTag(kEindeBoorNummer, kDlvGeenStop);
        }
    }
    bestand.Close();
    m_bGewijzigd = false;
    return m_bOk ? 1 : 0;
}

} // namespace delvo3
