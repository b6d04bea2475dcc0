#include "platform/components/component.h"

namespace platform {

// Out of line, so the class's type information lives once, in this library.
Component::~Component() = default;

} // namespace platform
