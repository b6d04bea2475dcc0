#include "platform/xml/serializer.h"

#include <memory>

#include <libxml/encoding.h>
#include <libxml/xmlsave.h>

#include "platform/xml/error.h"
#include "platform/xml/tree.h"

namespace platform::xml::serializer {
namespace {

constexpr const char* systemEncoding = "windows-1252";
constexpr const char* declarationTarget = "xml";

struct BufferDeleter {
    void operator()(xmlBufferPtr buffer) const { xmlBufferFree(buffer); }
};

std::string serialize(xmlNodePtr node, const char* encoding, int options) {
    std::unique_ptr<xmlBuffer, BufferDeleter> buffer(xmlBufferCreate());
    if (!buffer)
        throw Error(outOfMemory, "Out of memory");
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buffer.get(), encoding, options);
    if (save == nullptr)
        throw Error(unspecifiedFailure, std::string("Cannot write the encoding ") +
                                            (encoding != nullptr ? encoding : "UTF-8") + ".");
    const long written = xmlSaveTree(save, node);
    if (xmlSaveClose(save) < 0 || written < 0)
        throw Error(unspecifiedFailure, "The document could not be written.");
    return std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                       xmlBufferLength(buffer.get()));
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
        if (child->type == XML_PI_NODE && xmlStrEqual(child->name, BAD_CAST declarationTarget))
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

std::string asFile(xmlDocPtr doc, const std::string& encoding) {
    DeclarationAside aside(doc);
    return serialize(reinterpret_cast<xmlNodePtr>(doc), encoding.c_str(), XML_SAVE_FORMAT);
}

} // namespace platform::xml::serializer
