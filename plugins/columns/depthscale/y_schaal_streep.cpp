/*
 * Draws a single tick: a short line from the axis towards the column's edge, and its label unless
 * the next tick is too near. The same tick object serves both the left and the right scale, so
 * SetZijde has to place it before TekenStreep draws it.
 */
#include "plugins/columns/depthscale/y_schaal_streep.h"

#include <cstdlib>

kzlClass_YSchaalStreep::kzlClass_YSchaalStreep(std::int32_t left, std::int32_t right,
                                               std::int32_t y, bool links, std::string label)
    : m_bLinks(links), m_Label(std::move(label)) {
    m_BoundRect = {left, y, right, y};
}

void kzlClass_YSchaalStreep::SetZijde(std::int32_t left, std::int32_t right, bool links) {
    m_BoundRect.left = left;
    m_BoundRect.right = right;
    m_bLinks = links;
}

void kzlClass_YSchaalStreep::TekenStreep(platform::DeviceContext* dc) {
    SetTargetDC(dc);
    const std::int32_t y = GetY();
    m_GetekendeY = y;
    if (m_bLinks) {
        MoveTo(m_BoundRect.right, y);
        LineTo(m_BoundRect.right - streepLengte, y);
    } else {
        MoveTo(m_BoundRect.left, y);
        LineTo(m_BoundRect.left + streepLengte, y);
    }
    // The next tick's own y, so that the first drawing already leaves the label out.
    if (m_pVolgende && std::abs(m_pVolgende->GetY() - y) < labelAfstand)
        return;
    // Measured in the font now selected, so the caller selects it first. Half the height is added
    // to y because paper y grows upwards.
    const platform::Size size = PlainDC()->textExtent(m_Label);
    const std::int32_t x = m_bLinks ? m_BoundRect.right - labelInspringing - size.cx
                                    : m_BoundRect.left + labelInspringing;
    TextOut(x, y + size.cy / 2, m_Label);
}
