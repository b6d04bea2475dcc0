#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/node.h"

namespace platform::xml {

// In brief, the names of a node's element children, taken once so that many
// paths can tell cheaply that they select nothing on the node. Made of no
// node, or of a node that is neither an element nor the document, it rules
// nothing out.
class ChildNames {
public:
    ChildNames() = default;
    explicit ChildNames(const Node& node);

    // False only when no element child of the node bears a name of the bit.
    bool mayHold(std::uint64_t bit) const { return (bits_ & bit) != 0; }
    // The one bit that stands for the name.
    static std::uint64_t bitOf(std::string_view name);

private:
    std::uint64_t bits_ = ~std::uint64_t(0);
};

// An XPath read once for many selections: it selects what Node::selectNodes
// and Node::selectSingleNode select with its text, without reading the text
// again each time. A relative path of plain child names is walked directly;
// any other expression goes to the XPath engine.
class Path {
public:
    // One step of a plain path; its name stands in the text at begin.
    struct Step {
        enum class Kind : std::uint8_t { Element, Attribute, Text };
        Kind kind;
        std::uint32_t begin;
        std::uint32_t length;
    };

    Path() = default;
    explicit Path(std::string expression);

    const std::string& text() const { return expression_; }
    bool empty() const { return expression_.empty(); }

    // The selected nodes in document order, appended to the list; a plain
    // path stops after limit nodes.
    void select(const Node& context, NodeList& list, std::size_t limit = std::size_t(-1)) const;
    NodeList select(const Node& context) const;
    // The first selected node in document order, or none.
    Node selectFirst(const Node& context) const;
    // False when the path selects nothing on the node the names are of.
    bool mayMatch(const ChildNames& names) const {
        return firstNameBit_ == 0 || names.mayHold(firstNameBit_);
    }

private:
    std::string expression_;
    // None when the expression is not a plain path.
    std::vector<Step> steps_;
    // The bit of the first step's name when that step is a child element;
    // none otherwise.
    std::uint64_t firstNameBit_ = 0;
};

} // namespace platform::xml
