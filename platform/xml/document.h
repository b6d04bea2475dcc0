#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/node.h"

namespace platform::xml {

// What kind of fault stopped a load, for a program that words it itself.
enum class ParseFault {
    none,
    file,         // the file could not be read (the code tells why)
    notXml,       // no element where the document should begin
    encoding,     // bytes that are no character of the file's encoding
    truncated,    // the text ends inside an element
    tagMismatch,  // an end tag that does not close the open element
    extraContent, // more after the document's element
    attribute,    // an attribute written wrongly
    reference,    // an unknown or unfinished "&...;" reference
    syntax,       // any other fault of the XML's form
    invalid,      // well formed, but not what its DTD allows
};

// Why the last load failed; code 0 when it did not.
struct ParseError {
    std::int32_t code = 0;
    ParseFault fault = ParseFault::none;
    std::string reason;
    int line = 0;
    int position = 0;
    std::string sourceText;
};

// One top-level node as a loaded document lists it: a comment's or a
// processing instruction's text, an element's name.
struct LeadingNode {
    NodeKind kind = NodeKind::Other;
    std::string value;
};

// How much of a file has been read: bytes read, bytes in the file.
using LoadProgress = std::function<void(std::uint64_t read, std::uint64_t size)>;
// How much of a document has gone to its file: bytes written so far.
using SaveProgress = std::function<void(std::uint64_t written)>;

// An XML document in memory. Parsing never touches the network, loads no DTD
// and expands no entities; whitespace-only text is dropped. An XML declaration
// is kept as the first top-level node (a processing instruction "xml").
class Document {
public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;

    // Replace the content; on failure the document is empty and parseError()
    // tells why. Nodes of the earlier content become invalid. The file is
    // parsed as it is read, in blocks, each followed by the progress.
    bool load(const std::filesystem::path& file, const LoadProgress& progress = {});
    bool loadXml(std::string_view text);
    const ParseError& parseError() const;

    // The first top-level nodes of a file, at most count, as node().children()
    // lists them once loaded (a declaration first), without building the
    // document: reading stops once they are known, so of a large file only
    // the head is read. False, with the reason, when the file cannot be
    // parsed that far.
    static bool readLeadingNodes(const std::filesystem::path& file, std::size_t count,
                                 std::vector<LeadingNode>& nodes, ParseError& error);

    // Checks the document against the DTD inside it (outside DTDs are never
    // loaded); without one it is not valid. A failure is recorded as parseError().
    bool validate();

    // Writes the document in the encoding of its declaration (UTF-8 without
    // one), declaring it, through a temporary file. A target that may not be
    // written gives accessDenied. The declaration node is set aside while
    // libxml2 writes its own, so no other thread may use the document meanwhile.
    // The bytes go out in blocks, each followed by the progress.
    void save(const std::filesystem::path& file, const SaveProgress& progress = {});

    // The whole document as Windows-1252 XML text, without encoding in the
    // declaration; characters beyond Windows-1252 as character references.
    std::string xml() const;
    std::string text() const;

    Node node() const;
    Node documentElement() const;

    // New nodes belong to the document but stand nowhere until placed.
    // An invalid name is an error.
    Node createElement(std::string_view name) const;
    Node createAttribute(std::string_view name) const;
    Node createTextNode(std::string_view text) const;
    Node createComment(std::string_view text) const;

private:
    struct Content;
    std::unique_ptr<Content> content_;
};

} // namespace platform::xml
