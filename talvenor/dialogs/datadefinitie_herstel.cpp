/*
 * Sets up the shared repair list dialog for data definitions with its title, control ids, label
 * and icon; the base class does the rest.
 */
#include "talvenor/dialogs/datadefinitie_herstel.h"

#include "talvenor/dialogs/herstel_icon.h"

dlg_DatadefinitieHerstel::dlg_DatadefinitieHerstel(QWidget* parent)
    : dlg_DocumentHerstelLijst({"Datadefinitie keuze (Document herstellen)", listId,
                                aangetroffenNaamId, "Aangetroffen datadefinitie", 82,
                                datadefinitieIconId, false, standaardMaten},
                               parent) {}
