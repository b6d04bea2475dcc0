/*
 * Provides the widgets and the button handling shared by list pages, with the page model as
 * template parameter. The model needs SetData-style filling by the derived class, the two row
 * lists, the four moves and OnOK. A click copies the widgets' selection into the model, runs the
 * move and redraws; OnOK passes straight to the model. The rows in the model are the state, so a
 * derived class calls Toon after filling them.
 */
#pragma once

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <array>

#include "talvenor/dialogs/report/rij_lijsten.h"

// A list page of the report settings: "Niet weergeven" and "Weergeven"
// with ">>", "<<", "/\" and "\/" between them, over a page model with
// those two row lists and the four moves.
template <class Pagina> class LijstPaginaWidget : public QWidget {
public:
    LijstPaginaWidget(const char* titel, int naamBreedte, QWidget* parent) : QWidget(parent) {
        auto* groep = new QGroupBox(QString::fromLatin1(titel), this);
        m_pNietWeergeven = rij_lijsten::MaakLijst(groep, naamBreedte);
        m_pWeergeven = rij_lijsten::MaakLijst(groep, naamBreedte);
        const std::array<const char*, 4> teksten = {">>", "<<", "/\\", "\\/"};
        // Taking these addresses requires four Pagina methods without parameters that return void.
        // The order must match teksten, as the index links label and move.
        const std::array<void (Pagina::*)(), 4> acties = {&Pagina::Toevoegen, &Pagina::Verwijderen,
                                                          &Pagina::Omhoog, &Pagina::Omlaag};
        auto* knoppen = new QVBoxLayout;
        knoppen->addStretch();
        for (std::size_t i = 0; i < m_Knoppen.size(); ++i) {
            m_Knoppen[i] = new QPushButton(QString::fromLatin1(teksten[i]), groep);
            knoppen->addWidget(m_Knoppen[i]);
            QObject::connect(m_Knoppen[i], &QPushButton::clicked, this,
                             [this, actie = acties[i]] { Voer(actie); });
        }
        knoppen->addStretch();
        auto* links = new QVBoxLayout;
        links->addWidget(new QLabel(QStringLiteral("Niet weergeven:"), groep));
        links->addWidget(m_pNietWeergeven);
        auto* rechts = new QVBoxLayout;
        rechts->addWidget(new QLabel(QStringLiteral("Weergeven:"), groep));
        rechts->addWidget(m_pWeergeven);
        auto* rij = new QHBoxLayout(groep);
        rij->addLayout(links, 1);
        rij->addLayout(knoppen);
        rij->addLayout(rechts, 1);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(groep);
    }

    Pagina& GetPagina() { return m_Pagina; }
    QTreeWidget& GetNietWeergeven() const { return *m_pNietWeergeven; }
    QTreeWidget& GetWeergeven() const { return *m_pWeergeven; }
    // Index 0 is ">>", 1 "<<", 2 "/\" and 3 "\/". Any other index throws std::out_of_range; a
    // negative one turns into a huge unsigned value first.
    QPushButton& GetKnop(int index) const { return *m_Knoppen.at(std::size_t(index)); }
    // Writes back when a button was used.
    void OnOK() { m_Pagina.OnOK(); }

protected:
    void Toon() {
        rij_lijsten::Toon(*m_pNietWeergeven, m_Pagina.GetNietWeergeven());
        rij_lijsten::Toon(*m_pWeergeven, m_Pagina.GetWeergeven());
    }

private:
    // The selection is read before the move because the model sees only its own row flags, not the
    // widgets.
    void Voer(void (Pagina::*actie)()) {
        rij_lijsten::LeesSelectie(*m_pNietWeergeven, m_Pagina.GetNietWeergeven());
        rij_lijsten::LeesSelectie(*m_pWeergeven, m_Pagina.GetWeergeven());
        (m_Pagina.*actie)();
        Toon();
    }

    Pagina m_Pagina;
    // The widgets belong to their Qt parents, so these pointers are never deleted here.
    QTreeWidget* m_pNietWeergeven;
    QTreeWidget* m_pWeergeven;
    std::array<QPushButton*, 4> m_Knoppen{};
};
