#include "talvenor/shell/app/talvenor_app.h"

#include <QApplication>
#include <QEventLoop>
#include <QPalette>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include "platform/log_message_sink.h"
#include "platform/progress.h"
#include "platform/text.h"
#include "platform/ui/message_box_sink.h"
#include "quorvin/interface_version.h"
#include "quorvin/wnd_edit_large.h"
#include "quorvin/wnd_progress_bar.h"
#include "talvenor/dialogs/dialog_document_repair.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/app/child_frame.h"
#include "talvenor/shell/app/help_context.h"
#include "talvenor/shell/app/main_frame.h"
#include "talvenor/shell/app/talvenor_opstart.h"
#include "talvenor/shell/eerste_start.h"
#include "talvenor/shell/splash/splash_window.h"
#include "talvenor/views/profiel/talvenor_view.h"
#include "velto/version.h"

namespace {

const char* const veltoVersie = "4.3.7";
const char* const quorvinVersie = "1.5";
// How long a silent start waits for its drawing.
constexpr int stilleWachttijd = 120000;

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

} // namespace

void CTalvenorApp::BereidPlatformVoor(const TalvenorStartOpties& opties) {
    if (opties.m_bSilent && !HeeftBeeldscherm())
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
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
    omgeving.logBestand = StateMap() / "talvenor.log";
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
        std::error_code fout;
        std::filesystem::create_directories(m_Omgeving.logBestand.parent_path(), fout);
        m_Log.open(m_Omgeving.logBestand, std::ios::app);
        m_pMeldingen = std::make_unique<platform::LogMessageSink>(m_Log);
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
    std::cerr << "talvenor: " << platform::windows1252ToUtf8(tekst)
              << " (log: " << m_Omgeving.logBestand.string() << ")" << std::endl;
    return code;
}

int CTalvenorApp::VoerStil() {
    if (!m_pOpstart->GetDatabaseFout().empty())
        return StilFout(stilDatabaseFout, m_pOpstart->GetDatabaseFout());
    const std::string& uitvoer = m_Opties.m_strSilentOutput;
    if (!CTalvenorView::StilleDxfNaam(uitvoer))
        return StilFout(stilExportFout, uitvoer + " is geen DXF bestand (.dxf)");
    // The profile view writes the drawing once the profile is drawn.
    QEventLoop wachten;
    QObject::connect(
        m_pMainFrame.get(), &CMainFrame::stilleExportKlaar, &wachten,
        [&wachten](bool gelukt) { wachten.exit(gelukt ? stilGelukt : stilExportFout); });
    if (!m_pMainFrame->NieuwProfielMetStarttekst(m_Opties.m_strProfielTekst))
        return StilFout(stilProfielFout, "er is geen profiel gemaakt uit \"" +
                                             m_Opties.m_strProfielTekst +
                                             "\" (profiel template, import template, invoer)");
    QTimer::singleShot(stilleWachttijd, &wachten, [&wachten] { wachten.exit(-1); });
    const int uitkomst = wachten.exec();
    if (uitkomst == stilGelukt)
        return stilGelukt;
    return StilFout(stilExportFout, uitkomst < 0 ? uitvoer + " is niet op tijd geschreven"
                                                 : uitvoer + " kon niet geschreven worden");
}
