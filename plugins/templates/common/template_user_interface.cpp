/*
 * Answers a template's questions without windows. Boxes, reports and log lines all pass through
 * show to the framework's messages, differing only in icon, while choices are declined and the
 * reading runs to its end within one call.
 */
#include "plugins/templates/common/template_user_interface.h"

#include "framework/framework_messages.h"
#include "plugins/templates/common/reading_frame.h"

int SilentTemplateUserInterface::show(const std::string& text, const std::string& caption,
                                      platform::Buttons buttons, platform::Icon icon) {
    // The caption is folded into the text: caption "LAS" and text "Fout" become "LAS: Fout".
    return ShowFrameworkMessage(m_pFrameworkServices,
                                caption.empty() ? text : caption + ": " + text, buttons, icon);
}

std::optional<std::vector<std::string>>
SilentTemplateUserInterface::chooseFiles(const std::string&, const std::string&) {
    // KiesInvoer takes this as a cancel and sets the record's status accordingly.
    return std::nullopt;
}

kzlClass_Datadefinitie* SilentTemplateUserInterface::chooseDefinition(const std::string&,
                                                                      const DatadefinitieLijst&) {
    // Null makes the frame's Start fail, so a missing definition ends the reading before any
    // object is opened.
    return nullptr;
}

std::int32_t SilentTemplateUserInterface::runReading(ReadingFrame& frame) {
    return frame.Voer(*this);
}

void SilentTemplateUserInterface::showReport(const std::string& text) {
    show(text, {}, platform::Buttons::Ok, platform::Icon::Warning);
}

void SilentTemplateUserInterface::showClosingLine(const std::string& text) {
    show(text, {}, platform::Buttons::Ok, platform::Icon::Error);
}

void SilentTemplateUserInterface::log(const std::string& text) {
    show(text, {}, platform::Buttons::Ok, platform::Icon::None);
}
