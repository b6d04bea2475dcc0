#pragma once

#include <string>
#include <vector>

// Small text functions for walking XPath steps and for taking values out of a
// header-data text, as the XML data file changes its document.
namespace delvo3 {

// Every value of the code in the text, in text order, read as LeesKopWaarde
// reads it; " code=" inside a quoted value does not count. A code at the very
// start counts as if a blank stood in front.
void sExtractWaarden(const std::string& tekst, const std::string& code,
                     std::vector<std::string>& waarden);
// The last step with its leading "/"; the XPath keeps what stood before it.
// Without "/" the whole XPath is the step and nothing is left.
std::string sSplitLastStep(std::string& xpath);
// Appends the bracketed predicates of the step, trimmed, to the list and
// returns the node test.
std::string sSplitPredicates(const std::string& stap, std::vector<std::string>& predicaten);
// Whether a predicate can be turned into nodes: no "<>()/!" and no leading ".".
bool sIsSimplePredicate(const std::string& predicaat);
// Splits at the first "=", untrimmed; a quoted right side loses its quotes.
void sSplitPredicate(const std::string& predicaat, std::string& links, std::string& rechts);
// Whether the predicate asks for the first node only ("position()=1").
bool IsAlleenEerste(const std::string& predicaat);
std::string sUnquote(const std::string& tekst);
// For free text (type 6) the first and last character go, whatever they are.
std::string sUnquoteWaarde(const std::string& tekst, int type);
// "07" is "7", "00" is "0"; an empty text stays empty.
std::string sStripLeadingZeros(const std::string& tekst);

} // namespace delvo3
