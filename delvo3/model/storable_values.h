#pragma once

#include <string>

namespace delvo3 {

class cKenmerkSet;

// What the XML data file cannot keep of a header-data text of the set's
// level: a date, or a date and time, that is not in its written form
// (dd/mm/jjjj, dd/mm/jjjj-uu:mm) cannot be taken apart into its nodes, a
// control character has no place in XML, and a group's member outside its
// group has no node. One line per such value, for the user; empty when the
// file keeps every value.
std::string OnbewaarbareWaarden(const cKenmerkSet& set, const std::string& tekst);

} // namespace delvo3
