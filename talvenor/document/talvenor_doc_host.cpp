/*
 * Holds the two interfaces' destructors and the default message box, which drops the caption and
 * offers just OK.
 */
#include "talvenor/document/talvenor_doc_host.h"

#include "framework/framework_messages.h"

SetupWizard::~SetupWizard() = default;
TalvenorDocHost::~TalvenorDocHost() = default;

int TalvenorDocHost::ToonMelding(const std::string& text, const std::string&, platform::Icon icon) {
    return ShowFrameworkMessage(nullptr, text, platform::Buttons::Ok, icon);
}
