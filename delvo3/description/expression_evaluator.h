#pragma once

#include <memory>
#include <string>
#include <string_view>

// Evaluates the plain expressions the condition language leaves after
// expansion: numbers (with "," as decimal point), names (worth 0), the unary
// operators ! # $ ~ and the binary operators & * + - : < = > [ ] |.
namespace delvo3 {

inline constexpr std::size_t kMaxExpressieLengte = 500;
inline constexpr std::size_t kMaxTokenLengte = 15;

enum TokenKlasse : int {
    kOperand = 0,
    kUnair = 1,
    kBinair = 2,
    kHaakOpenen = 3,
    kHaakSluiten = 4,
    kEinde = 5,
};

int TokenClass(char c);
int OperatorPrecedence(char c);

struct ExpressionNode {
    char soort = 0; // '0' number, '1' name, or the operator character
    bool isOperator = false;
    bool isUnair = false;
    double waarde = 0.0;
    std::unique_ptr<ExpressionNode> links;
    std::unique_ptr<ExpressionNode> rechts; // a unary operator's only operand
};

// Normalises the blanks of the expression in place (none inside operands, one
// before every operator and parenthesis) and writes the postfix form. False,
// with an empty postfix, for an expression that is refused: longer than
// kMaxExpressieLengte after normalisation, or with a ")" that has no "(".
bool InfixToPostfix(std::string& expressie, std::string& postfix);
// None for an empty text, and for a token longer than kMaxTokenLengte.
std::unique_ptr<ExpressionNode> BuildExpressionTree(std::string_view postfix);
// No node counts as 0.
double EvaluateNode(const ExpressionNode* node);
// 0 for an expression that gives no tree or is refused.
double EvaluateExpression(std::string& expressie);

} // namespace delvo3
