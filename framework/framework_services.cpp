/*
 * Delivers messages and drawing reports to the parts a program has set, and writes them to the
 * standard log stream where a part is empty.
 */
#include "framework/framework_services.h"

#include <iostream>

int FrameworkServices::ShowMessage(const std::string& text, platform::Buttons buttons,
                                   platform::Icon icon) const {
    if (messages) {
        return messages->show(text, std::string(), buttons, icon);
    }
    std::clog << text << '\n';
    return platform::defaultAnswer(buttons);
}

void FrameworkServices::WriteDrawingLog(const std::string& text) const {
    // Held while the writer runs, so a writer must not log through here itself.
    const std::lock_guard lock(m_Mutex);
    if (drawingLog) {
        drawingLog(text);
    } else {
        std::clog << text << '\n';
    }
}

const FrameworkServices& FrameworkServices::Of(const FrameworkServices* services) {
    static const FrameworkServices silent;
    return services ? *services : silent;
}
