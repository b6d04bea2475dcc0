#pragma once

#include "platform/message_sink.h"

#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace delvo3 {

// Reports that come unasked (a work copy that could not be written) while a
// dialog may be open: a box then would take the focus, and the keys typed
// meanwhile, from the dialog. While one is open such a report waits, once,
// and shows when no dialog is open any more. Answers OK at once. The
// program's own window, itself run as a modal dialog, is no dialog the
// user is in.
class cNaDialoogMeldingen : public platform::MessageSink {
public:
    cNaDialoogMeldingen(platform::MessageSink& doel, const QWidget* hoofdvenster);
    int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override;
    // Shows the waiting reports when no dialog is open.
    void ToonWachtende();
    bool HeeftWachtende() const { return !m_Wachtend.empty(); }

private:
    bool IsDialoogOpen() const;

    struct Melding {
        std::string tekst;
        std::string titel;
        platform::Buttons knoppen;
        platform::Icon icoon;
    };
    platform::MessageSink& m_Doel;
    const QWidget* m_pHoofdvenster;
    std::vector<Melding> m_Wachtend;
    QTimer m_Wacht;
};

} // namespace delvo3
