#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/message_sink.h"

// Every box answered OK, its text kept.
class BoxLog : public platform::MessageSink {
public:
    int show(const std::string& text, const std::string&, platform::Buttons,
             platform::Icon) override {
        texts.push_back(text);
        return platform::AnswerOk;
    }
    bool shown(const std::string& text) const {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    std::vector<std::string> texts;
};

// The statements of an SQL file: comment lines dropped, split after each ";"
// that ends a line.
inline std::vector<std::string> SqlStatements(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> statements;
    std::string line;
    std::string statement;
    while (std::getline(in, line)) {
        if (line.rfind("--", 0) == 0)
            continue;
        statement += line + "\n";
        if (!line.empty() && line.back() == ';') {
            statements.push_back(statement);
            statement.clear();
        }
    }
    return statements;
}
