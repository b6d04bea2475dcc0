#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/object.h"
#include "platform/message_sink.h"
#include "platform/xml/document.h"
#include "platform/xml/error.h"
#include "platform/xml/node.h"

// One XML document for the framework's users: loaded from XML text, queried
// by XPath (node values, and expressions such as count() as text), extended
// by making nodes along a path, and given back as XML text. Load failures are
// shown through the message sink; selection and evaluation failures are
// appended as lines to the error text a caller passes (or dropped for none).
class kzlClass_XMLDocument : public kzlClass_Object {
public:
    explicit kzlClass_XMLDocument(platform::MessageSink& messages);
    ~kzlClass_XMLDocument() override;

    // A new empty document and an empty cache.
    void Init();

    bool LoadXML(const std::string& xml, bool validate);
    // Loads a file in the encoding its declaration names.
    bool Load(const std::filesystem::path& file);
    std::string GetXML() const;
    platform::xml::Node DocumentNode() const { return m_Document.node(); }

    // The first node the XPath selects in the document, or none. The last
    // XPath and its node are kept: the same XPath again gives the same node.
    platform::xml::Node SelectNode(const std::string& xpath, std::string* errorText);
    // The nodes the XPath selects below the context node (none: the document).
    platform::xml::NodeList SelectNodes(platform::xml::Node context, const std::string& xpath,
                                        std::string* errorText);
    // Walks a "/"-separated path below the context node (none: the document)
    // and creates the steps that are missing, or with alwaysNew every step but
    // "." and ".."; returns the last node, none when a step cannot be made.
    platform::xml::Node MakeNode(platform::xml::Node context, const std::string& path,
                                 bool alwaysNew);

    // The text value of the value XPath below the node the context XPath
    // selects (the document for an empty one); expressions give their value.
    std::string GetValue(const std::string& valueXPath, const std::string& contextXPath,
                         std::string* errorText);
    std::string GetNodeValue(platform::xml::Node context, const std::string& xpath,
                             std::string* errorText);
    std::string EvaluateXPath(platform::xml::Node context, const std::string& expression,
                              std::string* errorText);
    // One value per node the XPath selects below the node the context XPath
    // selects; an expression gives its value as the only entry when not empty.
    std::vector<std::string> GetValues(const std::string& xpath, const std::string& contextXPath,
                                       std::string* errorText);
    // The same below the context node; none gives nothing.
    std::vector<std::string> GetNodeValues(platform::xml::Node context, const std::string& xpath,
                                           std::string* errorText);

    // Makes one step of a path under the parent: "text()", "@name" or an
    // element, with a predicate such as [@nr='3'] or [naam='a'] made as well.
    platform::xml::Node CreateChild(const std::string& step, platform::xml::Node parent);

    // "Code: %08lx (%s)\nSource: %s\n%s" of a DOM failure.
    static std::string FormatComError(const platform::xml::Error& error);

private:
    bool Loaded(bool loaded);
    platform::xml::Node ContextOrDocument(platform::xml::Node context) const;
    platform::xml::Node ContextOf(const std::string& contextXPath);

    platform::MessageSink& m_Messages;
    platform::xml::Document m_Document;
    std::string m_CachedXPath;
    platform::xml::Node m_CachedNode;
};
