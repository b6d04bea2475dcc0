#pragma once

#include <memory>

class FrameworkServices;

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
