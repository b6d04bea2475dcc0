/*
 * Edits one row of the criterion unit table through a form that serves viewing, adding and
 * changing. The public methods set the key and criterion, by Load or directly, and then call Run
 * with a mode. Prepare and Write read that mode: the first to set up the criterion list, the
 * second to choose between update and insert. The key of an inserted row travels back through
 * key_.
 */
#include "rorudoz/ui/criterium_eenheid_dlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/qt_text.h"
#include "rorudoz/model/criterium_eenheid_tabel.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/id_list.h"
#include "talvenor/shell/programma_database.h"

// The table is looked up by its kind and cast by reference, so a table object of another class
// throws std::bad_cast here and does not fail later in use.
CCriteriumEenheidDlg::CCriteriumEenheidDlg(const LegendaContext& context, QWidget* parent)
    : PropertyDialog(context, std::string(legenda_texts::titlePrefix) + "Criteriumeenheid", parent),
      table_(dynamic_cast<kzlClass_CriteriumEenheidTabel&>(
          *context.tables.GetTable(LT_CRITERIUMEENHEID))) {
    criterium_ = new IdComboBox(this);
    eenheid_ = new QLineEdit(this);
    LimitLetters(*eenheid_, "Eenheid", kNaamLetters);
    naam_ = new QLineEdit(this);
    LimitLetters(*naam_, "Naam", kNaamLetters);
    omschrijving_ = new QPlainTextEdit(this);
    omschrijving_->setMinimumSize(320, 80);
    Form().addRow("&Criterium (*):", criterium_);
    Form().addRow("&Eenheid (*):", eenheid_);
    Form().addRow("&Naam (*):", naam_);
    Form().addRow("&Omschrijving:", omschrijving_);
}

// The edit fields are set only after a successful read, and callers must not run the dialog on
// false. The criterion is kept just as criteriumID_; Prepare selects it in the list.
bool CCriteriumEenheidDlg::Load(long key, long databaseIndex) {
    key_ = key;
    databaseIndex_ = databaseIndex;
    std::string criteriumNaam, eenheid, naam, omschrijving;
    if (!table_.Load(key, criteriumID_, criteriumNaam, eenheid, naam, omschrijving, databaseIndex))
        return false;
    eenheid_->setText(platform::ui::toQString(eenheid));
    naam_->setText(platform::ui::toQString(naam));
    omschrijving_->setPlainText(platform::ui::toQString(omschrijving));
    return true;
}

void CCriteriumEenheidDlg::Eigenschappen(long key, long databaseIndex) {
    if (Load(key, databaseIndex))
        Run(View);
}

// key_ is cleared first so that a positive value afterwards can only come from the insert in
// Write.
long CCriteriumEenheidDlg::Toevoegen(long criteriumID) {
    criteriumID_ = criteriumID;
    key_ = 0;
    return Run(NewWithParent) ? key_ : 0;
}

bool CCriteriumEenheidDlg::Wijzigen(long key, long databaseIndex) {
    return Load(key, databaseIndex) && Run(ChangeRow);
}

// Needs no earlier Load: the three steps work on the given key and leave the form's fields alone.
int CCriteriumEenheidDlg::Verwijderen(long key) {
    return DeleteRowWith([&] { return table_.CheckDelete(key); },
                         [&] { return table_.Delete(key); },
                         [&] { return table_.DeleteRefusal(key); });
}

// The criteria are read just once per dialog, while the selection and the enabled state are set on
// each call. A criteriumID_ of 0 leaves the list's own selection as it is.
void CCriteriumEenheidDlg::Prepare() {
    if (criterium_->count() == 0)
        criterium_->Fill(ReadIdRows(context_.database,
                                    "SELECT criterium.naam, criterium.criteriumID ORDER BY "
                                    "criterium.naam ASC",
                                    true));
    if (criteriumID_ != 0)
        criterium_->SelectId(criteriumID_);
    // The criterion can be chosen for a new row without a given parent. When a parent was passed,
    // or a row is changed or viewed, the list is locked on it.
    criterium_->setEnabled(GetMode() == NewRow ||
                           (GetMode() == NewWithParent && criteriumID_ == 0));
}

void CCriteriumEenheidDlg::MakeReadOnly() {
    criterium_->setEnabled(false);
    for (QLineEdit* edit : {eenheid_, naam_})
        edit->setReadOnly(true);
    omschrijving_->setReadOnly(true);
}

// Reads the criterion from the list even when that is disabled, so a locked parent is written
// along with the texts. The check runs before the table is touched, and a failed check ends the
// call with false.
bool CCriteriumEenheidDlg::Write() {
    const long criteriumID = criterium_->Selected().id;
    const std::string eenheid = platform::ui::fromQString(eenheid_->text());
    const std::string naam = platform::ui::fromQString(naam_->text());
    const std::string omschrijving = platform::ui::fromQString(omschrijving_->toPlainText());
    if (GetMode() == ChangeRow)
        return Passes(table_.CheckUpdate(key_, criteriumID, eenheid, naam, omschrijving)) &&
               Written(table_.Update(key_, criteriumID, eenheid, naam, omschrijving) != 0);
    if (!Passes(table_.CheckInsert(criteriumID, eenheid, naam, omschrijving)))
        return false;
    const long key = table_.Insert(criteriumID, eenheid, naam, omschrijving);
    // key_ takes over just a positive id, so after a failed insert Toevoegen does not see an error
    // value as a key.
    if (key > 0)
        key_ = key;
    return Written(key > 0);
}
