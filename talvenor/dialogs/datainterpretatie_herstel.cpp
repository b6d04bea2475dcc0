/*
 * Sets up the shared repair list dialog for data interpretations with its own title, control ids,
 * label and icon; the base class does the rest.
 */
#include "talvenor/dialogs/datainterpretatie_herstel.h"

#include "talvenor/dialogs/herstel_icon.h"

dlg_DatainterpretatieHerstel::dlg_DatainterpretatieHerstel(QWidget* parent)
    : dlg_DocumentHerstelLijst({"Data interpretatie keuze (Document herstellen)", listId,
                                aangetroffenNaamId, "Aangetroffen data interpretatie:", 98,
                                datainterpretatieIconId, false, standaardMaten},
                               parent) {}
