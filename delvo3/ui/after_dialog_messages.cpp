/*
 * Wraps another message sink and holds back reports that arrive while a modal dialog other than
 * the main window is active. show() passes a report straight on, or queues it and starts a
 * repeating timer; ToonWachtende(), run on each tick, empties the queue once no such dialog is
 * open.
 */
#include "delvo3/ui/after_dialog_messages.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace delvo3 {

namespace {

constexpr int kKijkOpnieuwMs = 250;

} // namespace

cNaDialoogMeldingen::cNaDialoogMeldingen(platform::MessageSink& doel, const QWidget* hoofdvenster)
    : m_Doel(doel), m_pHoofdvenster(hoofdvenster) {
    m_Wacht.setInterval(kKijkOpnieuwMs);
    QObject::connect(&m_Wacht, &QTimer::timeout, [this] { ToonWachtende(); });
}

bool cNaDialoogMeldingen::IsDialoogOpen() const {
    const QWidget* modaal = QApplication::activeModalWidget();
    return modaal != nullptr && modaal != m_pHoofdvenster;
}

int cNaDialoogMeldingen::show(const std::string& text, const std::string& caption,
                              platform::Buttons buttons, platform::Icon icon) {
    // A report also queues up behind others that still wait, so the order of arrival is kept.
    if (!IsDialoogOpen() && m_Wachtend.empty()) {
        return m_Doel.show(text, caption, buttons, icon);
    }
    // Only the text is compared; caption and icon do not make a report a new one.
    const bool al = std::any_of(m_Wachtend.begin(), m_Wachtend.end(),
                                [&text](const Melding& melding) { return melding.tekst == text; });
    if (!al) {
        m_Wachtend.push_back({text, caption, buttons, icon});
    }
    m_Wacht.start();
    return platform::defaultAnswer(buttons);
}

void cNaDialoogMeldingen::ToonWachtende() {
    if (IsDialoogOpen()) {
        return;
    }
    m_Wacht.stop();
    // A report shown may let another come in meanwhile: it waits for the next turn.
    std::vector<Melding> wachtend;
    wachtend.swap(m_Wachtend);
    for (const Melding& melding : wachtend) {
        m_Doel.show(melding.tekst, melding.titel, melding.knoppen, melding.icoon);
    }
}

} // namespace delvo3
