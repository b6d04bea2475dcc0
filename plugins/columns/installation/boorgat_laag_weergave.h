#pragma once

#include "plugins/columns/common/laag_weergave.h"

// A layer of the borehole-installation column: a backfill layer or a tube
// segment. It keeps the layer's short record (no hidden or direct flag, no
// width, no boundary style) and draws between its own top and bottom.
class kzlClass_BoorgatLaagWeergave : public kzlClass_LaagWeergave {
public:
    // The short record: the key alone, then the layer's fields up to its detail mode.
    void Serialize(platform::Archive& archive) override;
    using kzlClass_LaagWeergave::Draw;
    // Fills from its own top to its own bottom between the rectangle's left
    // and right, draws its pattern in detail mode, its top line in the
    // current pen when it has a boundary line, its sides, and a bottom line
    // when it is the last one with a boundary line.
    void Draw(platform::DeviceContext* dc, const SelectionList* selection,
              const platform::Rect& kolomRect, bool laatste);
    // Draws with the column's global pattern, or with its own.
    void GebruikGlobaalPatroon(bool globaal) { m_bUseGlobal = globaal; }
};
