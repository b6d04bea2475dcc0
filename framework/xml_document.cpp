#include "framework/xml_document.h"

#include "framework/helpers/text_helpers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

using platform::xml::Node;
using platform::xml::NodeKind;
using platform::xml::NodeList;

namespace {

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

// Where the last step of a path begins: after its last "/" outside
// predicates and quotes; the length when there is none.
std::size_t LastStep(const std::string& path) {
    std::size_t step = path.size();
    int depth = 0;
    char quote = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        } else if (c == '/' && depth == 0) {
            step = i + 1;
        }
    }
    return step;
}

std::string WithoutQuotes(const std::string& value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '\'' || value.front() == '"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

} // namespace

kzlClass_XMLDocument::kzlClass_XMLDocument(platform::MessageSink& messages) : m_Messages(messages) {
    Init();
}

kzlClass_XMLDocument::~kzlClass_XMLDocument() = default;

void kzlClass_XMLDocument::Init() {
    m_CachedNode = Node();
    m_Document = platform::xml::Document();
    m_CachedXPath.clear();
    forgetSingleNode();
}

bool kzlClass_XMLDocument::LoadXML(const std::string& xml, bool validate) {
    return Loaded(m_Document.loadXml(xml) && (!validate || m_Document.validate()));
}

bool kzlClass_XMLDocument::Load(const std::filesystem::path& file) {
    return Loaded(m_Document.load(file));
}

bool kzlClass_XMLDocument::Loaded(bool loaded) {
    // Nodes of the earlier content are gone after any load, so is the cache.
    m_CachedNode = m_Document.node();
    m_CachedXPath.clear();
    forgetSingleNode();
    if (loaded)
        return true;
    const platform::xml::ParseError& error = m_Document.parseError();
    std::string text = "Kon XML niet inlezen!";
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

Node kzlClass_XMLDocument::SelectNode(const std::string& xpath, std::string* errorText) {
    if (xpath == m_CachedXPath)
        return m_CachedNode;
    try {
        std::optional<Node> found = BelowSingleNode(xpath);
        if (!found)
            found = NthOfKeptList(xpath);
        if (!found) {
            const NodeList nodes = m_Document.node().selectNodes(xpath);
            m_SingleNodes.clear();
            KeepIfSingle(xpath, nodes);
            found = nodes.empty() ? Node() : nodes.front();
        }
        m_CachedNode = *found;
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

// A node made may give a kept XPath a second node.
void kzlClass_XMLDocument::forgetSingleNode() {
    m_SingleNodes.clear();
    m_ListXPath.clear();
    m_List.clear();
}

void kzlClass_XMLDocument::KeepIfSingle(const std::string& xpath, const NodeList& nodes) {
    // A union such as "A | B" does not go on as one path: "A | B/C" is not "(A | B)/C".
    if (nodes.size() == 1 && xpath.find('|') == std::string::npos)
        m_SingleNodes.push_back({xpath, nodes.front()});
}

std::optional<Node> kzlClass_XMLDocument::BelowSingleNode(const std::string& xpath) {
    // "P/R" is R read from each node P selects; P selected one. Not "P//R".
    // The kept XPaths each continue the one before: the deepest that this
    // one continues is read from.
    for (std::size_t kept = m_SingleNodes.size(); kept-- > 0;) {
        const auto& [single, node] = m_SingleNodes[kept];
        if (xpath == single) {
            m_SingleNodes.resize(kept + 1);
            return node;
        }
        const std::size_t length = single.size();
        if (xpath.size() <= length + 1 || xpath.compare(0, length, single) != 0 ||
            xpath[length] != '/' || xpath[length + 1] == '/')
            continue;
        NodeList nodes;
        try {
            nodes = node.selectNodes(std::string_view(xpath).substr(length + 1));
        } catch (const std::exception&) {
            // Read from the root, which reports the failure as it always did.
            return std::nullopt;
        }
        m_SingleNodes.resize(kept + 1);
        KeepIfSingle(xpath, nodes);
        return nodes.empty() ? Node() : nodes.front();
    }
    return std::nullopt;
}

std::optional<Node> kzlClass_XMLDocument::NthOfKeptList(const std::string& xpath) {
    // "P[position()=n]" of a P whose last step takes an element's children
    // (a name test, no axis): when every node of P has one parent, they are
    // the children that step found, in order, and the n-th is the answer.
    // So the n-th of a long list costs no walk through the n-1 before it.
    static constexpr std::string_view opPositie = "[position()=";
    const std::size_t predicaat = xpath.rfind(opPositie);
    if (predicaat == std::string::npos || xpath.back() != ']' ||
        xpath.find('|') != std::string::npos)
        return std::nullopt;
    const std::string_view getal = std::string_view(xpath).substr(
        predicaat + opPositie.size(), xpath.size() - 1 - predicaat - opPositie.size());
    std::size_t n = 0;
    const auto [einde, fout] = std::from_chars(getal.data(), getal.data() + getal.size(), n);
    if (fout != std::errc() || einde != getal.data() + getal.size() || n == 0)
        return std::nullopt;
    const std::string lijst = xpath.substr(0, predicaat);
    const std::size_t stap = LastStep(lijst);
    if (stap >= lijst.size() ||
        !(std::isalpha(static_cast<unsigned char>(lijst[stap])) || lijst[stap] == '_') ||
        lijst.find("::", stap) != std::string::npos)
        return std::nullopt;
    if (lijst != m_ListXPath) {
        NodeList nodes = m_Document.node().selectNodes(lijst);
        const bool eenOuder = std::all_of(nodes.begin(), nodes.end(), [&nodes](const Node& node) {
            return node.parent() == nodes.front().parent();
        });
        if (!eenOuder)
            return std::nullopt;
        m_ListXPath = lijst;
        m_List = std::move(nodes);
    }
    if (n > m_List.size())
        return Node();
    m_SingleNodes.clear();
    m_SingleNodes.push_back({xpath, m_List[n - 1]});
    return m_List[n - 1];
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
    forgetSingleNode();
    try {
        std::string rest = path + "/";
        Node current = ContextOrDocument(context);
        while (!rest.empty()) {
            const std::string step = TrimStr(sGetNextPart(rest, "/"));
            if (step.empty())
                continue;
            Node found;
            if (!alwaysNew || step == "." || step == "..") {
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

Node kzlClass_XMLDocument::CreateChild(const std::string& step, Node parent) {
    forgetSingleNode();
    std::string name = TrimStr(step);
    std::string predicate;
    if (const auto open = name.find('['); open != std::string::npos) {
        const auto close = name.find(']', open);
        predicate = name.substr(open + 1, close == std::string::npos ? close : close - open - 1);
        name = TrimStr(name.substr(0, open));
    }

    Node created;
    if (ToUpper(name) == "TEXT()") {
        created = parent.appendChild(m_Document.createTextNode(""));
    } else if (!name.empty() && name.front() == '@') {
        created = m_Document.createAttribute(name.substr(1));
        parent.setAttributeNode(created);
    } else {
        created = parent.appendChild(m_Document.createElement(name));
    }

    if (predicate.find_first_of("<>") != std::string::npos)
        return created;
    if (const auto equals = predicate.find('='); equals == std::string::npos) {
        if (!TrimStr(predicate).empty())
            CreateChild(predicate, created);
    } else {
        std::string key = TrimStr(predicate.substr(0, equals));
        const std::string value = WithoutQuotes(TrimStr(predicate.substr(equals + 1)));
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
        if (context && context.kind() == NodeKind::Document) {
            evaluated = m_Document.documentElement();
            if (!evaluated)
                return {};
        }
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
        return value.empty() ? std::vector<std::string>{} : std::vector<std::string>{value};
    }
    std::vector<std::string> values;
    for (const Node& node : nodes) {
        try {
            values.push_back(ValueOf(node));
        } catch (const platform::xml::Error&) {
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

Node kzlClass_XMLDocument::ContextOf(const std::string& contextXPath) {
    return contextXPath.empty() ? m_Document.node() : SelectNode(contextXPath, nullptr);
}
