#pragma once

#include "talvenor/dialogs/report/kolom_volgorde_pagina.h"
#include "talvenor/dialogs/report/lijst_pagina_widget.h"

// The page "Zichtbaarheid en volgorde" of the report settings.
class dlg_rapport_kolomvolgorde : public LijstPaginaWidget<KolomVolgordePagina> {
public:
    explicit dlg_rapport_kolomvolgorde(QWidget* parent = nullptr)
        : LijstPaginaWidget("Kolommen:", 140, parent) {}

    // Fills the lists at once.
    void SetData(kzlClass_Definities* definities, std::vector<std::string>* rapporteren) {
        GetPagina().SetData(definities, rapporteren);
        GetPagina().Vul();
        Toon();
    }
};
