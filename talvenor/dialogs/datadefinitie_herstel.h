#pragma once

#include "talvenor/dialogs/document_herstel.h"
#include "talvenor/document/datadefinitie.h"

// Asks which data definition replaces the one a document names. There is no
// Annuleer button to press; closing the dialog still chooses nothing.
class dlg_DatadefinitieHerstel : public dlg_DocumentHerstelLijst<kzlClass_Datadefinitie> {
public:
    static constexpr int templateId = 209;
    static constexpr int listId = 1215;
    static constexpr int aangetroffenNaamId = 1214;

    explicit dlg_DatadefinitieHerstel(QWidget* parent = nullptr);
};
