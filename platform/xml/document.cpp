#include "platform/xml/document.h"

#include <cerrno>
#include <climits>
#include <fstream>
#include <iterator>
#include <utility>

#include <libxml/parser.h>
#include <libxml/valid.h>

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/xml/error.h"
#include "platform/xml/error_capture.h"
#include "platform/xml/serializer.h"
#include "platform/xml/tree.h"

namespace platform::xml {
namespace {

// Parse failures are numbered from here, as the parser codes of the DOM are.
constexpr std::uint32_t parseErrorBase = 0xC00CE000;
constexpr int parseErrorCodeMask = 0xFFF;
// The DOM's code for a document that its DTD does not allow.
constexpr std::uint32_t notValid = 0xC00CE224;

constexpr const char* defaultEncoding = "UTF-8";
constexpr const char* declarationTarget = "xml";

// No network, no DTD loading, no entity expansion (none of XML_PARSE_NOENT,
// XML_PARSE_DTDLOAD, XML_PARSE_DTDATTR) and libxml2's size limits (no
// XML_PARSE_HUGE); failures are read from the context, not printed.
constexpr int parseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

std::uint32_t codeOfErrno(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return accessDenied;
    case ENOENT:
    case ENOTDIR:
        return pathNotFound;
    case ENOSPC:
    case EDQUOT:
        return diskFull;
    default:
        return unspecifiedFailure;
    }
}

std::string lineOf(std::string_view text, int line) {
    std::size_t start = 0;
    for (int current = 1; current < line; ++current) {
        start = text.find('\n', start);
        if (start == std::string_view::npos)
            return {};
        ++start;
    }
    std::size_t end = text.find('\n', start);
    std::string_view found = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!found.empty() && found.back() == '\r')
        found.remove_suffix(1);
    return tree::toSystem(reinterpret_cast<const xmlChar*>(std::string(found).c_str()));
}

std::string withoutLineEnd(const char* message) {
    std::string text = message == nullptr ? "" : message;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// The parser goes on after its first error and its later ones only follow
// from it, so the first is the one to report.
struct FirstError {
    xmlError error{};
    bool taken = false;

    FirstError() = default;
    ~FirstError() { xmlResetError(&error); }
    FirstError(const FirstError&) = delete;
    FirstError& operator=(const FirstError&) = delete;

    static void capture(void* data, xmlErrorPtr raised) {
        auto context = static_cast<xmlParserCtxtPtr>(data);
        auto& first = *static_cast<FirstError*>(context->_private);
        if (!first.taken && raised != nullptr && raised->level >= XML_ERR_ERROR)
            first.taken = xmlCopyError(raised, &first.error) == 0;
    }
};

ParseError parseErrorOf(xmlParserCtxtPtr context, const FirstError& first, std::string_view input) {
    ParseError error;
    const xmlError* last = first.taken ? &first.error : xmlCtxtGetLastError(context);
    const int code = last != nullptr ? last->code : XML_ERR_INTERNAL_ERROR;
    error.code = static_cast<std::int32_t>(parseErrorBase + (code & parseErrorCodeMask));
    error.reason = last != nullptr ? tree::toSystem(BAD_CAST withoutLineEnd(last->message).c_str())
                                   : "The document could not be parsed.";
    error.line = last != nullptr ? last->line : 0;
    error.position = last != nullptr ? last->int2 : 0;
    error.sourceText = lineOf(input, error.line);
    return error;
}

ParseError fileError(std::uint32_t code, const std::string& reason) {
    ParseError error;
    error.code = static_cast<std::int32_t>(code);
    error.reason = reason;
    return error;
}

bool isWhitespaceText(xmlNodePtr node) {
    return node->type == XML_TEXT_NODE && xmlIsBlankNode(node) &&
           xmlNodeGetSpacePreserve(node->parent) != 1;
}

// The DOM drops whitespace-only text unless xml:space asks to keep it. Nothing
// holds these nodes yet, so they are freed at once.
void dropWhitespaceText(xmlNodePtr node) {
    while (node != nullptr) {
        xmlNodePtr next = node->next;
        if (isWhitespaceText(node)) {
            xmlUnlinkNode(node);
            xmlFreeNode(node);
        } else if (node->type == XML_ELEMENT_NODE) {
            dropWhitespaceText(node->children);
        }
        node = next;
    }
}

// The DOM shows an XML declaration as the first top-level node.
void addDeclarationNode(xmlDocPtr doc) {
    // libxml2 keeps -1 for a document without declaration.
    if (doc->standalone == -1)
        return;
    std::string content = "version=\"" +
                          std::string(reinterpret_cast<const char*>(
                              doc->version != nullptr ? doc->version : BAD_CAST "1.0")) +
                          "\"";
    if (doc->standalone >= 0)
        content += doc->standalone == 1 ? " standalone=\"yes\"" : " standalone=\"no\"";
    xmlNodePtr declaration = xmlNewDocPI(doc, BAD_CAST declarationTarget, tree::chars(content));
    tree::adopt(declaration);
    if (doc->children != nullptr)
        tree::linkBefore(doc->children, declaration);
    else
        tree::linkLast(reinterpret_cast<xmlNodePtr>(doc), declaration);
}

struct ContextDeleter {
    void operator()(xmlParserCtxtPtr context) const { xmlFreeParserCtxt(context); }
    void operator()(xmlValidCtxtPtr context) const { xmlFreeValidCtxt(context); }
};

} // namespace

struct Document::Content {
    xmlDocPtr doc = tree::newDocument();
    ParseError parseError;
    std::string encoding = defaultEncoding;

    Content() = default;
    ~Content() { tree::freeDocument(doc); }
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    bool parse(std::string_view input, const char* url, const char* forcedEncoding) {
        if (input.size() > std::size_t(INT_MAX))
            return fail(fileError(outOfMemory, meaningOf(outOfMemory)));
        std::unique_ptr<xmlParserCtxt, ContextDeleter> context(xmlNewParserCtxt());
        if (!context)
            throw Error(outOfMemory, "Out of memory");
        FirstError first;
        context->_private = &first;
        context->sax->serror = &FirstError::capture;
        xmlDocPtr parsed = xmlCtxtReadMemory(context.get(), input.data(), int(input.size()), url,
                                             forcedEncoding, parseOptions);
        if (parsed == nullptr)
            return fail(parseErrorOf(context.get(), first, input));
        tree::freeDocument(doc);
        doc = tree::manage(parsed);
        parseError = {};
        encoding = !forcedEncoding && parsed->encoding != nullptr
                       ? reinterpret_cast<const char*>(parsed->encoding)
                       : defaultEncoding;
        dropWhitespaceText(doc->children);
        addDeclarationNode(doc);
        return true;
    }

    bool fail(ParseError error) {
        tree::freeDocument(doc);
        doc = tree::newDocument();
        parseError = std::move(error);
        encoding = defaultEncoding;
        return false;
    }
};

Document::Document() : content_(std::make_unique<Content>()) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

bool Document::load(const std::filesystem::path& file) {
    removeStaleTemporaryFiles(file);
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error == std::errc::permission_denied)
        return content_->fail(fileError(accessDenied, meaningOf(accessDenied)));
    // Folders have nothing to read; devices and pipes could block for ever.
    if (!std::filesystem::is_regular_file(status))
        return content_->fail(fileError(objectNotFound, meaningOf(objectNotFound)));
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        const std::uint32_t code = errno == EACCES ? accessDenied : objectNotFound;
        return content_->fail(fileError(code, meaningOf(code)));
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return content_->fail(fileError(unspecifiedFailure, meaningOf(unspecifiedFailure)));
    return content_->parse(bytes, file.c_str(), nullptr);
}

bool Document::loadXml(std::string_view text) {
    // The text is ours, so its own declaration cannot tell its encoding.
    return content_->parse(tree::toUtf8(text), nullptr, defaultEncoding);
}

const ParseError& Document::parseError() const {
    return content_->parseError;
}

void Document::save(const std::filesystem::path& file) {
    serializer::FileOutput output(content_->doc, content_->encoding);
    try {
        platform::replaceFile(file,
                              [&output](platform::AtomicFile& target) { output.writeTo(target); });
    } catch (const platform::FileError& error) {
        throw Error(codeOfErrno(error.error()), error.what());
    }
}

bool Document::validate() {
    xmlDocPtr doc = content_->doc;
    ErrorCapture errors;
    std::unique_ptr<xmlValidCtxt, ContextDeleter> context(xmlNewValidCtxt());
    if (!context)
        throw Error(outOfMemory, "Out of memory");
    context->error = nullptr;
    context->warning = nullptr;
    // xmlValidateDtd, unlike xmlValidateDocument, never fetches an outside DTD.
    if (doc->intSubset != nullptr && xmlValidateDtd(context.get(), doc, doc->intSubset) == 1) {
        content_->parseError = {};
        return true;
    }
    ParseError error;
    error.code = static_cast<std::int32_t>(notValid);
    error.reason =
        doc->intSubset == nullptr
            ? "The document has no DTD to be validated against."
            : tree::toSystem(BAD_CAST errors.message("The document is not valid.").c_str());
    error.line = errors.line();
    error.position = errors.column();
    content_->parseError = std::move(error);
    return false;
}

std::string Document::xml() const {
    return node().xml();
}

std::string Document::text() const {
    return node().text();
}

Node Document::node() const {
    return Node(reinterpret_cast<xmlNodePtr>(content_->doc));
}

Node Document::documentElement() const {
    return Node(xmlDocGetRootElement(content_->doc));
}

Node Document::createElement(std::string_view name) const {
    xmlNodePtr node =
        xmlNewDocNode(content_->doc, nullptr, tree::chars(tree::validName(name)), nullptr);
    tree::adopt(node);
    return Node(node);
}

Node Document::createAttribute(std::string_view name) const {
    xmlAttrPtr attribute =
        xmlNewDocProp(content_->doc, tree::chars(tree::validName(name)), nullptr);
    tree::adopt(reinterpret_cast<xmlNodePtr>(attribute));
    return Node(reinterpret_cast<xmlNodePtr>(attribute));
}

Node Document::createTextNode(std::string_view text) const {
    xmlNodePtr node = xmlNewDocText(content_->doc, tree::chars(tree::toContent(text)));
    tree::adopt(node);
    return Node(node);
}

Node Document::createComment(std::string_view text) const {
    xmlNodePtr node = xmlNewDocComment(content_->doc, tree::chars(tree::toCommentContent(text)));
    tree::adopt(node);
    return Node(node);
}

} // namespace platform::xml
