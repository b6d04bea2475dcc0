#pragma once

#include <QWidget>

#include "talvenor/dialogs/report/weergave_lijst_pagina.h"

class QPushButton;
class QTreeWidget;

// The page of the report settings that edits one display list of one data
// definition: "Niet weergeven" and "Weergeven" with the buttons between.
class dlg_rapport_weergavelijst : public QWidget {
public:
    explicit dlg_rapport_weergavelijst(QWidget* parent = nullptr);

    // Fills the lists at once.
    void SetData(const kzlClass_Datadefinitie* definitie, kzlClass_BoorstaatItemLijst* lijst,
                 int soort);
    // Writes the list back when a button was used.
    void OnOK() { m_Pagina.OnOK(); }

    WeergaveLijstPagina& GetPagina() { return m_Pagina; }
    QTreeWidget& GetNietWeergeven() const { return *m_pNietWeergeven; }
    QTreeWidget& GetWeergeven() const { return *m_pWeergeven; }
    QPushButton& GetKnop(int index) const { return *m_Knoppen.at(std::size_t(index)); }

private:
    void Voer(void (WeergaveLijstPagina::*actie)());
    void Toon();

    WeergaveLijstPagina m_Pagina;
    QTreeWidget* m_pNietWeergeven;
    QTreeWidget* m_pWeergeven;
    std::array<QPushButton*, 4> m_Knoppen{};
};
