#pragma once

#include <QLabel>

// A pane of a status bar: it asks for the width of the widest text it will
// show, but shrinks below it when the window is narrower, eliding its text
// at the right, so that it never widens the window.
class StatusPaneel : public QLabel {
public:
    StatusPaneel(const QString& tekst, const QString& breedsteTekst, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_BreedsteTekst;
};
