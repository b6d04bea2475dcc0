/*
 * Picks the location paths out of an XPath expression by one scan from left to right, without
 * building a syntax tree. GelezenPaden decides from the current character whether a literal,
 * variable, number or path starts and skips past it; NaPad finds the end of a path and NaPredicaat
 * that of a predicate within it. Paths inside a predicate stay part of the path around them.
 */
#include "plugins/templates/xml/xml_gelezen_paden.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

// A hyphen, point and colon belong to a name, so "a-b", ".." and "child::a" are not split. Bytes
// from 0x80 up count as letters, which keeps multi-byte characters whole.
bool IsNaamTeken(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
           c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

// A point starts a path unless a digit follows: "./a" is a path, ".5" a number.
bool IsPadBegin(const std::string& tekst, std::size_t i) {
    const char c = tekst[i];
    if (c == '.')
        return i + 1 >= tekst.size() || !std::isdigit(static_cast<unsigned char>(tekst[i + 1]));
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '@' || c == '/' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Where a bracketed predicate that starts at i ends, quotes and nesting
// heeded.
std::size_t NaPredicaat(const std::string& tekst, std::size_t i) {
    // Expects i on the opening bracket. In "[a[1]]" the depth goes 1, 2, 1, 0 and the end lies
    // after the last bracket; an unclosed predicate runs to the end of the text.
    int diepte = 0;
    char quote = 0;
    for (; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '[') {
            ++diepte;
        } else if (c == ']' && --diepte == 0) {
            return i + 1;
        }
    }
    return tekst.size();
}

// Where the path that starts at i ends: names, steps, "@", a "*" as a step,
// node tests such as text() and predicates.
std::size_t NaPad(const std::string& tekst, std::size_t i) {
    constexpr std::array<std::string_view, 4> knooptesten{"text", "node", "comment",
                                                          "processing-instruction"};
    std::size_t naamBegin = i;
    while (i < tekst.size()) {
        const char c = tekst[i];
        if (c == '/' || c == '@') {
            ++i;
            naamBegin = i;
        } else if (c == '*' && (i == naamBegin)) {
            ++i;
        } else if (IsNaamTeken(c)) {
            ++i;
        } else if (c == '[') {
            i = NaPredicaat(tekst, i);
        } else if (c == '(' && i + 1 < tekst.size() && tekst[i + 1] == ')') {
            const std::string_view naam(tekst.data() + naamBegin, i - naamBegin);
            bool knooptest = false;
            for (const std::string_view test : knooptesten)
                knooptest = knooptest || naam == test;
            // Any other name before "()" is a function, as in "position()"; stopping at the
            // parenthesis lets GelezenPaden recognise it.
            if (!knooptest)
                break;
            i += 2;
        } else {
            break;
        }
    }
    return i;
}

bool IsOperator(const std::string& woord) {
    return woord == "and" || woord == "or" || woord == "div" || woord == "mod";
}

} // namespace

// For "count(a/b) + $n * 2.5" the result is "a/b" alone: count is dropped for its parenthesis, $n
// as a variable and 2.5 as a number.
std::vector<std::string> GelezenPaden(const std::string& expressie) {
    std::vector<std::string> paden;
    std::size_t i = 0;
    while (i < expressie.size()) {
        const char c = expressie[i];
        if (c == '\'' || c == '"') {
            // An unclosed literal takes the rest of the expression.
            const std::size_t einde = expressie.find(c, i + 1);
            i = einde == std::string::npos ? expressie.size() : einde + 1;
        } else if (c == '$') {
            // A variable is no path.
            ++i;
            while (i < expressie.size() && IsNaamTeken(expressie[i]))
                ++i;
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '.' && !IsPadBegin(expressie, i))) {
            while (i < expressie.size() &&
                   (std::isdigit(static_cast<unsigned char>(expressie[i])) || expressie[i] == '.'))
                ++i;
        } else if (IsPadBegin(expressie, i)) {
            const std::size_t einde = NaPad(expressie, i);
            // Blanks may stand between a function name and its parenthesis, so they are skipped
            // before looking for one.
            std::size_t volgend = einde;
            while (volgend < expressie.size() && expressie[volgend] == ' ')
                ++volgend;
            std::string pad = expressie.substr(i, einde - i);
            const bool functie = volgend < expressie.size() && expressie[volgend] == '(';
            if (!functie && !IsOperator(pad) && !pad.empty())
                paden.push_back(std::move(pad));
            i = std::max(einde, i + 1);
        } else {
            ++i;
        }
    }
    return paden;
}
