#pragma once

#include <memory>
#include <string>

#include "talvenor/document/definities.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/document/talvenor_doc_host.h"
#include "talvenor/document/talvenor_services.h"

namespace sample_profile {

// The ProgID of the import template the profiles are made with: the document
// model's stub template, found through stubRegistry().
std::string templateProgId();
// The registry of the stub plug-ins in the build tree.
std::string stubRegistry();

// A shell for profile documents without windows: program definitions with the
// stub template, data definitions BORING and SONDERING and one profile
// template; every box is dropped.
class Host : public TalvenorDocHost {
public:
    Host();
    ~Host() override;

    kzlClass_Definities* GetDefinities() override { return &definities_; }
    bool IsStil() override { return true; }
    kzlClass_Template* KiesDatabron(int) override;
    const kzlClass_DocIni* KiesProfielTemplate(kzlClass_Definities& definities) override;
    int ToonMelding(const std::string&, const std::string&, platform::Icon) override;

    TalvenorServices& services() { return services_; }

private:
    kzlClass_Definities definities_;
    TalvenorServices services_;
};

// A new profile of `locations` locations along a line, alternately boreholes
// and soundings, each a point of the profile; null when the stub template
// could not be loaded (see stubRegistry()).
std::unique_ptr<CTalvenorDoc> makeProfile(Host& host, int locations);

} // namespace sample_profile
