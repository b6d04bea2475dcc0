/*
 * Edits one row that ties a data definition to a criterion and describes the column for it: name,
 * heading, display component and width. Toevoegen and Wijzigen set the stored ids and then call
 * the base class's Run; Prepare turns those ids into selections in the three lists, and Write
 * reads the selections back. From then on the lists, not the stored ids, decide which references
 * are saved. Both inserting and updating pass the table's check before anything is written.
 */
#include "rorudoz/ui/datainterpretatie_dlg.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "platform/ui/qt_text.h"
#include "rorudoz/model/datainterpretatie_tabel.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/id_list.h"
#include "talvenor/shell/programma_database.h"

// The table is borrowed from the context by reference and must outlive the dialog; a table of
// another type under LT_DATAINTERPRETATIE makes the cast throw std::bad_cast.
CDatainterpretatieDlg::CDatainterpretatieDlg(const LegendaContext& context, QWidget* parent)
    : PropertyDialog(context, std::string(legenda_texts::titlePrefix) + "Datainterpretatie",
                     parent),
      table_(dynamic_cast<kzlClass_DatainterpretatieTabel&>(
          *context.tables.GetTable(LT_DATAINTERPRETATIE))) {
    datadefinitie_ = new IdComboBox(this);
    criterium_ = new IdComboBox(this);
    component_ = new IdComboBox(this);
    naam_ = new QLineEdit(this);
    LimitLetters(*naam_, "Naam", kNaamLetters);
    koptekst_ = new QLineEdit(this);
    kolombreedte_ = new QSpinBox(this);
    // The range has to be set before the value: a new spin box stops at 99 and would cut 800 down
    // to that. Widths are in 1/1000 cm, so the upper limit of 1000000 is 1000 cm.
    kolombreedte_->setRange(0, 1000000);
    kolombreedte_->setValue(800);
    omschrijving_ = new QPlainTextEdit(this);
    omschrijving_->setMinimumSize(320, 80);
    Form().addRow("&Datadefinitie (*):", datadefinitie_);
    Form().addRow("&Criterium (*):", criterium_);
    Form().addRow("&Naam (*):", naam_);
    Form().addRow("&Koptekst:", koptekst_);
    Form().addRow("Kolom&weergave:", component_);
    Form().addRow("Kolom&breedte:", kolombreedte_);
    Form().addRow(QString(), new QLabel("in 1/1000 cm (dus 800 = 0,8 cm)", this));
    Form().addRow("&Omschrijving:", omschrijving_);
}

// The key is cleared first and filled by Write after a successful insert, so the caller gets
// either the new id or 0.
long CDatainterpretatieDlg::Toevoegen(long datadefinitieID) {
    datadefinitieID_ = datadefinitieID;
    key_ = 0;
    return Run(NewWithParent) ? key_ : 0;
}

bool CDatainterpretatieDlg::Wijzigen(long key, long databaseIndex) {
    key_ = key;
    databaseIndex_ = databaseIndex;
    std::string datadefinitie, criterium, component, naam, koptekst, omschrijving;
    long kolombreedte = 0, versienr = 0;
    // Load fills the ids of the definition, criterion and component straight into the members,
    // where Prepare picks them up to select the right entries. The names that come with them are
    // not needed, as the lists hold their own.
    if (!table_.Load(key, datadefinitieID_, datadefinitie, criteriumID_, criterium, component,
                     componentID_, naam, koptekst, kolombreedte, omschrijving, versienr,
                     databaseIndex))
        return false;
    naam_->setText(platform::ui::toQString(naam));
    koptekst_->setText(platform::ui::toQString(koptekst));
    kolombreedte_->setValue(int(kolombreedte));
    omschrijving_->setPlainText(platform::ui::toQString(omschrijving));
    return Run(ChangeRow);
}

int CDatainterpretatieDlg::Verwijderen(long key) {
    return DeleteRowWith([&] { return table_.CheckDelete(key); },
                         [&] { return table_.Delete(key); });
}

// Each list is read once and kept for later runs of the same dialog; one that is still empty is
// read again. The selections are set every time, after the filling, because SelectId can only find
// entries that are there.
void CDatainterpretatieDlg::Prepare() {
    kzlClass_ProgrammaDatabase& database = context_.database;
    if (datadefinitie_->count() == 0)
        datadefinitie_->Fill(ReadIdRows(
            database, "SELECT datadefinitie.naam, datadefinitie.datadefinitieID ORDER BY naam ASC",
            true));
    if (criterium_->count() == 0)
        criterium_->Fill(ReadIdRows(
            database, "SELECT criterium.naam, criterium.criteriumID ORDER BY naam ASC", true));
    if (component_->count() == 0)
        component_->Fill(ReadIdRows(database,
                                    "SELECT activex.naam, activex.activexID WHERE type_cd = "
                                    "'KOLOM_WEERGAVE' ORDER BY naam ASC",
                                    true));
    datadefinitie_->SelectId(datadefinitieID_);
    criterium_->SelectId(criteriumID_);
    component_->SelectId(componentID_);
    // With a parent definition given, as in Toevoegen(5), the list is locked on it; Toevoegen(0)
    // leaves the choice to the user. Changing a row locks it as well, yet Write still saves what
    // is selected here.
    datadefinitie_->setEnabled(GetMode() == NewRow ||
                               (GetMode() == NewWithParent && datadefinitieID_ == 0));
}

// Text fields are made read-only rather than disabled, so their contents can still be selected and
// copied.
void CDatainterpretatieDlg::MakeReadOnly() {
    for (QWidget* control :
         std::initializer_list<QWidget*>{datadefinitie_, criterium_, component_, kolombreedte_})
        control->setEnabled(false);
    naam_->setReadOnly(true);
    koptekst_->setReadOnly(true);
    omschrijving_->setReadOnly(true);
}

bool CDatainterpretatieDlg::Write() {
    const std::string naam = platform::ui::fromQString(naam_->text());
    const std::string koptekst = platform::ui::fromQString(koptekst_->text());
    const long breedte = kolombreedte_->value();
    const std::string omschrijving = platform::ui::fromQString(omschrijving_->toPlainText());
    const long datadefinitieID = datadefinitie_->Selected().id;
    const long criteriumID = criterium_->Selected().id;
    const long componentID = component_->Selected().id;
    // The order matters: a refused rename stops before the check, and a failed check stops before
    // the update, since each && skips what follows it.
    if (GetMode() == ChangeRow)
        return !Refuses(table_.RenameRefusal(key_, naam)) &&
               Passes(table_.CheckUpdate(key_, naam, koptekst, breedte, omschrijving,
                                         datadefinitieID, criteriumID, componentID)) &&
               Written(table_.Update(key_, naam, koptekst, breedte, omschrijving, datadefinitieID,
                                     criteriumID, componentID) != 0);
    if (!Passes(table_.CheckInsert(naam, koptekst, breedte, omschrijving, datadefinitieID,
                                   criteriumID, componentID)))
        return false;
    const long key = table_.Insert(naam, koptekst, breedte, omschrijving, datadefinitieID,
                                   criteriumID, componentID);
    // The key is only replaced by a real new id, so a failed insert leaves it at the 0 that
    // Toevoegen set.
    if (key > 0)
        key_ = key;
    return Written(key > 0);
}
