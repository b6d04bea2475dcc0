#pragma once

class QHBoxLayout;
class QPushButton;

// The "&Koppel" / "&Ontkoppel" pair of the link dialogs, right-aligned in a
// row of their own. Neither is an auto-default: Enter stays with OK.
struct KoppelKnoppen {
    QPushButton* koppel;
    QPushButton* ontkoppel;
    QHBoxLayout* rij;
};

KoppelKnoppen MaakKoppelKnoppen(int koppelId, int ontkoppelId);
