/*
 * Turns a login into a connection string, a connection, or a verdict with a message.
 * NeemStartTekstOver fills the login from a start text, TestTarvikLogin tries it on a connection
 * of its own, and MaakTarvikVerbinding makes the one to work with. The reason of a failed test
 * goes through password masking before TarvikLoginMelding puts a heading above it.
 */
#include "plugins/templates/tarvik-common/tarvik_login.h"

#include "platform/password_mask.h"
#include "velto/connection_string.h"
#include "velto/ext_set_manager.h"

namespace {

// Both the trial connection and the working connection are made with this limit.
constexpr int maximumVerbindingen = 15;

// Reasons that tell the database (or velto-server) was not reached or did
// not answer: the library's own, ODBC's time-out and link states, libpq's.
constexpr const char* nietBereikt[] = {
    "Kon geen connectie maken met",
    "##NOT CONNECTED TO SERVER##",
    "State: HYT00",
    "State: HYT01",
    "State: 08S01",
    "timeout expired",
    "Connection refused",
    "Connection timed out",
    "could not translate host name",
    "No route to host",
    "Network is unreachable",
    "server closed the connection unexpectedly",
};

// The text before the next comma, the text shortened past it; nothing (and
// the text unchanged) without a comma.
std::optional<std::string> TotKomma(std::string& tekst) {
    const std::size_t komma = tekst.find(',');
    if (komma == std::string::npos)
        return std::nullopt;
    std::string voor = tekst.substr(0, komma);
    tekst.erase(0, komma + 1);
    return voor;
}

} // namespace

std::string TarvikConnectionString(const TarvikLogin& login) {
    std::string tekst = "ODBC;DSN=" + ConnectionStringValue(login.dataSource);
    if (!login.user.empty())
        tekst += ";UID=" + ConnectionStringValue(login.user);
    if (!login.password.empty())
        tekst += ";PWD=" + ConnectionStringValue(login.password);
    return tekst;
}

// "jan,geheim,bron,17" fills all three fields and returns "17"; "bron" alone sets only the data
// source. An empty field does overwrite: ",,bron" clears the user and the password.
std::optional<std::string> NeemStartTekstOver(const std::string& invoer, TarvikLogin& login) {
    std::string tekst = invoer;
    if (std::optional<std::string> user = TotKomma(tekst))
        login.user = *user;
    if (std::optional<std::string> password = TotKomma(tekst))
        login.password = *password;
    std::optional<std::string> rest;
    if (std::optional<std::string> bron = TotKomma(tekst)) {
        login.dataSource = *bron;
        // Only the first three commas split, so later ones stay in the rest. A comma with nothing
        // after it gives an empty rest, not none.
        rest = tekst;
    } else {
        login.dataSource = tekst;
    }
    // Without a data source the rest is dropped, but the user and password taken over above remain
    // in the login.
    if (login.dataSource.empty())
        return std::nullopt;
    return rest;
}

std::unique_ptr<kzlClass_ExtSetManager> MaakTarvikVerbinding(const TarvikLogin& login) {
    return std::make_unique<kzlClass_ExtSetManager>(TarvikConnectionString(login), nullptr, 1,
                                                    maximumVerbindingen, 1, std::string(), 1);
}

bool TestTarvikLogin(const TarvikLogin& login, std::string* foutTekst) {
    // Made without a connection string, so that the explicit Connect below can hand back its
    // reason.
    kzlClass_ExtSetManager verbinding(std::string(), nullptr, 0, maximumVerbindingen, 0,
                                      std::string(), 1);
    std::string fout;
    const bool open = verbinding.Connect(TarvikConnectionString(login), &fout) != 0;
    // The error text may be null, and it is left untouched when the login connects.
    if (!open && foutTekst)
        *foutTekst = platform::maskPasswords(fout);
    return open;
}

std::string TarvikLoginMelding(const std::string& reden) {
    // One of these texts anywhere in the reason is enough; upper and lower case must match.
    for (const char* teken : nietBereikt)
        if (reden.find(teken) != std::string::npos)
            return "Inloggen mislukt!\n" + reden;
    return "Logingegevens onjuist!\n" + reden;
}
