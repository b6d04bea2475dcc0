#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _xmlNode;

namespace platform::xml {

// Node kinds in the DOM's numbering.
enum class NodeKind : int {
    Other = 0,
    Element = 1,
    Attribute = 2,
    Text = 3,
    CData = 4,
    EntityReference = 5,
    ProcessingInstruction = 7,
    Comment = 8,
    Document = 9,
    DocumentType = 10,
};

class Node;
using NodeList = std::vector<Node>;

// A handle on one node of a Document, or none. Handles stay valid as long as
// the document lives and is not loaded again; nodes taken out of the tree stay
// alive with the document, so they can be put back. Texts are Windows-1252.
// Failing calls throw xml::Error; a call on none throws invalidPointer.
class Node {
public:
    Node() = default;
    explicit Node(_xmlNode* node) : node_(node) {}

    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const Node&) const = default;
    _xmlNode* handle() const { return node_; }

    NodeKind kind() const;
    // The node's name: the tag or attribute name, "#text", "#comment",
    // "#cdata-section", "#document", or a processing instruction's target.
    std::string name() const;

    // The value of an attribute, text, comment or processing instruction;
    // none for elements and documents, on which setting one is an error.
    // Control characters that XML cannot hold are left out, and a comment
    // gets a blank inside "--" and after a final "-", so a saved file loads.
    std::optional<std::string> value() const;
    void setValue(std::string_view value) const;

    // The text content of the node and everything below it. Setting it on an
    // element replaces the element's children by one text node.
    std::string text() const;
    void setText(std::string_view text) const;

    // The node as XML text.
    std::string xml() const;

    // The element or document the node stands in; for an attribute its element.
    Node parent() const;
    Node firstChild() const;
    Node lastChild() const;
    Node previousSibling() const;
    Node nextSibling() const;
    NodeList children() const;
    NodeList attributes() const;
    Node attribute(std::string_view name) const;

    // Tree changes. A node that already stands somewhere is moved.
    Node appendChild(Node child) const;
    // Before reference; at the end when reference is none.
    Node insertBefore(Node child, Node reference) const;
    Node removeChild(Node child) const;
    // Returns the attribute of the same name that it replaced, or none.
    Node setAttributeNode(Node attribute) const;
    Node removeAttributeNode(Node attribute) const;
    void setAttribute(std::string_view name, std::string_view value) const;

    // XPath 1.0 with this node as context: the selected nodes, a fixed list in
    // document order; an expression that gives no node set is an error.
    NodeList selectNodes(std::string_view xpath) const;
    // The first selected node in document order, or none.
    Node selectSingleNode(std::string_view xpath) const;
    // The string value of any XPath expression (count(), sums, paths).
    std::string evaluate(std::string_view expression) const;

private:
    _xmlNode* node_ = nullptr;
};

} // namespace platform::xml
