#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/xml/document.h"
#include "platform/xml/node.h"

namespace platform::xml::testing {

// The names of the nodes, in order.
inline std::vector<std::string> namesOf(const NodeList& nodes) {
    std::vector<std::string> names;
    for (const Node& node : nodes)
        names.push_back(node.name());
    return names;
}

// A document parsed from text; a parse error fails the test.
inline Document loaded(const std::string& text) {
    Document document;
    EXPECT_TRUE(document.loadXml(text)) << document.parseError().reason;
    return document;
}

} // namespace platform::xml::testing
