#include "plugins/templates/common/window_library_user_interface.h"

#include "framework/framework_services.h"
#include "platform/recording_message_sink.h"

#include <gtest/gtest.h>

// A program that is not a plug-in has no window library: the user interface
// takes the silent way, with boxes to the services the host handed.
TEST(WindowLibraryTemplateUserInterface, WithoutAWindowLibraryEveryCallTakesTheSilentWay) {
    platform::RecordingMessageSink messages{platform::AnswerOk};
    FrameworkServices services;
    services.messages = &messages;
    WindowLibraryTemplateUserInterface ui;
    ui.SetFrameworkServices(&services);
    EXPECT_EQ(ui.chooseFiles("Kies bestanden", "GEF (*.gef)|*.gef||"), std::nullopt);
    ui.showReport("Niet gelezen: S1");
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, "Niet gelezen: S1");
    EXPECT_EQ(messages.boxes()[0].icon, platform::Icon::Warning);
}
