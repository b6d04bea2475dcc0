#pragma once

#include "framework/object.h"

#include <memory>
#include <string>
#include <string_view>

// One node of an expression tree. A prefix operator keeps its operand in the
// right child.
struct ExpressieNode {
    static constexpr char number = '0';
    static constexpr char name = '1';

    char m_Teken = 0; // the operator character, or number or name
    bool m_bOperator = false;
    bool m_bPrefix = false;
    double m_Waarde = 0.0;
    std::string m_Naam;
    std::unique_ptr<ExpressieNode> m_pLinks;
    std::unique_ptr<ExpressieNode> m_pRechts;
};

// The condition language of the definitions: named data items compared with
// numbers, texts and each other, joined by logical operators. The caller fills
// in the variables, checks the result with IsGeldig and only then evaluates it;
// any value but 0 is a match. Stored conditions rely on every quirk of these
// rules (the tree is built from the right, quoted texts order the other way
// round), so they are kept as they are.
class kzlClass_Expressie : public kzlClass_Object {
public:
    void SetExpressie(std::string_view expressie);
    // 0 when the text cannot be converted.
    long double Evaluate() const;

    bool IsGeldig(std::string_view expressie) const;

    // The expression with the values of a blank-separated "name=value" text
    // filled in where an operator, a bracket or the not-equal sign "?" stands
    // beside the name; names left over become empty quoted texts. Inserted
    // values are never searched again, neither for their own name nor for a
    // later one.
    std::string VulVariabelenIn(std::string_view expressie, std::string_view variabelen) const;

    // 1 prefix operator, 2 infix operator, 3 "(", 4 ")", 5 end of text, 0 other.
    static int GetTekenSoort(char teken);
    static int GetPrioriteit(char teken);

private:
    static std::string VerwijderSpaties(std::string_view tekst);
    static std::string VergelijkTeksten(std::string_view tekst);
    static bool NaarPostfix(std::string_view infix, std::string& postfix);
    static std::unique_ptr<ExpressieNode> BouwBoom(std::string_view postfix);
    static long double BerekenNode(const ExpressieNode* node);

    std::string m_Expressie;
};
