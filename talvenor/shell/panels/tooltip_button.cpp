/*
 * Keeps the text apart from the tip, so it survives deactivation.
 */
#include "talvenor/shell/panels/tooltip_button.h"

void CToolTipButton::SetToolTipText(const char* tekst, bool activeren) {
    if (!tekst)
        return;
    m_Tekst = QString::fromUtf8(tekst);
    setToolTip(activeren ? m_Tekst : QString());
}
