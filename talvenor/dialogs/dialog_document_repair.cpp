/*
 * Asks the user to replace a definition that a document names, for three kinds of object. Each
 * public method only picks the dialog class; Vraag gives it the name found and the choices, runs
 * it and returns the chosen object, or null when there is none.
 */
#include "talvenor/dialogs/dialog_document_repair.h"

#include <QApplication>

#include "talvenor/dialogs/datadefinitie_herstel.h"
#include "talvenor/dialogs/datainterpretatie_herstel.h"
#include "talvenor/dialogs/rorudoz_herstel.h"

namespace {

// The choice alone answers: what the modal run returns is not looked at.
template <class Dialog, class Definitie>
Definitie* Vraag(const std::string& aangetroffenNaam,
                 const kzlClass_ObjectLijstBasis<Definitie>& keuzes) {
    // Widgets need a QApplication. In a program without one the answer is null, the same as when
    // nothing is chosen.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    Dialog dialog;
    dialog.SetAangetroffenNaam(aangetroffenNaam);
    // The dialog gets only the list's address, which is enough because the dialog ends with this
    // call, before the caller's list can.
    dialog.SetKeuzeLijst(&keuzes);
    dialog.DoModal();
    return dialog.GetKeuze();
}

} // namespace

kzlClass_Datadefinitie* DialogDocumentRepair::KiesDatadefinitie(
    const std::string& aangetroffenNaam,
    const kzlClass_ObjectLijstBasis<kzlClass_Datadefinitie>& keuzes) {
    return Vraag<dlg_DatadefinitieHerstel>(aangetroffenNaam, keuzes);
}

kzlClass_Datainterpretatie* DialogDocumentRepair::KiesDatainterpretatie(
    const std::string& aangetroffenNaam,
    const kzlClass_ObjectLijstBasis<kzlClass_Datainterpretatie>& keuzes) {
    return Vraag<dlg_DatainterpretatieHerstel>(aangetroffenNaam, keuzes);
}

kzlClass_Rorudoz*
DialogDocumentRepair::KiesRorudoz(const std::string& aangetroffenNaam,
                                  const kzlClass_ObjectLijstBasis<kzlClass_Rorudoz>& keuzes) {
    return Vraag<dlg_RorudozHerstel>(aangetroffenNaam, keuzes);
}
