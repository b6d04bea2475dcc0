// A profile document (.tlv) opened as Talvenor opens it, in a silent run with
// nobody to answer.
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/document/talvenor_services.h"
#include "tools/fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TalvenorServices diensten;
    CTalvenorDoc document(diensten);
    document.OnOpenDocument(fuzz::WriteInputFile("input.tlv", data, size));
    return 0;
}
