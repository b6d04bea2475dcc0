// The two expression evaluators: the definitions' condition language (checked
// before it is evaluated, as its callers do) and the plain expressions of the
// description method's rules. Input: expression, then after a line feed the
// "name=value" variables.
#include "delvo3/description/expression_evaluator.h"
#include "framework/expression.h"
#include "tools/fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string variabelen;
    std::string tekst = fuzz::SplitInput(data, size, '\n', variabelen);

    kzlClass_Expressie expressie;
    const std::string ingevuld = expressie.VulVariabelenIn(tekst, variabelen);
    if (expressie.IsGeldig(ingevuld)) {
        expressie.SetExpressie(ingevuld);
        expressie.Evaluate();
    }

    delvo3::EvaluateExpression(tekst);
    return 0;
}
