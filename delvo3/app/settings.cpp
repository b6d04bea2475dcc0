#include "delvo3/app/settings.h"

#include "delvo3/app/running_sessions.h"

#include "delvo3/description/description_method.h"
#include "delvo3/model/data_file.h"
#include "delvo3/model/text_reader.h"
#include "delvo3/model/text_writer.h"

#include "platform/carried_byte.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <algorithm>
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

// A data file's name as the file keeps it: a backslash that is a letter of
// the name as itself, so the file holds the name as it is written.
std::string BestandNaarIni(const std::string& pad) {
    const std::string letter = platform::carriedByte(platform::carriedBackslash);
    std::string regel = pad;
    for (auto plek = regel.find(letter); plek != std::string::npos;
         plek = regel.find(letter, plek + 1)) {
        regel.replace(plek, letter.size(), 1, '\\');
    }
    return regel;
}

// The name back: in a name with "/" between its folders, which this system
// writes, a backslash is a letter; in any other it stands between folders,
// as in the names older files hold.
std::string BestandUitIni(const std::string& regel) {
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
    // What runs that ended without closing their files listed is this run's
    // to reopen now; what runs still going have open stays theirs.
    for (const std::string& pad : m_pSessies->VanAnderen(false)) {
        VoegToeAanLijst(m_sOpenBestanden, pad);
    }
    for (const std::string& pad : m_pSessies->VanAnderen(true)) {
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
    const std::string eindTag = "[EINDE BESCHRIJVINGSMETHODEN]";
    cLeesBestand lezer(m_sIniPad, "", "", false);
    if (!lezer.Open() || !lezer.FindTag("[BESCHRIJVINGSMETHODEN]", eindTag)) {
        m_sFoutCode = kFoutGeenMethoden;
        return;
    }
    for (const std::string& regel : LeesBlok(lezer, eindTag)) {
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
            m_sOpenBestanden += "\t" + BestandUitIni(regel) + "\n";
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
    const auto lees = [this](const char* tag) { return LeesSleutel(m_sIniPad, tag); };
    if (const auto waarde = lees("[BACKUP INTERVAL]")) {
        // Out-of-range intervals would stop autosave (0) or overflow the timer.
        m_nBackupInterval = std::clamp(platform::readInteger(*waarde).value, kMinBackupInterval,
                                       kMaxBackupInterval);
    } else {
        m_nBackupInterval = 10;
    }
    if (const auto waarde = lees("[AUTOMATISCHE BACKUP]")) {
        m_bAutomatischeBackup = *waarde == "1";
    }
    m_bBackupGeforceerd = HeeftMarker(m_sIniPad, kBackupGeforceerdMarker);
    if (m_bBackupGeforceerd) {
        m_nBackupInterval = 10;
        m_bAutomatischeBackup = true;
    }
    if (const auto waarde = lees("[VOLGORDE WAARSCHUWING]")) {
        m_bVolgordeWaarschuwing = *waarde == "1";
    }
    if (const auto waarde = lees("[AUTO SELECT]")) {
        m_bAutoSelect = *waarde == "1";
    }
    if (const auto waarde = lees("[STANDAARD PAD]")) {
        m_sStandaardPad = MapMetScheiding(*waarde);
    }
    if (const auto waarde = lees("[STANDAARD BESTANDSNAAM]")) {
        m_sStandaardBestandsNaam = *waarde;
    }
    m_bLangeBestandsNaam = HeeftMarker(m_sIniPad, kLangeNaamMarker);
    if (!m_bLangeBestandsNaam && m_sStandaardBestandsNaam.size() > kKorteNaamLengte) {
        m_sStandaardBestandsNaam.resize(kKorteNaamLengte);
    }
    if (const auto waarde = lees("[AUTO KENMERK]")) {
        m_bAutoKenmerk = *waarde == "1";
    }
    // Stored files say 1 here, yet direct checking has always been read as off.
    if (lees("[DIRECTE CONTROLE]")) {
        m_bDirecteControle = false;
    }
    if (const auto waarde = lees("[ERRORLOGFILE]")) {
        m_sFoutenBestand = *waarde;
    }
    if (const auto waarde = lees("[HELPFILE]")) {
        m_sHelpBestand = *waarde;
    }
    if (const auto waarde = lees("[XMLTEMPLATEFILE]")) {
        m_sXmlTemplate = *waarde;
    }
    ReadStandaardKopGegevens();
    m_sBoorstaatProfiel = lees("[INGESTELDE BOORSTAAT PROFIEL]").value_or("");
    m_sStandaardKopGegevens = lees("[INGESTELDE STANDAARD KOPGEGEVENS]").value_or("");
    for (std::size_t i = 0; i < m_Recent.size(); ++i) {
        m_Recent[i] =
            BestandUitIni(lees(("[MRU " + std::to_string(i + 1) + "]").c_str()).value_or(""));
    }
}

void cInstellingen::ReadStandaardKopGegevens() {
    m_StandaardKopGegevens.clear();
    cLeesBestand lezer(m_sIniPad, "", "", false);
    if (!lezer.Open()) {
        return;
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
        m_StandaardKopGegevens.push_back(std::move(set));
    }
}

void cInstellingen::Write() {
    if (m_sIniPad.empty()) {
        return;
    }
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
    schrijver.Close();
}

void cInstellingen::WriteRegels(cSchrijfBestand& schrijver) const {
    std::string tekst = std::string(kIniKop) + "\n\n[BESCHRIJVINGSMETHODEN]\n";
    for (const std::string& pad : m_MethodePaden) {
        tekst += "\t" + pad + "\n";
    }
    tekst += "[EINDE BESCHRIJVINGSMETHODEN]\n\n[MODULES]\n";
    for (const std::string& module : m_Modules) {
        tekst += "\t" + module + "\n";
    }
    tekst += "[EINDE MODULES]\n\n";
    tekst += "[STANDAARD PAD] " + m_sStandaardPad + "\n";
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
    tekst += "[ERRORLOGFILE] " + m_sFoutenBestand + "\n\n";
    tekst += "[HELPFILE] " + m_sHelpBestand + "\n\n";
    tekst += "[XMLTEMPLATEFILE] " + m_sXmlTemplate + "\n\n";
    tekst += "[INGESTELDE STANDAARD KOPGEGEVENS] " + m_sStandaardKopGegevens + "\n\n";
    for (std::size_t i = 0; i < m_Recent.size(); ++i) {
        tekst += "[MRU " + std::to_string(i + 1) + "] " + BestandNaarIni(m_Recent[i]) + "\n";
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
        tekst += "[OPEN BESTANDEN]\n" + BestandNaarIni(open) + "[EINDE OPEN BESTANDEN]\n";
    }
    schrijver.Write(tekst);
}

bool cInstellingen::IsGeopendDoorAnder(const std::string& pad) const {
    const std::vector<std::string> anderen = m_pSessies->VanAnderen(true);
    return std::find(anderen.begin(), anderen.end(), pad) != anderen.end();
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
    const auto gevonden = std::find(m_Recent.begin(), m_Recent.end(), pad);
    if (gevonden != m_Recent.begin()) {
        const auto einde = gevonden == m_Recent.end() ? m_Recent.end() - 1 : gevonden;
        std::move_backward(m_Recent.begin(), einde, einde + 1);
        m_Recent.front() = pad;
    }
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
