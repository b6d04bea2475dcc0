#pragma once

#include <memory>
#include <optional>
#include <string>

#include "plugins/templates/common/template_shell.h"
#include "plugins/templates/tarvik-common/tarvik_user_interface.h"

class kzlClass_ExtSetManager;

// The shell of the two Tarvik templates: the login from a start text or the
// login dialog, and the connection it opens.
class TarvikTemplateShell : public TalvenorTemplateShell {
public:
    TarvikTemplateShell(TemplateKenmerken kenmerken, std::unique_ptr<TarvikUserInterface> ui);

protected:
    TarvikUserInterface& TarvikUi() const { return m_Ui; }

    // Takes a silent start's text into the login and returns its rest. When
    // the text names a data source, the login dialog is asked for only when
    // that login does not connect.
    std::optional<std::string> LoginUitStartTekst(const std::string& invoer, TarvikLogin& login);
    // Asks the login when the template must, filled with the login; false
    // when the user cancelled. Without windows nobody can log in: a login
    // that did not connect is then refused with its reason.
    bool VraagLoginAlsNodig(TarvikLogin& login);
    // Before reading: whether the login still connects; when it does not,
    // the login dialog is to be asked for, or without windows the login is
    // refused with its reason (false).
    bool ControleerLoginVoorLezen(const TarvikLogin& login);
    // Without windows nobody can choose the set or sounding: a start text
    // that does not name it is refused with `nodig`, the text that says what
    // a silent start needs. False then.
    bool KeuzeMogelijk(bool inStartTekst, const std::string& nodig);
    // The connection of the login; null after "Inloggen mislukt!" with the
    // reason.
    std::unique_ptr<kzlClass_ExtSetManager> Verbind(const TarvikLogin& login);

private:
    void WeigerLogin(const std::string& reden);

    TarvikUserInterface& m_Ui;
    // Why the last login tried did not connect; empty when it did.
    std::string m_LoginFout;
};

// The refusal of a Velto library of another interface version; nothing when
// the version is the one the component was built for.
std::optional<std::string> TarvikVersieWeigering(const std::string& versie,
                                                 const std::string& component);
