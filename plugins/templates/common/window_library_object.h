#pragma once

#include <memory>

#include "plugins/templates/common/template_user_interface.h"

// The exported function NAME of the window library of the template plug-in
// this code is compiled into (platform/components/plugin_ui.h), or null.
const void* TemplateWindowSymbol(const char* name);

// The user interface that a template plug-in's window library makes with its
// function NAME (of type Interface* (*)()), made at the first call of get(),
// so that making the component loads no window toolkit; without the library,
// the silent one. Either gets the framework services the host handed.
template <class Interface, class Silent> class WindowLibraryObject {
public:
    explicit WindowLibraryObject(const char* name) : name_(name) {}

    Interface& get() {
        if (!asked_) {
            asked_ = true;
            using Make = Interface* (*)();
            if (const void* make = TemplateWindowSymbol(name_)) {
                windows_.reset((*static_cast<const Make*>(make))());
                if (windows_)
                    windows_->SetFrameworkServices(services_);
            }
        }
        return windows_ ? *windows_ : silent_;
    }

    void SetFrameworkServices(const FrameworkServices* services) {
        services_ = services;
        silent_.SetFrameworkServices(services);
        if (windows_)
            windows_->SetFrameworkServices(services);
    }

private:
    const char* name_;
    std::unique_ptr<Interface> windows_;
    bool asked_ = false;
    const FrameworkServices* services_ = nullptr;
    Silent silent_;
};

// A template user interface (Base, a TemplateUserInterface) whose every call
// goes to the one the window library makes, or to the silent one (Silent).
template <class Base, class Silent> class WindowLibraryUserInterface : public Base {
public:
    explicit WindowLibraryUserInterface(const char* name) : windows_(name) {}

    int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override {
        return windows().show(text, caption, buttons, icon);
    }
    std::optional<std::vector<std::string>> chooseFiles(const std::string& title,
                                                        const std::string& filter) override {
        return windows().chooseFiles(title, filter);
    }
    kzlClass_Datadefinitie* chooseDefinition(const std::string& title,
                                             const DatadefinitieLijst& definitions) override {
        return windows().chooseDefinition(title, definitions);
    }
    std::int32_t runReading(ReadingFrame& frame) override { return windows().runReading(frame); }
    void showReport(const std::string& text) override { windows().showReport(text); }
    void showClosingLine(const std::string& text) override { windows().showClosingLine(text); }
    void SetFrameworkServices(const FrameworkServices* services) override {
        windows_.SetFrameworkServices(services);
    }

protected:
    Base& windows() { return windows_.get(); }

private:
    WindowLibraryObject<Base, Silent> windows_;
};
