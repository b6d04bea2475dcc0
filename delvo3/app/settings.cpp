#include "delvo3/app/settings.h"

#include "delvo3/app/running_sessions.h"

#include "delvo3/description/description_method.h"
#include "delvo3/model/data_file.h"
#include "delvo3/model/program_title.h"
#include "delvo3/model/text_reader.h"
#include "delvo3/model/text_writer.h"

#include "platform/carried_byte.h"
#include "platform/file_lock.h"
#include "platform/file_status.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

namespace delvo3 {

namespace {

// The folder with a separator behind it to put a name after: "\\" for a
// Windows path as older files hold them, else "/" (also in place of the
// "\\" that was once put behind a Linux path).
std::string MapMetScheiding(std::string map) {
    if (map.empty()) {
        return map;
    }
    const bool windows = map.find('/') == std::string::npos && map.find('\\') != std::string::npos;
    if (!windows && map.back() == '\\') {
        map.pop_back();
    }
    if (map.back() != '/' && map.back() != '\\') {
        map += windows ? '\\' : '/';
    }
    return map;
}

// A path as the file keeps it: the system's bytes, so that a user editing
// the file, or another program reading it, sees the name the folder has.
std::string PadNaarIni(const std::string& pad) {
    return platform::toSystemBytes(pad);
}

// The path text of a line as older files kept it: with the letters that
// Windows-1252 lacks carried, and in a name with "/" between its folders a
// backslash that is a letter written as itself.
std::string PadUitOudeIni(const std::string& regel) {
    if (regel.find('/') == std::string::npos) {
        return regel;
    }
    const std::string letter = platform::carriedByte(platform::carriedBackslash);
    std::string pad;
    for (const char c : regel) {
        pad += c == '\\' ? letter : std::string(1, c);
    }
    return pad;
}

// The path text of a line. In a name with "/" between its folders, which
// this system writes, a backslash is a letter; in any other it stands
// between folders, as in the names older files hold. A line that is no
// UTF-8 and names nothing as bytes is an older file's path text.
std::string PadUitIni(const std::string& regel) {
    const std::string pad = regel.find('/') != std::string::npos
                                ? platform::pathTextKeepingBackslashes(regel)
                                : platform::pathTextFromSystemBytes(regel);
    if (platform::isUtf8(regel) || platform::fileExists(platform::toNativePath(pad))) {
        return pad;
    }
    return PadUitOudeIni(regel);
}

std::vector<std::string> PadenUitIni(std::vector<std::string> regels) {
    for (std::string& regel : regels) {
        regel = PadUitIni(regel);
    }
    return regels;
}

constexpr std::string_view kIniKop = "Initialisatiebestand DELVO 3.3";
constexpr std::string_view kFoutIniNietTeLezen = "0.1";
constexpr std::string_view kFoutGeenMethoden = "1.001.15";
constexpr std::string_view kFoutMethode = "x";
constexpr std::string_view kLangeNaamMarker =
    "[SPECIAAL: 'STANDAARD BESTANDSNAAM' LANGER DAN ZES KARAKTERS TOEGESTAAN]";
constexpr std::string_view kBackupGeforceerdMarker = "[BACKUP AUTOMATISCH AAN]";
constexpr std::size_t kKorteNaamLengte = 6;
const std::string kGeenStop = "[]";

std::string Trim(std::string_view tekst) {
    const auto begin = tekst.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return {};
    }
    return std::string(tekst.substr(begin, tekst.find_last_not_of(' ') - begin + 1));
}

std::string Vlag(bool waarde) {
    return waarde ? "1" : "0";
}

// The rest of the line after the tag's blank, or nothing when the file lacks
// the tag. Every key is searched from the start, so the first one counts.
std::optional<std::string> LeesSleutel(const std::string& pad, const std::string& tag) {
    cLeesBestand lezer(pad, "", "", false);
    if (!lezer.Open() || !lezer.FindTag(tag, kGeenStop)) {
        return std::nullopt;
    }
    return lezer.ReadUntil('\n');
}

bool HeeftMarker(const std::string& pad, std::string_view marker) {
    cLeesBestand lezer(pad, "", "", false);
    return lezer.Open() && lezer.FindTag(std::string(marker), kGeenStop);
}

// The lines of a block up to its end tag, trimmed, without empty ones.
std::vector<std::string> LeesBlok(cLeesBestand& lezer, const std::string& eindTag) {
    std::vector<std::string> regels;
    std::string regel;
    while (!lezer.IsEOF() && regel.find(eindTag) == std::string::npos) {
        regel = Trim(lezer.ReadUntil('\n'));
        if (!regel.empty() && regel.find(eindTag) == std::string::npos) {
            regels.push_back(regel);
        }
    }
    return regels;
}

std::string VolgendeWaarde(cLeesBestand& lezer, const std::string& tag) {
    return lezer.FindTag(tag, kGeenStop) ? lezer.ReadUntil('\n') : std::string();
}

// Adds the path as an entry of an open-files text when it has none yet.
void VoegToeAanLijst(std::string& lijst, const std::string& pad) {
    const std::string regel = "\t" + pad + "\n";
    if (lijst.find(regel) == std::string::npos) {
        lijst += regel;
    }
}

std::vector<cStandaardKopGegevens> LeesStandaardKopGegevens(const std::string& pad) {
    std::vector<cStandaardKopGegevens> sets;
    cLeesBestand lezer(pad, "", "", false);
    if (!lezer.Open()) {
        return sets;
    }
    while (lezer.FindTag("[STANDAARD KOPGEGEVENS]", kGeenStop)) {
        cStandaardKopGegevens set;
        set.m_sNaam = lezer.ReadUntil('\n');
        set.m_sBeschrijvingsMethode = VolgendeWaarde(lezer, "[BESCHRIJVINGSMETHODE]");
        set.m_sBoringKop = VolgendeWaarde(lezer, "[BORINGKOP]");
        while (lezer.FindTag("[KOLOMGROEP]", "[EINDE STANDAARD KOPGEGEVENS]")) {
            cKolomGroepKopGegevens groep;
            groep.m_sKolomGroep = lezer.ReadUntil('\n');
            groep.m_sKolomGroepKop = VolgendeWaarde(lezer, "[KOLOMGROEPKOP]");
            groep.m_sKolomKop = VolgendeWaarde(lezer, "[KOLOMKOP]");
            groep.m_sLaagKop = VolgendeWaarde(lezer, "[LAAGKOP]");
            set.m_KolomGroepen.push_back(std::move(groep));
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

// The single-value keys, the default header-data sets and the recent
// files; a key the file lacks leaves some values as they are.
void LeesSleutels(const std::string& pad, cIniWaarden& w) {
    const auto lees = [&pad](const char* tag) { return LeesSleutel(pad, tag); };
    if (const auto waarde = lees("[BACKUP INTERVAL]")) {
        // Out-of-range intervals would stop autosave (0) or overflow the timer.
        w.m_nBackupInterval = std::clamp(platform::readInteger(*waarde).value, kMinBackupInterval,
                                         kMaxBackupInterval);
    } else {
        w.m_nBackupInterval = 10;
    }
    if (const auto waarde = lees("[AUTOMATISCHE BACKUP]")) {
        w.m_bAutomatischeBackup = *waarde == "1";
    }
    w.m_bBackupGeforceerd = HeeftMarker(pad, kBackupGeforceerdMarker);
    if (w.m_bBackupGeforceerd) {
        w.m_nBackupInterval = 10;
        w.m_bAutomatischeBackup = true;
    }
    if (const auto waarde = lees("[VOLGORDE WAARSCHUWING]")) {
        w.m_bVolgordeWaarschuwing = *waarde == "1";
    }
    if (const auto waarde = lees("[AUTO SELECT]")) {
        w.m_bAutoSelect = *waarde == "1";
    }
    if (const auto waarde = lees("[STANDAARD PAD]")) {
        w.m_sStandaardPad = PadUitIni(MapMetScheiding(*waarde));
    }
    if (const auto waarde = lees("[STANDAARD BESTANDSNAAM]")) {
        w.m_sStandaardBestandsNaam = *waarde;
    }
    w.m_bLangeBestandsNaam = HeeftMarker(pad, kLangeNaamMarker);
    if (!w.m_bLangeBestandsNaam && w.m_sStandaardBestandsNaam.size() > kKorteNaamLengte) {
        w.m_sStandaardBestandsNaam.resize(kKorteNaamLengte);
    }
    if (const auto waarde = lees("[AUTO KENMERK]")) {
        w.m_bAutoKenmerk = *waarde == "1";
    }
    // Stored files say 1 here, yet direct checking has always been read as off.
    if (lees("[DIRECTE CONTROLE]")) {
        w.m_bDirecteControle = false;
    }
    if (const auto waarde = lees("[ERRORLOGFILE]")) {
        w.m_sFoutenBestand = PadUitIni(*waarde);
    }
    if (const auto waarde = lees("[HELPFILE]")) {
        w.m_sHelpBestand = PadUitIni(*waarde);
    }
    if (const auto waarde = lees("[XMLTEMPLATEFILE]")) {
        w.m_sXmlTemplate = PadUitIni(*waarde);
    }
    w.m_StandaardKopGegevens = LeesStandaardKopGegevens(pad);
    w.m_sBoorstaatProfiel = lees("[INGESTELDE BOORSTAAT PROFIEL]").value_or("");
    w.m_sStandaardKopGegevens = lees("[INGESTELDE STANDAARD KOPGEGEVENS]").value_or("");
    for (std::size_t i = 0; i < w.m_Recent.size(); ++i) {
        w.m_Recent[i] =
            PadUitIni(lees(("[MRU " + std::to_string(i + 1) + "]").c_str()).value_or(""));
    }
}

// A whole block of the file; none when the file or the block is not there.
std::optional<std::vector<std::string>> LeesBlokUit(const std::string& pad, const char* tag,
                                                    const std::string& eindTag) {
    cLeesBestand lezer(pad, "", "", false);
    if (!lezer.Open() || !lezer.FindTag(tag, eindTag)) {
        return std::nullopt;
    }
    return LeesBlok(lezer, eindTag);
}

// Moves the path to the top of the recent files.
void ZetBovenaan(std::array<std::string, 4>& recent, const std::string& pad) {
    const auto gevonden = std::find(recent.begin(), recent.end(), pad);
    if (gevonden != recent.begin()) {
        const auto einde = gevonden == recent.end() ? recent.end() - 1 : gevonden;
        std::move_backward(recent.begin(), einde, einde + 1);
        recent.front() = pad;
    }
}

// The sets as they are in `daar`, with what `nu` changed over `voor` put in:
// by name, sets changed or added replace or join those there, sets removed go.
std::vector<cStandaardKopGegevens> MetWijzigingen(std::vector<cStandaardKopGegevens> daar,
                                                  const std::vector<cStandaardKopGegevens>& voor,
                                                  const std::vector<cStandaardKopGegevens>& nu) {
    const auto zoek = [](auto& sets, const std::string& naam) {
        return std::find_if(sets.begin(), sets.end(), [&naam](const cStandaardKopGegevens& set) {
            return set.m_sNaam == naam;
        });
    };
    for (const cStandaardKopGegevens& oud : voor) {
        if (zoek(nu, oud.m_sNaam) == nu.end()) {
            if (const auto weg = zoek(daar, oud.m_sNaam); weg != daar.end()) {
                daar.erase(weg);
            }
        }
    }
    for (const cStandaardKopGegevens& set : nu) {
        const auto oud = zoek(voor, set.m_sNaam);
        if (oud != voor.end() && *oud == set) {
            continue;
        }
        if (const auto plek = zoek(daar, set.m_sNaam); plek != daar.end()) {
            *plek = set;
        } else {
            daar.push_back(set);
        }
    }
    return daar;
}

std::string StandaardIniPad() {
    std::error_code fout;
    const auto pad = std::filesystem::absolute(std::string(kIniBestandsNaam), fout);
    return fout ? std::string(kIniBestandsNaam) : platform::toPathText(pad);
}

} // namespace

cInstellingen::cInstellingen(const std::string& pad, platform::MessageSink& meldingen)
    : m_Meldingen(meldingen), m_sIniPad(pad.empty() ? StandaardIniPad() : pad),
      m_pSessies(std::make_unique<cSessies>(m_sIniPad)) {
    Read();
    m_Gelezen = *this;
    // What runs that ended without closing their files listed is this run's
    // to reopen now; what runs still going have open stays theirs.
    std::vector<std::string> afgebroken = m_pSessies->VanAnderen(false);
    for (const std::string& pad : afgebroken) {
        VoegToeAanLijst(m_sOpenBestanden, pad);
    }
    const std::vector<std::string> lopend = m_pSessies->VanAnderen(true);
    for (const std::string& pad : lopend) {
        if (const auto plek = std::find(afgebroken.begin(), afgebroken.end(), pad);
            plek != afgebroken.end()) {
            afgebroken.erase(plek);
        }
    }
    for (const std::string& pad : lopend) {
        // Unless a run that ended had it open too and left its work copy:
        // that work is this run's to reopen, beside the run still going.
        if (std::find(afgebroken.begin(), afgebroken.end(), pad) != afgebroken.end() &&
            !VerlatenWerkbestanden(pad).empty()) {
            continue;
        }
        const std::string regel = "\t" + pad + "\n";
        for (auto plek = m_sOpenBestanden.find(regel); plek != std::string::npos;
             plek = m_sOpenBestanden.find(regel)) {
            m_sOpenBestanden.erase(plek, regel.size());
        }
    }
    m_pSessies->NeemAfgebrokenOver();
}

cInstellingen::~cInstellingen() {
    // Files before methods: a file's last work copy still reads its method.
    m_Bestanden.clear();
    // What a held lock kept from the file gets a last try.
    if (m_bIniBezet) {
        Write();
    }
}

void cInstellingen::Read() {
    m_sBoorstaatProfiel = "*";
    m_sStandaardKopGegevens = "*";
    if (m_sIniPad.empty()) {
        return;
    }
    {
        cLeesBestand lezer(m_sIniPad, "", "", false);
        if (!lezer.Open()) {
            m_sFoutCode = kFoutIniNietTeLezen;
            return;
        }
    }
    ReadMethoden();
    ReadModulesEnOpenBestanden();
    ReadKeys();
}

void cInstellingen::ReadMethoden() {
    const auto regels =
        LeesBlokUit(m_sIniPad, "[BESCHRIJVINGSMETHODEN]", "[EINDE BESCHRIJVINGSMETHODEN]");
    if (!regels) {
        m_sFoutCode = kFoutGeenMethoden;
        return;
    }
    for (const std::string& regel : PadenUitIni(*regels)) {
        m_MethodePaden.push_back(regel);
        auto methode = std::make_unique<cBeschrijvingsMethode>(regel, m_Meldingen);
        if (methode->m_bOk) {
            m_Methoden.push_back(std::move(methode));
            continue;
        }
        m_nStatus = methode->m_nStatus;
        m_sFoutCode = kFoutMethode;
        m_sDetails =
            regel + "\n" + methode->m_sFoutContext + "\nstatus = " + std::to_string(m_nStatus);
        m_sVervanging = methode->m_sFoutContext;
    }
}

void cInstellingen::ReadModulesEnOpenBestanden() {
    cLeesBestand lezer(m_sIniPad, "", "", false);
    if (!lezer.Open()) {
        return;
    }
    const std::string eindModules = "[EINDE MODULES]";
    if (lezer.FindTag("[MODULES]", eindModules)) {
        m_Modules = LeesBlok(lezer, eindModules);
    }
    // Searched on from where the modules ended, as the file has always been read.
    const std::string eindOpen = "[EINDE OPEN BESTANDEN]";
    if (lezer.FindTag("[OPEN BESTANDEN]", eindOpen)) {
        for (const std::string& regel : LeesBlok(lezer, eindOpen)) {
            m_sOpenBestanden += "\t" + PadUitIni(regel) + "\n";
        }
    }
}

void cInstellingen::ReadKeys() {
    {
        cLeesBestand lezer(m_sIniPad, "", "", false);
        if (!lezer.Open()) {
            m_sFoutCode = kFoutIniNietTeLezen;
            return;
        }
    }
    LeesSleutels(m_sIniPad, *this);
    m_Gelezen = *this;
}

void cInstellingen::NeemAndereWijzigingenOver() {
    if (!platform::fileExists(platform::toNativePath(m_sIniPad))) {
        return;
    }
    {
        cLeesBestand lezer(m_sIniPad, "", "", false);
        if (!lezer.Open()) {
            return;
        }
    }
    // Read over this run's values: a key the file lacks keeps them.
    cIniWaarden daar = *this;
    LeesSleutels(m_sIniPad, daar);
    if (auto paden =
            LeesBlokUit(m_sIniPad, "[BESCHRIJVINGSMETHODEN]", "[EINDE BESCHRIJVINGSMETHODEN]")) {
        daar.m_MethodePaden = PadenUitIni(std::move(*paden));
    }
    if (auto modules = LeesBlokUit(m_sIniPad, "[MODULES]", "[EINDE MODULES]")) {
        daar.m_Modules = std::move(*modules);
    }
    const auto neem = [this, &daar](auto veld) {
        if (this->*veld == m_Gelezen.*veld) {
            this->*veld = daar.*veld;
        }
        m_Gelezen.*veld = daar.*veld;
    };
    neem(&cIniWaarden::m_sStandaardKopGegevens);
    neem(&cIniWaarden::m_sBoorstaatProfiel);
    neem(&cIniWaarden::m_sXmlTemplate);
    neem(&cIniWaarden::m_sHelpBestand);
    neem(&cIniWaarden::m_sFoutenBestand);
    neem(&cIniWaarden::m_nBackupInterval);
    neem(&cIniWaarden::m_bAutomatischeBackup);
    neem(&cIniWaarden::m_bVolgordeWaarschuwing);
    neem(&cIniWaarden::m_bLangeBestandsNaam);
    neem(&cIniWaarden::m_bBackupGeforceerd);
    neem(&cIniWaarden::m_sStandaardBestandsNaam);
    neem(&cIniWaarden::m_sStandaardPad);
    neem(&cIniWaarden::m_bAutoSelect);
    neem(&cIniWaarden::m_bAutoKenmerk);
    // Direct checking always reads as off, so the file cannot show another
    // run's choice: this run keeps its own.
    neem(&cIniWaarden::m_Modules);
    neem(&cIniWaarden::m_MethodePaden);
    m_StandaardKopGegevens = MetWijzigingen(
        daar.m_StandaardKopGegevens, m_Gelezen.m_StandaardKopGegevens, m_StandaardKopGegevens);
    m_Gelezen.m_StandaardKopGegevens = daar.m_StandaardKopGegevens;
    m_Recent = daar.m_Recent;
    for (const std::string& pad : m_NieuwRecent) {
        ZetBovenaan(m_Recent, pad);
    }
    m_Gelezen.m_Recent = daar.m_Recent;
}

void cInstellingen::Write() {
    if (m_sIniPad.empty()) {
        return;
    }
    // Held from reading the file to renaming the new one over it, so that two
    // runs writing at once each see the other's changes. Once it was found
    // held for the whole wait, the next writes only try it.
    const platform::FileLock slot(platform::toNativePath(m_sIniPad + std::string(kIniSlotExtensie)),
                                  m_bIniBezet ? std::chrono::milliseconds(0)
                                              : platform::kFileLockWait);
    if (slot.heldElsewhere()) {
        // This run's open files still reach a start after a crash.
        m_pSessies->Bewaar(OpenBestandenVan(m_sOpenBestanden));
        if (!m_bIniBezet) {
            m_Meldingen.show(
                "Het initialisatiebestand " + m_sIniPad +
                    " kan nu niet worden bijgewerkt: een ander programma houdt " + m_sIniPad +
                    std::string(kIniSlotExtensie) + " vast (een " + std::string(ProgramTitle) +
                    " dat stilstaat, of een netwerkmap die niet antwoordt).\n\nUw "
                    "wijzigingen blijven in dit venster bewaard en worden geschreven "
                    "zodra het bestand weer vrij is.",
                std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Warning);
        }
        m_bIniBezet = true;
        return;
    }
    m_bIniBezet = false;
    NeemAndereWijzigingenOver();
    {
        cLeesBestand huidig(m_sIniPad, "", "", false);
        if (huidig.OpenShared(kShareDenyWrite)) {
            cSchrijfBestand reserve(m_sIniPad + std::string(kIniReserveExtensie), "", "");
            huidig.CopyTo(reserve);
        }
    }
    m_pSessies->Bewaar(OpenBestandenVan(m_sOpenBestanden));
    cSchrijfBestand schrijver(m_sIniPad, "", "");
    if (!schrijver.Open(kShareExclusive)) {
        return;
    }
    WriteRegels(schrijver);
    if (schrijver.Close()) {
        m_Gelezen = *this;
        m_NieuwRecent.clear();
    }
}

void cInstellingen::WriteRegels(cSchrijfBestand& schrijver) const {
    std::string tekst = std::string(kIniKop) + "\n\n[BESCHRIJVINGSMETHODEN]\n";
    for (const std::string& pad : m_MethodePaden) {
        tekst += "\t" + PadNaarIni(pad) + "\n";
    }
    tekst += "[EINDE BESCHRIJVINGSMETHODEN]\n\n[MODULES]\n";
    for (const std::string& module : m_Modules) {
        tekst += "\t" + module + "\n";
    }
    tekst += "[EINDE MODULES]\n\n";
    tekst += "[STANDAARD PAD] " + PadNaarIni(m_sStandaardPad) + "\n";
    tekst += "[STANDAARD BESTANDSNAAM] " + m_sStandaardBestandsNaam + "\n\n";
    if (m_bLangeBestandsNaam) {
        tekst += std::string(kLangeNaamMarker) + "\n\n";
    }
    tekst += "[INGESTELDE BOORSTAAT PROFIEL] " + m_sBoorstaatProfiel + "\n\n";
    tekst += "[VOLGORDE WAARSCHUWING] " + Vlag(m_bVolgordeWaarschuwing) + "\n";
    tekst += "[AUTO SELECT] " + Vlag(m_bAutoSelect) + "\n";
    tekst += "[AUTO KENMERK] " + Vlag(m_bAutoKenmerk) + "\n";
    tekst += "[DIRECTE CONTROLE] " + Vlag(m_bDirecteControle) + "\n";
    tekst += (m_bBackupGeforceerd ? std::string(kBackupGeforceerdMarker) : std::string()) + "\n";
    tekst += "[AUTOMATISCHE BACKUP] " + Vlag(m_bAutomatischeBackup) + "\n";
    tekst += "[BACKUP INTERVAL] " + std::to_string(m_nBackupInterval) + "\n\n";
    tekst += "[ERRORLOGFILE] " + PadNaarIni(m_sFoutenBestand) + "\n\n";
    tekst += "[HELPFILE] " + PadNaarIni(m_sHelpBestand) + "\n\n";
    tekst += "[XMLTEMPLATEFILE] " + PadNaarIni(m_sXmlTemplate) + "\n\n";
    tekst += "[INGESTELDE STANDAARD KOPGEGEVENS] " + m_sStandaardKopGegevens + "\n\n";
    for (std::size_t i = 0; i < m_Recent.size(); ++i) {
        tekst += "[MRU " + std::to_string(i + 1) + "] " + PadNaarIni(m_Recent[i]) + "\n";
    }
    tekst += "\n";
    for (const cStandaardKopGegevens& set : m_StandaardKopGegevens) {
        tekst += "[STANDAARD KOPGEGEVENS] " + set.m_sNaam + "\n";
        tekst += "\t[BESCHRIJVINGSMETHODE] " + set.m_sBeschrijvingsMethode + "\n";
        tekst += "\t[BORINGKOP] " + set.m_sBoringKop + "\n";
        for (const cKolomGroepKopGegevens& groep : set.m_KolomGroepen) {
            tekst += "\t[KOLOMGROEP] " + groep.m_sKolomGroep + "\n";
            tekst += "\t[KOLOMGROEPKOP] " + groep.m_sKolomGroepKop + "\n";
            tekst += "\t[KOLOMKOP] " + groep.m_sKolomKop + "\n";
            tekst += "\t[LAAGKOP] " + groep.m_sLaagKop + "\n";
        }
        tekst += "[EINDE STANDAARD KOPGEGEVENS]\n\n";
    }
    // Every run's open files, so that a start after a crash of any of them
    // finds them.
    std::string open = m_sOpenBestanden;
    for (const std::string& pad : m_pSessies->VanAnderen(false)) {
        VoegToeAanLijst(open, pad);
    }
    if (!open.empty()) {
        tekst += "[OPEN BESTANDEN]\n" + PadNaarIni(open) + "[EINDE OPEN BESTANDEN]\n";
    }
    schrijver.Write(tekst);
}

void cInstellingen::AddOpenFile(const std::string& pad) {
    m_sOpenBestanden += "\t" + pad + "\n";
    Write();
}

void cInstellingen::RemoveOpenFile(const std::string& pad) {
    // Whole entries only: "/d/a.xml" must not match inside "/x/d/a.xml".
    const std::string regel = "\t" + pad + "\n";
    const auto plek = m_sOpenBestanden.find(regel);
    if (plek != std::string::npos) {
        m_sOpenBestanden.erase(plek, regel.size());
    }
    Write();
}

std::string cInstellingen::GetRecentFile(int k) const {
    if (k < 1 || k > static_cast<int>(m_Recent.size())) {
        return {};
    }
    return m_Recent[static_cast<std::size_t>(k - 1)];
}

void cInstellingen::AddRecentFile(const std::string& pad) {
    ZetBovenaan(m_Recent, pad);
    m_NieuwRecent.push_back(pad);
    Write();
}

std::string cInstellingen::GetModuleCommand(const std::string& naam) const {
    for (const std::string& module : m_Modules) {
        const auto scheiding = module.find(';');
        if (scheiding != std::string::npos && module.substr(scheiding + 1) == naam) {
            return module.substr(0, scheiding);
        }
    }
    return {};
}

cBeschrijvingsMethode* cInstellingen::FindMethod(const std::string& naam) const {
    for (const auto& methode : m_Methoden) {
        if (methode->GetNaam() == naam) {
            return methode.get();
        }
    }
    return nullptr;
}

} // namespace delvo3
