/*
 * Fills variables into conditions written as text, checks them and computes their value. Evaluate
 * first reduces each quoted comparison to 1 or 0, turns what is left into postfix, builds a tree
 * from that and computes it from the root. IsGeldig takes the same postfix and tree steps on a
 * text with masked literals and looks at the shape of the root instead of computing.
 * VulVariabelenIn belongs before both, as its result is the text to check and evaluate. Between
 * calls only m_Expressie is kept; the rest is passed from step to step.
 */
#include "framework/expression.h"

#include "framework/helpers/code_value.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr char doubleQuote = '"';
constexpr char singleQuote = '\'';
constexpr char blank = ' ';
constexpr char prefixMinus = '~';
constexpr char notEqual = '?';
// The tree is built by walking down from the root for every node, so its cost
// grows with the square of the operators. No written condition comes near
// this; a text pasted in from an import file may, and is then not converted.
constexpr long maximumOperators = 1000;

// The texts come from C strings in stored conditions: a zero ends them.
std::string_view upToZero(std::string_view text) {
    // Without a zero, find gives npos and the whole text is returned. The view points into the
    // caller's text and must not outlive it.
    return text.substr(0, text.find('\0'));
}

// The text with the inside of every closed "text" literal and every 'c'
// character literal turned into plain operand characters: brackets and
// operators in a literal are text, not structure.
std::string maskLiterals(std::string_view text) {
    std::string masked(text);
    for (std::size_t start = 0; start < masked.size(); ++start) {
        std::size_t end = std::string::npos;
        if (masked[start] == doubleQuote)
            end = masked.find(doubleQuote, start + 1);
        else if (masked[start] == singleQuote && start + 2 < masked.size() &&
                 masked[start + 2] == singleQuote)
            end = start + 2;
        // An opening quote without its partner masks nothing; the text after it keeps its
        // operators and brackets.
        if (end == std::string::npos)
            continue;
        // The quotes stay and the length does not change: "a&b"=c becomes "xxx"=c, so the & no
        // longer counts as an operator.
        std::fill(masked.begin() + std::ptrdiff_t(start) + 1, masked.begin() + std::ptrdiff_t(end),
                  'x');
        // Continue from the closing quote; the loop's increment steps past it, or it would open a
        // literal of its own.
        start = end;
    }
    return masked;
}

bool isOperatorOrBracket(char character) {
    const int kind = kzlClass_Expressie::GetTekenSoort(character);
    // Kind 5, the zero character, is neither an operator nor a bracket.
    return kind >= 1 && kind <= 4;
}

// Where a name may stand to be filled in. The not-equal sign of quoted
// comparisons counts, or a name compared with it would never get its value.
bool isBesideName(char character) {
    return isOperatorOrBracket(character) || character == notEqual;
}

// The not-equal sign is no operator here. It has a meaning only between quoted literals, in
// compareLiterals; NaarPostfix copies it along as operand text.
bool isOperator(char character) {
    const int kind = kzlClass_Expressie::GetTekenSoort(character);
    return kind == 1 || kind == 2;
}

bool isLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isNameStart(char character) {
    return isLetter(character) || character == '_';
}

bool isNamePart(char character) {
    return isNameStart(character) || isDigit(character);
}

// The outcome of a quoted comparison; order < 0 when the left literal sorts first.
bool compareLiterals(int order, char op, bool leftSet, bool rightSet) {
    // The order tests are mirrored: 'a'<'b' arrives with order -1, the case '<' asks for order >
    // 0, and the outcome is false. '[' (at most) and ']' (at least) are mirrored in the same way.
    switch (op) {
    case '=':
        return order == 0;
    case notEqual:
        return order != 0;
    case '<':
        return order > 0;
    case '>':
        return order < 0;
    case '[':
        return order >= 0;
    case ']':
        return order <= 0;
    case '&':
        return leftSet && rightSet;
    case '|':
        return leftSet || rightSet;
    default:
        return false;
    }
}

// 'a'<'b': seven characters compared by their signed codes. A shorter or
// malformed form takes what is there; the opening quote always goes.
std::size_t compareCharacters(const std::string& text, std::size_t start, bool& result) {
    // Reading past the end gives zero, so a literal that is cut off counts as not set and a
    // missing operator makes the comparison false.
    const auto at = [&](std::size_t offset) {
        return start + offset < text.size() ? text[start + offset] : '\0';
    };
    // As signed codes, bytes from 128 up are negative and sort before the ASCII characters.
    // compareTexts ranks them after, since string_view compares bytes as unsigned.
    const auto left = static_cast<signed char>(at(1));
    const auto right = static_cast<signed char>(at(5));
    const int order = left < right ? -1 : left > right ? 1 : 0;
    result = compareLiterals(order, at(3), left != 0, right != 0);
    return std::min<std::size_t>(7, text.size() - start);
}

// "left"op"right": the texts compared byte by byte. Without its second literal
// only the first one and its quotes are replaced; without a closing quote the
// rest of the text is.
std::size_t compareTexts(const std::string& text, std::size_t start, bool& result) {
    result = false;
    const auto leftEnd = text.find(doubleQuote, start + 1);
    if (leftEnd == std::string::npos)
        return text.size() - start;
    // The operator is exactly one character, so the second literal must open two places after the
    // first one closes.
    const auto rightStart = leftEnd + 2;
    // For "ab"=5 this returns 4 with a false result, and VergelijkTeksten then turns the text into
    // 0=5.
    if (rightStart >= text.size() || text[rightStart] != doubleQuote)
        return leftEnd + 1 - start;
    const auto rightEnd = text.find(doubleQuote, rightStart + 1);
    if (rightEnd == std::string::npos)
        return text.size() - start;
    const std::string_view all(text);
    const auto left = all.substr(start + 1, leftEnd - start - 1);
    const auto right = all.substr(rightStart + 1, rightEnd - rightStart - 1);
    result = compareLiterals(left.compare(right), text[leftEnd + 1], true, true);
    return rightEnd + 1 - start;
}

// Fills in one name, left to right. Text that an earlier value inserted is
// marked and skipped, so a value holding a name is never filled in again.
void fillInName(std::string& expression, std::vector<bool>& inserted, const std::string& name,
                const std::string& value) {
    if (name.empty())
        return;
    std::size_t from = 0;
    for (;;) {
        // A find that touches even one inserted character is passed over, and the search moves on
        // by one position.
        auto at = expression.find(name, from);
        while (at != std::string::npos &&
               std::any_of(inserted.begin() + long(at), inserted.begin() + long(at + name.size()),
                           [](bool marked) { return marked; }))
            at = expression.find(name, at + 1);
        if (at == std::string::npos)
            return;
        const std::size_t after = at + name.size();
        // The first fresh find decides: if it does not qualify, the name is given up, even when a
        // later one would fit. At the start of the text nothing is needed before the name, but
        // after it a character must follow.
        if (after >= expression.size() || !isBesideName(expression[after]) ||
            (at > 0 && !isBesideName(expression[at - 1])))
            return;
        std::string put = value;
        // The value takes over the quotes of the literal it is compared with: for soort="zand" and
        // the value klei the text becomes "klei"="zand", which compareTexts can read.
        if (after + 1 < expression.size() &&
            (expression[after + 1] == doubleQuote || expression[after + 1] == singleQuote))
            put = expression[after + 1] + value + expression[after + 1];
        expression.replace(at, name.size(), put);
        // The marks must keep one entry for each character of the expression, so they are cut and
        // widened exactly as the text was.
        inserted.erase(inserted.begin() + long(at), inserted.begin() + long(after));
        inserted.insert(inserted.begin() + long(at), put.size(), true);
        from = at + put.size();
    }
}

// Every name left outside quotes becomes an empty quoted text; inserted values
// stay as they are and do not change the quoted state.
std::string emptyLeftNames(const std::string& expression, const std::vector<bool>& inserted) {
    std::string result;
    bool quoted = false;
    for (std::size_t i = 0; i < expression.size();) {
        const char character = expression[i];
        if (inserted[i]) {
            result += character;
            ++i;
        } else if (!quoted && isNameStart(character)) {
            // The whole name is consumed at once: diepte>5 becomes "">5. A name stops where an
            // inserted value begins.
            while (i < expression.size() && !inserted[i] && isNamePart(expression[i]))
                ++i;
            result += "\"\"";
        } else {
            // Both kinds of quote flip the same flag.
            if (character == doubleQuote || character == singleQuote)
                quoted = !quoted;
            result += character;
            ++i;
        }
    }
    return result;
}

enum class TokenKind { blank, number, name };

// The text is read from right to left, so the kind before is that of the character to the right.
// Other characters join it: in 1.5 the point stays part of the number.
TokenKind kindOf(char character, TokenKind before) {
    if (character == blank || isOperator(character))
        return TokenKind::blank;
    if (isDigit(character) || character == ',')
        return TokenKind::number;
    if (isLetter(character) || character == '_' || character == '`')
        return TokenKind::name;
    return before;
}

// The token is gathered backwards; in reading order and without leading
// blanks it is a number or a name.
std::unique_ptr<ExpressieNode> operandNode(TokenKind kind, const std::string& reversed) {
    std::string text(reversed.rbegin(), reversed.rend());
    const auto first = text.find_first_not_of(blank);
    text.erase(0, first == std::string::npos ? text.size() : first);
    auto node = std::make_unique<ExpressieNode>();
    if (kind == TokenKind::number) {
        node->m_Teken = ExpressieNode::number;
        node->m_Waarde = StrToDouble(text);
    } else {
        // A name keeps its text in the node, but BerekenNode counts it as 0.
        node->m_Teken = ExpressieNode::name;
        node->m_Naam = text;
    }
    return node;
}

std::unique_ptr<ExpressieNode> operatorNode(char character) {
    auto node = std::make_unique<ExpressieNode>();
    node->m_Teken = character;
    node->m_bOperator = true;
    node->m_bPrefix = kzlClass_Expressie::GetTekenSoort(character) == 1;
    return node;
}

// Places a node read from the right; false when the subtree is full, and the
// node then stays with the caller.
bool insertNode(std::unique_ptr<ExpressieNode>& place, std::unique_ptr<ExpressieNode>& node) {
    // Postfix read backwards gives an operator, then its right operand, then its left one, so
    // right is filled first. For 2+3*4 the + becomes the root, * its right child, 4 and 3 fill the
    // *, and 2, refused by the full *, ends up left of the +.
    if (!place) {
        place = std::move(node);
        return true;
    }
    ExpressieNode& current = *place;
    // With a left child present the right side is finished; only an operator on the left can still
    // take a node.
    if (current.m_pLinks)
        return current.m_pLinks->m_bOperator && insertNode(current.m_pLinks, node);
    if (!current.m_pRechts) {
        current.m_pRechts = std::move(node);
        return true;
    }
    if (current.m_pRechts->m_bOperator) {
        // The node is moved only when it is placed, so after a refusal it is still whole and can
        // go to the left.
        if (!insertNode(current.m_pRechts, node))
            current.m_pLinks = std::move(node);
        return true;
    }
    // A prefix operator with a plain operand is complete; the refusal sends the node to an
    // operator higher up.
    if (current.m_bPrefix)
        return false;
    current.m_pLinks = std::move(node);
    return true;
}

} // namespace

// Nothing is checked or converted here; each call of Evaluate starts again from the text.
void kzlClass_Expressie::SetExpressie(std::string_view expressie) {
    m_Expressie = expressie;
    m_Expressie.shrink_to_fit();
}

long double kzlClass_Expressie::Evaluate() const {
    std::string postfix;
    // Quoted comparisons must be gone before the conversion, because NaarPostfix knows no literals
    // and would split them at their operators.
    if (!NaarPostfix(VergelijkTeksten(upToZero(m_Expressie)), postfix))
        return 0;
    return BerekenNode(BouwBoom(postfix).get());
}

bool kzlClass_Expressie::IsGeldig(std::string_view text) const {
    const std::string expressie = maskLiterals(upToZero(text));
    // Equal counts do not settle the order: )( passes here and is refused by NaarPostfix.
    if (std::count(expressie.begin(), expressie.end(), '(') !=
        std::count(expressie.begin(), expressie.end(), ')'))
        return false;
    std::string postfix;
    if (!NaarPostfix(expressie, postfix))
        return false;
    const auto root = BouwBoom(postfix);
    if (!root)
        return false;
    const bool left = root->m_pLinks != nullptr;
    const bool right = root->m_pRechts != nullptr;
    // A lone operand is valid, an infix operator needs both children and a prefix operator exactly
    // one. An empty literal yields no operand, so ""=5 has only a right child and is refused.
    if (!root->m_bOperator)
        return !left && !right;
    if (root->m_bPrefix)
        return left != right;
    return left && right;
}

std::string kzlClass_Expressie::VulVariabelenIn(std::string_view expressie,
                                                std::string_view variabelen) const {
    std::string expression = VerwijderSpaties(upToZero(expressie));
    std::vector<bool> inserted(expression.size(), false);
    // The added blank closes the last pair, so that the loop finds an end for it too.
    std::string pairs = TrimStr(upToZero(variabelen)) + blank;
    for (auto end = pairs.find(blank); end != std::string::npos; end = pairs.find(blank)) {
        // A quoted value may hold blanks (and doubled apostrophes).
        const auto value = pairs.find('=') + 1;
        // Without an equals sign npos + 1 wraps to 0, hence the first test. The second makes sure
        // that the sign belongs to this pair and not to a later one.
        if (value > 0 && value < end && pairs[value] == singleQuote)
            end = std::max(
                end, value + ReadQuotedCodeValue(std::string_view(pairs).substr(value)).length);
        const std::string pair = pairs.substr(0, end);
        pairs.erase(0, std::min(pairs.size(), end + 1));
        const auto equals = pair.find('=');
        // A piece without an equals sign ends the filling, also the empty one between two blanks
        // in a row. Names still waiting then become empty texts.
        if (equals == std::string::npos)
            break;
        fillInName(expression, inserted, pair.substr(0, equals), pair.substr(equals + 1));
    }
    return emptyLeftNames(expression, inserted);
}

// Decides what the conversion and the tree treat as structure; a new operator also needs a
// priority in GetPrioriteit and a case in BerekenNode.
int kzlClass_Expressie::GetTekenSoort(char teken) {
    switch (teken) {
    case '!':
    case '~':
        return 1;
    case '&':
    case '*':
    case '+':
    case '-':
    case '/':
    case '<':
    case '=':
    case '>':
    case '[':
    case ']':
    case '^':
    case '|':
        return 2;
    case '(':
        return 3;
    case ')':
        return 4;
    case '\0':
        return 5;
    default:
        return 0;
    }
}

// A higher number binds tighter. & and | share one level, so they are taken from left to right:
// 1|1&0 is (1|1)&0 and gives 0.
int kzlClass_Expressie::GetPrioriteit(char teken) {
    switch (teken) {
    case '!':
    case '~':
    case '^':
        return 6;
    case '*':
    case '/':
        return 5;
    case '+':
    case '-':
        return 4;
    case '<':
    case '=':
    case '>':
    case '[':
    case ']':
        return 3;
    case '&':
    case '|':
        return 1;
    default:
        return 0;
    }
}

std::string kzlClass_Expressie::VerwijderSpaties(std::string_view tekst) {
    std::string result;
    bool quoted = false;
    for (char character : tekst) {
        // Only double quotes protect blanks; those between single quotes are dropped as well.
        if (character == doubleQuote)
            quoted = !quoted;
        if (character != blank || quoted)
            result += character;
    }
    return result;
}

std::string kzlClass_Expressie::VergelijkTeksten(std::string_view tekst) {
    std::string text = VerwijderSpaties(tekst);
    // A result holds no quote, so the search goes on where it was put.
    for (auto start = text.find_first_of("\"'"); start != std::string::npos;
         start = text.find_first_of("\"'", start)) {
        // Each round removes at least the opening quote, so the loop ends for malformed texts too:
        // "a"="a"&b=1 becomes 1&b=1.
        bool result = false;
        const std::size_t length = text[start] == singleQuote
                                       ? compareCharacters(text, start, result)
                                       : compareTexts(text, start, result);
        text.replace(start, length, result ? "1" : "0");
    }
    return text;
}

bool kzlClass_Expressie::NaarPostfix(std::string_view infix, std::string& postfix) {
    const std::string text = VerwijderSpaties(infix);
    if (std::count_if(text.begin(), text.end(), isOperator) > maximumOperators)
        return false;
    std::string spaced;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char character = text[i];
        if (isOperatorOrBracket(character)) {
            // A minus at the start, after an operator or after an opening bracket is a sign: 2*-3
            // becomes 2*~3, while 5-3 keeps its infix minus.
            if (character == '-' && (i == 0 || (isOperator(text[i - 1]) || text[i - 1] == '(')))
                character = prefixMinus;
            // The blank travels on into the postfix and keeps operands apart: 12-3 becomes "12 3-"
            // and not "123-".
            spaced += blank;
        }
        spaced += character;
    }

    postfix.clear();
    std::vector<char> stack;
    for (char character : spaced) {
        switch (GetTekenSoort(character)) {
        case 1:
        case 2:
            // Equal priority also pops, which makes operators group from the left: 8-3-2 is
            // (8-3)-2 = 3. An opening bracket stops the popping.
            while (!stack.empty() && stack.back() != '(' &&
                   GetPrioriteit(stack.back()) >= GetPrioriteit(character)) {
                postfix += stack.back();
                stack.pop_back();
            }
            stack.push_back(character);
            break;
        case 3:
            stack.push_back(character);
            break;
        case 4:
            for (;;) {
                // A closing bracket without an opening one. The postfix is then half filled, and
                // both callers discard it.
                if (stack.empty())
                    return false;
                const char top = stack.back();
                stack.pop_back();
                if (top == '(')
                    break;
                postfix += top;
            }
            break;
        default:
            postfix += character;
        }
    }
    for (; !stack.empty(); stack.pop_back()) {
        if (stack.back() == '(')
            return false;
        postfix += stack.back();
    }
    return true;
}

std::unique_ptr<ExpressieNode> kzlClass_Expressie::BouwBoom(std::string_view postfix) {
    // The blank in front closes the leftmost operand; without it the loop would end with that
    // operand still in the token.
    const std::string text = blank + std::string(postfix);
    std::unique_ptr<ExpressieNode> root;
    std::string token; // gathered backwards
    TokenKind before = TokenKind::blank;
    for (auto position = text.rbegin(); position != text.rend(); ++position) {
        const char character = *position;
        const TokenKind kind = kindOf(character, before);
        // A change of kind closes the token and makes it an operand. A closing blank has no text
        // to add, and a closing operator gets its own node below.
        if (kind == before || before == TokenKind::blank) {
            token += character;
        } else {
            auto operand = operandNode(before, token);
            insertNode(root, operand);
            token.clear();
        }
        if (isOperator(character)) {
            auto node = operatorNode(character);
            insertNode(root, node);
            token.clear();
        }
        before = kind;
    }
    return root;
}

long double kzlClass_Expressie::BerekenNode(const ExpressieNode* node) {
    if (!node)
        return 0;
    if (!node->m_bOperator)
        return node->m_Teken == ExpressieNode::number ? node->m_Waarde : 0;
    const ExpressieNode* left = node->m_pLinks.get();
    // The right side is computed first; & and | visit the left one only when the right has not
    // settled the outcome.
    const long double right = BerekenNode(node->m_pRechts.get());
    switch (node->m_Teken) {
    case '!':
        return right == 0 ? 1 : 0;
    case '~':
        return -right;
    case '&':
        return right != 0 && BerekenNode(left) != 0 ? 1 : 0;
    case '|':
        return right != 0 || BerekenNode(left) != 0 ? 1 : 0;
    default:
        break;
    }
    const long double value = BerekenNode(left);
    switch (node->m_Teken) {
    case '^':
        // The sign of the base is lost, so (-2)^3 gives 8. A base of 0 with a positive exponent
        // gives 0, through a logarithm of minus infinity.
        return std::exp2(right * std::log2(std::fabs(value)));
    case '*':
        return value * right;
    case '/':
        // Dividing by zero gives 0 instead of infinity, and so counts as no match.
        return right == 0 ? 0 : value / right;
    case '+':
        return value + right;
    case '-':
        return value - right;
    case '<':
        return value < right ? 1 : 0;
    case '=':
        // Equality is exact, without a tolerance for rounding.
        return value == right ? 1 : 0;
    case '>':
        return value > right ? 1 : 0;
    case '[':
        return value <= right ? 1 : 0;
    case ']':
        return value >= right ? 1 : 0;
    default:
        return 0;
    }
}
