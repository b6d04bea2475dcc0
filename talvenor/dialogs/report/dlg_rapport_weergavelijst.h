#pragma once

#include "talvenor/dialogs/report/lijst_pagina_widget.h"
#include "talvenor/dialogs/report/weergave_lijst_pagina.h"

// The page of the report settings that edits one display list of one data
// definition.
class dlg_rapport_weergavelijst : public LijstPaginaWidget<WeergaveLijstPagina> {
public:
    explicit dlg_rapport_weergavelijst(QWidget* parent = nullptr)
        : LijstPaginaWidget("Weergave:", 100, parent) {}

    // Fills the lists at once.
    void SetData(const kzlClass_Datadefinitie* definitie, kzlClass_BoorstaatItemLijst* lijst,
                 int soort) {
        GetPagina().SetData(definitie, lijst, soort);
        GetPagina().Vul();
        Toon();
    }
};
