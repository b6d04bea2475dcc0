/*
 * Answers the template's questions with no one at the screen: messages pass to the framework, both
 * choices come back empty, and a reading starts directly with this object as its user interface.
 */
#include "plugins/templates/gef/sondix_user_interface.h"

#include "framework/framework_messages.h"
#include "plugins/templates/gef/sondering_lezer.h"

int SilentSondixUserInterface::show(const std::string& text, const std::string& caption,
                                    platform::Buttons buttons, platform::Icon icon) {
    // One text is passed on, so caption "A" with text "b" becomes "A: b".
    return ShowFrameworkMessage(m_pFrameworkServices,
                                caption.empty() ? text : caption + ": " + text, buttons, icon);
}

std::optional<std::vector<std::string>> SilentSondixUserInterface::chooseFiles() {
    return std::nullopt;
}

kzlClass_Datadefinitie* SilentSondixUserInterface::chooseDefinition(const std::string&,
                                                                    const DatadefinitieLijst&) {
    return nullptr;
}

std::int32_t SilentSondixUserInterface::runReading(SonderingLezer& reader) {
    return reader.Voer(*this);
}
