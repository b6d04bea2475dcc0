#pragma once

#include "framework/contracts/weergave_patroon_interface.h"
#include "platform/archive.h"
#include "platform/device_context.h"
#include "platform/geometry.h"

#include <string>

// The texts a pattern component answers with.
struct PatternComponentTexts {
    const char* name;        // getName before any setName
    const char* displayName; // getObj 444
    const char* about;       // getObj 333
};

// The shell of a display-pattern component: it owns one pattern object and
// forwards drawing, keying, the rectangle and the archive to it. The pattern
// offers SetKey, SetRect, DrawPattern, Serialize and SetDXF.
template <class Pattern> class PatternComponent : public IWeergavePatroonInterface {
public:
    explicit PatternComponent(const PatternComponentTexts& texts)
        : m_Name(texts.name), m_DisplayName(texts.displayName), m_About(texts.about) {}

    void Draw(platform::DeviceContext* dc) override { m_Pattern.DrawPattern(dc); }
    void Serialize(platform::Archive& archive) override { m_Pattern.Serialize(archive); }
    void ModifyProperties(void*) override {}
    void setObj(ContractTag tag, void*) override {
        if (tag == weergave_patroon::set_tag::dxfOff) {
            m_Pattern.SetDXF(false);
        } else if (tag == weergave_patroon::set_tag::dxfOn) {
            m_Pattern.SetDXF(true);
        }
    }
    void getObj(ContractTag tag, void* cell) override {
        namespace tags = weergave_patroon::get_tag;
        if (tag == tags::aboutText) {
            SetGetObjAnswer<weergave_patroon::GetObjType, tags::aboutText>(cell, &m_About);
        } else if (tag == tags::name) {
            SetGetObjAnswer<weergave_patroon::GetObjType, tags::name>(cell, &m_DisplayName);
        }
    }
    void setKey(const std::string& key) override { m_Pattern.SetKey(key); }
    void setRect(const platform::Rect& rect) override { m_Pattern.SetRect(rect); }
    void setName(const std::string& name) override { m_Name = name; }
    std::string getName() override { return m_Name; }

    Pattern& GetPattern() { return m_Pattern; }

protected:
    Pattern m_Pattern;

private:
    std::string m_Name;
    const std::string m_DisplayName;
    const std::string m_About;
};
