#include "talvenor/document/document_repair.h"

namespace {

// Set once by the program before documents are read; read on the main thread only.
DocumentRepair* installedRepair = nullptr;

} // namespace

DocumentRepair::~DocumentRepair() = default;

void SetDocumentRepair(DocumentRepair* repair) {
    installedRepair = repair;
}

DocumentRepair* GetDocumentRepair() {
    return installedRepair;
}
