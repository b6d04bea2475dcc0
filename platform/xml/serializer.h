#pragma once

// Writing nodes and documents as XML text through libxml2.

#include <string>

#include <libxml/tree.h>

namespace platform::xml::serializer {

// The node as Windows-1252 XML text; characters beyond Windows-1252 become
// character references. A document's declaration node is written as it stands.
std::string asSystemText(xmlNodePtr node);

// The document as the bytes of a file in the encoding, indented, with a
// declaration that names the encoding.
std::string asFile(xmlDocPtr doc, const std::string& encoding);

} // namespace platform::xml::serializer
