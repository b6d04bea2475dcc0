#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/xml/node.h"

namespace platform::xml {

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

    // The selected nodes in document order, appended to the list.
    void select(const Node& context, NodeList& list) const;
    NodeList select(const Node& context) const;
    // The first selected node in document order, or none.
    Node selectFirst(const Node& context) const;

private:
    std::string expression_;
    // None when the expression is not a plain path.
    std::vector<Step> steps_;
};

} // namespace platform::xml
