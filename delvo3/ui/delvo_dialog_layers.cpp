// The main dialog's commands on layers. A column keeps its layers in depth
// order; a column with a linked column takes its depths from that column.
#include "delvo3/app/layer_position.h"
#include "delvo3/app/settings.h"
#include "delvo3/description/condition_rule.h"
#include "delvo3/description/description_method.h"
#include "delvo3/description/record.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/data_file.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/program_title.h"
#include "delvo3/ui/add_dialog.h"
#include "delvo3/ui/add_layer_dialog.h"
#include "delvo3/ui/delvo_dialog.h"
#include "delvo3/ui/edit_header_data_dialog.h"
#include "delvo3/ui/list_texts.h"
#include "delvo3/ui/supplement_layers_dialog.h"

#include "framework/helpers/text_helpers.h"
#include "platform/ui/qt_text.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

#include <memory>

namespace delvo3 {

using platform::ui::fromQString;
using platform::ui::toQString;

namespace {

// A free-text key gets its quotes even if nothing was typed, so '' counts as no depth, just like
// the empty string.
bool IsLegeDiepte(const std::string& sleutel) {
    return sleutel.empty() || sleutel == "''";
}

// A depth as typed, in the form of the layer key: a decimal comma becomes the
// point, as a key with a comma would split the record's composite key.
std::string DiepteSleutel(const cLaagKenmerken& laagSet, const std::string& getypt) {
    const int type = laagSet.GetKenmerkType(laagSet.m_sSleutel);
    // Free text leaves before the replacement and keeps its comma: 12,5 becomes '12,5' here, but
    // 12.5 for the decimal types. Other types pass as typed.
    if (type == kVrijeTekst) {
        return "'" + getypt + "'";
    }
    return type == kDecimaal || type == kDecimaalPositief ? ReplaceStr(getypt, ",", ".") : getypt;
}

} // namespace

double CDelvoDlg::GetDeepestDepth() const {
    return DiepsteDiepte(GetCurrentColumn());
}

// Finds the deepest layer of kolom in the linked column and returns its row there, counted from 0.
// The result is -1 if kolom has no layers, and 0 both for a match on the first layer and for no
// match at all.
int CDelvoDlg::FindLinkedLastLayer(const cKolom* kolom, const cKolom* gekoppeld) const {
    if (kolom->GetAantalLagen() == 0) {
        return -1;
    }
    const std::string laatste = kolom->GetLaatsteLaag()->GetSleutel();
    for (int p = gekoppeld->GetAantalLagen(); p >= 1; --p) {
        if (gekoppeld->GetLaag(p)->GetSleutel() == laatste) {
            return p - 1;
        }
    }
    return 0;
}

// Lets the user pick a layer of the linked column. The current column must have one, as it is used
// without a test. The chosen key is copied out even on a cancel, so callers may use it only when
// the result is true. It comes back without added quotes; the callers put those on.
bool CDelvoDlg::ChooseLinkedLayer(std::string& sleutel, const std::string& koppelSleutel) {
    cKolom* kolom = GetCurrentColumn();
    cToevoegenLaagDlg dialoog(this);
    dialoog.m_pKolom = kolom->GetGekoppeldeKolom();
    dialoog.m_sKoppelLaag = koppelSleutel;
    // Proposes the layer after the last one already taken over. With 10, 20 and 30 in the linked
    // column and 20 as the last layer here, the row found is 1 and row 2, depth 30, is proposed. A
    // column without layers gives -1 + 1 = 0, the first row.
    dialoog.SetVoorkeurRegel(FindLinkedLastLayer(kolom, kolom->GetGekoppeldeKolom()) + 1);
    const bool gekozen = dialoog.DoModal() == 1;
    sleutel = dialoog.m_sLaag;
    return gekozen;
}

// Selects the first row that starts with the given text, ignoring case, and leaves the selection
// alone if there is none. A bare key 10 would also match a row starting with 100, so callers pass
// the text LaagRegel makes from key and header data.
bool CDelvoDlg::SelectLayerEntry(const std::string& begin) {
    const QString tekst = toQString(begin);
    for (int rij = 0; rij < m_pLagen->count(); ++rij) {
        if (m_pLagen->item(rij)->text().startsWith(tekst, Qt::CaseInsensitive)) {
            m_pLagen->setCurrentRow(rij);
            return true;
        }
    }
    return false;
}

// Brings buttons and menu commands in line with the lists. With layers present all layer commands
// are available; without them only adding and supplementing remain, and those need an object and a
// column to work on.
void CDelvoDlg::SetLayerLevelState() {
    if (m_pLagen->count() > 0) {
        Enable({IDC_LAYER_DELETE, IDC_LAYER_ADD, IDC_LAYER_SUPPLEMENT}, true);
        EnableCommands(
            {ID_LAYER_ADD, ID_LAYER_DELETE, ID_LAYER_RENAME, ID_LAYER_EDIT, ID_LAYER_TEST_HEADER},
            true);
    } else {
        Enable({IDC_LAYER_DELETE}, false);
        EnableCommands({ID_LAYER_DELETE, ID_LAYER_RENAME, ID_LAYER_EDIT, ID_LAYER_TEST_HEADER},
                       false);
        const bool kan = m_pKolommen->count() > 0 && m_pObjecten->count() > 0;
        Enable({IDC_LAYER_ADD, IDC_LAYER_SUPPLEMENT}, kan);
        EnableCommands({ID_LAYER_ADD}, kan);
    }
    // Has to come after the branches above, since both can enable the supplement button. A linked
    // column takes its layers from the other column, so filling in depths freely is not offered.
    const cKolom* kolom = GetCurrentColumn();
    if (GetCurrentColumnGroup() != nullptr && kolom != nullptr &&
        kolom->GetGekoppeldeKolom() != nullptr) {
        Enable({IDC_LAYER_SUPPLEMENT}, false);
    }
}

// Makes one layer in the current column, with header data from kopie or, if that is null, the
// defaults. False means the depth was refused and the caller may ask again. True means the matter
// is settled, which includes a declined order question and a layer taken out again for lack of a
// depth. openBewerken has effect only together with verversen.
bool CDelvoDlg::CreateLayer(cLaagKenmerken* laagSet, const std::string& gegeven, const cLaag* kopie,
                            bool openBewerken, bool vraagVolgorde, bool verversen) {
    cBoring* object = GetCurrentObject();
    cKolomGroep* groep = GetCurrentColumnGroup();
    cKolom* kolom = GetCurrentColumn();
    cBestand* bestand = GetCurrentFile();
    const std::string code = laagSet->m_sSleutel;
    const std::string tekst1 = laagSet->GetKenmerkTekst(code, 1);
    const std::string diepte = DiepteSleutel(*laagSet, gegeven);
    // The layer is not in the column yet, so the unique_ptr frees it on each return before the
    // release below.
    auto laag = std::make_unique<cLaag>(diepte, laagSet, kolom);
    std::string melding;
    bool gemaakt = false;
    if (!laag->m_bOk) {
        melding = "Onbekende fout: " + std::to_string(laag->m_nStatus);
    } else {
        // A layer may start without a depth, which can then be given while editing, so an empty
        // key skips the format check. It still has to pass IsVrijeDiepte.
        if (!diepte.empty()) {
            melding = laagSet->CheckKenmerkTekst(code + "=" + diepte);
        }
        const bool vrij = IsVrijeDiepte(*kolom, diepte);
        gemaakt = melding.empty() && vrij;
        if (!vrij) {
            melding = m_pInstellingen->GetErrorText("-22$" + tekst1);
        }
    }
    if (!gemaakt) {
        // Callers have set the wait cursor, which must not stay on during a message. They restore
        // it once more afterwards; Qt ignores that when no override cursor is left.
        QApplication::restoreOverrideCursor();
        m_Diensten.meldingen().show(melding, std::string(ProgramTitle), platform::Buttons::Ok,
                                    platform::Icon::Error);
        return false;
    }
    // The question comes last in the condition, so it appears only if all the rest holds. With 120
    // as the deepest layer, a new depth of 80 asks and 150 does not. The new layer is not inserted
    // yet and does not count in the deepest depth. Answering no drops it, but returns true so that
    // the caller does not ask for a depth again.
    if (m_pInstellingen->m_bVolgordeWaarschuwing && !IsLegeDiepte(diepte) &&
        GetDeepestDepth() > DiepteVanSleutel(diepte) && vraagVolgorde &&
        m_Diensten.meldingen().show(m_pInstellingen->GetErrorText("1.900.9"),
                                    std::string(ProgramTitle), platform::Buttons::YesNo,
                                    platform::Icon::Question) != platform::AnswerYes) {
        return true;
    }
    if (kopie == nullptr) {
        ApplyDefaultLayerHeader(laag.get(), kolom, groep, object);
    } else {
        laag->SetKopGegevens(kopie->GetKopGegevens());
        laag->SetSubLaagGegevens(kopie->GetSubLaagGegevens());
    }
    // The column takes over the layer here. The plain pointer stays in use below to read the key
    // after editing.
    cLaag* nieuw = laag.release();
    VoegInOpDiepte(*kolom, nieuw);
    if (verversen) {
        RefreshLists(0);
        // Editing works on the selected layer, so it starts only if the new row was found and
        // selected.
        if (SelectLayerEntry(LaagRegel(nieuw->GetSleutel(), nieuw->GetKopGegevens())) &&
            openBewerken) {
            OnEditLayerData();
        }
    }
    // The key is read again because editing may have filled in the depth. Only now is the final
    // key known, so the add event waits until here. The layer key is appended by hand, as another
    // layer may be selected by this time.
    if (!TrimStr(nieuw->GetSleutel()).empty()) {
        bestand->ChangeEvent(kRecordToegevoegd, GetSubject(3) + "," + nieuw->GetSleutel(), "");
        bestand->m_bGewijzigd = true;
        bestand->StartDeferredSave();
        return true;
    }
    // Still no depth, for instance because the edit was cancelled: the layer is taken out of the
    // column again, without any event or save.
    for (int l = 1; l <= kolom->GetAantalLagen(); ++l) {
        if (kolom->GetLaag(l) == nieuw) {
            cLaag* weg = nullptr;
            kolom->m_Kinderen.RemoveAt(weg, l);
            delete weg;
            break;
        }
    }
    if (verversen) {
        RefreshLists(0);
    }
    return true;
}

// Has two ways of working. In a linked column the user picks a depth from the other column and the
// layer is built here; otherwise the depth is typed and CreateLayer does the work. Both ask again
// after a refusal and end by updating the buttons.
void CDelvoDlg::OnAddLayer() {
    cKolom* kolom = GetCurrentColumn();
    cLaagKenmerken* laagSet =
        kolom != nullptr ? kolom->GetDefinitie()->GetLaagKenmerken() : nullptr;
    if (laagSet == nullptr) {
        SetLayerLevelState();
        return;
    }
    const std::string code = laagSet->m_sSleutel;
    const std::string tekst1 = laagSet->GetKenmerkTekst(code, 1);
    if (cKolom* gekoppeld = kolom->GetGekoppeldeKolom()) {
        std::string sleutel;
        while (ChooseLinkedLayer(sleutel, "")) {
            // The quotes must be on before the checks, because IsVrijeDiepte and FindLaag are
            // given the key in its stored form.
            if (laagSet->GetKenmerkType(code) == kVrijeTekst) {
                sleutel = "'" + sleutel + "'";
            }
            std::string melding = laagSet->CheckKenmerkTekst(code + "=" + sleutel);
            const bool vrij = IsVrijeDiepte(*kolom, sleutel);
            // The messages have an order of precedence: a depth already in use replaces a format
            // error, and the test against the linked column counts only if neither was found.
            if (!vrij) {
                melding = m_pInstellingen->GetErrorText("-22$" + tekst1);
            }
            if (gekoppeld->FindLaag(sleutel) == nullptr && melding.empty()) {
                melding = tekst1 + " moet voorkomen in de kolom '" + gekoppeld->GetSleutel() + "'";
            }
            if (!melding.empty()) {
                m_Diensten.meldingen().show(melding, std::string(ProgramTitle),
                                            platform::Buttons::Ok, platform::Icon::Error);
                continue;
            }
            if (m_pInstellingen->m_bVolgordeWaarschuwing &&
                DiepteVanSleutel(sleutel) < GetDeepestDepth() &&
                m_Diensten.meldingen().show(m_pInstellingen->GetErrorText("1.900.9"),
                                            std::string(ProgramTitle), platform::Buttons::YesNo,
                                            platform::Icon::Question) != platform::AnswerYes) {
                // Answering no ends the command, whereas a refused key opens the dialog again.
                break;
            }
            auto* laag = new cLaag(sleutel, laagSet, kolom);
            ApplyDefaultLayerHeader(laag, kolom, GetCurrentColumnGroup(), GetCurrentObject());
            VoegInOpDiepte(*kolom, laag);
            cBestand* bestand = GetCurrentFile();
            // Unlike in CreateLayer the event can go out before editing, as a picked layer already
            // has its definite key.
            bestand->ChangeEvent(kRecordToegevoegd, GetSubject(3) + "," + sleutel, "");
            bestand->m_bGewijzigd = true;
            bestand->StartDeferredSave();
            RefreshLists(0);
            if (SelectLayerEntry(LaagRegel(laag->GetSleutel(), laag->GetKopGegevens()))) {
                OnEditLayerData();
            }
            break;
        }
        SetLayerLevelState();
        return;
    }
    // An offset for typed depths, which stays 0 unless the name of the key contains DIEPTE and the
    // object has a value for MA other than 0.
    long verschuiving = 0;
    if (ToUpper(laagSet->GetKenmerkNaam(code)).find("DIEPTE") != std::string::npos) {
        cVoorwaarde regel("", "MA", m_Diensten.meldingen());
        // The level and the record give the rule its starting point and must be set before
        // GetRefWaarde is called.
        regel.m_nNiveau = kNiveauKolomGroep;
        regel.m_pRecord = GetCurrentColumnGroup();
        // The value can carry ~ in place of a minus sign: ~50 becomes -50 before it is converted.
        const std::string ma = ReplaceStr(regel.GetRefWaarde("MA", kRefObject), "~", "-");
        if (ma != "0") {
            verschuiving = StrToLong(ma);
        }
    }
    cToevoegenDlg dialoog(m_Diensten.meldingen(), this);
    dialoog.m_sTitel = "Toevoegen laag";
    dialoog.m_sVraag = "Voer " + tekst1 + " in :";
    if (verschuiving != 0) {
        dialoog.ToonNapOptie(&m_bDepthRelNap);
    }
    while (dialoog.DoModal() == 1) {
        std::string diepte = dialoog.m_sWaarde;
        if (dialoog.m_bOptie) {
            // With an offset of -50 and the option ticked, a typed 120 is stored as 70. The option
            // is offered only if the offset is not 0.
            diepte = std::to_string(StrToLong(diepte) + verschuiving);
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool klaar = CreateLayer(laagSet, diepte, nullptr, true, true, true);
        QApplication::restoreOverrideCursor();
        if (klaar) {
            break;
        }
    }
    SetLayerLevelState();
}

// Deletes the selected layer after a confirmation. The layer to remove is looked up by the key
// shown in its row, and the buttons are updated whatever the answer was.
void CDelvoDlg::OnDeleteLayer() {
    if (GetCurrentLayer() != nullptr &&
        m_Diensten.meldingen().show("Laag verwijderen", std::string(ProgramTitle),
                                    platform::Buttons::YesNo,
                                    platform::Icon::Warning) == platform::AnswerYes) {
        cKolom* kolom = GetCurrentColumn();
        std::string tekst = fromQString(m_pLagen->currentItem()->text());
        // Cuts the key out of the row: everything from the first " - " goes, then the leading
        // spaces, so "  50 - Z" gives 50. A change to the row format has to be matched here, or
        // the comparison below finds nothing.
        tekst = tekst.substr(0, tekst.find(" - "));
        tekst.erase(0, tekst.find_first_not_of(' '));
        for (int l = 1; l <= kolom->GetAantalLagen(); ++l) {
            if (kolom->GetLaag(l)->GetSleutel() != tekst) {
                continue;
            }
            cBestand* bestand = GetCurrentFile();
            // The subject has to describe the layer, so the event precedes the removal.
            bestand->ChangeEvent(kRecordVerwijderd, GetSubject(4), "");
            cLaag* weg = nullptr;
            kolom->m_Kinderen.RemoveAt(weg, l);
            delete weg;
            bestand->m_bGewijzigd = true;
            bestand->StartDeferredSave();
            break;
        }
        RefreshLists(0);
    }
    SetLayerLevelState();
}

// Tells whether a new key can be carried through to the columns linked to kolom. Nothing is
// changed, so a clash in one of them stops the rename before any column has been touched. melding
// is filled only when the result is false.
bool CDelvoDlg::CanRenameLinkedLayers(const cKolom* kolom, const std::string& oud,
                                      const std::string& nieuw, std::string& melding) const {
    cBoring* object = GetCurrentObject();
    const auto& groepen = object->GetBeschrijvingsMethode()->m_KolomGroepen;
    for (int g = 1; g <= groepen.GetCount(); ++g) {
        const cKolomGroep* groep = object->FindKolomGroep(groepen.GetAt(g)->GetNaam());
        // Only groups with a link name can hold followers, and the object need not have every
        // group of its method.
        if (groep == nullptr || groepen.GetAt(g)->m_sKoppelNaam.empty()) {
            continue;
        }
        for (int k = 1; k <= groep->GetAantalKolommen(); ++k) {
            const cKolom* volger = groep->GetKolom(k);
            const cLaag* laag = volger->FindLaag(oud);
            // Only a follower that has a layer at the old depth can clash. That layer is passed
            // along so that it is not compared with itself.
            if (volger->GetGekoppeldeKolom() == kolom && laag != nullptr &&
                !IsVrijeDiepte(*volger, nieuw, laag)) {
                const cLaagKenmerken* set = volger->GetDefinitie()->GetLaagKenmerken();
                melding =
                    MetHoofdletter(set->GetKenmerkTekst(set->m_sSleutel, 1)) + " moet uniek zijn.";
                return false;
            }
        }
    }
    return true;
}

// Gives the matching layer in each column linked to kolom the new key. It tests nothing itself, so
// CanRenameLinkedLayers must have agreed beforehand. The layers keep their place in their columns.
void CDelvoDlg::RenameLinkedLayers(const cKolom* kolom, const std::string& oud,
                                   const std::string& nieuw) {
    cBoring* object = GetCurrentObject();
    cBestand* bestand = GetCurrentFile();
    const auto& groepen = object->GetBeschrijvingsMethode()->m_KolomGroepen;
    for (int g = groepen.GetCount(); g >= 1; --g) {
        cKolomGroep* groep = object->FindKolomGroep(groepen.GetAt(g)->GetNaam());
        if (groep == nullptr || groepen.GetAt(g)->m_sKoppelNaam.empty()) {
            continue;
        }
        for (int k = groep->GetAantalKolommen(); k >= 1; --k) {
            cKolom* volger = groep->GetKolom(k);
            cLaag* laag = volger->FindLaag(oud);
            if (volger->GetGekoppeldeKolom() != kolom || laag == nullptr) {
                continue;
            }
            laag->m_sSleutel = nieuw;
            // The subject is put together by hand because these columns are not the selected one.
            // It uses oud, as the layer already carries the new key.
            bestand->ChangeEvent(kSleutelGewijzigd,
                                 object->GetSleutel() + "," + groep->GetSleutel() + "," +
                                     volger->GetSleutel() + "," + oud,
                                 nieuw);
        }
    }
}

// Changes the key of the selected layer and of the layers linked to it. In a linked column the new
// key is picked from the other column, otherwise it is typed. Both ways share the lambdas:
// controleer returns an empty text if the key is acceptable, and only then does wijzig carry it
// out.
void CDelvoDlg::OnChangeLayerKey() {
    cLaag* laag = GetCurrentLayer();
    if (laag == nullptr || laag->GetDefinitie() == nullptr) {
        return;
    }
    // The flag is read and cleared at once, so it holds for this call only and a later call from
    // elsewhere starts without it.
    const bool vanBewerking = m_bDepthFromLayerEdit != 0;
    m_bDepthFromLayerEdit = 0;
    cKolom* kolom = GetCurrentColumn();
    cLaagKenmerken* laagSet = laag->GetDefinitie();
    cBestand* bestand = GetCurrentFile();
    const std::string code = laagSet->m_sSleutel;
    const std::string tekst1 = laagSet->GetKenmerkTekst(code, 1);
    // The old key is needed after the layer has got its new one, and followers are found by it.
    const std::string oud = laag->GetSleutel();
    const auto wijzig = [&](const std::string& nieuw, bool verplaats) {
        RenameLinkedLayers(kolom, oud, nieuw);
        // A layer still without a depth is not in the data file yet: its add
        // event follows with the new key.
        if (!IsLegeDiepte(oud)) {
            // Comes before the key is assigned, so that the subject still describes the layer by
            // its old key.
            bestand->ChangeEvent(kSleutelGewijzigd, GetSubject(4), nieuw);
        }
        if (verplaats) {
            for (int l = 1; l <= kolom->GetAantalLagen(); ++l) {
                if (kolom->GetLaag(l) == laag) {
                    // The layer is taken out but not deleted, as it goes back in below. Pointers
                    // to it, such as the one OnEditLayerData holds, therefore stay valid.
                    cLaag* weg = nullptr;
                    kolom->m_Kinderen.RemoveAt(weg, l);
                    break;
                }
            }
            // The key has to be set before the insertion, which looks for the place that fits the
            // depth.
            laag->m_sSleutel = nieuw;
            VoegInOpDiepte(*kolom, laag);
        } else {
            laag->m_sSleutel = nieuw;
        }
        bestand->m_bGewijzigd = true;
        bestand->StartDeferredSave();
        RefreshLists(0);
    };
    const auto controleer = [&](const std::string& nieuw) {
        std::string melding = laagSet->CheckKenmerkTekst(code + "=" + nieuw);
        // The layer itself is passed along so that its own present depth does not count as taken.
        if (!IsVrijeDiepte(*kolom, nieuw, laag)) {
            melding = MetHoofdletter(tekst1) + " moet uniek zijn.";
        }
        std::string gekoppeld;
        // The linked columns are looked at only once the key is acceptable in this column.
        if (melding.empty() && !CanRenameLinkedLayers(kolom, oud, nieuw, gekoppeld)) {
            melding = gekoppeld;
        }
        return melding;
    };
    if (cKolom* leider = kolom->GetGekoppeldeKolom()) {
        std::string nieuw;
        while (ChooseLinkedLayer(nieuw, oud)) {
            if (laag->m_bQuoteSleutel) {
                nieuw = "'" + nieuw + "'";
            }
            std::string melding = controleer(nieuw);
            // The key must occur in the linked column; if it does not, this message replaces any
            // other.
            if (leider->FindLaag(nieuw) == nullptr) {
                melding = tekst1 + " moet voorkomen in de kolom '" + leider->GetSleutel() + "'";
            }
            if (melding.empty()) {
                // No move here: the layer gets its new key in the place it has.
                wijzig(nieuw, false);
                return;
            }
            m_Diensten.meldingen().show(melding, "Fout", platform::Buttons::Ok,
                                        platform::Icon::Error);
        }
        return;
    }
    cToevoegenDlg dialoog(m_Diensten.meldingen(), this);
    dialoog.m_sTitel = "Wijzigen sleutel laag";
    dialoog.m_sVraag = "Voer nieuw(e) " + tekst1 + " in : ";
    dialoog.m_sWaarde = ZonderQuotes(oud, laag->m_bQuoteSleutel);
    while (dialoog.DoModal() == 1) {
        // A quoted key gets its quotes back, while for other keys DiepteSleutel turns a decimal
        // comma into a point: 1,5 becomes 1.5.
        const std::string nieuw = laag->m_bQuoteSleutel
                                      ? "'" + dialoog.m_sWaarde + "'"
                                      : DiepteSleutel(*laagSet, dialoog.m_sWaarde);
        const std::string melding = controleer(nieuw);
        if (!melding.empty()) {
            m_Diensten.meldingen().show(melding, "Fout", platform::Buttons::Ok,
                                        platform::Icon::Error);
            continue;
        }
        // Asked only when OnEditLayerData needs a depth for a layer that has none. With 120 as the
        // deepest layer, 80 asks and 150 does not. Answering no returns to the input, whereas in
        // CreateLayer it ends the adding.
        if (vanBewerking && m_pInstellingen->m_bVolgordeWaarschuwing && !IsLegeDiepte(nieuw) &&
            GetDeepestDepth() > DiepteVanSleutel(nieuw) &&
            m_Diensten.meldingen().show("Laag tussenvoegen in plaats van onderaan toevoegen",
                                        "Opmerking", platform::Buttons::YesNo,
                                        platform::Icon::Question) != platform::AnswerYes) {
            continue;
        }
        wijzig(nieuw, true);
        return;
    }
}

// Edits the selected layer and, as long as the user asks for the previous or next one, goes on
// with that. Each pass reads the selection anew, so moving the current row is all that is needed
// to change layers.
void CDelvoDlg::OnEditLayerData() {
    while (true) {
        cLaag* laag = GetCurrentLayer();
        if (laag == nullptr) {
            return;
        }
        cBoring* object = GetCurrentObject();
        cKolomGroep* groep = GetCurrentColumnGroup();
        cKolom* kolom = GetCurrentColumn();
        const int selectie = m_pLagen->currentRow();
        cEditKopGegevensDlg dialoog(object->GetBeschrijvingsMethode(), m_Diensten.meldingen());
        dialoog.m_pLaag = laag;
        dialoog.m_sKopGegevens = laag->GetKopGegevens();
        dialoog.m_sSubLaag = laag->GetSubLaagGegevens();
        dialoog.m_bSubLagen = groep != nullptr && groep->GetDefinitie()->m_bSubLagen;
        dialoog.m_bVorigeLaag = selectie > 0;
        dialoog.m_bVolgendeLaag = selectie + 1 < m_pLagen->count();
        const std::string onderwerp = object->GetSleutel() +
                                      (kolom != nullptr ? " " + kolom->GetSleutel() : "") + " " +
                                      laag->GetSleutel();
        const int resultaat = RunEditDialog(dialoog, 4, onderwerp);
        if (resultaat == 0) {
            return;
        }
        // A layer added without a depth has to get one now. OnChangeLayerKey may move the layer
        // within the column and refresh the list, but laag remains the same object, so the edited
        // data below still reaches the right layer.
        if (IsLegeDiepte(laag->GetSleutel())) {
            m_bDepthFromLayerEdit = 1;
            OnChangeLayerKey();
        }
        cBestand* bestand = GetCurrentFile();
        bestand->m_bGewijzigd = true;
        laag->SetKopGegevens(dialoog.m_sKopGegevens);
        laag->SetSubLaagGegevens(dialoog.m_sSubLaag);
        RefreshLists(m_pLagen->currentRow());
        bestand->StartDeferredSave();
        if (resultaat == kResultaatNieuweLaag) {
            // Comes after the data of this layer has been stored. Adding opens an edit of its own
            // for the new layer, so this loop ends.
            OnAddLayer();
            return;
        }
        // Any other result gives -1 and ends the loop. With three layers, next on row 1 gives 2
        // and goes on; next on row 2 gives 3, which is out of range, and stops.
        const int volgende = resultaat == kResultaatVorigeLaag     ? selectie - 1
                             : resultaat == kResultaatVolgendeLaag ? selectie + 1
                                                                   : -1;
        if (volgende < 0 || volgende >= m_pLagen->count()) {
            return;
        }
        m_pLagen->setCurrentRow(volgende);
    }
}

void CDelvoDlg::OnTestLayerData() {
    cLaag* laag = GetCurrentLayer();
    if (GetCurrentObject() == nullptr || GetCurrentColumn() == nullptr || laag == nullptr) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string kop = laag->CheckKopGegevens();
    std::string sub = laag->CheckSubLaag();
    // Both checks have run by now, but one report is shown. The sublayer report gets its turn only
    // if the header check gave no text and the status is 0; otherwise the header report goes
    // first.
    const bool alleenSub = laag->m_nStatus == 0 && kop.empty();
    ShowTestReport(alleenSub ? std::move(sub) : std::move(kop), laag->m_nStatus, "Fout",
                   "Testen laaggegevens", "Laaggegevens voldoen aan de beschrijvingsmethode",
                   "Testen laaggegevens");
}

// Adds a series of layers at the depths from the dialog, all with the data of the layer to copy,
// if one was given.
void CDelvoDlg::OnSupplementLayers() {
    cKolom* kolom = GetCurrentColumn();
    if (kolom == nullptr) {
        return;
    }
    cLaagKenmerken* laagSet = kolom->GetDefinitie()->GetLaagKenmerken();
    cLagenAanvullenDlg dialoog(this);
    dialoog.SetLaagKenmerken(laagSet);
    dialoog.SetKolom(kolom);
    if (dialoog.exec() != QDialog::Accepted || laagSet == nullptr) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<std::string>& dieptes = dialoog.GetDieptes();
    for (std::size_t d = 0; d < dieptes.size(); ++d) {
        // No edit and no question about the order for a whole series, and only the last call
        // refreshes the lists: with three depths that is d = 2. The result is not used, so after a
        // refused depth the next one is still tried.
        CreateLayer(laagSet, dieptes[d], dialoog.GetKopieLaag(), false, false,
                    d + 1 == dieptes.size());
    }
    QApplication::restoreOverrideCursor();
}

} // namespace delvo3
