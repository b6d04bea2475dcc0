#include "plugins/templates/tarvik-common/tarvik_template_shell.h"

#include "velto/ext_set_manager.h"

namespace {

constexpr const char* veltoVersie = "4.3.7";
constexpr const char* inloggenMislukt = "Inloggen mislukt!";

} // namespace

TarvikTemplateShell::TarvikTemplateShell(TemplateKenmerken kenmerken,
                                         std::unique_ptr<TarvikUserInterface> ui)
    : TalvenorTemplateShell(std::move(kenmerken), std::move(ui)),
      m_Ui(static_cast<TarvikUserInterface&>(Ui())) {}

std::optional<std::string> TarvikTemplateShell::LoginUitStartTekst(const std::string& invoer,
                                                                   TarvikLogin& login) {
    std::optional<std::string> rest = NeemStartTekstOver(invoer, login);
    // User and password may come from the data source's own configuration.
    if (!login.dataSource.empty())
        setObj(TestTarvikLogin(login, nullptr) ? talvenor_template::set_tag::noLogin
                                               : talvenor_template::set_tag::askForLogin,
               nullptr);
    return rest;
}

bool TarvikTemplateShell::VraagLoginAlsNodig(TarvikLogin& login) {
    if (!VraagOmLogin())
        return true;
    const std::optional<TarvikLogin> gekozen = m_Ui.login(login);
    if (!gekozen)
        return false;
    setObj(talvenor_template::set_tag::noLogin, nullptr);
    login = *gekozen;
    return true;
}

std::unique_ptr<kzlClass_ExtSetManager> TarvikTemplateShell::Verbind(const TarvikLogin& login) {
    std::unique_ptr<kzlClass_ExtSetManager> verbinding = MaakTarvikVerbinding(login);
    verbinding->SetMessageSink(&m_Ui);
    verbinding->SetTaskbarIcon(m_Ui.taskbarIcon());
    if (verbinding->IsDatabaseConnectionOpen())
        return verbinding;
    m_Ui.show(inloggenMislukt, {}, platform::Buttons::Ok, platform::Icon::Error);
    return nullptr;
}

std::optional<std::string> TarvikVersieWeigering(const std::string& versie,
                                                 const std::string& component) {
    if (versie == veltoVersie)
        return std::nullopt;
    return "De benodigde Velto dll heeft de verkeerde versie (" + versie + ")!\n" + component +
           " is gebouwd voor Velto interface versie " + veltoVersie + ".";
}
