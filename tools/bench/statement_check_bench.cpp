// The statement check case of scripts/bench: velto-server's check of a
// remote client's SQL on a served SQLite source, on the text in FILE.
// Usage: statement_check_bench FILE
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/velto-server/sqlite_statement_check.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: statement_check_bench FILE\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "statement_check_bench: " << argv[1] << " was not read\n";
        return 1;
    }
    const std::string statement{std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>()};
    const std::string refusal = RefusedOnServedSqlite(statement);
    std::cerr << "check: " << (refusal.empty() ? std::string("allowed") : refusal) << "\n";
    return 0;
}
