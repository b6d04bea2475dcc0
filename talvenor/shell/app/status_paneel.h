#pragma once

#include <QLabel>

// A pane of a status bar: it takes the room its row of panes gives it
// (see StatusPanelen), eliding its text at the right when that is less than
// the text needs.
class StatusPaneel : public QLabel {
public:
    StatusPaneel(const QString& tekst, const QString& breedsteTekst, QWidget* parent = nullptr);

    // The width the pane needs for its widest text, or for the text it shows.
    int BreedsteBreedte() const;
    int TekstBreedte() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Breedte(const QString& tekst) const;

    QString m_BreedsteTekst;
};
