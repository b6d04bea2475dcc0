#pragma once

#include "talvenor/dialogs/document_herstel.h"
#include "talvenor/document/rorudoz.h"

// Asks which legend replaces the one a document names; Annuleer chooses none.
class dlg_RorudozHerstel : public dlg_DocumentHerstelLijst<kzlClass_Rorudoz> {
public:
    static constexpr int templateId = 210;
    static constexpr int listId = 1048;
    static constexpr int aangetroffenNaamId = 1216;

    explicit dlg_RorudozHerstel(QWidget* parent = nullptr);
};
