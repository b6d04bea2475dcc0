/*
 * Loads, validates and saves XML through libxml2 and makes new nodes for a document. A load that
 * returns ends in take, which installs the parsed tree, or in fail, which installs an empty one
 * with the reason; both free the tree before it. Files reach the parser through FileInput, which
 * holds read errors and exceptions until libxml2 has returned, while FirstError keeps the error to
 * report. readLeadingNodes uses the same two helpers with a streaming reader and builds no tree of
 * its own to keep. Saving writes through an atomic replacement and turns errno values into the
 * DOM's codes.
 */
#include "platform/xml/document.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <exception>
#include <fstream>
#include <optional>
#include <utility>

#include <libxml/parser.h>
#include <libxml/valid.h>
#include <libxml/xmlreader.h>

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
// Keeps the low 12 bits of a libxml2 code, so results stay within 0xC00CE000 to 0xC00CEFFF: code
// 76 gives 0xC00CE04C, and 5000 wraps to 904, giving 0xC00CE388.
constexpr int parseErrorCodeMask = 0xFFF;
// The DOM's code for a document that its DTD does not allow.
constexpr std::uint32_t notValid = 0xC00CE224;

constexpr const char* defaultEncoding = "UTF-8";
constexpr const char* declarationTarget = "xml";

// No network, no DTD loading, no entity expansion (none of XML_PARSE_NOENT,
// XML_PARSE_DTDLOAD, XML_PARSE_DTDATTR) and libxml2's size limits (no
// XML_PARSE_HUGE); failures are read from the context, not printed. Blank
// text between elements is never made (the DOM drops it anyway), which spares
// a node for nearly every element of an indented file.
constexpr int parseOptions =
    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS;

// Several errno values share one code (EROFS becomes accessDenied), so save also passes the errno
// value itself along in the Error.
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
    case EFBIG:
        return fileTooLarge;
    default:
        return unspecifiedFailure;
    }
}

// Callers split at the line feed only, so a Windows line end leaves one carriage return to drop.
// The copy into a string supplies the terminating null that a view lacks.
std::string systemLine(std::string_view found) {
    if (!found.empty() && found.back() == '\r')
        found.remove_suffix(1);
    return tree::toSystem(reinterpret_cast<const xmlChar*>(std::string(found).c_str()));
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
    return systemLine(text.substr(start, end == std::string_view::npos ? end : end - start));
}

std::string lineOf(const std::filesystem::path& file, int line) {
    std::ifstream in(file, std::ios::binary);
    std::string found;
    for (int current = 0; current < std::max(line, 1); ++current) {
        if (!std::getline(in, found))
            return {};
    }
    return systemLine(found);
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
    // Zeroed so that the destructor has nothing to free when no error was taken. The copy owns its
    // strings, hence no copying of the struct: two owners would free them twice.
    xmlError error{};
    bool taken = false;

    FirstError() = default;
    ~FirstError() { xmlResetError(&error); }
    FirstError(const FirstError&) = delete;
    FirstError& operator=(const FirstError&) = delete;

    // Warnings rank below XML_ERR_ERROR and are skipped. If copying an error fails, taken stays
    // false and the next error gets its chance.
    void take(const xmlError* raised) {
        if (!taken && raised != nullptr && raised->level >= XML_ERR_ERROR)
            taken = xmlCopyError(const_cast<xmlErrorPtr>(raised), &error) == 0;
    }
    // libxml2 passes the parser context here, and newContext has pointed its _private field at the
    // FirstError. The reader's callback below gets the FirstError directly.
    static void capture(void* data, xmlErrorPtr raised) {
        auto context = static_cast<xmlParserCtxtPtr>(data);
        static_cast<FirstError*>(context->_private)->take(raised);
    }
    static void captureFromReader(void* data, xmlErrorPtr raised) {
        static_cast<FirstError*>(data)->take(raised);
    }
};

ParseFault faultOf(int code) {
    switch (code) {
    case XML_ERR_DOCUMENT_START:
    case XML_ERR_DOCUMENT_EMPTY:
        return ParseFault::notXml;
    case XML_ERR_INVALID_HEX_CHARREF:
    case XML_ERR_INVALID_DEC_CHARREF:
    case XML_ERR_INVALID_CHARREF:
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_UNKNOWN_ENCODING:
    case XML_ERR_UNSUPPORTED_ENCODING:
    case XML_ERR_ENCODING_NAME:
    case XML_ERR_INVALID_ENCODING:
        return ParseFault::encoding;
    case XML_ERR_LTSLASH_REQUIRED:
    case XML_ERR_TAG_NOT_FINISHED:
        return ParseFault::truncated;
    case XML_ERR_TAG_NAME_MISMATCH:
        return ParseFault::tagMismatch;
    case XML_ERR_DOCUMENT_END:
    case XML_ERR_EXTRA_CONTENT:
        return ParseFault::extraContent;
    case XML_ERR_LT_IN_ATTRIBUTE:
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_NOT_FINISHED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
    case XML_ERR_ATTRIBUTE_REDEFINED:
    case XML_ERR_EQUAL_REQUIRED:
        return ParseFault::attribute;
    case XML_ERR_ENTITYREF_SEMICOL_MISSING:
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
        return ParseFault::reference;
    default:
        return ParseFault::syntax;
    }
}

// Without a source line; the caller knows where the text is.
ParseError parseErrorOf(const FirstError& first, const xmlError* fallback) {
    ParseError error;
    // The fallback is the context's last error, which may only follow from the first. With
    // neither, the code is XML_ERR_INTERNAL_ERROR, the reason a fixed sentence, and line and
    // position are 0.
    const xmlError* last = first.taken ? &first.error : fallback;
    const int code = last != nullptr ? last->code : XML_ERR_INTERNAL_ERROR;
    error.code = static_cast<std::int32_t>(parseErrorBase + (code & parseErrorCodeMask));
    error.fault = faultOf(code);
    error.reason = last != nullptr ? tree::toSystem(BAD_CAST withoutLineEnd(last->message).c_str())
                                   : "The document could not be parsed.";
    error.line = last != nullptr ? last->line : 0;
    // For parser errors libxml2 keeps the column in int2.
    error.position = last != nullptr ? last->int2 : 0;
    return error;
}

ParseError fileError(std::uint32_t code, const std::string& reason) {
    ParseError error;
    error.code = static_cast<std::int32_t>(code);
    error.fault = ParseFault::file;
    error.reason = reason;
    return error;
}

// Blank CDATA sections have another node type and stay. The nearest xml:space from the parent
// upwards decides, so an inner "default" ends an outer "preserve".
bool isWhitespaceText(xmlNodePtr node) {
    return node->type == XML_TEXT_NODE && xmlIsBlankNode(node) &&
           xmlNodeGetSpacePreserve(node->parent) != 1;
}

// The DOM drops whitespace-only text unless xml:space asks to keep it. Nothing
// holds these nodes yet, so they are freed at once.
void dropWhitespaceText(xmlNodePtr node) {
    while (node != nullptr) {
        // Fetched first because the node may be freed below. Only elements are descended into; the
        // children of an entity reference belong to the entity's declaration.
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
    // libxml2 keeps -2 for a declaration without standalone, so a plain one yields just
    // version="1.0". The encoding is left out of the node; take keeps it in Content::encoding.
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
    void operator()(xmlTextReaderPtr reader) const { xmlFreeTextReader(reader); }
};

// Why a file cannot be opened for reading, if it cannot.
std::optional<ParseError> unreadable(const std::filesystem::path& file) {
    std::error_code error;
    // Follows symbolic links, so a link to a regular file passes. A missing file ends as
    // objectNotFound below. A denial here concerns a folder on the way; one on the file itself
    // shows in FileInput::openError.
    const auto status = std::filesystem::status(file, error);
    if (error == std::errc::permission_denied)
        return fileError(accessDenied, meaningOf(accessDenied));
    // Folders have nothing to read; devices and pipes could block for ever.
    if (!std::filesystem::is_regular_file(status))
        return fileError(objectNotFound, meaningOf(objectNotFound));
    return std::nullopt;
}

// A file the parser reads block by block, telling the progress after each.
// Nothing may be thrown through the parser, so a failure of the progress is
// kept until the parser is done.
class FileInput {
public:
    FileInput(const std::filesystem::path& file, const LoadProgress& progress)
        : in_(file, std::ios::binary), progress_(progress) {
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        size_ = error ? 0 : size;
    }

    std::optional<ParseError> openError() const {
        if (in_)
            return std::nullopt;
        const std::uint32_t code = errno == EACCES ? accessDenied : objectNotFound;
        return fileError(code, meaningOf(code));
    }
    bool failed() const { return failed_; }
    void rethrow() const {
        if (thrown_)
            std::rethrow_exception(thrown_);
    }

    // Returns the bytes read, 0 at the end and -1 on failure, as libxml2 expects. A short last
    // read sets the stream's fail bit too, so only bad() counts as an error.
    static int readBlock(void* context, char* buffer, int length) {
        auto& input = *static_cast<FileInput*>(context);
        input.in_.read(buffer, length);
        if (input.in_.bad()) {
            input.failed_ = true;
            return -1;
        }
        input.read_ += static_cast<std::uint64_t>(input.in_.gcount());
        try {
            // The larger value is passed as the size, so a file that grows meanwhile stays
            // consistent: 1200 bytes read of a measured 1000 are told as 1200 of 1200.
            if (input.progress_)
                input.progress_(input.read_, std::max(input.size_, input.read_));
        } catch (...) {
            input.thrown_ = std::current_exception();
            input.failed_ = true;
            return -1;
        }
        return static_cast<int>(input.in_.gcount());
    }

private:
    std::ifstream in_;
    // Only a reference, so the function must outlive this object; readLeadingNodes therefore
    // passes a named empty one, not a temporary.
    const LoadProgress& progress_;
    std::uint64_t size_ = 0;
    std::uint64_t read_ = 0;
    bool failed_ = false;
    std::exception_ptr thrown_;
};

} // namespace

struct Document::Content {
    // Owned here. take and fail put another tree in place as soon as they free this one, since the
    // other methods use it without a null test.
    xmlDocPtr doc = tree::newDocument();
    ParseError parseError;
    std::string encoding = defaultEncoding;

    Content() = default;
    ~Content() { tree::freeDocument(doc); }
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    // The context keeps a bare pointer to first, so callers declare first before the context,
    // which is then destroyed earlier.
    static std::unique_ptr<xmlParserCtxt, ContextDeleter> newContext(FirstError& first) {
        std::unique_ptr<xmlParserCtxt, ContextDeleter> context(xmlNewParserCtxt());
        if (!context)
            throw Error(outOfMemory, "Out of memory");
        context->_private = &first;
        context->sax->serror = &FirstError::capture;
        return context;
    }

    bool parse(std::string_view input, const char* forcedEncoding) {
        // xmlCtxtReadMemory takes the length as an int, so a longer text is refused before the
        // cast below could change its size.
        if (input.size() > std::size_t(INT_MAX))
            return fail(fileError(outOfMemory, meaningOf(outOfMemory)));
        FirstError first;
        auto context = newContext(first);
        xmlDocPtr parsed = xmlCtxtReadMemory(context.get(), input.data(), int(input.size()),
                                             nullptr, forcedEncoding, parseOptions);
        // The missing tree decides, not a captured error: after a recoverable one, such as an
        // undeclared namespace prefix, libxml2 still returns a document and the load succeeds.
        if (parsed == nullptr) {
            ParseError error = parseErrorOf(first, xmlCtxtGetLastError(context.get()));
            error.sourceText = lineOf(input, error.line);
            return fail(std::move(error));
        }
        return take(parsed, forcedEncoding);
    }

    bool parse(const std::filesystem::path& file, const LoadProgress& progress) {
        FileInput input(file, progress);
        if (auto error = input.openError())
            return fail(std::move(*error));
        FirstError first;
        auto context = newContext(first);
        xmlDocPtr parsed = xmlCtxtReadIO(context.get(), &FileInput::readBlock, nullptr, &input,
                                         file.c_str(), nullptr, parseOptions);
        // Tested before the parse result, because a failed read can also surface as a syntax
        // error. A tree is freed before rethrow can leave the function. An exception from the
        // progress reaches the caller with the earlier content still in place; a read error goes
        // on to fail.
        if (input.failed()) {
            xmlFreeDoc(parsed);
            input.rethrow();
            return fail(fileError(unspecifiedFailure, meaningOf(unspecifiedFailure)));
        }
        if (parsed == nullptr) {
            ParseError error = parseErrorOf(first, xmlCtxtGetLastError(context.get()));
            // The parser took the file in blocks, so the faulty line is read from the file again.
            error.sourceText = lineOf(file, error.line);
            return fail(std::move(error));
        }
        return take(parsed, nullptr);
    }

    bool take(xmlDocPtr parsed, const char* forcedEncoding) {
        tree::freeDocument(doc);
        doc = tree::manage(parsed);
        parseError = {};
        // With a forced encoding the declared one did not describe the parsed bytes, so it is
        // ignored and a later save uses UTF-8.
        encoding = !forcedEncoding && parsed->encoding != nullptr
                       ? reinterpret_cast<const char*>(parsed->encoding)
                       : defaultEncoding;
        dropWhitespaceText(doc->children);
        addDeclarationNode(doc);
        return true;
    }

    // Returns false so that callers can record a failure and leave in one statement. The encoding
    // is reset too, so nothing of the earlier document reaches a later save.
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
// The moved-from document has no content left: it may only be destroyed or assigned to, as the
// other methods would follow a null pointer.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

// A file that unreadable refuses still goes through fail, so the earlier content is gone even
// though nothing was read. That test must precede FileInput, which opens the file.
bool Document::load(const std::filesystem::path& file, const LoadProgress& progress) {
    removeStaleTemporaryFiles(file);
    if (auto error = unreadable(file))
        return content_->fail(std::move(*error));
    return content_->parse(file, progress);
}

bool Document::loadXml(std::string_view text) {
    // The text is ours, so its own declaration cannot tell its encoding.
    return content_->parse(tree::toUtf8(text), defaultEncoding);
}

bool Document::readLeadingNodes(const std::filesystem::path& file, std::size_t count,
                                std::vector<LeadingNode>& nodes, ParseError& error) {
    nodes.clear();
    if (auto unread = unreadable(file)) {
        error = std::move(*unread);
        return false;
    }
    const LoadProgress none;
    FileInput input(file, none);
    if (auto unopened = input.openError()) {
        error = std::move(*unopened);
        return false;
    }
    std::unique_ptr<xmlTextReader, ContextDeleter> reader(xmlReaderForIO(
        &FileInput::readBlock, nullptr, &input, file.c_str(), nullptr, parseOptions));
    if (!reader)
        throw Error(outOfMemory, "Out of memory");
    FirstError first;
    xmlTextReaderSetStructuredErrorHandler(reader.get(), &FirstError::captureFromReader, &first);
    bool started = false;
    // 1 means a node was read, 0 the end and -1 an error. The size is tested first, so a count of
    // 0 reads no node and succeeds.
    int result = 1;
    while (nodes.size() < count && (result = xmlTextReaderRead(reader.get())) == 1) {
        // The declaration is read with the first node; libxml2 keeps -1 without one.
        if (!started && xmlTextReaderStandalone(reader.get()) != -1)
            nodes.push_back({NodeKind::ProcessingInstruction, declarationTarget});
        started = true;
        // The declaration may just have filled the list: with a count of 1, the node read along
        // with it is left out. The root's end tag is at depth 0 too but matches no case below.
        if (nodes.size() >= count || xmlTextReaderDepth(reader.get()) != 0)
            continue;
        switch (xmlTextReaderNodeType(reader.get())) {
        case XML_READER_TYPE_ELEMENT:
            nodes.push_back(
                {NodeKind::Element, tree::toSystem(xmlTextReaderConstName(reader.get()))});
            break;
        case XML_READER_TYPE_COMMENT:
            nodes.push_back(
                {NodeKind::Comment, tree::toSystem(xmlTextReaderConstValue(reader.get()))});
            break;
        case XML_READER_TYPE_PROCESSING_INSTRUCTION:
            nodes.push_back({NodeKind::ProcessingInstruction,
                             tree::toSystem(xmlTextReaderConstValue(reader.get()))});
            break;
        case XML_READER_TYPE_DOCUMENT_TYPE:
            nodes.push_back(
                {NodeKind::DocumentType, tree::toSystem(xmlTextReaderConstName(reader.get()))});
            break;
        default:
            break;
        }
    }
    // Reaching the end with fewer nodes than count is no failure. After an error the list is
    // cleared, so false never comes with a partial one.
    if (result != -1)
        return true;
    nodes.clear();
    if (input.failed()) {
        error = fileError(unspecifiedFailure, meaningOf(unspecifiedFailure));
        return false;
    }
    error = parseErrorOf(first, nullptr);
    error.sourceText = lineOf(file, error.line);
    return false;
}

const ParseError& Document::parseError() const {
    return content_->parseError;
}

void Document::save(const std::filesystem::path& file, const SaveProgress& progress) {
    serializer::FileOutput output(content_->doc, content_->encoding, progress);
    try {
        platform::replaceFile(file,
                              [&output](platform::AtomicFile& target) { output.writeTo(target); });
    } catch (const platform::FileError& error) {
        // Only a FileError is translated; other exceptions pass to the caller unchanged.
        throw Error(codeOfErrno(error.error()), error.what(), error.error());
    }
}

// Unlike a failed load, a failed check keeps the tree and changes only parseError.
bool Document::validate() {
    xmlDocPtr doc = content_->doc;
    // Must exist before validation starts: the context gets no callbacks of its own, so failures
    // arrive through the global handlers this object installs.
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
    error.fault = ParseFault::invalid;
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

// The cast works because xmlDoc begins with the same fields as xmlNode, its type among them.
Node Document::node() const {
    return Node(reinterpret_cast<xmlNodePtr>(content_->doc));
}

// Without a root element, as after a failed load, the Node is made from a null pointer.
Node Document::documentElement() const {
    return Node(xmlDocGetRootElement(content_->doc));
}

Node Document::createElement(std::string_view name) const {
    // The checked name need only last until the end of the statement, because libxml2 copies it;
    // the strings in the methods below are passed the same way.
    xmlNodePtr node =
        xmlNewDocNode(content_->doc, nullptr, tree::chars(tree::validName(name)), nullptr);
    tree::adopt(node);
    return Node(node);
}

Node Document::createAttribute(std::string_view name) const {
    // xmlAttr shares its leading fields with xmlNode, which both casts rely on.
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
