/*
 * Writes each distinct problem text to the drawing log once per object.
 */
#include "framework/drawing_log.h"

void DrawingProblems::Report(const FrameworkServices* services, const std::string& text) {
    if (m_Reported.insert(text).second)
        FrameworkServices::Of(services).WriteDrawingLog(text);
}
