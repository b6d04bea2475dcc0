#include "platform/xml/xpath.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_map>

#include <libxml/xpathInternals.h>

#include "platform/xml/error.h"
#include "platform/xml/error_capture.h"
#include "platform/xml/tree.h"

namespace platform::xml::xpath {
namespace {

struct ContextDeleter {
    void operator()(xmlXPathContextPtr context) const { xmlXPathFreeContext(context); }
};

// Making a context registers every XPath function anew, which costs more than
// most evaluations: each thread keeps one and points it at the node in hand.
xmlXPathContextPtr contextFor(xmlNodePtr node) {
    thread_local std::unique_ptr<xmlXPathContext, ContextDeleter> evaluation(
        xmlXPathNewContext(nullptr));
    if (!evaluation)
        throw Error(outOfMemory, "Out of memory");
    evaluation->doc = node->doc;
    evaluation->node = node;
    evaluation->contextSize = -1;
    evaluation->proximityPosition = -1;
    // As a new context: an evaluation that failed may leave these behind.
    evaluation->depth = 0;
    evaluation->opCount = 0;
    xmlResetError(&evaluation->lastError);
    return evaluation.get();
}

struct CompiledDeleter {
    void operator()(xmlXPathCompExprPtr compiled) const { xmlXPathFreeCompExpr(compiled); }
};
using Compiled = std::unique_ptr<xmlXPathCompExpr, CompiledDeleter>;

// Callers ask for the same few expressions over and over, and compiling one
// costs more than running it on a small subtree: each thread keeps what it
// compiled, by expression text. Past the bound it starts again, so that
// expressions made up of values cannot make it grow without end.
constexpr std::size_t compiledBound = 512;

xmlXPathCompExprPtr compiledFor(std::string_view expression, xmlXPathContextPtr evaluation) {
    thread_local std::unordered_map<std::string, Compiled> compiled;
    const std::string key(expression);
    if (auto found = compiled.find(key); found != compiled.end())
        return found->second.get();
    const std::string utf8 = tree::toUtf8(expression);
    ErrorCapture errors;
    Compiled made(xmlXPathCtxtCompile(evaluation, tree::chars(utf8)));
    if (!made)
        throw Error(unspecifiedFailure, errors.message("Invalid XPath expression") + "\n\n" + key);
    if (compiled.size() >= compiledBound)
        compiled.clear();
    return compiled.emplace(key, std::move(made)).first->second.get();
}

} // namespace

Result evaluate(xmlNodePtr context, std::string_view expression) {
    xmlXPathContextPtr evaluation = contextFor(context);
    xmlXPathCompExprPtr compiled = compiledFor(expression, evaluation);
    ErrorCapture errors;
    Result result(xmlXPathCompiledEval(compiled, evaluation));
    if (!result)
        throw Error(unspecifiedFailure,
                    errors.message("Invalid XPath expression") + "\n\n" + std::string(expression));
    if (result->type == XPATH_NODESET && result->nodesetval != nullptr)
        xmlXPathNodeSetSort(result->nodesetval);
    return result;
}

namespace {

using Step = Path::Step;

constexpr bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

constexpr std::array<bool, 256> nameChars = [] {
    std::array<bool, 256> chars{};
    for (int c = 0; c < 256; ++c)
        chars[c] = isNameStart(char(c)) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    return chars;
}();

bool isPlainName(std::string_view name) {
    if (name.empty() || !isNameStart(name.front()))
        return false;
    for (char c : name)
        if (!nameChars[static_cast<unsigned char>(c)])
            return false;
    return true;
}

// The wanted name holds no NUL, so a shorter name stops the comparison.
bool sameName(const xmlChar* name, std::string_view wanted) {
    if (name == nullptr)
        return false;
    for (char c : wanted)
        if (static_cast<char>(*name++) != c)
            return false;
    return *name == 0;
}

// Depth first: the children of each node in turn, so document order. No
// namespace matches an unprefixed name, as in XPath 1.0. True once the list
// holds limit nodes.
bool walk(xmlNodePtr node, std::string_view expression, const Step* step, const Step* end,
          NodeList& list, std::size_t limit) {
    const std::string_view name(expression.data() + step->begin, step->length);
    if (step->kind == Step::Kind::Attribute) {
        if (node->type == XML_ELEMENT_NODE)
            for (xmlAttrPtr attribute = node->properties; attribute != nullptr;
                 attribute = attribute->next)
                if (attribute->ns == nullptr && sameName(attribute->name, name)) {
                    list.emplace_back(reinterpret_cast<xmlNodePtr>(attribute));
                    if (list.size() >= limit)
                        return true;
                }
        return false;
    }
    for (xmlNodePtr child = node->children; child != nullptr; child = child->next) {
        if (step->kind == Step::Kind::Text) {
            if (child->type != XML_TEXT_NODE && child->type != XML_CDATA_SECTION_NODE)
                continue;
        } else if (child->type != XML_ELEMENT_NODE || child->ns != nullptr ||
                   !sameName(child->name, name)) {
            continue;
        } else if (step + 1 != end) {
            if (walk(child, expression, step + 1, end, list, limit))
                return true;
            continue;
        }
        list.emplace_back(child);
        if (list.size() >= limit)
            return true;
    }
    return false;
}

} // namespace

std::size_t plainSteps(std::string_view expression, Step (&steps)[maximumSteps]) {
    std::size_t count = 0;
    std::size_t begin = 0;
    for (bool last = false; !last; ++count) {
        const std::size_t slash = expression.find('/', begin);
        last = slash == std::string_view::npos;
        const std::string_view text =
            expression.substr(begin, last ? std::string_view::npos : slash - begin);
        if (count == maximumSteps)
            return 0;
        const auto at = static_cast<std::uint32_t>(begin);
        const auto length = static_cast<std::uint32_t>(text.size());
        if (text == "text()")
            steps[count] = {Step::Kind::Text, at, 0};
        else if (text.starts_with('@') && isPlainName(text.substr(1)))
            steps[count] = {Step::Kind::Attribute, at + 1, length - 1};
        else if (isPlainName(text))
            steps[count] = {Step::Kind::Element, at, length};
        else
            return 0;
        // Attributes and text have no children to step into.
        if (!last && steps[count].kind != Step::Kind::Element)
            return 0;
        begin = last ? begin : slash + 1;
    }
    return count;
}

bool selectSteps(xmlNodePtr context, std::string_view expression, const Step* steps,
                 std::size_t count, NodeList& list, std::size_t limit) {
    if (context->type != XML_ELEMENT_NODE && context->type != XML_DOCUMENT_NODE)
        return false;
    if (limit > 0)
        walk(context, expression, steps, steps + count, list, limit);
    return true;
}

bool selectPlainPath(xmlNodePtr context, std::string_view expression, NodeList& list,
                     std::size_t limit) {
    Step steps[maximumSteps];
    const std::size_t count = plainSteps(expression, steps);
    return count > 0 && selectSteps(context, expression, steps, count, list, limit);
}

void selectEvaluated(xmlNodePtr context, std::string_view expression, NodeList& list) {
    Result result = evaluate(context, expression);
    if (result->type != XPATH_NODESET)
        throw Error(unspecifiedFailure,
                    "Expression does not return a DOM node.\n\n" + std::string(expression));
    if (xmlNodeSetPtr nodes = result->nodesetval; nodes != nullptr)
        for (int i = 0; i < nodes->nodeNr; ++i)
            if (nodes->nodeTab[i]->type != XML_NAMESPACE_DECL)
                list.emplace_back(nodes->nodeTab[i]);
}

std::string numberText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0)
        return "0"; // also -0
    // The shortest digits that read back as the number, written out in full.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, number, std::chars_format::fixed);
    return std::string(text, written.ptr);
}

} // namespace platform::xml::xpath
