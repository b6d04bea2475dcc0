#pragma once

#include "framework/contracts/kolom_weergave_interface.h"
#include "framework/graphical_component.h"

#include <cstdint>

class kzlClass_Profiel;

// The display object a column component forwards to: a graphical component
// that takes the column's own setObj and getObj tags.
class kzlClass_KolomWeergaveObject : public kzlClass_GrafischeComponent {
public:
    // A tag the shell does not answer itself; unknown tags are ignored.
    virtual void SetObj(ContractTag tag, void* object) = 0;
    // Writes the answer into the cell; false for a tag the display does not know.
    virtual bool GetObj(ContractTag tag, void* cell) = 0;
    // True when the column draws that column-data object (setObj 220).
    virtual bool ToontKolomData(const void* kolomData) const = 0;
    // The bound rectangle the host hands over (setBoundRect).
    virtual void SetBoundRect(const platform::Rect& rect) { setBoundRect(rect); }

    void SetTekenenOnderdrukt(bool suppressed) { m_bTekenenOnderdrukt = suppressed; }
    bool IsTekenenOnderdrukt() const { return m_bTekenenOnderdrukt; }

    // The services of the profile the column draws in, else those set on it.
    const FrameworkServices* GetFrameworkServices() const override;

protected:
    // The profile the column draws in; null without one.
    virtual const kzlClass_Profiel* KolomProfiel() const { return nullptr; }

    bool m_bTekenenOnderdrukt = false;
};
