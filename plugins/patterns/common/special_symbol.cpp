/*
 * DrawFigure takes no device context, so Draw sets the target first.
 */
#include "plugins/patterns/common/special_symbol.h"

void kzlClass_BijzonderRorudozSymbool::Draw(platform::DeviceContext* dc, const SelectionList*) {
    SetTargetDC(dc);
    DrawFigure();
}
