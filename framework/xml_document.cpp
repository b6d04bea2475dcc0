/*
 * Wraps a DOM document with loading, XPath queries, evaluation of expressions and the making of
 * nodes along a path. Values are read by first selecting a node; if the selection throws, the same
 * text is evaluated as an expression. MakeNode and CreateChild call each other, one walking the
 * steps and the other creating a missing step with its predicate. A one-entry cache of XPath and
 * node is shared by direct selections and by lookups of a context XPath, and each load resets it.
 */
#include "framework/xml_document.h"

#include "framework/helpers/text_helpers.h"

#include <algorithm>
#include <string_view>

using platform::xml::Node;
using platform::xml::NodeKind;
using platform::xml::NodeList;

namespace {

// Callers that pass no error text lose the line and nothing else changes.
void Append(std::string* errorText, const std::string& line) {
    if (errorText != nullptr)
        *errorText += line + "\n";
}

bool IsValueNode(const Node& node) {
    const NodeKind kind = node.kind();
    return kind == NodeKind::Text || kind == NodeKind::Attribute;
}

// A text or attribute node is its own value node; any other node's value is
// that of its first text child.
std::string ValueOf(const Node& node) {
    Node valueNode = node;
    if (!IsValueNode(node)) {
        try {
            // Takes only the first text directly below the node: <b><c>x</c>twee</b> gives "twee",
            // and text inside c is not included.
            valueNode = node.selectSingleNode("./text()");
        } catch (const platform::xml::Error&) {
            valueNode = Node();
        }
    }
    if (!valueNode)
        return {};
    return valueNode.kind() == NodeKind::Attribute ? valueNode.value().value_or("")
                                                   : valueNode.text();
}

std::string WithoutQuotes(const std::string& value) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    // Both ends must be the same character, so 'a" stays as it is.
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '\'' || value.front() == '"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

} // namespace

kzlClass_XMLDocument::kzlClass_XMLDocument(platform::MessageSink& messages) : m_Messages(messages) {
    Init();
}

kzlClass_XMLDocument::~kzlClass_XMLDocument() = default;

// Afterwards the empty XPath belongs to an empty node, whereas after a load it belongs to the
// document node.
void kzlClass_XMLDocument::Init() {
    m_CachedNode = Node();
    m_Document = platform::xml::Document();
    m_CachedXPath.clear();
}

bool kzlClass_XMLDocument::LoadXML(const std::string& xml, bool validate) {
    // Validation runs only on text that was parsed, so a parse failure is the one that gets
    // reported.
    return Loaded(m_Document.loadXml(xml) && (!validate || m_Document.validate()));
}

bool kzlClass_XMLDocument::Load(const std::filesystem::path& file) {
    return Loaded(m_Document.load(file));
}

// Shared end of both load methods: resets the cache whatever the outcome, and on failure shows the
// message before returning false.
bool kzlClass_XMLDocument::Loaded(bool loaded) {
    // Nodes of the earlier content are gone after any load, so is the cache.
    m_CachedNode = m_Document.node();
    m_CachedXPath.clear();
    if (loaded)
        return true;
    const platform::xml::ParseError& error = m_Document.parseError();
    std::string text = "Kon XML niet inlezen!";
    // With code 0 there are no details to show and the message consists of its first line alone.
    if (error.code != 0)
        text += "\n\nParse Error " + std::to_string(error.code) + " '" + error.reason +
                "' op regel " + std::to_string(error.line) + ", positie " +
                std::to_string(error.position) + ":\n" + error.sourceText;
    m_Messages.show(text, "", platform::Buttons::Ok, platform::Icon::Warning);
    return false;
}

std::string kzlClass_XMLDocument::GetXML() const {
    return m_Document.xml();
}

// Making nodes does not touch the cache. An XPath that gave a node, or none, keeps giving that
// answer until another XPath is asked, a selection fails, or the document is loaded or initialised
// again.
Node kzlClass_XMLDocument::SelectNode(const std::string& xpath, std::string* errorText) {
    if (xpath == m_CachedXPath)
        return m_CachedNode;
    try {
        const NodeList nodes = m_Document.node().selectNodes(xpath);
        m_CachedNode = nodes.empty() ? Node() : nodes.front();
        // Set only once the selection has succeeded, so the XPath and the node always belong
        // together.
        m_CachedXPath = xpath;
        return m_CachedNode;
    } catch (const platform::xml::Error& error) {
        Append(errorText, FormatComError(error));
    } catch (const std::exception&) {
        Append(errorText, "Kon node niet vinden (" + xpath + ")");
    }
    // The failed XPath is tried again next time; no other XPath may find the
    // document in the cache in its place.
    m_CachedNode = m_Document.node();
    m_CachedXPath.clear();
    return m_CachedNode;
}

NodeList kzlClass_XMLDocument::SelectNodes(Node context, const std::string& xpath,
                                           std::string* errorText) {
    try {
        return ContextOrDocument(context).selectNodes(xpath);
    } catch (const platform::xml::Error& error) {
        Append(errorText, FormatComError(error));
    } catch (const std::exception&) {
    }
    return {};
}

Node kzlClass_XMLDocument::MakeNode(Node context, const std::string& path, bool alwaysNew) {
    try {
        // The added slash ends the last step with a separator like the others.
        std::string rest = path + "/";
        Node current = ContextOrDocument(context);
        while (!rest.empty()) {
            const std::string step = TrimStr(sGetNextPart(rest, "/"));
            // Skips the empty part before a leading slash. "/a" therefore starts at the given
            // context, and at the document only when there is no context.
            if (step.empty())
                continue;
            Node found;
            if (!alwaysNew || step == "." || step == "..") {
                // A step that cannot be selected counts as missing. CreateChild then decides
                // whether it can be made, and its failure ends the walk with none; nodes made by
                // earlier steps stay in the document.
                try {
                    found = current.selectSingleNode(step);
                } catch (const platform::xml::Error&) {
                }
            }
            current = found ? found : CreateChild(step, current);
        }
        return current;
    } catch (const platform::xml::Error&) {
        return Node();
    }
}

// Nothing is caught here, so DOM failures reach the caller; MakeNode turns them into none.
Node kzlClass_XMLDocument::CreateChild(const std::string& step, Node parent) {
    std::string name = TrimStr(step);
    std::string predicate;
    if (const auto open = name.find('['); open != std::string::npos) {
        const auto close = name.find(']', open);
        // For laag[@nr='3'] the predicate is @nr='3' and the name laag. Without a closing bracket
        // the rest of the step is taken.
        predicate = name.substr(open + 1, close == std::string::npos ? close : close - open - 1);
        name = TrimStr(name.substr(0, open));
    }

    Node created;
    // Compared in upper case, so text() is recognised however it is written.
    if (ToUpper(name) == "TEXT()") {
        created = parent.appendChild(m_Document.createTextNode(""));
    } else if (!name.empty() && name.front() == '@') {
        created = m_Document.createAttribute(name.substr(1));
        parent.setAttributeNode(created);
    } else {
        created = parent.appendChild(m_Document.createElement(name));
    }

    // A comparison names no single value to fill in, so a[@x<3] makes a bare a. This must precede
    // the search for "=", which would also match "<=" and ">=".
    if (predicate.find_first_of("<>") != std::string::npos)
        return created;
    if (const auto equals = predicate.find('='); equals == std::string::npos) {
        // A step without a predicate ends up here with empty text and is done. For a[b] the
        // predicate is itself a step, made below the new node.
        if (!TrimStr(predicate).empty())
            CreateChild(predicate, created);
    } else {
        std::string key = TrimStr(predicate.substr(0, equals));
        const std::string value = WithoutQuotes(TrimStr(predicate.substr(equals + 1)));
        // An element's value lives in a text node, so naam='a' becomes the path naam/text(). A key
        // with @ already leads to an attribute that can take the value itself.
        if (key.find('@') == std::string::npos)
            key += "/text()";
        MakeNode(created, key, false).setValue(value);
    }
    return created;
}

std::string kzlClass_XMLDocument::GetValue(const std::string& valueXPath,
                                           const std::string& contextXPath,
                                           std::string* errorText) {
    return GetNodeValue(ContextOf(contextXPath), valueXPath, errorText);
}

std::string kzlClass_XMLDocument::GetNodeValue(Node context, const std::string& xpath,
                                               std::string* errorText) {
    Node node;
    try {
        // Finding no node is not a failure: it gives an empty string and the text is not tried as
        // an expression.
        node = context.selectSingleNode(xpath);
    } catch (const platform::xml::Error& error) {
        // So are expressions such as count(...) read.
        Append(errorText, FormatComError(error));
        return EvaluateXPath(context, xpath, errorText);
    } catch (const std::exception&) {
        return EvaluateXPath(context, xpath, errorText);
    }
    return node ? ValueOf(node) : std::string();
}

std::string kzlClass_XMLDocument::EvaluateXPath(Node context, const std::string& expression,
                                                std::string* errorText) {
    try {
        // Evaluated as a text stylesheet's template matching "*" would: on
        // the document element when given the document, giving nothing
        // without one.
        Node evaluated = context;
        // Relative expressions thus count from the root element: for <a><b/><b/></a>, count(b) on
        // the document gives 2. Selections do start at the document node itself.
        if (context && context.kind() == NodeKind::Document) {
            evaluated = m_Document.documentElement();
            if (!evaluated)
                return {};
        }
        // An empty context also ends in the catch below and adds an error line.
        return evaluated.evaluate(expression);
    } catch (const std::exception&) {
        Append(errorText, "Error using XPath Expression " + expression);
        return {};
    }
}

std::vector<std::string> kzlClass_XMLDocument::GetValues(const std::string& xpath,
                                                         const std::string& contextXPath,
                                                         std::string* errorText) {
    return GetNodeValues(ContextOf(contextXPath), xpath, errorText);
}

std::vector<std::string> kzlClass_XMLDocument::GetNodeValues(Node context, const std::string& xpath,
                                                             std::string* errorText) {
    NodeList nodes;
    try {
        nodes = context.selectNodes(xpath);
    } catch (const platform::xml::Error& error) {
        Append(errorText, FormatComError(error));
        std::string value = EvaluateXPath(context, xpath, errorText);
        // An empty result gives no entries at all, not one empty entry.
        return value.empty() ? std::vector<std::string>{} : std::vector<std::string>{value};
    }
    std::vector<std::string> values;
    for (const Node& node : nodes) {
        try {
            values.push_back(ValueOf(node));
        } catch (const platform::xml::Error&) {
            // A node whose value cannot be read still gets an entry, so the values keep the order
            // and number of the nodes.
            values.emplace_back();
        }
    }
    return values;
}

std::string kzlClass_XMLDocument::FormatComError(const platform::xml::Error& error) {
    return platform::xml::describe(error);
}

Node kzlClass_XMLDocument::ContextOrDocument(Node context) const {
    return context ? context : m_Document.node();
}

// Goes through SelectNode and so replaces the cached XPath. A context XPath that finds nothing
// gives an empty node; one that fails gives the document, and its error is dropped.
Node kzlClass_XMLDocument::ContextOf(const std::string& contextXPath) {
    return contextXPath.empty() ? m_Document.node() : SelectNode(contextXPath, nullptr);
}
