#pragma once

#include <memory>
#include <optional>
#include <string>

class kzlClass_ExtSetManager;

// The login of an import from the Tarvik database: data source, user name
// and password. It lives in the import context only.
struct TarvikLogin {
    std::string dataSource;
    std::string user;
    std::string password;

    bool Compleet() const { return !dataSource.empty() && !user.empty() && !password.empty(); }
};

// "ODBC;DSN=name;UID=user;PWD=password". An empty user name or password is
// left out, so that the data source's own configuration (odbc.ini, the
// PostgreSQL password file) supplies it.
std::string TarvikConnectionString(const TarvikLogin& login);

// Takes a silent start's input text "user,password,data source[,rest]"
// apart into the login, from the left: a missing first or second comma
// leaves the user name or the password as it was. The rest after a third
// comma is returned only when the data source before it is not empty.
std::optional<std::string> NeemStartTekstOver(const std::string& invoer, TarvikLogin& login);

// A connection to the Tarvik database; it connects when it is made.
std::unique_ptr<kzlClass_ExtSetManager> MaakTarvikVerbinding(const TarvikLogin& login);

// Whether the login connects; the library's reason, without password, into
// the error text when it does not.
bool TestTarvikLogin(const TarvikLogin& login, std::string* foutTekst);

// What the login window says of a login that did not connect, given the
// library's reason: the database or server never reached or never answered
// (a time-out, a refused or lost connection, an unknown host) is a failed
// login, "Inloggen mislukt!"; anything else the database refused is wrong
// login data, "Logingegevens onjuist!".
std::string TarvikLoginMelding(const std::string& reden);
