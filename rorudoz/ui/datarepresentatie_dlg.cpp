/*
 * Edits the name, description and owning data definition of one data representation. Adding and
 * changing set the stored ids before the base class's Run, Prepare turns the definition id into a
 * list selection, and Write saves that selection with the texts after the table's check has
 * passed.
 */
#include "rorudoz/ui/datarepresentatie_dlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/qt_text.h"
#include "rorudoz/model/datarepresentatie_tabel.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/id_list.h"
#include "talvenor/shell/programma_database.h"

// The table belongs to the context and must outlive the dialog; the cast throws std::bad_cast if
// another type is registered under LT_DATAREPRESENTATIE.
CDatarepresentatieDlg::CDatarepresentatieDlg(const LegendaContext& context, QWidget* parent)
    : PropertyDialog(context, std::string(legenda_texts::titlePrefix) + "Data Representatie",
                     parent),
      table_(dynamic_cast<kzlClass_DatarepresentatieTabel&>(
          *context.tables.GetTable(LT_DATAREPRESENTATIE))) {
    datadefinitie_ = new IdComboBox(this);
    naam_ = new QLineEdit(this);
    LimitLetters(*naam_, "Naam", kNaamLetters);
    omschrijving_ = new QPlainTextEdit(this);
    omschrijving_->setMinimumSize(320, 80);
    Form().addRow("&Datadefinitie (*):", datadefinitie_);
    Form().addRow("&Naam (*):", naam_);
    Form().addRow("&Omschrijving:", omschrijving_);
}

long CDatarepresentatieDlg::Toevoegen(long datadefinitieID) {
    datadefinitieID_ = datadefinitieID;
    key_ = 0;
    return Run(NewWithParent) ? key_ : 0;
}

bool CDatarepresentatieDlg::Wijzigen(long key, long databaseIndex) {
    key_ = key;
    databaseIndex_ = databaseIndex;
    std::string datadefinitie, naam, omschrijving;
    // Load also sets the member with the definition id, which Prepare then selects. A row that
    // cannot be loaded ends here without opening the dialog.
    if (!table_.Load(key, datadefinitieID_, datadefinitie, naam, omschrijving, databaseIndex))
        return false;
    naam_->setText(platform::ui::toQString(naam));
    omschrijving_->setPlainText(platform::ui::toQString(omschrijving));
    return Run(ChangeRow);
}

int CDatarepresentatieDlg::Verwijderen(long key) {
    return DeleteRowWith([&] { return table_.CheckDelete(key); },
                         [&] { return table_.Delete(key); });
}

void CDatarepresentatieDlg::Prepare() {
    // The list is read only while it is empty; the selection below is renewed on each run.
    if (datadefinitie_->count() == 0)
        datadefinitie_->Fill(ReadIdRows(
            context_.database,
            "SELECT datadefinitie.naam, datadefinitie.datadefinitieID ORDER BY naam ASC", true));
    datadefinitie_->SelectId(datadefinitieID_);
    // Only a new row under a known parent locks the definition. When a row is changed the list
    // stays open, so the representation can be moved to another definition.
    datadefinitie_->setEnabled(GetMode() != NewWithParent || datadefinitieID_ == 0);
}

void CDatarepresentatieDlg::MakeReadOnly() {
    datadefinitie_->setEnabled(false);
    naam_->setReadOnly(true);
    omschrijving_->setReadOnly(true);
}

bool CDatarepresentatieDlg::Write() {
    const long datadefinitieID = datadefinitie_->Selected().id;
    const std::string naam = platform::ui::fromQString(naam_->text());
    const std::string omschrijving = platform::ui::fromQString(omschrijving_->toPlainText());
    if (GetMode() == ChangeRow)
        return Passes(table_.CheckUpdate(key_, datadefinitieID, naam, omschrijving)) &&
               Written(table_.Update(key_, datadefinitieID, naam, omschrijving) != 0);
    if (!Passes(table_.CheckInsert(datadefinitieID, naam, omschrijving)))
        return false;
    // An id above 0 means success and becomes the key that Toevoegen returns; otherwise the key
    // stays 0.
    const long key = table_.Insert(datadefinitieID, naam, omschrijving);
    if (key > 0)
        key_ = key;
    return Written(key > 0);
}
