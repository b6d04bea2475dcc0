// A tree file (connection and session logs, stored query results) loaded and
// walked block by block, node by node, pair by pair.
#include "tools/fuzz/input_file.h"
#include "velto/tree_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kzlClass_TreeFile file;
    if (file.LoadFromTreeFile(fuzz::WriteInputFile("input.trf", data, size)) == 0)
        return 0;
    for (file.MoveFirst(); file.IsEOL() == 0; file.MoveNext()) {
        kzlClass_TreeFileBlock* block = file.GetBlock();
        for (block->MoveFirst(); block->IsEOL() == 0; block->MoveNext()) {
            kzlClass_TreeFileNode* node = block->GetNode();
            for (node->MoveFirst(); node->IsEOL() == 0; node->MoveNext()) {
                node->GetPairName();
                node->GetPairValue();
            }
        }
    }
    return 0;
}
