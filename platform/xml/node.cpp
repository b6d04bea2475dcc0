/*
 * Reads and edits libxml2's tree through small handles, and runs XPath from them. A public method
 * turns its handle into a raw node through require, checks the kind, then reads the node directly
 * or changes the tree through the helpers in tree. Children and attributes that give way are
 * detached, not freed, so handles to them remain usable; the text inside an attribute is the
 * exception and is freed. Position and ownership checks come before the first change, so a refused
 * insertion leaves the tree as it was.
 */
#include "platform/xml/node.h"

#include <memory>

#include "platform/xml/error.h"
#include "platform/xml/serializer.h"
#include "platform/xml/tree.h"
#include "platform/xml/xpath.h"

namespace platform::xml {
namespace {

using tree::require;

// Strings that libxml2 allocates go back through xmlFree; this lets a unique_ptr do so, also when
// an exception passes.
struct FreeString {
    void operator()(xmlChar* text) const { xmlFree(text); }
};

// The content stands in a text node itself, and in an attribute usually in
// its one text child: those are read without the copy xmlNodeGetContent makes.
const xmlChar* ownContent(xmlNodePtr node) {
    switch (node->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        return node->content;
    case XML_ATTRIBUTE_NODE:
        if (xmlNodePtr text = node->children;
            text != nullptr && text->next == nullptr && text->type == XML_TEXT_NODE)
            return text->content;
        // No child, several children or an entity reference: null sends contentOf to
        // xmlNodeGetContent, which joins the pieces.
        return nullptr;
    default:
        return nullptr;
    }
}

// Tries the content in place first. For an element it gathers the text of all levels below, so
// <a>x<b>y</b></a> gives "xy".
std::string contentOf(xmlNodePtr node) {
    if (const xmlChar* content = ownContent(node); content != nullptr)
        return tree::toSystem(content);
    std::unique_ptr<xmlChar, FreeString> content(xmlNodeGetContent(node));
    return tree::toSystem(content.get());
}

// Tells value, setValue and setText which kinds carry text of their own, as opposed to text in
// child nodes.
bool holdsValue(xmlNodePtr node) {
    switch (node->type) {
    case XML_ATTRIBUTE_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        return true;
    default:
        return false;
    }
}

// Entity references and DTDs keep declarations as children; those are no
// nodes of the document's tree.
bool holdsChildren(xmlNodePtr node) {
    return node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_NODE;
}

// An attribute's text child is libxml2's storage for its value, so it is not reported as a child.
xmlNodePtr firstChildOf(xmlNodePtr node) {
    return holdsChildren(node) ? node->children : nullptr;
}

// Attributes have no siblings in the DOM.
xmlNodePtr siblingOf(xmlNodePtr node, bool next) {
    // The document and nodes taken out of the tree have no parent, and so no siblings.
    if (node->type == XML_ATTRIBUTE_NODE || node->parent == nullptr)
        return nullptr;
    return next ? node->next : node->prev;
}

// A new text node with the text as it stands: unlike xmlNodeSetContent this
// reads no entity references into it.
xmlNodePtr newText(xmlNodePtr owner, std::string_view text) {
    xmlNodePtr node = xmlNewDocText(owner->doc, tree::chars(tree::toContent(text)));
    if (node == nullptr)
        throw Error(outOfMemory, "Out of memory");
    // Neither linked nor adopted yet: replaceChildrenByText adopts it, while setAttributeValue
    // hangs it under the attribute, which then owns it.
    return node;
}

// Detaches the old children one by one from the front, because callers may still hold handles to
// them. An empty text gets a node as well.
void replaceChildrenByText(xmlNodePtr parent, std::string_view text) {
    while (parent->children != nullptr)
        tree::detach(parent->children);
    xmlNodePtr node = newText(parent, text);
    tree::adopt(node);
    tree::linkLast(parent, node);
}

// Leaves the attribute with exactly one text child, the shape ownContent reads without a copy. It
// also serves a new attribute that has no children yet.
void setAttributeValue(xmlNodePtr attribute, std::string_view value) {
    // The attribute's own text children are never handed out, so they may go.
    xmlFreeNodeList(attribute->children);
    // Cleared before newText, which may throw: the attribute must not be left pointing at freed
    // nodes.
    attribute->children = attribute->last = nullptr;
    xmlNodePtr text = newText(attribute, value);
    text->parent = attribute;
    attribute->children = attribute->last = text;
}

// Climbs from node to the top and counts node itself, so the cost grows with the depth and not
// with the size of the tree.
bool isAncestorOrSelf(xmlNodePtr candidate, xmlNodePtr node) {
    for (; node != nullptr; node = node->parent)
        if (node == candidate)
            return true;
    return false;
}

// Comments, processing instructions and a DTD may stand before the root, so the first child will
// not do. Null while the document has no element.
xmlNodePtr rootElementOf(xmlNodePtr document) {
    for (xmlNodePtr child = document->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            return child;
    return nullptr;
}

[[noreturn]] void failHierarchy() {
    throw Error(unspecifiedFailure, "Insert position is not allowed for this node.");
}

// What may stand where: the DOM's hierarchy rules as far as libxml2's tree
// holds them (one root element, no text at the top).
void checkInsertion(xmlNodePtr parent, xmlNodePtr child) {
    if (!holdsChildren(parent))
        tree::failWrongKind(parent);
    // Nodes live as long as their own document; one standing under a foreign parent could vanish
    // beneath it.
    if (child->doc != parent->doc)
        throw Error(unspecifiedFailure, "The node belongs to another document.");
    switch (child->type) {
    case XML_ELEMENT_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        break;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_ENTITY_REF_NODE:
        if (parent->type == XML_DOCUMENT_NODE)
            failHierarchy();
        break;
    // Attributes end here too; their way in is setAttributeNode.
    default:
        failHierarchy();
    }
    // Otherwise a subtree could become a ring cut off from the document: with a/b/c, moving a into
    // c is refused.
    if (isAncestorOrSelf(child, parent))
        failHierarchy();
    if (parent->type == XML_DOCUMENT_NODE && child->type == XML_ELEMENT_NODE) {
        // The present root may still be moved among the top-level nodes, hence the comparison with
        // child.
        xmlNodePtr root = rootElementOf(parent);
        if (root != nullptr && root != child)
            throw Error(unspecifiedFailure, "Only one top level element is allowed.");
    }
}

// Once the kind is certain, a caller may cast the node to xmlAttrPtr, whose layout matches xmlNode
// only in the leading fields.
xmlNodePtr requireAttribute(const Node& node) {
    xmlNodePtr attribute = require(node);
    if (attribute->type != XML_ATTRIBUTE_NODE)
        tree::failWrongKind(attribute);
    return attribute;
}

xmlNodePtr requireElement(const Node& node) {
    xmlNodePtr element = require(node);
    if (element->type != XML_ELEMENT_NODE)
        tree::failWrongKind(element);
    return element;
}

// Compares prefixes as text, not namespace URIs, so a:x and b:x differ even when both prefixes
// mean the same URI. Two missing prefixes are equal, since xmlStrEqual accepts two nulls.
bool sameName(xmlNodePtr a, xmlNodePtr b) {
    const xmlChar* prefixA = a->ns != nullptr ? a->ns->prefix : nullptr;
    const xmlChar* prefixB = b->ns != nullptr ? b->ns->prefix : nullptr;
    return xmlStrEqual(a->name, b->name) && xmlStrEqual(prefixA, prefixB);
}

} // namespace

NodeKind Node::kind() const {
    return tree::kindOf(require(*this));
}

std::string Node::name() const {
    xmlNodePtr node = require(*this);
    // For these kinds libxml2 keeps names of its own, such as "text", or none, so the DOM's names
    // are given here.
    switch (node->type) {
    case XML_TEXT_NODE:
        return "#text";
    case XML_CDATA_SECTION_NODE:
        return "#cdata-section";
    case XML_COMMENT_NODE:
        return "#comment";
    case XML_DOCUMENT_NODE:
        return "#document";
    default:
        break;
    }
    std::string name = tree::toSystem(node->name);
    // libxml2 stores the prefix apart from the name: prefix x and name y give "x:y".
    if ((node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE) &&
        node->ns != nullptr && node->ns->prefix != nullptr)
        name = tree::toSystem(node->ns->prefix) + ":" + name;
    return name;
}

// No value and an empty value differ: the attribute in v="" gives an empty string, an element
// gives nullopt.
std::optional<std::string> Node::value() const {
    xmlNodePtr node = require(*this);
    if (!holdsValue(node))
        return std::nullopt;
    return contentOf(node);
}

void Node::setValue(std::string_view value) const {
    xmlNodePtr node = require(*this);
    if (!holdsValue(node))
        tree::failWrongKind(node);
    // xmlNodeSetContent would parse entity references in an attribute's value, but takes the
    // content of the other kinds here as it stands.
    if (node->type == XML_ATTRIBUTE_NODE)
        setAttributeValue(node, value);
    else if (node->type == XML_COMMENT_NODE)
        xmlNodeSetContent(node, tree::chars(tree::toCommentContent(value)));
    else
        xmlNodeSetContent(node, tree::chars(tree::toContent(value)));
}

std::string Node::text() const {
    xmlNodePtr node = require(*this);
    // A DTD holds declarations, not text.
    return node->type == XML_DTD_NODE ? std::string() : contentOf(node);
}

// A document is refused, in keeping with checkInsertion, which allows no text at the top level.
void Node::setText(std::string_view text) const {
    xmlNodePtr node = require(*this);
    if (node->type == XML_ELEMENT_NODE)
        replaceChildrenByText(node, text);
    else if (holdsValue(node))
        setValue(text);
    else
        tree::failWrongKind(node);
}

std::string Node::xml() const {
    return serializer::asSystemText(require(*this));
}

Node Node::parent() const {
    return Node(require(*this)->parent);
}

Node Node::firstChild() const {
    return Node(firstChildOf(require(*this)));
}

Node Node::lastChild() const {
    xmlNodePtr node = require(*this);
    return Node(holdsChildren(node) ? node->last : nullptr);
}

Node Node::previousSibling() const {
    return Node(siblingOf(require(*this), false));
}

Node Node::nextSibling() const {
    return Node(siblingOf(require(*this), true));
}

// The list is a snapshot of handles, so a caller may move or remove nodes while going through it.
NodeList Node::children() const {
    NodeList list;
    for (xmlNodePtr child = firstChildOf(require(*this)); child != nullptr; child = child->next)
        list.emplace_back(child);
    return list;
}

NodeList Node::attributes() const {
    NodeList list;
    xmlNodePtr node = require(*this);
    // The properties field has meaning in elements alone. What libxml2 keeps as namespace
    // definitions stands elsewhere and is not listed.
    if (node->type == XML_ELEMENT_NODE)
        for (xmlAttrPtr attribute = node->properties; attribute != nullptr;
             attribute = attribute->next)
            list.emplace_back(reinterpret_cast<xmlNodePtr>(attribute));
    return list;
}

// Matches the whole name with its prefix, in the case it is written, as name() gives it.
Node Node::attribute(std::string_view name) const {
    for (const Node& attribute : attributes())
        if (attribute.name() == name)
            return attribute;
    return Node();
}

Node Node::appendChild(Node child) const {
    return insertBefore(child, Node());
}

Node Node::insertBefore(Node child, Node reference) const {
    xmlNodePtr parent = require(*this);
    xmlNodePtr node = require(child);
    checkInsertion(parent, node);
    if (!reference) {
        tree::linkLast(parent, node);
        return child;
    }
    xmlNodePtr before = reference.handle();
    // An attribute's parent is its element too, so comparing parents alone would let an attribute
    // pass for a child.
    if (before->parent != parent || before->type == XML_ATTRIBUTE_NODE)
        throw Error(invalidArgument, "The reference node is not a child of this node.");
    // A node asked to stand before itself is already in place.
    if (before != node)
        tree::linkBefore(before, node);
    return child;
}

Node Node::removeChild(Node child) const {
    xmlNodePtr parent = require(*this);
    xmlNodePtr node = require(child);
    if (node->parent != parent || node->type == XML_ATTRIBUTE_NODE)
        throw Error(invalidArgument, "The node to remove is not a child of this node.");
    tree::detach(node);
    return child;
}

Node Node::setAttributeNode(Node attribute) const {
    xmlNodePtr element = requireElement(*this);
    xmlNodePtr node = requireAttribute(attribute);
    // Nothing is replaced here. This must come before the next check, which would refuse the
    // attribute for having a parent.
    if (node->parent == element)
        return Node();
    if (node->parent != nullptr)
        throw Error(unspecifiedFailure, "The attribute already belongs to another element.");
    if (node->doc != element->doc)
        throw Error(unspecifiedFailure, "The node belongs to another document.");
    Node replaced;
    for (xmlAttrPtr existing = element->properties; existing != nullptr; existing = existing->next)
        if (sameName(reinterpret_cast<xmlNodePtr>(existing), node)) {
            replaced = Node(reinterpret_cast<xmlNodePtr>(existing));
            break;
        }
    // Detached after the loop, which walks the very links this changes, and before the new one is
    // linked, so that the element does not hold two attributes of one name.
    if (replaced)
        tree::detach(replaced.handle());
    tree::linkAttribute(element, reinterpret_cast<xmlAttrPtr>(node));
    return replaced;
}

Node Node::removeAttributeNode(Node attribute) const {
    xmlNodePtr element = requireElement(*this);
    xmlNodePtr node = requireAttribute(attribute);
    if (node->parent != element)
        throw Error(invalidArgument, "The attribute does not belong to this element.");
    tree::detach(node);
    return attribute;
}

void Node::setAttribute(std::string_view name, std::string_view value) const {
    xmlNodePtr element = requireElement(*this);
    const std::string utf8 = tree::validName(name);
    xmlAttrPtr attribute = xmlHasProp(element, tree::chars(utf8));
    if (attribute == nullptr) {
        // Made without a value, because xmlNewDocProp would parse entity references in it;
        // setAttributeValue fills in new and existing attributes alike.
        attribute = xmlNewDocProp(element->doc, tree::chars(utf8), nullptr);
        tree::adopt(reinterpret_cast<xmlNodePtr>(attribute));
        tree::linkAttribute(element, attribute);
    }
    setAttributeValue(reinterpret_cast<xmlNodePtr>(attribute), value);
}

NodeList Node::selectNodes(std::string_view xpath) const {
    NodeList list;
    // False means the text is not a path the direct walk can handle; then the XPath engine takes
    // over.
    if (!xpath::selectPlainPath(require(*this), xpath, list))
        xpath::selectEvaluated(require(*this), xpath, list);
    return list;
}

Node Node::selectSingleNode(std::string_view xpath) const {
    NodeList list;
    // The limit of 1 ends the direct walk at the first hit. The engine selects the whole set, of
    // which the first is taken.
    if (!xpath::selectPlainPath(require(*this), xpath, list, 1))
        list = selectNodes(xpath);
    return list.empty() ? Node() : list.front();
}

std::string Node::evaluate(std::string_view expression) const {
    xpath::Result result = xpath::evaluate(require(*this), expression);
    // libxml2 writes large and small numbers with an exponent, which XPath does not.
    if (result->type == XPATH_NUMBER)
        return xpath::numberText(result->floatval);
    // A node set gives the text of its first node in document order, a boolean "true" or "false".
    std::unique_ptr<xmlChar, FreeString> text(xmlXPathCastToString(result.get()));
    return tree::toSystem(text.get());
}

} // namespace platform::xml
