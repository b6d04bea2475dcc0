#pragma once

#include <gtest/gtest.h>

#include "framework/framework_services.h"
#include "platform/components/component_loader.h"
#include "platform/recording_message_sink.h"
#include "talvenor/document/tests/stubs/call_log.h"
#include "talvenor/document/tests/stubs/stub_names.h"

// Tests of the host-side wrappers: components come from the stub plug-ins,
// whose calls are logged; boxes sent to the services are recorded and
// answered OK.
class StubPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ComponentLoader::setProcessRegistry(DOCUMENT_STUB_REGISTRY);
        services.messages = &messages;
        StubCallLog().clear();
    }

    // Box texts so far; every box is answered OK.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const platform::MessageBox& box : messages.boxes())
            texts.push_back(box.text);
        return texts;
    }
    void expectBoxes(int count) {
        for (int i = 0; i < count; ++i)
            messages.script(platform::AnswerOk);
    }

    platform::RecordingMessageSink messages;
    FrameworkServices services;
};
