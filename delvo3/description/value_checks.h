#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace delvo3 {

// Statuses of a header-data check; the check then returns the status, "$"
// and the error context instead of its report.
inline constexpr int kRegelsetNietGemaakt = -90;
inline constexpr int kGeenKenmerk = -91;
inline constexpr int kTeVaakVoorkomend = -92;
inline constexpr int kTeWeinigVoorkomend = -93;
inline constexpr int kQuoteNietGesloten = 94;

// The value a group attribute has while its text is checked: "=[" becomes
// "=" and this, and the members follow as plain tokens.
inline constexpr std::string_view kGroepWaarde = "13579111317";
// What opens a group attribute's members in a text.
inline constexpr std::string_view kGroepOpen = "=[";

// An ASCII digit, whatever the locale.
inline bool isCijfer(char c) {
    return c >= '0' && c <= '9';
}

// Set the message (text, hint, line end) when the value is no date
// dd-mm-yyyy (separators not looked at) or no time hh:mm; the last failing
// test wins.
void CheckDatum(const std::string& waarde, std::string& melding, const std::string& hint);
void CheckTijd(const std::string& waarde, std::string& melding, const std::string& hint);

class cKenmerkSet;

// The value check's lines (message, hint, line end) of every date, and date
// and time, of the text that the check refuses, a day the month does not
// have included; group members too. Empty values are left to the other checks.
std::string OnmogelijkeDatums(const cKenmerkSet& set, const std::string& tekst);

} // namespace delvo3

namespace delvo3 {

// A member of a group attribute that a text holds outside its group's
// brackets: no data file keeps it there.
struct LosGroepslid {
    std::string token; // code, "=" and value, as the text holds them
    std::string groep; // the code of the group it belongs to
};

std::vector<LosGroepslid> LedenBuitenHunGroep(const cKenmerkSet& set, const std::string& tekst);
// What the user is told of one, without hint or line end.
std::string LosGroepslidMelding(const LosGroepslid& lid);

} // namespace delvo3
