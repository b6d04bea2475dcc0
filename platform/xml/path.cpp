/*
 * Turns an XPath into steps once and walks them for each selection, going to the XPath engine when
 * there are no steps or the walk declines. The constructor also maps a leading element name to one
 * of 64 bits; ChildNames sets the same bits for the children it finds, so a path can be ruled out
 * without a walk.
 */
#include "platform/xml/path.h"

#include "platform/xml/tree.h"
#include "platform/xml/xpath.h"

namespace platform::xml {

ChildNames::ChildNames(const Node& node) {
    xmlNodePtr parent = node.handle();
    if (parent == nullptr ||
        (parent->type != XML_ELEMENT_NODE && parent->type != XML_DOCUMENT_NODE))
        return;
    // Until here all bits are set, which rules nothing out; they are cleared only for a node whose
    // children get counted.
    bits_ = 0;
    // As a plain path's element step sees them: unprefixed elements only.
    for (xmlNodePtr child = parent->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE && child->ns == nullptr && child->name != nullptr)
            bits_ |= bitOf(reinterpret_cast<const char*>(child->name));
}

std::uint64_t ChildNames::bitOf(std::string_view name) {
    const unsigned first = name.empty() ? 0 : static_cast<unsigned char>(name.front());
    // For "b" this is (98 + 7) % 64, bit 41. Names sharing a bit merely cost a needless walk.
    return std::uint64_t(1) << ((first + 7 * name.size()) % 64);
}

Path::Path(std::string expression) : expression_(std::move(expression)) {
    Step steps[xpath::maximumSteps];
    steps_.assign(steps, steps + xpath::plainSteps(expression_, steps));
    if (!steps_.empty() && steps_.front().kind == Step::Kind::Element)
        firstNameBit_ = ChildNames::bitOf(
            std::string_view(expression_).substr(steps_.front().begin, steps_.front().length));
}

void Path::select(const Node& context, NodeList& list, std::size_t limit) const {
    xmlNodePtr node = tree::require(context);
    if (steps_.empty() ||
        !xpath::selectSteps(node, expression_, steps_.data(), steps_.size(), list, limit))
        xpath::selectEvaluated(node, expression_, list);
}

NodeList Path::select(const Node& context) const {
    NodeList list;
    select(context, list);
    return list;
}

Node Path::selectFirst(const Node& context) const {
    // Kept for the next call, so that finding one node allocates nothing.
    thread_local NodeList list;
    list.clear();
    select(context, list, 1);
    return list.empty() ? Node() : list.front();
}

} // namespace platform::xml
