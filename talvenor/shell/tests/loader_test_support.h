#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/message_sink.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/definities.h"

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

// Report templates whose names a server's collation may order otherwise than
// their bytes (case, an accent; stored as UTF-8), "alfa" a second spelling of
// "Alfa" and "Kapot" not XML.
inline const char* const rapportTemplateRijen =
    "INSERT INTO boorstaattemplate (boorstaattemplateID, naam, templatexml) VALUES "
    "(11, 'beta', '<boorstaat/>'), "
    "(12, 'alfa', '<boorstaat><layout><header>klein</header></layout></boorstaat>'), "
    "(13, 'Alfa', '<boorstaat><layout><header>groot</header></layout></boorstaat>'), "
    "(14, '\xC3\x89mile', '<boorstaat/>'), "
    "(15, 'Kapot', '<boorstaat><weergavelijsten>'), "
    "(16, 'Zulu', '<boorstaat/>')";

inline std::vector<std::string> RapportTemplateNamen(kzlClass_Definities& definities) {
    std::vector<std::string> namen;
    for (const auto& templ : definities.GetBoorstaatTemplates().GetElements())
        namen.push_back(templ->GetNaam());
    return namen;
}
