#pragma once

// Internals of the DOM layer: the bookkeeping of nodes outside the tree and the
// pointer work of moving nodes, done by hand because libxml2's own insertion
// functions merge and free text nodes that callers may still hold.

#include <cstdint>
#include <string>
#include <string_view>

#include <libxml/tree.h>

#include "platform/xml/node.h"

namespace platform::xml::tree {

// A new empty document, and a parsed one, that keep track of their detached nodes.
xmlDocPtr newDocument();
xmlDocPtr manage(xmlDocPtr doc);
// Frees the document with every node that was taken out of its tree.
void freeDocument(xmlDocPtr doc);

// A node made by the document but not yet placed anywhere.
void adopt(xmlNodePtr node);
// Takes a node out of the tree; it lives on with the document.
void detach(xmlNodePtr node);

// Place child, which may stand elsewhere in the tree or be detached.
void linkLast(xmlNodePtr parent, xmlNodePtr child);
void linkBefore(xmlNodePtr reference, xmlNodePtr child);
void linkAttribute(xmlNodePtr element, xmlAttrPtr attribute);

// The checked libxml2 node of a handle: throws invalidPointer for none.
xmlNodePtr require(const Node& node);
NodeKind kindOf(xmlNodePtr node);
[[noreturn]] void failWrongKind(xmlNodePtr node);

// Texts cross as Windows-1252 on our side, carrying the characters it lacks
// (text.h), and UTF-8 in libxml2: what a document holds reads back unchanged.
std::string toSystem(const xmlChar* utf8);
std::string toUtf8(std::string_view text);
// Text for a node's content: without the control characters XML cannot hold,
// so that a saved file always loads again.
std::string toContent(std::string_view text);
// Comment text: also no "--" and no "-" at the end, which would end the comment.
std::string toCommentContent(std::string_view text);
inline const xmlChar* chars(const std::string& utf8) {
    return reinterpret_cast<const xmlChar*>(utf8.c_str());
}

// A checked XML name; an invalid one is an error.
std::string validName(std::string_view name);

} // namespace platform::xml::tree
