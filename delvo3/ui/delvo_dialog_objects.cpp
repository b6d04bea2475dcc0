// The main dialog's commands on objects, with what the column and layer
// commands share: the default header data, the header-data edit and the
// report of a test command.
#include "delvo3/app/settings.h"
#include "delvo3/app/shorten_error_text.h"
#include "delvo3/description/description_method.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/data_file.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/program_title.h"
#include "delvo3/ui/add_dialog.h"
#include "delvo3/ui/delvo_dialog.h"
#include "delvo3/ui/edit_header_data_dialog.h"
#include "delvo3/ui/list_texts.h"

#include "framework/helpers/text_helpers.h"
#include "platform/ui/qt_text.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>

#include <memory>

namespace delvo3 {

using platform::ui::fromQString;
using platform::ui::toQString;

namespace {

// A quote would end the key's quoted text in every check of the record, a
// double quote would never match the same key read from a CSV file, and a
// comma would split the composite key that names the record in the file.
bool IsBruikbareSleutel(const std::string& getypt) {
    // The callers pass the text as typed, before the quotes of a free-text key go around it; a key
    // such as 'B12' with its own quotes would be refused here.
    return getypt.find_first_of("'\",") == std::string::npos;
}

std::string OnbruikbareSleutelMelding(const std::string& tekst1) {
    return tekst1 + " mag geen aanhalingsteken (' of \") of komma bevatten.";
}

// The chosen set of default header data when it belongs to this method.
const cStandaardKopGegevens* GekozenSet(const cInstellingen& instellingen,
                                        const cBeschrijvingsMethode* methode) {
    // An empty name means that no set is chosen; the result then is null, as it is for an object
    // without a method.
    if (instellingen.m_sStandaardKopGegevens.empty() || methode == nullptr) {
        return nullptr;
    }
    for (const cStandaardKopGegevens& set : instellingen.m_StandaardKopGegevens) {
        if (set.m_sNaam == instellingen.m_sStandaardKopGegevens) {
            // The name decides first and the method second: the search ends at the first set with
            // the chosen name, and gives null when that set is for another method. The pointer
            // points into the settings' own list, so it may not be kept beyond a change of that
            // list.
            return set.m_sBeschrijvingsMethode == methode->GetNaam() ? &set : nullptr;
        }
    }
    return nullptr;
}

// Serves objects, column groups, columns and layers alike, which all have this pair of methods.
// The new text goes behind what the record already holds, with a blank between them so that the
// last old token and the first new one do not run together.
template <class Record> void VoegKopToe(Record& record, const std::string& tekst) {
    record.SetKopGegevens(record.GetKopGegevens() + " " + tekst);
}

} // namespace

// Fills in a new object from top to bottom: its own header, then each column group the set names,
// then the columns of that group. Without a set for the object's method nothing changes.
void CDelvoDlg::ApplyDefaultObjectHeader(cBoring* object) {
    const cStandaardKopGegevens* set =
        GekozenSet(*m_pInstellingen, object->GetBeschrijvingsMethode());
    if (set == nullptr) {
        return;
    }
    VoegKopToe(*object, set->m_sBoringKop);
    for (const cKolomGroepKopGegevens& regel : set->m_KolomGroepen) {
        cKolomGroep* groep = object->FindKolomGroep(regel.m_sKolomGroep);
        // The set may name a group that this object does not have; such a line is passed over and
        // the next ones still count.
        if (groep == nullptr) {
            continue;
        }
        VoegKopToe(*groep, regel.m_sKolomGroepKop);
        // Columns are numbered from 1, so the last one is GetAantalKolommen() itself.
        for (int k = 1; k <= groep->GetAantalKolommen(); ++k) {
            VoegKopToe(*groep->GetKolom(k), regel.m_sKolomKop);
        }
    }
}

// The same set as for a new object, but for a single column: the group already has its own text,
// so only the column's part is added.
void CDelvoDlg::ApplyDefaultColumnHeader(cKolom* kolom, cKolomGroep* groep, cBoring* object) {
    const cStandaardKopGegevens* set =
        GekozenSet(*m_pInstellingen, object->GetBeschrijvingsMethode());
    if (set == nullptr) {
        return;
    }
    for (const cKolomGroepKopGegevens& regel : set->m_KolomGroepen) {
        // A line counts when it names the column's group and the object itself knows a group by
        // that key.
        if (regel.m_sKolomGroep == groep->GetSleutel() &&
            object->FindKolomGroep(regel.m_sKolomGroep) != nullptr) {
            VoegKopToe(*kolom, regel.m_sKolomKop);
        }
    }
}

// The set keeps one layer text per column group, so the group's key is enough to find it and the
// column plays no part.
void CDelvoDlg::ApplyDefaultLayerHeader(cLaag* laag, cKolom*, cKolomGroep* groep, cBoring* object) {
    const cStandaardKopGegevens* set =
        GekozenSet(*m_pInstellingen, object->GetBeschrijvingsMethode());
    if (set == nullptr) {
        return;
    }
    for (const cKolomGroepKopGegevens& regel : set->m_KolomGroepen) {
        if (regel.m_sKolomGroep == groep->GetSleutel() &&
            object->FindKolomGroep(regel.m_sKolomGroep) != nullptr) {
            VoegKopToe(*laag, regel.m_sLaagKop);
        }
    }
}

// Shared by the header edits: copies the settings into the dialog, runs it, and then does the work
// that was held up meanwhile. The caller has already set the record and the text, because DoModal
// reads all these fields as it starts. The result is 0 when the user cancelled or the dialog could
// not open.
int CDelvoDlg::RunEditDialog(cEditKopGegevensDlg& dialoog, int niveau,
                             const std::string& onderwerp) {
    // A wait cursor set by the caller would otherwise stay on while the user has to type.
    QApplication::restoreOverrideCursor();
    dialoog.m_bAutoSelect = m_pInstellingen->m_bAutoSelect;
    dialoog.m_bAutoKenmerk = m_pInstellingen->m_bAutoKenmerk;
    dialoog.m_bDirecteControle = m_pInstellingen->m_bDirecteControle;
    dialoog.m_pInstellingen = m_pInstellingen.get();
    dialoog.m_sOnderwerp = onderwerp;
    dialoog.m_nNiveau = niveau;
    dialoog.m_Vormen = OnvolledigeVormen();
    // The checks put the text being edited into the record: no work copy of
    // it is written until the dialog has closed.
    m_bBewerkingOpen = true;
    const int resultaat = dialoog.DoModal();
    m_bBewerkingOpen = false;
    // An autosave that came due during the edit is made up for here. Both flags are down before
    // OnAutosave is called, so that it finds no edit open and no save still waiting.
    if (m_bAutosaveWacht) {
        m_bAutosaveWacht = false;
        OnAutosave();
    }
    m_WerkMeldingen.ToonWachtende();
    return resultaat;
}

// Shows one of three outcomes: a status other than 0 is an error of the check itself and gets an
// error message, a report with text goes to the error overview, and an empty report gives the
// message that all is well. The status goes first, since with an error the report holds the error
// and not findings.
void CDelvoDlg::ShowTestReport(std::string rapport, int status, const std::string& foutTitel,
                               const std::string& overzichtTitel, const std::string& goedTekst,
                               const std::string& goedTitel) {
    // Shortened before the choice below, so that the limit holds for the error message as well as
    // for the overview.
    rapport = ShortenErrorText(std::move(rapport), kReportLineLimit);
    // Ends the wait cursor that the test commands set before their check; it has to be gone before
    // a message waits for the user.
    QApplication::restoreOverrideCursor();
    if (status != 0) {
        m_Diensten.meldingen().show(m_pInstellingen->GetErrorText(rapport), foutTitel,
                                    platform::Buttons::Ok, platform::Icon::Error);
    } else if (!rapport.empty()) {
        m_Diensten.toonFoutenoverzicht(overzichtTitel, rapport);
    } else {
        m_Diensten.meldingen().show(goedTekst, goedTitel, platform::Buttons::Ok,
                                    platform::Icon::Information);
    }
}

// Asks for a key until it is accepted or the user cancels, then adds the object, selects it and
// opens its header data at once. Without an open file or a method there is no question, but the
// buttons are still brought up to date at the end.
void CDelvoDlg::OnAddObject() {
    cBestand* bestand = GetCurrentFile();
    cBeschrijvingsMethode* methode =
        bestand != nullptr ? bestand->GetBeschrijvingsMethode() : nullptr;
    if (methode != nullptr) {
        const std::string code = methode->m_sSleutel;
        const std::string tekst1 = methode->GetKenmerkTekst(code, 1);
        cToevoegenDlg dialoog(m_Diensten.meldingen(), this);
        dialoog.m_sTitel = "Toevoegen object";
        dialoog.m_sVraag = "Voer " + tekst1 + " in :";
        while (dialoog.DoModal() == 1) {
            std::string sleutel = ToUpper(dialoog.m_sWaarde);
            // Keys of the free-text type are kept with their quotes: b12 typed becomes 'B12'. For
            // other types the key is just B12.
            if (methode->GetKenmerkType(code) == kVrijeTekst) {
                sleutel = "'" + sleutel + "'";
            }
            // The object is made before its key has been approved; on a refusal the unique_ptr
            // clears it away at the next round.
            auto object = std::make_unique<cBoring>(sleutel, methode);
            std::string melding;
            if (!object->m_bOk) {
                melding = "Onbekende fout: " + std::to_string(object->m_nStatus);
            } else {
                // Each test that fails writes over the message before it, so the last one wins. An
                // empty entry for a free-text key becomes '' and may fail several tests, but the
                // user reads just that the key must be filled in.
                melding = methode->CheckKenmerkTekst(code + "=" + sleutel);
                if (bestand->IsUniekeBoringSleutel(sleutel) == 0) {
                    melding = MetHoofdletter(tekst1) + " moet uniek zijn.";
                }
                if (!IsBruikbareSleutel(dialoog.m_sWaarde)) {
                    melding = OnbruikbareSleutelMelding(tekst1);
                }
                if (dialoog.m_sWaarde.empty()) {
                    melding = MetHoofdletter(tekst1) + " moet ingevuld worden.";
                }
            }
            if (!melding.empty()) {
                m_Diensten.meldingen().show(melding, std::string(ProgramTitle),
                                            platform::Buttons::Ok, platform::Icon::Error);
                continue;
            }
            // The default text goes in while the object still stands apart, so that the file
            // receives it complete.
            ApplyDefaultObjectHeader(object.get());
            // From here the file owns the object; OnDeleteObject takes it out of the children
            // again and deletes it.
            bestand->AddBoring(object.release());
            // The change event, the changed flag and the deferred save belong together; deleting
            // an object and changing its key do the same three things.
            bestand->ChangeEvent(kRecordToegevoegd, sleutel, "");
            bestand->m_bGewijzigd = true;
            bestand->StartDeferredSave();
            // The row is read before UpdateMenuForSelection and set again after it, so that the
            // selection does not depend on what the update does with the list.
            const int selectie = m_pObjecten->currentRow();
            UpdateMenuForSelection();
            m_pObjecten->setCurrentRow(selectie);
            const QString begin = toQString(dialoog.m_sWaarde);
            for (int rij = 0; rij < m_pObjecten->count(); ++rij) {
                // The comparison uses the typed text, without the quotes of a free-text key, and
                // ignores case because the key itself was put in capitals.
                if (m_pObjecten->item(rij)->text().startsWith(begin, Qt::CaseInsensitive)) {
                    m_pObjecten->setCurrentRow(rij);
                    // This edits the current object, so the row has to be selected first.
                    OnEditHeaderData();
                    break;
                }
            }
            break;
        }
    }
    SetObjectLevelState(false);
}

// Removes the current object after a question. With no object, or another answer than yes, only
// the state of the buttons is renewed.
void CDelvoDlg::OnDeleteObject() {
    cBoring* object = GetCurrentObject();
    if (object != nullptr &&
        m_Diensten.meldingen().show(
            "Object " + ZonderQuotes(object->GetSleutel(), object->m_bQuoteSleutel) +
                " verwijderen?",
            std::string(ProgramTitle), platform::Buttons::YesNo,
            platform::Icon::Warning) == platform::AnswerYes) {
        std::string tekst = fromQString(m_pObjecten->currentItem()->text());
        // The list shows the key without quotes while the file's children carry them, so a row B12
        // has to become 'B12' before it can be found.
        if (object->m_bQuoteSleutel) {
            tekst = "'" + tekst + "'";
        }
        cBestand* bestand = GetCurrentFile();
        for (int k = 1; k <= bestand->m_Kinderen.GetCount(); ++k) {
            if (bestand->m_Kinderen.GetAt(k)->GetSleutel() == tekst) {
                cBoring* weg = nullptr;
                bestand->m_Kinderen.RemoveAt(weg, k);
                // The object pointer above may be this very record, so it must not be used after
                // this. Leaving the loop at once also means that the shifted numbering of the
                // children does no harm.
                delete weg;
                bestand->ChangeEvent(kRecordVerwijderd, tekst, "");
                bestand->m_bGewijzigd = true;
                bestand->StartDeferredSave();
                break;
            }
        }
        UpdateMenuForSelection();
    }
    SetObjectLevelState(true);
}

// Sets the buttons and menu commands by whether the list has objects and whether the current
// column group may repeat. It reads the list as it stands, so it has to be called after the list
// has been renewed.
void CDelvoDlg::SetObjectLevelState(bool naVerwijderen) {
    const bool objecten = m_pObjecten->count() > 0;
    const std::initializer_list<int> commandos = {
        ID_OBJECT_DELETE,     ID_OBJECT_EDIT, ID_OBJECT_TEST_HEADER, ID_OBJECT_RENAME,
        ID_OBJECT_TEST,       ID_COLUMN_EDIT, ID_GROUP_EDIT,         ID_COLUMN_TEST_HEADER,
        ID_GROUP_TEST_HEADER, ID_COLUMN_TEST, ID_COLUMN_ADD,         ID_GROUP_TEST};
    const cKolomGroep* groep = GetCurrentColumnGroup();
    // Without a current group this is false, which switches off deleting and renaming a column:
    // these are for groups that repeat.
    const bool herhalend = groep != nullptr && groep->GetDefinitie()->m_bRepeterend;
    if (objecten) {
        Enable({IDC_OBJECT_DELETE, IDC_OBJECT_ADD}, true);
        EnableCommands(commandos, true);
        Enable({IDC_COLUMN_DELETE}, herhalend);
        EnableCommands({ID_COLUMN_RENAME, ID_COLUMN_DELETE}, herhalend);
        // After a deletion another object may be current, with another kind of group, so the
        // column buttons are shown or hidden anew.
        if (naVerwijderen && groep != nullptr) {
            Show({IDC_COLUMN_ADD, IDC_COLUMN_DELETE, IDC_COLUMN_EDIT, IDC_COLUMN_HEADER},
                 herhalend);
        }
        return;
    }
    Enable({IDC_OBJECT_DELETE}, false);
    // With an empty list adding must stay possible, or a file without objects could never get its
    // first one; it needs an open file, though.
    Enable({IDC_OBJECT_ADD}, m_nOpenFiles > 0);
    EnableCommands(commandos, false);
    EnableCommands({ID_COLUMN_RENAME, ID_COLUMN_DELETE}, false);
    if (!naVerwijderen) {
        Enable({IDC_COLUMN_DELETE}, false);
    }
}

// Works like OnAddObject, with the same tests in the same order of weight, but on the key of an
// object that is already in the file.
void CDelvoDlg::OnChangeObjectKey() {
    cBoring* object = GetCurrentObject();
    cBeschrijvingsMethode* methode =
        object != nullptr ? object->GetBeschrijvingsMethode() : nullptr;
    if (methode == nullptr) {
        return;
    }
    cBestand* bestand = GetCurrentFile();
    const std::string code = methode->m_sSleutel;
    const std::string tekst1 = methode->GetKenmerkTekst(code, 1);
    cToevoegenDlg dialoog(m_Diensten.meldingen(), this);
    dialoog.m_sTitel = "Wijzigen sleutel object";
    dialoog.m_sVraag = "Voer nieuw(e) " + tekst1 + " in :";
    // Kept apart because the change event needs the old key after the object has got the new one.
    const std::string oud = object->GetSleutel();
    dialoog.m_sWaarde =
        object->m_bQuoteSleutel && oud.size() >= 2 ? oud.substr(1, oud.size() - 2) : oud;
    while (dialoog.DoModal() == 1) {
        std::string nieuw = ToUpper(dialoog.m_sWaarde);
        // Here the object's own flag decides on the quotes, so that the new key has the same form
        // as the old one.
        if (object->m_bQuoteSleutel) {
            nieuw = "'" + nieuw + "'";
        }
        std::string melding = methode->CheckKenmerkTekst(code + "=" + nieuw);
        if (bestand->IsUniekeBoringSleutel(nieuw) == 0) {
            melding = MetHoofdletter(tekst1) + " moet uniek zijn.";
        }
        if (!IsBruikbareSleutel(dialoog.m_sWaarde)) {
            melding = OnbruikbareSleutelMelding(tekst1);
        }
        // An object without a key could not be found or saved again.
        if (dialoog.m_sWaarde.empty()) {
            melding = MetHoofdletter(tekst1) + " moet ingevuld worden.";
        }
        if (!melding.empty()) {
            m_Diensten.meldingen().show(melding, std::string(ProgramTitle), platform::Buttons::Ok,
                                        platform::Icon::Error);
            continue;
        }
        object->m_sSleutel = nieuw;
        bestand->ChangeEvent(kSleutelGewijzigd, oud, nieuw);
        bestand->m_bGewijzigd = true;
        bestand->StartDeferredSave();
        const int selectie = m_pObjecten->currentRow();
        UpdateMenuForSelection();
        m_pObjecten->setCurrentRow(selectie);
        break;
    }
}

void CDelvoDlg::OnEditHeaderData() {
    cBoring* object = GetCurrentObject();
    if (object == nullptr) {
        return;
    }
    cEditKopGegevensDlg dialoog(object->GetBeschrijvingsMethode(), m_Diensten.meldingen());
    dialoog.m_pBoring = object;
    dialoog.m_sKopGegevens = object->GetKopGegevens();
    // Level 1 is the object. On a cancel the dialog has already put the original text back into
    // the record, so there is nothing to undo here.
    if (RunEditDialog(dialoog, 1, object->GetSleutel()) == 0) {
        return;
    }
    cBestand* bestand = GetCurrentFile();
    bestand->m_bGewijzigd = true;
    bestand->StartDeferredSave();
    // The checks left their own text in the record; this replaces it with the text as the dialog
    // closed it, without line breaks.
    object->SetKopGegevens(dialoog.m_sKopGegevens);
    OnSelchangeObjectList();
}

void CDelvoDlg::OnTestHeaderData() {
    if (cBoring* object = GetCurrentObject()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The check has a statement of its own because m_nStatus is read after it; within a single
        // call the order of the arguments is not fixed.
        std::string rapport = object->CheckKopGegevens();
        ShowTestReport(std::move(rapport), object->m_nStatus, std::string(ProgramTitle),
                       std::string(ProgramTitle), m_pInstellingen->GetErrorText("1.900.6"),
                       std::string(ProgramTitle));
    }
}

// The same course as OnTestHeaderData, but with the check of the object as a whole instead of its
// header data.
void CDelvoDlg::OnTestObject() {
    if (cBoring* object = GetCurrentObject()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        std::string rapport = object->CheckGeheel();
        ShowTestReport(std::move(rapport), object->m_nStatus, std::string(ProgramTitle),
                       std::string(ProgramTitle), m_pInstellingen->GetErrorText("1.900.7"),
                       std::string(ProgramTitle));
    }
}

} // namespace delvo3
