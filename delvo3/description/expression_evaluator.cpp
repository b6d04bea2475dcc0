/*
 * Computes the numeric value of an expression text in three steps: the infix text loses its blanks
 * and is reordered to postfix, the postfix is read from its last character to its first to build a
 * binary tree, and the tree is evaluated recursively. EvaluateExpression runs them in that order
 * and keeps nothing between calls. The steps lean on each other's details: blanks put before
 * operators keep operands apart in the postfix, and the backward reading is what lets a new node
 * find its place. A refusal in either of the first two steps ends as 0.
 */
#include "delvo3/description/expression_evaluator.h"

#include <algorithm>
#include <charconv>
#include <stack>

namespace delvo3 {

namespace {

constexpr std::string_view kUnaireOperatoren = "!#$~";
constexpr std::string_view kBinaireOperatoren = "&*+-:<=>[]|";

bool isOneOf(char c, std::string_view tekens) {
    return tekens.find(c) != std::string_view::npos;
}

bool isNaamTeken(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '`';
}

bool isGetalTeken(char c) {
    return (c >= '0' && c <= '9') || c == ',';
}

// Digits with "," as the decimal point; anything else (a "." too) ends the number.
double leesGetal(std::string_view token) {
    std::string getal;
    bool komma = false;
    for (char c : token) {
        if (c == ',' && !komma) {
            komma = true;
            getal.push_back('.');
        } else if (c >= '0' && c <= '9') {
            getal.push_back(c);
        } else {
            break;
        }
    }
    double waarde = 0.0;
    // from_chars ignores the locale, hence the "." put in above. When it cannot convert, as for
    // "," alone, waarde keeps its 0. "1,5" gives 1.5; "1,2,3" stops at the second comma and gives
    // 1.2.
    std::from_chars(getal.data(), getal.data() + getal.size(), waarde);
    return waarde;
}

// Nodes arrive root first, then the right operand's subtree, then the left's.
// False when the subtree is already complete.
bool voegIn(ExpressionNode& knoop, std::unique_ptr<ExpressionNode>& nieuw) {
    if (!knoop.links && !knoop.rechts) {
        knoop.rechts = std::move(nieuw);
        return true;
    }
    // A left operand is placed only after the right subtree has refused a node, so once links is
    // set just the left side can still grow. The pointer is moved from only where the node is
    // placed; a refusing branch leaves it intact for the next place to try.
    if (knoop.links) {
        return knoop.links->isOperator && voegIn(*knoop.links, nieuw);
    }
    if (knoop.rechts->isOperator && voegIn(*knoop.rechts, nieuw)) {
        return true;
    }
    if (knoop.isUnair) {
        return false;
    }
    knoop.links = std::move(nieuw);
    return true;
}

void voegInBoom(std::unique_ptr<ExpressionNode>& wortel, std::unique_ptr<ExpressionNode> nieuw) {
    if (!wortel) {
        wortel = std::move(nieuw);
    } else {
        voegIn(*wortel, nieuw); // a node that finds the tree complete is dropped
    }
}

} // namespace

int TokenClass(char c) {
    if (c == '\0') {
        return kEinde;
    }
    if (isOneOf(c, kUnaireOperatoren)) {
        return kUnair;
    }
    if (isOneOf(c, kBinaireOperatoren)) {
        return kBinair;
    }
    if (c == '(') {
        return kHaakOpenen;
    }
    return c == ')' ? kHaakSluiten : kOperand;
}

int OperatorPrecedence(char c) {
    if (isOneOf(c, kUnaireOperatoren)) {
        return 6;
    }
    if (c == '*' || c == ':') {
        return 5;
    }
    if (c == '+' || c == '-') {
        return 4;
    }
    if (isOneOf(c, "<=>[]")) {
        return 3;
    }
    // & and | share one level, so they group from the left: "1|0&0" is (1|0)&0, which gives 0.
    return isOneOf(c, "&|") ? 1 : 0;
}

bool InfixToPostfix(std::string& expressie, std::string& postfix) {
    postfix.clear();
    std::string genormaliseerd;
    for (char c : expressie) {
        if (c == ' ') {
            continue;
        }
        const int klasse = TokenClass(c);
        // Relies on the numeric order of TokenKlasse: operators and parentheses lie between kUnair
        // and kHaakSluiten. "1+2*3" becomes "1 +2 *3".
        if (klasse >= kUnair && klasse <= kHaakSluiten && !genormaliseerd.empty()) {
            genormaliseerd.push_back(' ');
        }
        genormaliseerd.push_back(c);
    }
    // Written back before the length check, so the caller's text is changed even when it is
    // refused. The limit counts the blanks added here, and exactly kMaxExpressieLengte characters
    // still pass.
    expressie = genormaliseerd;
    if (genormaliseerd.size() > kMaxExpressieLengte) {
        return false;
    }
    std::stack<char> operatoren;
    for (char c : genormaliseerd) {
        switch (TokenClass(c)) {
        case kUnair:
        case kBinair:
            // Equal precedence pops as well, which makes binary operators group from the left:
            // "8-3-2" becomes "8 3 -2-", so 5-2=3. An open parenthesis shields the operators below
            // it.
            while (!operatoren.empty() && operatoren.top() != '(' &&
                   OperatorPrecedence(operatoren.top()) >= OperatorPrecedence(c)) {
                postfix.push_back(operatoren.top());
                operatoren.pop();
            }
            operatoren.push(c);
            break;
        case kHaakOpenen:
            operatoren.push(c);
            break;
        case kHaakSluiten:
            while (!operatoren.empty() && operatoren.top() != '(') {
                postfix.push_back(operatoren.top());
                operatoren.pop();
            }
            if (operatoren.empty()) {
                postfix.clear();
                return false;
            }
            operatoren.pop();
            break;
        default:
            // Blanks arrive here too and are copied in place; without them operands would run
            // together. "1 +2 *3" gives "1 2 3*+".
            postfix.push_back(c);
        }
    }
    // An unmatched "(" goes out like an operator.
    for (; !operatoren.empty(); operatoren.pop()) {
        postfix.push_back(operatoren.top());
    }
    return true;
}

std::unique_ptr<ExpressionNode> BuildExpressionTree(std::string_view postfix) {
    std::unique_ptr<ExpressionNode> wortel;
    std::string token; // collected back to front
    bool tokenIsNaam = false;
    bool geweigerd = false;
    auto sluitToken = [&] {
        if (token.empty()) {
            return;
        }
        // The node is still built after this, but the flag stops the loop and the whole tree is
        // discarded at the end.
        if (token.size() > kMaxTokenLengte) {
            geweigerd = true;
        }
        std::reverse(token.begin(), token.end());
        auto knoop = std::make_unique<ExpressionNode>();
        knoop->soort = tokenIsNaam ? '1' : '0';
        knoop->waarde = tokenIsNaam ? 0.0 : leesGetal(token);
        voegInBoom(wortel, std::move(knoop));
        token.clear();
    };
    // A blank is assumed before the first character.
    for (auto i = static_cast<std::ptrdiff_t>(postfix.size()) - 1; i >= -1 && !geweigerd; --i) {
        // The extra pass at -1 closes the token that starts the text; for an empty text it is the
        // only pass and leaves the tree empty.
        const char c = i >= 0 ? postfix[static_cast<std::size_t>(i)] : ' ';
        const bool unair = isOneOf(c, kUnaireOperatoren);
        if (unair || isOneOf(c, kBinaireOperatoren)) {
            sluitToken();
            auto knoop = std::make_unique<ExpressionNode>();
            knoop->soort = c;
            knoop->isOperator = true;
            knoop->isUnair = unair;
            voegInBoom(wortel, std::move(knoop));
            continue;
        }
        if (c == ' ') {
            sluitToken();
            continue;
        }
        // A character that is neither letter, digit nor comma joins the token being collected and
        // starts a name when there is none. So "1.5" stays one number token, which leesGetal cuts
        // at the "." to 1.
        const bool naam = isNaamTeken(c) || (!isGetalTeken(c) && (token.empty() || tokenIsNaam));
        if (!token.empty() && naam != tokenIsNaam) {
            sluitToken();
        }
        tokenIsNaam = naam;
        token.push_back(c);
    }
    if (geweigerd) {
        return nullptr;
    }
    return wortel;
}

double EvaluateNode(const ExpressionNode* knoop) {
    if (knoop == nullptr) {
        return 0.0;
    }
    const auto waar = [](bool b) { return b ? 1.0 : 0.0; };
    // A missing operand counts as 0, which makes a leading minus work: "-5" has no left node and
    // gives 0-5.
    const double rechts = EvaluateNode(knoop->rechts.get());
    switch (knoop->soort) {
    case '0':
        return knoop->waarde;
    case '!':
        return waar(rechts == 0.0);
    case '#':
        return rechts;
    case '~':
        return -rechts;
    default:
        break;
    }
    if (!knoop->isOperator || knoop->isUnair) {
        return 0.0; // names and "$"
    }
    const double links = EvaluateNode(knoop->links.get());
    switch (knoop->soort) {
    case '+':
        return links + rechts;
    case '-':
        return links - rechts;
    case '*':
        return links * rechts;
    case ':':
        // Division by zero gives 0 instead of an infinity or NaN that would spread through the
        // rest of the expression.
        return rechts == 0.0 ? 0.0 : links / rechts;
    case '<':
        return waar(links < rechts);
    case '=':
        // Exact comparison of doubles: "0,1+0,2=0,3" gives 0.
        return waar(links == rechts);
    case '>':
        return waar(links > rechts);
    case '[':
        return waar(links <= rechts);
    case ']':
        return waar(links >= rechts);
    case '&':
        return waar(links != 0.0 && rechts != 0.0);
    default:
        return waar(links != 0.0 || rechts != 0.0);
    }
}

double EvaluateExpression(std::string& expressie) {
    std::string postfix;
    if (!InfixToPostfix(expressie, postfix)) {
        return 0.0;
    }
    const auto boom = BuildExpressionTree(postfix);
    return EvaluateNode(boom.get());
}

} // namespace delvo3
