#pragma once

// Writing nodes and documents as XML text through libxml2.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include "platform/atomic_file.h"

namespace platform::xml::serializer {

// The node as Windows-1252 XML text; characters beyond Windows-1252 become
// character references. A document's declaration node is written as it stands.
std::string asSystemText(xmlNodePtr node);

// Writes a document as a file in the encoding, indented, with a declaration
// that names the encoding. The bytes go to the file in blocks as they are
// made, so that a large document is never held twice in memory.
class FileOutput {
public:
    // An encoding libxml2 cannot write is an error here, before any file is
    // touched. The progress, when given, hears of the bytes written after each block.
    FileOutput(xmlDocPtr doc, const std::string& encoding,
               std::function<void(std::uint64_t written)> progress = {});
    ~FileOutput();
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    // Once only; what the file's write throws comes out of here.
    void writeTo(platform::AtomicFile& file);

private:
    static int write(void* output, const char* bytes, int length);

    xmlDocPtr doc_;
    xmlSaveCtxtPtr save_ = nullptr;
    platform::AtomicFile* file_ = nullptr;
    std::string block_;
    std::function<void(std::uint64_t)> progress_;
    std::uint64_t written_ = 0;
    std::exception_ptr failure_;
};

} // namespace platform::xml::serializer
