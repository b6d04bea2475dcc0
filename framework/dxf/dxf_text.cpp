/*
 * Sets a group's text, reusing the held string and freeing it for an empty text.
 */
#include "framework/dxf/dxf_text.h"

DxfText& DxfText::operator=(std::string_view text) {
    if (text.empty()) {
        m_text.reset();
    } else if (m_text) {
        m_text->assign(text);
    } else {
        m_text = std::make_unique<std::string>(text);
    }
    return *this;
}
