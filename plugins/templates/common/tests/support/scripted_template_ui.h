/*
 * Provides the scripted user and the owned definitions that the template tests share. ScriptedUi
 * takes the place of the real windows: it returns answers set beforehand and records each call, so
 * that a test can check afterwards what was asked. Definitions fills a list whose elements are
 * lent out as plain pointers. Both must outlive the frame or component that uses them.
 */
#pragma once

#include "platform/recording_message_sink.h"
#include "plugins/templates/common/reading_frame.h"
#include "plugins/templates/common/template_user_interface.h"
#include "talvenor/document/datadefinitie.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace templatetest {

// A user who answers from a script: boxes from the recording sink, files and
// definitions from what the test sets; the reading runs without a window.
class ScriptedUi : public TemplateUserInterface {
public:
    int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override {
        return boxes.show(text, caption, buttons, icon);
    }
    // The request is recorded before the hook runs, so the hook can already inspect it. The files
    // are returned last, which lets the hook still change them; if they were never set, the result
    // is an empty optional.
    std::optional<std::vector<std::string>> chooseFiles(const std::string& title,
                                                        const std::string& filter) override {
        ++fileChoices;
        fileDialog = {title, filter};
        if (whileChoosing)
            whileChoosing();
        return files;
    }
    // The list is ignored: the test decides the result, and null stands for a user who chose
    // nothing.
    kzlClass_Datadefinitie* chooseDefinition(const std::string& title,
                                             const DatadefinitieLijst&) override {
        definitionTitles.push_back(title);
        return definition;
    }
    // Passing itself to Voer brings the questions and reports of the reading back to this same
    // object. The hook runs first, when the caller is already busy but no object has been read.
    std::int32_t runReading(ReadingFrame& frame) override {
        if (whileChoosing)
            whileChoosing();
        return frame.Voer(*this);
    }
    void showReport(const std::string& text) override { reports.push_back(text); }
    void log(const std::string& text) override { logged.push_back(text); }

    platform::RecordingMessageSink boxes;
    std::vector<std::string> logged;
    std::optional<std::vector<std::string>> files;
    int fileChoices = 0;
    std::pair<std::string, std::string> fileDialog;
    kzlClass_Datadefinitie* definition = nullptr;
    std::vector<std::string> definitionTitles;
    std::vector<std::string> reports;
    // Runs while a window of the template would be open.
    std::function<void()> whileChoosing;
};

// The registry's data definitions, owned.
class Definitions {
public:
    explicit Definitions(std::initializer_list<const char*> names) {
        for (const char* name : names)
            Add(name);
    }
    // The plain pointer is taken before the move, since the unique_ptr is empty afterwards. The
    // list owns the definition, so the returned pointer must not be deleted.
    kzlClass_Datadefinitie* Add(const std::string& name) {
        auto definition = std::make_unique<kzlClass_Datadefinitie>();
        definition->SetNaam(name);
        kzlClass_Datadefinitie* added = definition.get();
        list.Add(std::move(definition));
        return added;
    }
    kzlClass_ObjectLijst<kzlClass_Datadefinitie> list{nullptr, kzlClass_Datadefinitie::elementType};
};

// Only joins the folder from the build setting to the name; it does not check that the file
// exists.
inline std::string sample(const std::string& name) {
    return std::string(SUITE_TEST_DATA_DIR) + "/" + name;
}

} // namespace templatetest
