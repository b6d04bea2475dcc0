// The main dialog's commands on column groups and columns.
#include "delvo3/app/settings.h"
#include "delvo3/description/description_method.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/data_file.h"
#include "delvo3/model/program_title.h"
#include "delvo3/ui/add_dialog.h"
#include "delvo3/ui/column_group_choice_dialog.h"
#include "delvo3/ui/delvo_dialog.h"
#include "delvo3/ui/edit_header_data_dialog.h"
#include "delvo3/ui/list_texts.h"
#include "delvo3/ui/typed_characters.h"

#include "framework/helpers/text_helpers.h"
#include "platform/ui/qt_text.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <memory>

namespace delvo3 {

using platform::ui::toQString;

// Refills the combo box with one row for each column of the current object, in the order of the
// groups and of the columns within them. The position of the group, counted from 1, goes along as
// item data. A column of a repeating group shows its group key too: key '1', with its quotes taken
// off, in group BK becomes "1 (BK)". Without a current object the list stays empty.
void CDelvoDlg::FillColumnList() {
    // Clearing and inserting would otherwise emit index changes while the list is half filled.
    // OnAddColumn and OnChangeColumnKey choose the row and refresh the other lists themselves
    // afterwards.
    const QSignalBlocker blokkeer(m_pKolommen);
    m_pKolommen->clear();
    cBoring* object = GetCurrentObject();
    if (object == nullptr) {
        return;
    }
    // Both loops run backwards because each row is inserted at position 0: for columns A and B, B
    // goes in first, then A above it, and the list reads A, B.
    for (int g = object->m_Kinderen.GetCount(); g >= 1; --g) {
        const cKolomGroep* groep = object->m_Kinderen.GetAt(g);
        for (int k = groep->GetAantalKolommen(); k >= 1; --k) {
            const cKolom* kolom = groep->GetKolom(k);
            std::string tekst = ZonderQuotes(kolom->GetSleutel(), kolom->m_bQuoteSleutel);
            if (groep->GetDefinitie()->m_bRepeterend) {
                tekst += " (" + groep->GetSleutel() + ")";
            }
            m_pKolommen->insertItem(0, toQString(tekst), g);
        }
    }
}

// Selects the row whose whole text equals the given one, ignoring case. Without a match the
// selection stays as it is, but the lists are refreshed all the same.
void CDelvoDlg::SelectColumnEntry(const std::string& tekst) {
    const int gevonden = m_pKolommen->findText(toQString(tekst), Qt::MatchFixedString);
    if (gevonden >= 0) {
        // The new index is not announced while signals are blocked, so the refresh has to come
        // from the call below.
        const QSignalBlocker blokkeer(m_pKolommen);
        m_pKolommen->setCurrentIndex(gevonden);
    }
    RefreshLists(0);
}

// Asks for a group and a key until the input is accepted or the dialog is cancelled, creates the
// group if the object does not have it yet, adds the column and opens its header data. Refused
// input starts another round with the same dialog object.
void CDelvoDlg::OnAddColumn() {
    cBoring* object = GetCurrentObject();
    if (object == nullptr) {
        return;
    }
    cBestand* bestand = GetCurrentFile();
    cKolomgroepKeuzeDlg dialoog(this);
    while (true) {
        dialoog.m_sPrompt.clear();
        dialoog.m_pBoring = object;
        // The group of the selected column is put in again on each round, so it replaces a group
        // chosen in a refused round.
        if (const cKolomGroep* huidig = GetCurrentColumnGroup()) {
            dialoog.m_sKolomgroep = huidig->GetDefinitie()->GetNaam();
        }
        if (dialoog.DoModal() != QDialog::Accepted) {
            return;
        }
        // The text in the input field itself must pass before anything is built from m_sSleutel.
        if (!IsBewaarbaarGetypt(dialoog.Sleutel()->text(), m_Diensten.meldingen())) {
            continue;
        }
        const std::string getypt = dialoog.m_sSleutel;
        const std::string naam = dialoog.m_sKolomgroep;
        cKolomGroepKenmerken* definitie = nullptr;
        const auto& groepen = object->GetBeschrijvingsMethode()->m_KolomGroepen;
        for (int k = 1; k <= groepen.GetCount() && definitie == nullptr; ++k) {
            if (groepen.GetAt(k)->GetNaam() == naam) {
                definitie = groepen.GetAt(k);
            }
        }
        if (naam.empty() || definitie == nullptr) {
            return;
        }
        cKolomKenmerken* kolomSet = definitie->GetKolomKenmerken();
        const std::string code = kolomSet->m_sSleutel;
        const std::string tekst1 = kolomSet->GetKenmerkTekst(code, 1);
        // A free-text key is stored with quotes: typed 1 becomes '1'. The checks and the new
        // column get this stored form, the list text further down gets the bare one.
        const std::string sleutel =
            kolomSet->GetKenmerkType(code) == kVrijeTekst ? "'" + getypt + "'" : getypt;
        std::string melding = kolomSet->CheckKenmerkTekst(code + "=" + sleutel);
        cKolomGroep* groep = object->FindKolomGroep(naam);
        // This message replaces the one from the format check, so a key that fails both is
        // reported as not unique. A group that does not exist yet has no keys to clash with.
        if (groep != nullptr && groep->IsUniekeKolomSleutel(sleutel, false) == 0) {
            melding = MetHoofdletter(tekst1) + " moet uniek zijn.";
        }
        if (!melding.empty()) {
            m_Diensten.meldingen().show(melding, std::string(ProgramTitle), platform::Buttons::Ok,
                                        platform::Icon::Error);
            continue;
        }
        if (groep == nullptr) {
            // The unique_ptr owns the group until its status proves to be 0, so the failing return
            // frees it.
            auto nieuw = std::make_unique<cKolomGroep>(naam, definitie, object);
            if (nieuw->m_nStatus != 0) {
                m_Diensten.meldingen().show(
                    "Fout bij aanmaken kolomgroep (" + std::to_string(nieuw->m_nStatus) + ")",
                    std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
                return;
            }
            // The object keeps the group from here on. Without the release it would be freed at
            // the end of this block, while the column below is still built on it.
            groep = nieuw.release();
            object->AddKolomGroep(groep);
        }
        // The same hand-over as for the group: a non-zero status frees the column, otherwise
        // AddKolom gets the released pointer.
        auto kolom = std::make_unique<cKolom>(sleutel, kolomSet, groep);
        if (kolom->m_nStatus != 0) {
            m_Diensten.meldingen().show(
                "Fout bij aanmaken kolom (" + std::to_string(kolom->m_nStatus) + ")",
                std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
            return;
        }
        cKolom* toegevoegd = kolom.release();
        groep->AddKolom(toegevoegd);
        ApplyDefaultColumnHeader(toegevoegd, groep, object);
        bestand->m_bGewijzigd = true;
        // The new column is in the file now, whether or not its edit is kept.
        bestand->StartDeferredSave();
        // The order matters. The list must contain the column before it can be selected, and it
        // must be selected before GetSubject and OnEditColumnData run, as neither is told which
        // column is meant.
        FillColumnList();
        SelectColumnEntry(getypt + " (" + naam + ")");
        bestand->ChangeEvent(kRecordToegevoegd, GetSubject(3), "");
        OnEditColumnData();
        return;
    }
}

// Removes the selected column after a confirmation, together with its group if no columns are left
// in it. The object list handler runs at the end even if nothing was removed.
void CDelvoDlg::OnRemoveColumn() {
    cKolomGroep* groep = GetCurrentColumnGroup();
    cKolom* kolom = GetCurrentColumn();
    // A fixed group's column goes with its group, which nothing adds back.
    if (kolom != nullptr && groep->GetDefinitie()->m_bRepeterend &&
        m_Diensten.meldingen().show("Kolom verwijderen", std::string(ProgramTitle),
                                    platform::Buttons::YesNo,
                                    platform::Icon::Warning) == platform::AnswerYes) {
        cBestand* bestand = GetCurrentFile();
        for (int k = 1; k <= groep->GetAantalKolommen(); ++k) {
            if (groep->GetKolom(k) != kolom) {
                continue;
            }
            // Sent while the column is still in place and selected, because the subject has to
            // describe it.
            bestand->ChangeEvent(kRecordVerwijderd, GetSubject(3), "");
            cKolom* weg = nullptr;
            // RemoveAt hands the pointer back through weg and leaves the freeing to the caller.
            // After the delete kolom points to nothing valid, and the positions behind k have
            // shifted, so the loop has to stop.
            groep->m_Kinderen.RemoveAt(weg, k);
            delete weg;
            break;
        }
        // A repeating group goes with its last column; OnAddColumn creates it afresh when it is
        // needed again.
        if (groep->GetAantalKolommen() == 0) {
            cBoring* object = groep->GetBoring();
            for (int g = 1; g <= object->m_Kinderen.GetCount(); ++g) {
                if (object->m_Kinderen.GetAt(g) == groep) {
                    cKolomGroep* weg = nullptr;
                    object->m_Kinderen.RemoveAt(weg, g);
                    delete weg;
                    break;
                }
            }
        }
        bestand->m_bGewijzigd = true;
        bestand->StartDeferredSave();
    }
    OnSelchangeObjectList();
}

// Asks for a new key until one is accepted or the dialog is cancelled. Columns of a group that
// does not repeat keep their key.
void CDelvoDlg::OnChangeColumnKey() {
    cKolomGroep* groep = GetCurrentColumnGroup();
    cKolom* kolom = GetCurrentColumn();
    if (groep == nullptr || !groep->GetDefinitie()->m_bRepeterend || kolom == nullptr) {
        return;
    }
    cKolomKenmerken* kolomSet = kolom->GetDefinitie();
    const std::string code = kolomSet->m_sSleutel;
    const std::string tekst1 = kolomSet->GetKenmerkTekst(code, 1);
    cToevoegenDlg dialoog(m_Diensten.meldingen(), this);
    dialoog.m_sTitel = "Wijzigen sleutel kolom";
    dialoog.m_sVraag = "Voer nieuw(e) " + tekst1 + " in :";
    dialoog.m_sWaarde = ZonderQuotes(kolom->GetSleutel(), kolom->m_bQuoteSleutel);
    while (dialoog.DoModal() == 1) {
        // Upper case first, then the quotes if the present key has them: ab becomes AB or 'AB'.
        // The checks thus see exactly what will be stored.
        std::string nieuw = ToUpper(dialoog.m_sWaarde);
        if (kolom->m_bQuoteSleutel) {
            nieuw = "'" + nieuw + "'";
        }
        std::string melding = kolomSet->CheckKenmerkTekst(code + "=" + nieuw);
        if (groep->IsUniekeKolomSleutel(nieuw, false) == 0) {
            melding = MetHoofdletter(tekst1) + " moet uniek zijn.";
        }
        if (!melding.empty()) {
            m_Diensten.meldingen().show(melding, std::string(ProgramTitle), platform::Buttons::Ok,
                                        platform::Icon::Error);
            continue;
        }
        cBestand* bestand = GetCurrentFile();
        // Must come before the assignment, so that the subject still carries the old key next to
        // the new one.
        bestand->ChangeEvent(kSleutelGewijzigd, GetSubject(3), nieuw);
        kolom->m_sSleutel = nieuw;
        bestand->m_bGewijzigd = true;
        bestand->StartDeferredSave();
        // A new key changes neither the number nor the order of the columns, so the old index
        // still points at this column after the refill.
        const int selectie = m_pKolommen->currentIndex();
        FillColumnList();
        const QSignalBlocker blokkeer(m_pKolommen);
        m_pKolommen->setCurrentIndex(selectie);
        RefreshLists(0);
        return;
    }
}

// The dialog works on a copy of the header data. It is written back to the group only if
// RunEditDialog returns something other than 0.
void CDelvoDlg::OnEditColumnGroupData() {
    cBoring* object = GetCurrentObject();
    cKolomGroep* groep = GetCurrentColumnGroup();
    if (groep == nullptr) {
        return;
    }
    cEditKopGegevensDlg dialoog(object->GetBeschrijvingsMethode(), m_Diensten.meldingen());
    dialoog.m_pKolomGroep = groep;
    dialoog.m_sKopGegevens = groep->GetKopGegevens();
    if (RunEditDialog(dialoog, 2, object->GetSleutel() + " kolomgroep " + groep->GetSleutel()) ==
        0) {
        return;
    }
    cBestand* bestand = GetCurrentFile();
    bestand->m_bGewijzigd = true;
    bestand->StartDeferredSave();
    groep->SetKopGegevens(dialoog.m_sKopGegevens);
    RefreshLists(0);
}

// Works like OnEditColumnGroupData, one level deeper. OnAddColumn also ends here, which is why it
// selects the new column first.
void CDelvoDlg::OnEditColumnData() {
    cBoring* object = GetCurrentObject();
    cKolom* kolom = GetCurrentColumn();
    if (kolom == nullptr) {
        return;
    }
    cEditKopGegevensDlg dialoog(object->GetBeschrijvingsMethode(), m_Diensten.meldingen());
    dialoog.m_pKolom = kolom;
    dialoog.m_sKopGegevens = kolom->GetKopGegevens();
    if (RunEditDialog(dialoog, 3, object->GetSleutel() + " kolom " + kolom->GetSleutel()) == 0) {
        return;
    }
    cBestand* bestand = GetCurrentFile();
    bestand->m_bGewijzigd = true;
    bestand->StartDeferredSave();
    kolom->SetKopGegevens(dialoog.m_sKopGegevens);
    RefreshLists(0);
}

void CDelvoDlg::OnTestColumnGroupData() {
    cKolomGroep* groep = GetCurrentColumnGroup();
    if (GetCurrentObject() == nullptr || groep == nullptr) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The check has its own statement because C++ does not fix the order in which arguments are
    // evaluated: within one call, m_nStatus could be read before the check had run.
    std::string rapport = groep->CheckKopGegevens();
    ShowTestReport(std::move(rapport), groep->m_nStatus, "Fout", "Testen kolomgroepgegevens",
                   "Kolomgroepgegevens voldoen aan de beschrijvingsmethode",
                   "Testen kolomgroepgegevens");
}

// Runs CheckGeheel where OnTestColumnGroupData runs CheckKopGegevens, and takes the text for a
// good result from the settings.
void CDelvoDlg::OnTestWholeColumnGroup() {
    cKolomGroep* groep = GetCurrentColumnGroup();
    if (groep == nullptr) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string rapport = groep->CheckGeheel();
    ShowTestReport(std::move(rapport), groep->m_nStatus, std::string(ProgramTitle),
                   std::string(ProgramTitle), m_pInstellingen->GetErrorText("1.900.10"),
                   std::string(ProgramTitle));
}

void CDelvoDlg::OnTestColumnData() {
    cKolom* kolom = GetCurrentColumn();
    if (GetCurrentObject() == nullptr || kolom == nullptr) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string rapport = kolom->CheckKopGegevens();
    ShowTestReport(std::move(rapport), kolom->m_nStatus, "Fout", "Testen kolomgegevens",
                   "Kolomgegevens voldoen aan de beschrijvingsmethode", "Testen kolomgegevens");
}

// Differs from OnTestColumnData in calling CheckGeheel; the text for a good result is the same.
void CDelvoDlg::OnTestWholeColumn() {
    cKolom* kolom = GetCurrentColumn();
    if (GetCurrentObject() == nullptr || kolom == nullptr) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string rapport = kolom->CheckGeheel();
    ShowTestReport(std::move(rapport), kolom->m_nStatus, "Fout", "Testen gehele kolom",
                   "Kolomgegevens voldoen aan de beschrijvingsmethode", "Testen gehele kolom");
}

} // namespace delvo3
