/*
 * Puts two row lists and four move buttons in a group box and keeps them in step with the page
 * model m_Pagina. The model's rows are the state; the tree widgets display them and supply the
 * user's selection. A button press goes through Voer, which takes the selection into the model,
 * runs one model method and shows both lists again. SetData has to run first, because it hands the
 * model its data and fills the rows.
 */
#include "talvenor/dialogs/report/dlg_rapport_weergavelijst.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "talvenor/dialogs/report/rij_lijsten.h"

dlg_rapport_weergavelijst::dlg_rapport_weergavelijst(QWidget* parent) : QWidget(parent) {
    auto* groep = new QGroupBox(QStringLiteral("Weergave:"), this);
    m_pNietWeergeven = rij_lijsten::MaakLijst(groep, 100);
    m_pWeergeven = rij_lijsten::MaakLijst(groep, 100);
    const std::array<const char*, 4> teksten = {">>", "<<", "/\\", "\\/"};
    // Paired by index with teksten, so "<<" at 1 runs Verwijderen; both arrays must change order
    // together.
    const std::array<void (WeergaveLijstPagina::*)(), 4> acties = {
        &WeergaveLijstPagina::Toevoegen, &WeergaveLijstPagina::Verwijderen,
        &WeergaveLijstPagina::Omhoog, &WeergaveLijstPagina::Omlaag};
    auto* knoppen = new QVBoxLayout;
    knoppen->addStretch();
    for (std::size_t i = 0; i < m_Knoppen.size(); ++i) {
        m_Knoppen[i] = new QPushButton(QString::fromLatin1(teksten[i]), groep);
        knoppen->addWidget(m_Knoppen[i]);
        // The lambda copies the member pointer, since acties no longer exists when a click
        // arrives.
        connect(m_Knoppen[i], &QPushButton::clicked, this,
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

void dlg_rapport_weergavelijst::SetData(const kzlClass_Datadefinitie* definitie,
                                        kzlClass_BoorstaatItemLijst* lijst, int soort) {
    m_Pagina.SetData(definitie, lijst, soort);
    m_Pagina.Vul();
    Toon();
}

void dlg_rapport_weergavelijst::Voer(void (WeergaveLijstPagina::*actie)()) {
    // The moves work on model rows, so the widgets' selection must be copied in before the move;
    // Toon afterwards redraws from the model.
    rij_lijsten::LeesSelectie(*m_pNietWeergeven, m_Pagina.GetNietWeergeven());
    rij_lijsten::LeesSelectie(*m_pWeergeven, m_Pagina.GetWeergeven());
    (m_Pagina.*actie)();
    Toon();
}

void dlg_rapport_weergavelijst::Toon() {
    rij_lijsten::Toon(*m_pNietWeergeven, m_Pagina.GetNietWeergeven());
    rij_lijsten::Toon(*m_pWeergeven, m_Pagina.GetWeergeven());
}
