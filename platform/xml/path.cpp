#include "platform/xml/path.h"

#include "platform/xml/tree.h"
#include "platform/xml/xpath.h"

namespace platform::xml {

Path::Path(std::string expression) : expression_(std::move(expression)) {
    Step steps[xpath::maximumSteps];
    steps_.assign(steps, steps + xpath::plainSteps(expression_, steps));
}

void Path::select(const Node& context, NodeList& list) const {
    xmlNodePtr node = tree::require(context);
    if (steps_.empty() ||
        !xpath::selectSteps(node, expression_, steps_.data(), steps_.size(), list))
        xpath::selectEvaluated(node, expression_, list);
}

NodeList Path::select(const Node& context) const {
    NodeList list;
    select(context, list);
    return list;
}

Node Path::selectFirst(const Node& context) const {
    xmlNodePtr node = tree::require(context);
    // Kept for the next call, so that finding one node allocates nothing.
    thread_local NodeList list;
    list.clear();
    if (steps_.empty() ||
        !xpath::selectSteps(node, expression_, steps_.data(), steps_.size(), list, 1))
        xpath::selectEvaluated(node, expression_, list);
    return list.empty() ? Node() : list.front();
}

} // namespace platform::xml
