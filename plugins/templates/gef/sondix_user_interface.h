#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/object_list.h"
#include "platform/message_sink.h"

class kzlClass_Datadefinitie;
class FrameworkServices;
class SonderingLezer;

using DatadefinitieLijst = kzlClass_ObjectLijstBasis<kzlClass_Datadefinitie>;

// What the Sondix template asks of the user: boxes (the message sink), the
// GEF files to read, an alternative data definition, and the reading run
// behind its window. The template and its reading stay free of any toolkit.
class SondixUserInterface : public platform::MessageSink {
public:
    // The chosen paths in the order chosen; nothing when the user cancels.
    virtual std::optional<std::vector<std::string>> chooseFiles() = 0;
    // The definition chosen from the list under that title; null for none.
    virtual kzlClass_Datadefinitie* chooseDefinition(const std::string& title,
                                                     const DatadefinitieLijst& definitions) = 0;
    // Runs the reading (its checks, then every file) and answers its status.
    virtual std::int32_t runReading(SonderingLezer& reader) = 0;
    // Where the boxes of a run without windows go (the host's setObj).
    virtual void SetFrameworkServices(const FrameworkServices*) {}
};

// The user interface of a process without windows: boxes go to the
// framework's services the host handed, no files and no definition are
// chosen, and the reading runs at once with nothing shown.
class SilentSondixUserInterface : public SondixUserInterface {
public:
    int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override;
    std::optional<std::vector<std::string>> chooseFiles() override;
    kzlClass_Datadefinitie* chooseDefinition(const std::string& title,
                                             const DatadefinitieLijst& definitions) override;
    std::int32_t runReading(SonderingLezer& reader) override;
    void SetFrameworkServices(const FrameworkServices* services) override {
        m_pFrameworkServices = services;
    }

private:
    const FrameworkServices* m_pFrameworkServices = nullptr;
};
