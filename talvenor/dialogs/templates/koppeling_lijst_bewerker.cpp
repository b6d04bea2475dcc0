/*
 * Runs one of two modal dialogs, chosen by the list code, on vectors that live in this function.
 * The dialogs get pointers into those vectors, so the vectors must outlive DoModal. Any code other
 * than the two known ones gives false before a dialog is built.
 */
#include "talvenor/dialogs/templates/koppeling_lijst_bewerker.h"

#include <string>
#include <vector>

#include "platform/ui/dialog_result.h"
#include "talvenor/dialogs/profiellijn/definitie_interpretatie_koppeling.h"
#include "talvenor/dialogs/profiellijn/interpretatie_rorudoz_koppeling.h"
#include "talvenor/document/doc_ini.h"

bool BewerkKoppelingLijst(QWidget* ouder, KoppelingBron& bron, platform::MessageSink* meldingen,
                          int code, kzlClass_DocIni& instellingen) {
    std::vector<std::string> koppelingen;
    // Read before the code is tested, because both dialogs use this list: the first edits it, the
    // second needs it beside its own.
    instellingen.GetLijst(DEF_INTERPRET_KOPPELING, koppelingen);
    if (code == DEF_INTERPRET_KOPPELING) {
        dlg_DefinitieInterpretatieKoppeling dialoog(ouder);
        dialoog.SetBron(&bron);
        dialoog.SetKoppelingen(&koppelingen);
        dialoog.SetMeldingen(meldingen);
        if (dialoog.DoModal() != platform::ui::DialogOk)
            return false;
        instellingen.SetLijst(DEF_INTERPRET_KOPPELING, koppelingen);
        return true;
    }
    if (code != INTERPRET_RORUDOZ_KOPPELING)
        return false;
    std::vector<std::string> rorudozKoppelingen;
    instellingen.GetLijst(INTERPRET_RORUDOZ_KOPPELING, rorudozKoppelingen);
    dlg_InterpretatieRorudozKoppeling dialoog(ouder);
    dialoog.SetBron(&bron);
    dialoog.SetKoppelingen(&koppelingen);
    dialoog.SetRorudozKoppelingen(&rorudozKoppelingen);
    if (dialoog.DoModal() != platform::ui::DialogOk)
        return false;
    // Only the second list is stored; changes to koppelingen in this branch are dropped.
    instellingen.SetLijst(INTERPRET_RORUDOZ_KOPPELING, rorudozKoppelingen);
    return true;
}
