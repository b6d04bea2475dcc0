#pragma once

#include <QWidget>
#include <vector>

class QHBoxLayout;
class StatusPaneel;

// The panes of a status bar side by side. With room for the widest text of
// each they share the bar by those; in less room by the texts they show, so
// that a short text leaves its room to a long one. Only a bar narrower than
// the texts shown together elides them; the panes never widen the window.
class StatusPanelen : public QWidget {
public:
    explicit StatusPanelen(QWidget* parent = nullptr);

    StatusPaneel* VoegToe(const QString& tekst, const QString& breedsteTekst);
    void ZetTekst(std::size_t pane, const QString& tekst);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Verdeel();

    QHBoxLayout* m_pLayout;
    std::vector<StatusPaneel*> m_Panelen;
};
