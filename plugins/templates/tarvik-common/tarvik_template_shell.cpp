/*
 * Settles which login a Tarvik template works with and opens the connection for it. A login from a
 * start text is tried at once; the outcome is kept as a set tag, noLogin or askForLogin, with the
 * reason for a failure in m_LoginFout. VraagLoginAlsNodig then goes on, shows the dialog or
 * refuses, and Verbind opens the connection that is kept. Where the user interface cannot show
 * dialogs, a step that would need one ends in an error box and a false result.
 */
#include "plugins/templates/tarvik-common/tarvik_template_shell.h"

#include "platform/password_mask.h"
#include "velto/ext_set_manager.h"

namespace {

constexpr const char* veltoVersie = "4.3.7";
constexpr const char* inloggenMislukt = "Inloggen mislukt!";
constexpr const char* geenGegevensbron =
    "de invoer noemt geen gegevensbron (gebruiker,wachtwoord,gegevensbron,...)";

} // namespace

// The base takes ownership of ui first, so m_Ui has to be bound through Ui(): the parameter itself
// is empty by then. The static_cast holds because this constructor accepts nothing but a
// TarvikUserInterface.
TarvikTemplateShell::TarvikTemplateShell(TemplateKenmerken kenmerken,
                                         std::unique_ptr<TarvikUserInterface> ui)
    : TalvenorTemplateShell(std::move(kenmerken), std::move(ui)),
      m_Ui(static_cast<TarvikUserInterface&>(Ui())) {}

// For "jan,geheim,tarvik,17" the login is filled and "17" comes back. For "jan,geheim,,17" there
// is no data source, so no connection is tried and the set tag stays as it was.
std::optional<std::string> TarvikTemplateShell::LoginUitStartTekst(const std::string& invoer,
                                                                   TarvikLogin& login) {
    std::optional<std::string> rest = NeemStartTekstOver(invoer, login);
    // Cleared before the test, so that a reason from an earlier start text cannot turn up in a
    // later refusal.
    m_LoginFout.clear();
    // User and password may come from the data source's own configuration.
    if (!login.dataSource.empty())
        setObj(TestTarvikLogin(login, &m_LoginFout) ? talvenor_template::set_tag::noLogin
                                                    : talvenor_template::set_tag::askForLogin,
               nullptr);
    return rest;
}

void TarvikTemplateShell::WeigerLogin(const std::string& reden) {
    // An empty reason leaves the headline alone, without a trailing line break.
    m_Ui.show(std::string(inloggenMislukt) + (reden.empty() ? "" : "\n" + reden), {},
              platform::Buttons::Ok, platform::Icon::Error);
}

bool TarvikTemplateShell::VraagLoginAlsNodig(TarvikLogin& login) {
    if (!VraagOmLogin())
        return true;
    if (!m_Ui.canShowDialogs()) {
        // An empty m_LoginFout here means no failed attempt left a reason, so the user is told
        // that the data source is missing.
        WeigerLogin(m_LoginFout.empty() ? geenGegevensbron : m_LoginFout);
        return false;
    }
    const std::optional<TarvikLogin> gekozen = m_Ui.login(login);
    if (!gekozen)
        return false;
    // Reached only with a login in hand. Cancelling returns earlier and leaves both the tag and
    // the caller's login untouched.
    setObj(talvenor_template::set_tag::noLogin, nullptr);
    login = *gekozen;
    return true;
}

bool TarvikTemplateShell::KeuzeMogelijk(bool inStartTekst, const std::string& nodig) {
    // The start text is tested first: when it names the choice, windows are not needed at all.
    if (inStartTekst || m_Ui.canShowDialogs())
        return true;
    m_Ui.show(nodig, {}, platform::Buttons::Ok, platform::Icon::Error);
    return false;
}

std::unique_ptr<kzlClass_ExtSetManager> TarvikTemplateShell::Verbind(const TarvikLogin& login) {
    std::unique_ptr<kzlClass_ExtSetManager> verbinding = MaakTarvikVerbinding(login);
    verbinding->SetMessageSink(&m_Ui);
    // An interface without icons returns null here, as the silent one does.
    verbinding->SetTaskbarIcon(m_Ui.taskbarIcon());
    if (verbinding->IsDatabaseConnectionOpen())
        return verbinding;
    const kzlClass_Database* database = verbinding->GiveDatabaselink();
    // A driver's message can quote the connection string, so passwords are masked before the text
    // reaches the box. Without a database object there is no reason to give and only the headline
    // appears.
    WeigerLogin(database ? platform::maskPasswords(database->GetLastError().message) : "");
    return nullptr;
}

bool TarvikTemplateShell::ControleerLoginVoorLezen(const TarvikLogin& login) {
    // True means that reading may go on, not that the login connects. It is also returned when the
    // dialog is already due, without a test, and after a failed test that has just made the dialog
    // due.
    if (VraagOmLogin())
        return true;
    std::string reden;
    if (TestTarvikLogin(login, &reden))
        return true;
    if (!m_Ui.canShowDialogs()) {
        WeigerLogin(reden);
        return false;
    }
    setObj(talvenor_template::set_tag::askForLogin, nullptr);
    return true;
}

std::optional<std::string> TarvikVersieWeigering(const std::string& versie,
                                                 const std::string& component) {
    // The whole strings are compared, so "4.3" is refused just as another number would be.
    if (versie == veltoVersie)
        return std::nullopt;
    return "De benodigde Velto dll heeft de verkeerde versie (" + versie + ")!\n" + component +
           " is gebouwd voor Velto interface versie " + veltoVersie + ".";
}
