#include "talvenor/shell/app/talvenor_app.h"

#include <QApplication>
#include <QEventLoop>
#include <QPalette>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "framework/dxf/dxf_file.h"
#include "platform/atomic_file.h"
#include "platform/components/component_loader.h"
#include "platform/control_characters.h"
#include "platform/file_error.h"
#include "platform/file_status.h"
#include "platform/log_message_sink.h"
#include "platform/odbc_configuration.h"
#include "platform/password_mask.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "platform/text.h"
#include "platform/ui/message_box_sink.h"
#include "platform/ui/qt_text.h"
#include "quorvin/interface_version.h"
#include "quorvin/wnd_edit_large.h"
#include "quorvin/wnd_progress_bar.h"
#include "talvenor/dialogs/dialog_document_repair.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/child_frame.h"
#include "talvenor/shell/app/eigen_bestanden.h"
#include "talvenor/shell/app/help_context.h"
#include "talvenor/shell/app/main_frame.h"
#include "talvenor/shell/app/stille_inhoud.h"
#include "talvenor/shell/app/stille_profieltekst.h"
#include "talvenor/shell/app/stille_tijdslimiet.h"
#include "talvenor/shell/app/talvenor_opstart.h"
#include "talvenor/shell/eerste_start.h"
#include "talvenor/shell/programma_database_source.h"
#include "talvenor/shell/splash/splash_window.h"
#include "talvenor/views/profiel/talvenor_view.h"
#include "velto/version.h"

namespace {

const char* const veltoVersie = "4.3.7";
const char* const quorvinVersie = "1.5";
// What the settings store and the plug-in registry lock their files with.
const char* const lockEinde = ".lock";
// The files SQLite keeps beside a database while it writes it.
const char* const sqliteBijbestanden[] = {"-journal", "-wal", "-shm"};

bool HeeftBeeldscherm() {
    for (const char* naam : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* waarde = std::getenv(naam); waarde && *waarde)
            return true;
    return false;
}

std::filesystem::path StateMap() {
    if (const char* state = std::getenv("XDG_STATE_HOME");
        state && std::filesystem::path(state).is_absolute())
        return std::filesystem::path(state) / "Varnholt";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "") / ".local" / "state" / "Varnholt";
}

// Why the output cannot be written, found by making its temporary file;
// empty when it can be. The file is removed again, or kept in `reservering`
// while the run reads its input, so that a run stopped before it writes
// leaves nothing behind. A pipe or device is refused: the drawing would take
// its place instead of going into it.
std::string SchrijfFout(const std::string& uitvoer,
                        std::optional<platform::AtomicFile>* reservering = nullptr) {
    const std::filesystem::path pad = platform::toNativePath(uitvoer);
    std::error_code fout;
    const std::filesystem::file_status soort = std::filesystem::status(pad, fout);
    if (std::filesystem::is_directory(soort))
        return std::strerror(EISDIR);
    if (std::filesystem::exists(soort) && !std::filesystem::is_regular_file(soort))
        return "het is geen gewoon bestand";
    try {
        if (reservering) {
            reservering->emplace(pad);
        } else {
            const platform::AtomicFile proef(pad);
        }
    } catch (const platform::FileError& weigering) {
        return weigering.reason();
    }
    return "";
}

// Whether the file starts as a drawing does: the binary sentinel, or a
// first group (after comments) that opens a section.
bool IsDxfBestand(const std::filesystem::path& pad) {
    std::ifstream bestand(pad, std::ios::binary);
    char begin[512] = {};
    bestand.read(begin, sizeof begin);
    const std::string_view gelezen(begin, std::size_t(bestand.gcount()));
    if (gelezen.starts_with(DXF_BINARY_SENTINEL))
        return true;
    std::vector<std::string> regels;
    std::size_t plek = 0;
    while (plek < gelezen.size() && regels.size() < 8) {
        const std::size_t einde = std::min(gelezen.find('\n', plek), gelezen.size());
        std::string regel(gelezen.substr(plek, einde - plek));
        const auto rand = [](char teken) { return teken == ' ' || teken == '\t' || teken == '\r'; };
        while (!regel.empty() && rand(regel.back()))
            regel.pop_back();
        regel.erase(
            0, std::size_t(std::find_if_not(regel.begin(), regel.end(), rand) - regel.begin()));
        regels.push_back(std::move(regel));
        plek = einde + 1;
    }
    std::size_t groep = 0;
    while (groep + 1 < regels.size() && regels[groep] == "999")
        groep += 2;
    return groep + 1 < regels.size() && regels[groep] == "0" && regels[groep + 1] == "SECTION";
}

// Why the drawing may not go where the output leads: a symbolic link to a
// file that does not exist (the run would make it wherever the link points),
// to a file of another user (whose owner the run would become) or to an
// existing file that is no drawing, or another name (a hard link) of a file
// that is no drawing. The run may open such a file at any time (a font, the
// zone file, a plug-in), so the output itself decides, whatever is open now.
// Empty when the output is no link, leads to the user's own drawing, or is
// no link and does not exist yet.
std::string KoppelingNaarGeenDxf(const std::filesystem::path& uitvoer) {
    if (const auto map = platform::otherUsersFolderBehindLink(uitvoer))
        return "de map is een koppeling naar " + platform::toPathText(*map) +
               ", een map van een andere gebruiker";
    struct stat zelf {};
    if (::lstat(uitvoer.c_str(), &zelf) != 0)
        return "";
    const bool symbolisch = S_ISLNK(zelf.st_mode);
    const auto koppelingNaar = [&uitvoer] {
        std::error_code fout;
        const std::filesystem::path echt = std::filesystem::weakly_canonical(uitvoer, fout);
        return "het is een koppeling naar " + platform::toPathText(fout ? uitvoer : echt);
    };
    struct stat doel {};
    if (::stat(uitvoer.c_str(), &doel) != 0)
        return symbolisch && errno == ENOENT ? koppelingNaar() + ", dat niet bestaat" : "";
    if (!S_ISREG(doel.st_mode))
        return "";
    if ((symbolisch || doel.st_nlink >= 2) && !IsDxfBestand(uitvoer))
        return symbolisch ? koppelingNaar() + ", dat geen DXF bestand is"
                          : "het is een andere naam (harde koppeling) van een bestand dat geen "
                            "DXF bestand is";
    if (doel.st_uid != ::geteuid())
        return symbolisch ? koppelingNaar() + ", dat van een andere gebruiker is"
                          : "het is een bestand van een andere gebruiker";
    return "";
}

// A line of a silent start as stderr and the log show it: one line, in
// UTF-8, a name's bytes as they are, without a password.
std::string StilleRegelTekst(const std::string& tekst) {
    return "talvenor: " + platform::escapeControlCharacters(
                              platform::toSystemBytes(platform::maskPasswords(tekst)));
}

// What stderr adds to a line: where the log is.
std::string LogVerwijzingNaar(const std::filesystem::path& log) {
    return " (log: " + platform::escapeControlCharacters(log.string()) + ")";
}

QtMessageHandler vorigeQtMeldingen = nullptr;

// A batch job's environment often lacks XDG_RUNTIME_DIR; Qt then takes a
// folder of its own, and a silent start's stderr keeps only its own lines.
void ZonderRuntimeMapMelding(QtMsgType soort, const QMessageLogContext& context,
                             const QString& tekst) {
    if (tekst.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (vorigeQtMeldingen)
        vorigeQtMeldingen(soort, context, tekst);
}

// The log of a silent start, which keeps what its boxes said: the reason an
// import gives for reading nothing. The first warning or error (a parser's
// own reason, then a template's report) goes before the summaries and plain
// notices that follow it; without one, the last box counts.
class StilleMeldingen : public platform::LogMessageSink {
public:
    using LogMessageSink::LogMessageSink;
    int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override {
        m_Laatste = text;
        if ((icon == platform::Icon::Warning || icon == platform::Icon::Error) &&
            m_EersteReden.empty())
            m_EersteReden = text;
        if (icon == platform::Icon::Error)
            m_Fouten.push_back(text);
        return LogMessageSink::show(text, caption, buttons, icon);
    }
    std::string NeemReden() {
        std::string reden = std::exchange(m_EersteReden, std::string());
        std::string laatste = std::exchange(m_Laatste, std::string());
        return reden.empty() ? laatste : reden;
    }
    // The errors shown since the last call: a start that still draws names
    // them in its closing lines.
    std::vector<std::string> NeemFouten() { return std::exchange(m_Fouten, {}); }

private:
    std::vector<std::string> m_Fouten;
    std::string m_Laatste;
    std::string m_EersteReden;
};

} // namespace

CTalvenorApp::StilleBewaking::StilleBewaking() = default;
CTalvenorApp::StilleBewaking::StilleBewaking(StilleBewaking&&) noexcept = default;
CTalvenorApp::StilleBewaking::~StilleBewaking() = default;

CTalvenorApp::StilleBewaking CTalvenorApp::BewaakStilleStart(const TalvenorStartOpties& opties,
                                                             const std::filesystem::path& log) {
    StilleBewaking bewaking;
    if (!opties.m_bSilent)
        return bewaking;
    const std::chrono::seconds limiet = StilleTijdslimiet::Limiet();
    const std::string& uitvoer = opties.m_strSilentOutput;
    bewaking.tijdslimiet = std::make_unique<StilleTijdslimiet>(
        limiet, stilExportFout,
        StilleRegelTekst(uitvoer + " is niet op tijd geschreven: de tijdslimiet van " +
                         std::to_string(limiet.count()) + " s verstreek tijdens "),
        log, LogVerwijzingNaar(log));
    bewaking.tijdslimiet->Stap("het opstarten (programma database en definities)");
    bewaking.stopSignalen = std::make_unique<platform::StopSignalWatch>(
        [tijdslimiet = bewaking.tijdslimiet.get(), uitvoer](int signaal) {
            tijdslimiet->Stop(platform::StopSignalWatch::exitStatusFor(signaal),
                              StilleRegelTekst(uitvoer + " is niet geschreven: gestopt door " +
                                               platform::StopSignalWatch::nameOf(signaal) +
                                               " tijdens "));
        });
    return bewaking;
}

std::filesystem::path CTalvenorApp::GeinstalleerdLogBestand() {
    return StateMap() / "talvenor.log";
}

void CTalvenorApp::NeemBewakingOver(StilleBewaking bewaking) {
    m_pTijdslimiet = std::move(bewaking.tijdslimiet);
    m_pStopSignalen = std::move(bewaking.stopSignalen);
}

void CTalvenorApp::BereidPlatformVoor(const TalvenorStartOpties& opties) {
    if (!opties.m_bSilent)
        return;
    if (!HeeftBeeldscherm())
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    vorigeQtMeldingen = qInstallMessageHandler(ZonderRuntimeMapMelding);
}

CTalvenorApp::Omgeving
CTalvenorApp::GeinstalleerdeOmgeving(platform::IniSettingsStore& instellingen) {
    std::error_code fout;
    const auto programma = std::filesystem::read_symlink("/proc/self/exe", fout);
    Omgeving omgeving;
    omgeving.instellingen = &instellingen;
    omgeving.createCommando = EersteStart::GeinstalleerdCreateCommando();
    omgeving.helpMap = help_context::GeinstalleerdeMap();
    omgeving.programmaMap = programma.parent_path();
    omgeving.logBestand = GeinstalleerdLogBestand();
    return omgeving;
}

CTalvenorApp::CTalvenorApp(TalvenorStartOpties opties, const Omgeving& omgeving)
    : m_Opties(std::move(opties)), m_Omgeving(omgeving) {}

CTalvenorApp::~CTalvenorApp() {
    m_pMainFrame.reset();
}

bool CTalvenorApp::InitInstance() {
    const bool stil = m_Opties.m_bSilent;
    if (stil) {
        if (!m_pTijdslimiet)
            NeemBewakingOver(BewaakStilleStart(m_Opties, m_Omgeving.logBestand));
        std::error_code fout;
        std::filesystem::create_directories(m_Omgeving.logBestand.parent_path(), fout);
        m_Log.open(m_Omgeving.logBestand, std::ios::app);
        auto stilleMeldingen = std::make_unique<StilleMeldingen>(m_Log);
        m_NeemInvoerReden = [meldingen = stilleMeldingen.get()] { return meldingen->NeemReden(); };
        m_NeemFouten = [meldingen = stilleMeldingen.get()] { return meldingen->NeemFouten(); };
        m_pMeldingen = std::move(stilleMeldingen);
    } else {
        m_pMeldingen = std::make_unique<platform::ui::MessageBoxSink>();
        m_pRepair = std::make_unique<DialogDocumentRepair>();
    }
    m_Services.framework.messages = m_pMeldingen.get();
    platform::MessageSink& meldingen = *m_pMeldingen;

    if (const std::string versie = AfxGetVeltoInterfaceVersion(); versie != veltoVersie)
        meldingen.show("De benodigde Velto dll heeft de verkeerde versie (" + versie +
                           ")!\nDeze talvenor versie is gebouwd voor Velto interface versie " +
                           veltoVersie + ".",
                       "Talvenor", platform::Buttons::Ok, platform::Icon::None);
    if (const std::string versie = AfxGetQuorvinInterfaceVersion(); versie != quorvinVersie)
        meldingen.show("De benodigde Quorvin dll heeft de verkeerde versie (" + versie +
                           ")!\nDeze talvenor versie is gebouwd voor Quorvin interface versie "
                           "1.5.",
                       "Talvenor", platform::Buttons::Ok, platform::Icon::None);
    if (!m_Opties.m_strFout.empty())
        meldingen.show(m_Opties.m_strFout, "Talvenor", platform::Buttons::Ok, platform::Icon::None);
    if (m_Opties.m_bEditMainDatabase) {
        QPalette kleuren = QApplication::palette();
        kleuren.setColor(QPalette::Window, QColor(255, 255, 231));
        kleuren.setColor(QPalette::WindowText, Qt::black);
        QApplication::setPalette(kleuren);
    }

    m_pEersteStart = std::make_unique<EersteStart>(m_Omgeving.createCommando);
    m_pOpstart = std::make_unique<TalvenorOpstart>(*m_Omgeving.instellingen, *m_pEersteStart,
                                                   meldingen, m_Services.framework);
    m_pOpstart->SetSynchronisatie([](kzlClass_ProgrammaDatabase& database) {
        database.SetProgressMaker([] { return std::make_unique<WndProgressBar>(); });
        database.SyncWithCentralDatabase();
    });
    std::string fouten;
    {
        platform::NullProgress stilleVoortgang;
        std::unique_ptr<WndProgressBar> balk;
        std::unique_ptr<CSplashWindow> splash;
        if (!stil) {
            splash = std::make_unique<CSplashWindow>();
            if (splash->Create(CDib::splashBitmap, CSplashWindow::monsterKleur, std::nullopt, 0))
                splash->Show(CSplashWindow::geenTimeout);
            balk = std::make_unique<WndProgressBar>();
            balk->MoveBarAboveWindow(splash.get());
        }
        platform::Progress& voortgang =
            balk ? static_cast<platform::Progress&>(*balk) : stilleVoortgang;
        fouten = m_pOpstart->Voer({stil, m_Opties.m_bEditMainDatabase}, voortgang);
        if (splash)
            splash->SetTimeout(0);
    }
    if (!fouten.empty() && !stil) {
        ToonFouten(fouten);
    } else if (!fouten.empty()) {
        m_Log << "talvenor: fouten bij het inlezen van programma databases:\n"
              << platform::windows1252ToUtf8(fouten) << '\n';
    }

    m_Services.repair = m_pRepair.get();
    m_pOpstart->GetDefinities().SetDocumentRepair(m_Services.repair);
    if (!stil)
        m_Services.progress = [] { return std::make_unique<WndProgressBar>(); };

    MainFrameOmgeving frameOmgeving;
    frameOmgeving.opties = &m_Opties;
    frameOmgeving.opstart = m_pOpstart.get();
    frameOmgeving.instellingen = m_Omgeving.instellingen;
    frameOmgeving.meldingen = m_pMeldingen.get();
    frameOmgeving.helpMap = m_Omgeving.helpMap;
    frameOmgeving.programmaMap = m_Omgeving.programmaMap;
    m_pMainFrame = std::make_unique<CMainFrame>(frameOmgeving);
    m_Services.host = m_pMainFrame.get();
    m_Services.mainWindow = m_pMainFrame.get();
    m_Services.sheetMenus = &m_ProfielMenus;
    m_pMainFrame->SetServices(&m_Services);
    if (stil)
        return true;
    m_pMainFrame->show();
    m_pMainFrame->ShowVerkenner(true);
    if (!m_Opties.m_bEditMainDatabase)
        m_pMainFrame->OpenStartDocuments();
    return true;
}

void CTalvenorApp::ToonFouten(const std::string& fouten) {
    if (m_Omgeving.toonFouten) {
        m_Omgeving.toonFouten(fouten);
        return;
    }
    WndEditLarge samenvatting;
    samenvatting.SetValues("Fouten bij het inlezen van programma databases",
                           "Foutmeldingen:", fouten, "&OK", "");
    samenvatting.DoModal();
}

int CTalvenorApp::Voer() {
    if (m_Opties.m_bSilent)
        return VoerStil();
    return QApplication::exec();
}

int CTalvenorApp::StilFout(int code, const std::string& tekst) {
    // The line may wait on a stderr that nobody reads: the limit and a stop still end the run.
    m_pTijdslimiet->Uitkomst(code);
    StilleRegel(tekst);
    // Said how the run ends: a stop signal from here on changes nothing.
    m_pStopSignalen->settle();
    m_pTijdslimiet->Beeindig();
    return code;
}

std::vector<std::filesystem::path> CTalvenorApp::EigenBestanden() const {
    const std::filesystem::path& instellingen = m_Omgeving.instellingen->file();
    const std::filesystem::path& pluginRegister =
        platform::ComponentLoader::forProcess().registryFile();
    std::vector<std::filesystem::path> bestanden = {
        m_Omgeving.logBestand, instellingen, instellingen.string() + lockEinde, pluginRegister,
        pluginRegister.string() + lockEinde};
    for (const std::string& bron : {m_pOpstart->GetPrimaryDSN(), m_pOpstart->GetSecondaryDSN()})
        if (const std::filesystem::path pad = ProgramDatabaseSource(bron).SQLiteFilePath();
            !pad.empty()) {
            bestanden.push_back(pad);
            for (const char* bijbestand : sqliteBijbestanden)
                bestanden.push_back(pad.string() + bijbestand);
        }
    for (const std::filesystem::path& odbc : platform::odbcConfigurationFiles())
        bestanden.push_back(odbc);
    std::error_code fout;
    for (std::filesystem::recursive_directory_iterator
             item(m_Omgeving.createCommando.parent_path(), fout),
         einde;
         !fout && item != einde; item.increment(fout))
        bestanden.push_back(item->path());
    return bestanden;
}

std::string CTalvenorApp::LogVerwijzing() const {
    return LogVerwijzingNaar(m_Omgeving.logBestand);
}

void CTalvenorApp::StilleRegel(const std::string& tekst) {
    const std::string regel = StilleRegelTekst(tekst);
    m_Log << regel << '\n';
    m_Log.flush();
    std::cerr << regel << LogVerwijzing() << std::endl;
}

int CTalvenorApp::VoerStil() {
    if (!m_pOpstart->GetDatabaseFout().empty())
        return StilFout(stilDatabaseFout, m_pOpstart->GetDatabaseFout());
    const std::string& uitvoer = m_Opties.m_strSilentOutput;
    if (!CTalvenorView::StilleDxfNaam(uitvoer))
        return StilFout(stilExportFout, uitvoer + " is geen DXF bestand (.dxf)");
    const std::string nietGeschreven = uitvoer + " kon niet geschreven worden";
    if (const auto eigen = eigen_bestanden::Zoek(platform::toNativePath(uitvoer), EigenBestanden()))
        return StilFout(stilExportFout, nietGeschreven +
                                            ": het is een eigen bestand van talvenor (" +
                                            platform::toPathText(*eigen) + ")");
    if (const std::string reden = KoppelingNaarGeenDxf(platform::toNativePath(uitvoer));
        !reden.empty())
        return StilFout(stilExportFout, nietGeschreven + ": " + reden);
    // What was checked is what is written: a link put in its place meanwhile is not followed.
    platform::pinSaveTarget(platform::toNativePath(uitvoer));
    // The clean-up beside the output never takes what the run reads.
    for (const std::string& invoer :
         stille_profieltekst::InvoerBestanden(m_Opties.m_strProfielTekst))
        platform::neverRemoveAsLeftover(platform::toNativePath(invoer));
    std::optional<platform::AtomicFile> reservering;
    if (const std::string reden = SchrijfFout(uitvoer, &reservering); !reden.empty())
        return StilFout(stilExportFout, nietGeschreven + ": " + reden);
    // What runs killed before left there; a run still writing keeps its own.
    platform::removeStaleTemporaryFilesBeside(platform::toNativePath(uitvoer));
    const std::string& profielTekst = m_Opties.m_strProfielTekst;
    if (stille_profieltekst::IsInvoer(profielTekst, uitvoer))
        return StilFout(stilExportFout, nietGeschreven + ": het is ook de invoer");
    const std::string geenProfiel = "er is geen profiel gemaakt: ";
    // Without it the definitions lack every template, which would be all the line said.
    if (const std::string probleem = platform::ComponentLoader::forProcess().registryProblem();
        !probleem.empty())
        return StilFout(stilProfielFout,
                        geenProfiel + "de plug-ins zijn niet te vinden. " + probleem);
    if (const std::string onbekend =
            stille_profieltekst::OnbekendeTemplate(m_pOpstart->GetDefinities(), profielTekst);
        !onbekend.empty())
        return StilFout(stilProfielFout, geenProfiel + onbekend);
    if (const std::string onleesbaar = stille_profieltekst::OnleesbareInvoer(profielTekst);
        !onleesbaar.empty())
        return StilFout(stilProfielFout, geenProfiel + onleesbaar);
    if (const std::string rest = stille_profieltekst::NietGelezenInvoer(profielTekst);
        !rest.empty())
        StilleRegel(rest);
    // The profile view writes the drawing once the profile is drawn.
    QEventLoop wachten;
    std::string exportFout;
    QObject::connect(m_pMainFrame.get(), &CMainFrame::stilleExportKlaar, &wachten,
                     [&wachten, &exportFout](bool gelukt, const QString& reden) {
                         exportFout = platform::ui::fromQString(reden);
                         wachten.exit(gelukt ? stilGelukt : stilExportFout);
                     });
    m_NeemInvoerReden();
    m_NeemFouten();
    m_pTijdslimiet->Stap("het inlezen van de invoer");
    const CChildFrame* profiel = m_pMainFrame->NieuwProfielMetStarttekst(profielTekst);
    if (!profiel)
        return StilFout(stilProfielFout, geenProfiel + stille_profieltekst::InvoerFout(
                                                           profielTekst, m_NeemInvoerReden()));
    for (const std::string& koppeling : profiel->GetDocument().GetWeggelatenKoppelingen())
        StilleRegel(koppeling);
    // An empty frame in place of the old drawing would pass for a drawing.
    bool nietsGetekend = !TekentGegevens(profiel->GetDocument().GetLocatieKaart());
    for (const std::string& fout : m_NeemFouten()) {
        StilleRegel(fout);
        nietsGetekend |= stille_profieltekst::NoemtNietsGetekend(fout, profielTekst);
    }
    if (nietsGetekend)
        return StilFout(stilProfielFout,
                        stille_profieltekst::NietsGetekend(profielTekst, m_NeemInvoerReden()));
    m_pTijdslimiet->Schrijfstap("het tekenen en schrijven van de tekening");
    reservering.reset();
    if (wachten.exec() == stilGelukt) {
        m_pStopSignalen->settle();
        m_pTijdslimiet->Beeindig();
        return stilGelukt;
    }
    const std::string reden = exportFout.empty() ? SchrijfFout(uitvoer) : exportFout;
    return StilFout(stilExportFout, reden.empty() ? nietGeschreven : nietGeschreven + ": " + reden);
}
