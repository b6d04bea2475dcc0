#pragma once

#include "talvenor/dialogs/document_herstel.h"
#include "talvenor/document/datainterpretatie.h"

// Asks which data interpretation replaces the one a document names. There is
// no Annuleer button to press; closing the dialog still chooses nothing.
class dlg_DatainterpretatieHerstel : public dlg_DocumentHerstelLijst<kzlClass_Datainterpretatie> {
public:
    static constexpr int templateId = 7;
    static constexpr int listId = 1212;
    static constexpr int aangetroffenNaamId = 1213;

    explicit dlg_DatainterpretatieHerstel(QWidget* parent = nullptr);
};
