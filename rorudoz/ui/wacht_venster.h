#pragma once

#include <QWidget>

#include "rorudoz/model/legenda_opstart.h"

class QLabel;

// The small window legenda shows at once while its start-up waits for a
// database: what it connects to and how long it waits for an answer. The
// start-up blocks while it waits, so the window is painted before the wait
// begins.
class CWachtVenster : public QWidget, public LegendaWachtMelding {
public:
    static constexpr const char* titel = "Talvenor - Patrovia";

    explicit CWachtVenster(QWidget* parent = nullptr);

    void Toon(const std::string& tekst) override;
    void Verberg() override;

    QString Tekst() const;

private:
    QLabel* m_pTekst;
};
