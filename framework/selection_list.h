#pragma once

#include "framework/object.h"

#include <vector>

// The objects a view has selected, in the order they were selected: the last
// one is the current object. Borrowed pointers.
using SelectionList = std::vector<kzlClass_Object*>;
