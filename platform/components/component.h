#pragma once

namespace platform {

// The base of every object a plug-in creates. A contract interface derives
// from it; the host owns what it creates and deletes it through this base,
// which is safe because hosts and plug-ins share one runtime and one heap.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();
};

} // namespace platform
