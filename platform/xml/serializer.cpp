#include "platform/xml/serializer.h"

#include <new>
#include <string>
#include <utility>

#include <libxml/encoding.h>
#include <libxml/xmlsave.h>

#include "platform/xml/error.h"
#include "platform/xml/tree.h"

namespace platform::xml::serializer {
namespace {

constexpr const char* systemEncoding = "windows-1252";
constexpr const char* xmlDeclarationTarget = "xml";

// Appends what libxml2 writes to the text; the string grows by doubling,
// where libxml2's own buffer would be copied anew for every block.
int appendTo(void* text, const char* bytes, int length) {
    try {
        static_cast<std::string*>(text)->append(bytes, static_cast<std::size_t>(length));
        return length;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

std::string serialize(xmlNodePtr node, const char* encoding, int options) {
    std::string text;
    xmlSaveCtxtPtr save = xmlSaveToIO(appendTo, nullptr, &text, encoding, options);
    if (save == nullptr)
        throw Error(unspecifiedFailure, std::string("Cannot write the encoding ") +
                                            (encoding != nullptr ? encoding : "UTF-8") + ".");
    const long written = xmlSaveTree(save, node);
    if (xmlSaveClose(save) < 0 || written < 0)
        throw Error(unspecifiedFailure, "The document could not be written.");
    return text;
}

bool knownEncoding(const char* name) {
    xmlCharEncodingHandlerPtr handler = xmlFindCharEncodingHandler(name);
    if (handler == nullptr)
        return false;
    xmlCharEncCloseFunc(handler);
    return true;
}

xmlNodePtr declarationOf(xmlDocPtr doc) {
    for (xmlNodePtr child = doc->children; child != nullptr; child = child->next)
        if (child->type == XML_PI_NODE && xmlStrEqual(child->name, BAD_CAST xmlDeclarationTarget))
            return child;
    return nullptr;
}

// Keeps the declaration node out of the tree while libxml2 writes its own
// declaration, which names the encoding, and puts it back after.
class DeclarationAside {
public:
    explicit DeclarationAside(xmlDocPtr doc) : doc_(doc), node_(declarationOf(doc)) {
        if (node_ == nullptr)
            return;
        next_ = node_->next;
        xmlUnlinkNode(node_);
    }
    ~DeclarationAside() {
        if (node_ == nullptr)
            return;
        if (next_ != nullptr)
            tree::linkBefore(next_, node_);
        else
            tree::linkLast(reinterpret_cast<xmlNodePtr>(doc_), node_);
    }
    DeclarationAside(const DeclarationAside&) = delete;
    DeclarationAside& operator=(const DeclarationAside&) = delete;

private:
    xmlDocPtr doc_;
    xmlNodePtr node_;
    xmlNodePtr next_ = nullptr;
};

} // namespace

std::string asSystemText(xmlNodePtr node) {
    // Without an encoder libxml2 writes everything beyond ASCII as references.
    const char* encoding = knownEncoding(systemEncoding) ? systemEncoding : nullptr;
    return serialize(node, encoding, XML_SAVE_NO_DECL);
}

namespace {

// Blocks of this size go to the file, not each of libxml2's small ones.
constexpr std::size_t fileBlock = 256 * 1024;

} // namespace

FileOutput::FileOutput(xmlDocPtr doc, const std::string& encoding,
                       std::function<void(std::uint64_t written)> progress)
    : doc_(doc), progress_(std::move(progress)) {
    save_ = xmlSaveToIO(&FileOutput::write, nullptr, this, encoding.c_str(), XML_SAVE_FORMAT);
    if (save_ == nullptr)
        throw Error(unspecifiedFailure, "Cannot write the encoding " + encoding + ".");
}

FileOutput::~FileOutput() {
    if (save_ != nullptr)
        xmlSaveClose(save_);
}

void FileOutput::writeTo(platform::AtomicFile& file) {
    file_ = &file;
    long written = -1;
    {
        DeclarationAside aside(doc_);
        written = xmlSaveTree(save_, reinterpret_cast<xmlNodePtr>(doc_));
    }
    const int closed = xmlSaveClose(save_);
    save_ = nullptr;
    if (failure_)
        std::rethrow_exception(failure_);
    if (closed < 0 || written < 0)
        throw Error(unspecifiedFailure, "The document could not be written.");
    file.write(block_);
    block_.clear();
}

int FileOutput::write(void* output, const char* bytes, int length) {
    auto& self = *static_cast<FileOutput*>(output);
    try {
        self.block_.append(bytes, static_cast<std::size_t>(length));
        if (self.block_.size() >= fileBlock) {
            self.file_->write(self.block_);
            self.written_ += self.block_.size();
            self.block_.clear();
            if (self.progress_)
                self.progress_(self.written_);
        }
        return length;
    } catch (...) {
        // libxml2 is C: the failure waits until it has returned.
        self.failure_ = std::current_exception();
        return -1;
    }
}

} // namespace platform::xml::serializer
