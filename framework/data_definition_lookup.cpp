#include "framework/data_definition_lookup.h"

// Out of line, so the interface's type information lives once, in the framework.
DataDefinitionLookup::~DataDefinitionLookup() = default;
