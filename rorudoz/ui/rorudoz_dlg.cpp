/*
 * Lets the user add, change or delete one legend and hands the values to the legend table. The
 * public methods put ids in members before calling Run; Prepare sets up the criterion list from
 * them, and Write reads the controls back and updates or inserts according to the mode. key_
 * carries the row's id both ways: in for a change, out after an insert.
 */
#include "rorudoz/ui/rorudoz_dlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/qt_text.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/model/rorudoz_tabel.h"
#include "rorudoz/ui/id_list.h"
#include "talvenor/shell/programma_database.h"

// The cast to a reference throws std::bad_cast when the table under LT_RORUDOZ is of another
// class, so the dialog is not built on the wrong table.
CRorudozDlg::CRorudozDlg(const LegendaContext& context, QWidget* parent)
    : PropertyDialog(context, std::string(legenda_texts::titlePrefix) + "Riruriv", parent),
      table_(dynamic_cast<kzlClass_RorudozTabel&>(*context.tables.GetTable(LT_RORUDOZ))) {
    criterium_ = new IdComboBox(this);
    naam_ = new QLineEdit(this);
    LimitLetters(*naam_, "Naam", kNaamLetters);
    omschrijving_ = new QPlainTextEdit(this);
    omschrijving_->setMinimumSize(320, 80);
    vast_ = new QCheckBox("&Vaste legenda? (*)", this);
    Form().addRow("&Criterium (*):", criterium_);
    Form().addRow("&Naam (*):", naam_);
    Form().addRow("&Omschrijving:", omschrijving_);
    Form().addRow(QString(), vast_);
}

// key_ starts at 0 and is filled by Write after a successful insert, so the id of an earlier row
// cannot be returned.
long CRorudozDlg::Toevoegen(long criteriumID) {
    criteriumID_ = criteriumID;
    key_ = 0;
    return Run(NewWithParent) ? key_ : 0;
}

bool CRorudozDlg::Wijzigen(long rorudozID, long databaseIndex) {
    key_ = rorudozID;
    databaseIndex_ = databaseIndex;
    std::string criteriumNaam, naam, omschrijving;
    char isVast = 0;
    long versienr = 0;
    // Load fills criteriumID_ directly, for Prepare to select; a failed read returns before the
    // controls are touched or Run is called.
    if (!table_.Load(rorudozID, criteriumID_, criteriumNaam, naam, omschrijving, isVast, versienr,
                     databaseIndex))
        return false;
    naam_->setText(platform::ui::toQString(naam));
    omschrijving_->setPlainText(platform::ui::toQString(omschrijving));
    vast_->setChecked(isVast != 0);
    return Run(ChangeRow);
}

int CRorudozDlg::Verwijderen(long rorudozID) {
    return DeleteRowWith([&] { return table_.CheckDelete(rorudozID); },
                         [&] { return table_.Delete(rorudozID); },
                         [&] { return table_.DeleteRefusal(rorudozID); });
}

void CRorudozDlg::Prepare() {
    if (criterium_->count() == 0)
        criterium_->Fill(ReadIdRows(context_.database,
                                    "SELECT criterium.naam, criterium.criteriumID ORDER BY "
                                    "criterium.naam ASC",
                                    true));
    if (criteriumID_ != 0)
        criterium_->SelectId(criteriumID_);
    // While adding, a given parent locks the criterion: Toevoegen(7) fixes it on 7, Toevoegen(0)
    // leaves it free. A change keeps it locked too.
    criterium_->setEnabled(GetMode() == NewRow ||
                           (GetMode() == NewWithParent && criteriumID_ == 0));
}

void CRorudozDlg::MakeReadOnly() {
    criterium_->setEnabled(false);
    vast_->setEnabled(false);
    naam_->setReadOnly(true);
    omschrijving_->setReadOnly(true);
}

bool CRorudozDlg::Write() {
    const long criteriumID = criterium_->Selected().id;
    const std::string naam = platform::ui::fromQString(naam_->text());
    const std::string omschrijving = platform::ui::fromQString(omschrijving_->toPlainText());
    const char isVast = vast_->isChecked() ? 1 : 0;
    // The chain stops at the first refusal, so Update runs only after both the name and the values
    // were accepted.
    if (GetMode() == ChangeRow)
        return !Refuses(table_.RenameRefusal(key_, naam)) &&
               Passes(table_.CheckUpdate(key_, criteriumID, naam, omschrijving, isVast)) &&
               Written(table_.Update(key_, criteriumID, naam, omschrijving, isVast) != 0);
    if (!Passes(table_.CheckInsert(criteriumID, naam, omschrijving, isVast)))
        return false;
    const long key = table_.Insert(criteriumID, naam, omschrijving, isVast);
    if (key > 0)
        key_ = key;
    return Written(key > 0);
}
