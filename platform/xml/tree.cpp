/*
 * Links libxml2 nodes by hand and keeps track of who frees them. A node outside the tree is
 * recorded in a set that hangs on its document's _private field: adopt and detach add it, the link
 * functions remove it through take, and freeDocument frees what is left. A document therefore has
 * to pass through manage before its nodes are used here. The remaining functions convert or check
 * node types, text and names.
 */
#include "platform/xml/tree.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include <libxml/parser.h>

#include "platform/text.h"
#include "platform/xml/error.h"

namespace platform::xml::tree {
namespace {

// Roots of the subtrees that stand outside the document's tree.
struct Detached {
    std::unordered_set<xmlNodePtr> roots;
};

Detached& detachedOf(xmlDocPtr doc) {
    return *static_cast<Detached*>(doc->_private);
}

// A node without a parent is a detached root, whose record goes because the tree it joins will own
// it. node->doc is left alone, so both sides of a link must belong to one document.
void take(xmlNodePtr node) {
    if (node->parent != nullptr)
        xmlUnlinkNode(node);
    else
        detachedOf(node->doc).roots.erase(node);
}

} // namespace

xmlDocPtr newDocument() {
    // libxml2 wants its global state set up once, before any thread parses.
    static const bool initialised = (xmlInitParser(), true);
    (void)initialised;
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    if (doc == nullptr)
        throw Error(outOfMemory, "Out of memory");
    return manage(doc);
}

// Call it once per document: a second call would replace the set and lose the nodes recorded in
// it.
xmlDocPtr manage(xmlDocPtr doc) {
    doc->_private = new Detached;
    return doc;
}

void freeDocument(xmlDocPtr doc) {
    if (doc == nullptr)
        return;
    std::unique_ptr<Detached> detached(&detachedOf(doc));
    doc->_private = nullptr;
    // A detached root may since have been placed under another detached node,
    // which frees it; so decide before freeing anything.
    std::vector<xmlNodePtr> roots;
    for (xmlNodePtr node : detached->roots)
        if (node->parent == nullptr)
            roots.push_back(node);
    // xmlFreeNode frees the whole subtree and consults the document's dictionary to see which
    // strings it may free, so this has to come before xmlFreeDoc.
    for (xmlNodePtr node : roots)
        xmlFreeNode(node);
    xmlFreeDoc(doc);
}

// Takes the result of a libxml2 constructor as it comes, since null there means that memory ran
// out.
void adopt(xmlNodePtr node) {
    if (node == nullptr)
        throw Error(outOfMemory, "Out of memory");
    detachedOf(node->doc).roots.insert(node);
}

void detach(xmlNodePtr node) {
    xmlUnlinkNode(node);
    detachedOf(node->doc).roots.insert(node);
}

// take runs first so that parent->last is read without child: appending a to a, b, c leaves b, c
// and then links a after c.
void linkLast(xmlNodePtr parent, xmlNodePtr child) {
    take(child);
    child->parent = parent;
    child->prev = parent->last;
    child->next = nullptr;
    if (parent->last != nullptr)
        parent->last->next = child;
    else
        parent->children = child;
    parent->last = child;
}

// reference must have a parent and must not be child itself, because take would clear the parent
// that is read next. parent->last needs no update, as reference still follows the new node.
void linkBefore(xmlNodePtr reference, xmlNodePtr child) {
    take(child);
    xmlNodePtr parent = reference->parent;
    child->parent = parent;
    child->next = reference;
    child->prev = reference->prev;
    if (reference->prev != nullptr)
        reference->prev->next = child;
    else
        parent->children = child;
    reference->prev = child;
}

// An element keeps no pointer to its last attribute, so the list is walked. Names are not
// compared: one of the same name has to be taken out beforehand.
void linkAttribute(xmlNodePtr element, xmlAttrPtr attribute) {
    take(reinterpret_cast<xmlNodePtr>(attribute));
    attribute->parent = element;
    attribute->next = nullptr;
    attribute->prev = nullptr;
    if (element->properties == nullptr) {
        element->properties = attribute;
        return;
    }
    xmlAttrPtr last = element->properties;
    while (last->next != nullptr)
        last = last->next;
    last->next = attribute;
    attribute->prev = last;
}

xmlNodePtr require(const Node& node) {
    if (!node)
        throw Error(invalidPointer, "Invalid pointer");
    return node.handle();
}

NodeKind kindOf(xmlNodePtr node) {
    switch (node->type) {
    case XML_ELEMENT_NODE:
        return NodeKind::Element;
    case XML_ATTRIBUTE_NODE:
        return NodeKind::Attribute;
    case XML_TEXT_NODE:
        return NodeKind::Text;
    case XML_CDATA_SECTION_NODE:
        return NodeKind::CData;
    case XML_ENTITY_REF_NODE:
        return NodeKind::EntityReference;
    case XML_PI_NODE:
        return NodeKind::ProcessingInstruction;
    case XML_COMMENT_NODE:
        return NodeKind::Comment;
    case XML_DOCUMENT_NODE:
        return NodeKind::Document;
    case XML_DTD_NODE:
        return NodeKind::DocumentType;
    default:
        return NodeKind::Other;
    }
}

// The table is indexed by the number of the NodeKind, so its order has to follow the enum.
void failWrongKind(xmlNodePtr node) {
    static constexpr const char* names[] = {
        "UNKNOWN",       "ELEMENT",          "ATTRIBUTE",    "TEXT",
        "CDATA_SECTION", "ENTITY_REFERENCE", "ENTITY",       "PROCESSING_INSTRUCTION",
        "COMMENT",       "DOCUMENT",         "DOCUMENT_TYPE"};
    throw Error(unspecifiedFailure, std::string("This operation can not be performed with a "
                                                "Node of type NODE_") +
                                        names[static_cast<int>(kindOf(node))] + ".");
}

std::string toSystem(const xmlChar* utf8) {
    return utf8 == nullptr ? std::string()
                           : utf8ToCarriedWindows1252(reinterpret_cast<const char*>(utf8));
}

std::string toUtf8(std::string_view text) {
    return windows1252ToUtf8(text);
}

// Drops the control characters that XML 1.0 forbids. The cast matters where char is signed: byte
// 0xE9 would be negative there, compare below 0x20 and be lost.
std::string toContent(std::string_view text) {
    std::string allowed;
    allowed.reserve(text.size());
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            allowed += c;
    return toUtf8(allowed);
}

std::string toCommentContent(std::string_view text) {
    std::string content = toContent(text);
    // The search resumes at the same dash, and the second dash of a pair may start another: a---
    // becomes a- -- and then a- - -. The closing space follows because a comment may not end in a
    // dash.
    for (std::size_t dash = content.find("--"); dash != std::string::npos;
         dash = content.find("--", dash))
        content.insert(dash + 1, " ");
    if (!content.empty() && content.back() == '-')
        content += ' ';
    return content;
}

// xmlValidateName returns 0 for a valid name, and its second argument of 0 refuses surrounding
// blanks.
std::string validName(std::string_view name) {
    std::string utf8 = toUtf8(name);
    if (name.empty() || xmlValidateName(chars(utf8), 0) != 0)
        throw Error(unspecifiedFailure, "'" + std::string(name) + "' is not a valid XML name.");
    return utf8;
}

} // namespace platform::xml::tree
