/*
 * Edits one data object, whose type is picked from one of two lists: types without a value list,
 * and types with one. Load and Toevoegen set the ids, Run starts the form in a mode, and Prepare
 * turns the ids into list selections. The radio buttons decide which of the two lists counts, and
 * ChosenType is how Write and EditValueList learn the answer. Write checks and stores the row and
 * leaves a new id in key_.
 */
#include "rorudoz/ui/data_object_dlg.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/qt_text.h"
#include "rorudoz/model/data_object_tabel.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/waardenlijst_dlg.h"
#include "talvenor/shell/programma_database.h"

CDataObjectDlg::CDataObjectDlg(const LegendaContext& context, QWidget* parent)
    : PropertyDialog(context, std::string(legenda_texts::titlePrefix) + "Data object", parent),
      table_(dynamic_cast<kzlClass_DataObjectTabel&>(*context.tables.GetTable(LT_DATA_OBJECT))) {
    datadefinitie_ = new IdComboBox(this);
    naam_ = new QLineEdit(this);
    LimitLetters(*naam_, "Naam", kNaamLetters);
    Form().addRow("&Datadefinitie (*):", datadefinitie_);
    Form().addRow("&Naam (*):", naam_);
    auto* types = new QGroupBox("Type (*):", this);
    auto* grid = new QGridLayout(types);
    standaard_ = new QRadioButton("&Standaard", types);
    standardTypes_ = new IdComboBox(types);
    waardenlijst_ = new QRadioButton("&Waardenlijst", types);
    valueLists_ = new IdComboBox(types);
    editValueList_ = new QPushButton(">>", types);
    grid->addWidget(standaard_, 0, 0);
    grid->addWidget(standardTypes_, 0, 1);
    grid->addWidget(waardenlijst_, 1, 0);
    grid->addWidget(valueLists_, 1, 1);
    grid->addWidget(editValueList_, 1, 2);
    grid->setColumnStretch(1, 1);
    Form().addRow(types);
    omschrijving_ = new QPlainTextEdit(this);
    omschrijving_->setMinimumSize(320, 80);
    xpath_ = new QLineEdit(this);
    LimitLetters(*xpath_, "Relatieve XPath Expressie",
                 kzlClass_DataObjectTabel::maximumXPathLength);
    Form().addRow("&Omschrijving:", omschrijving_);
    Form().addRow("Relatieve XPath Expressie (voor XML import):", xpath_);
    // The clicked signal comes from the user and not from setChecked, so ChooseValueList can set
    // the radio buttons itself without being called again.
    connect(standaard_, &QRadioButton::clicked, this, [this] { ChooseValueList(false); });
    connect(waardenlijst_, &QRadioButton::clicked, this, [this] { ChooseValueList(true); });
    connect(editValueList_, &QPushButton::clicked, this, &CDataObjectDlg::EditValueList);
}

// Fills the text fields only. The definition and the type are kept as ids, because the lists they
// are selected in are filled later, by Prepare. On false the fields are unchanged and the dialog
// must not be run.
bool CDataObjectDlg::Load(long key, long databaseIndex) {
    key_ = key;
    databaseIndex_ = databaseIndex;
    std::string datadefinitie, naam, type, omschrijving, xpath;
    if (table_.Load(key, datadefinitieID_, datadefinitie, naam, typeID_, type, omschrijving, xpath,
                    databaseIndex)) {
        naam_->setText(platform::ui::toQString(naam));
        omschrijving_->setPlainText(platform::ui::toQString(omschrijving));
        xpath_->setText(platform::ui::toQString(xpath));
        return true;
    }
    return false;
}

void CDataObjectDlg::Eigenschappen(long key, long databaseIndex) {
    if (Load(key, databaseIndex))
        Run(View);
}

// The 0 in key_ is replaced by Write after a successful insert. typeID_ starts at 0, so a fresh
// dialog opens on the standard types.
long CDataObjectDlg::Toevoegen(long datadefinitieID) {
    datadefinitieID_ = datadefinitieID;
    key_ = 0;
    return Run(NewWithParent) ? key_ : 0;
}

bool CDataObjectDlg::Wijzigen(long key, long databaseIndex) {
    return Load(key, databaseIndex) && Run(ChangeRow);
}

// Works by key alone, without loading the row into the form.
int CDataObjectDlg::Verwijderen(long key) {
    return DeleteRowWith([&] { return table_.CheckDelete(key); },
                         [&] { return table_.Delete(key); });
}

// The two queries divide ref_type between them: a type with at least one row in waardenlijst is a
// value list, one without is standard. A type therefore changes lists when it gets its first value
// or loses its last, which is why both are read together.
void CDataObjectDlg::FillTypes(long typeID) {
    valueLists_->Fill(ReadIdRows(context_.database,
                                 "SELECT DISTINCT ref_type.type, ref_type.typeID FROM ref_type, "
                                 "waardenlijst WHERE ref_type.typeID = waardenlijst.typeID ORDER "
                                 "BY ref_type.type ASC",
                                 false));
    standardTypes_->Fill(
        ReadIdRows(context_.database,
                   "SELECT DISTINCT ref_type.type, ref_type.typeID FROM ref_type "
                   "WHERE NOT EXISTS (SELECT waardenlijst.typeID FROM waardenlijst "
                   "WHERE waardenlijst.typeID = ref_type.typeID) ORDER BY "
                   "ref_type.type ASC",
                   false));
    // SelectId doubles as the test for the kind of type: when the id is found among the standard
    // types, that side is chosen. For type 0 the test is skipped and the standard side is taken.
    if (typeID == 0 || standardTypes_->SelectId(typeID)) {
        ChooseValueList(false);
        return;
    }
    // An id that is not a standard type is looked for among the value lists.
    ChooseValueList(true);
    valueLists_->SelectId(typeID);
}

// Sets the radio buttons and enables only the list that belongs to the choice. In View mode both
// lists and the edit button stay disabled whichever side is chosen, so FillTypes can call this in
// each mode.
void CDataObjectDlg::ChooseValueList(bool valueList) {
    (valueList ? waardenlijst_ : standaard_)->setChecked(true);
    (valueList ? standaard_ : waardenlijst_)->setChecked(false);
    const bool editable = GetMode() != View;
    standardTypes_->setEnabled(editable && !valueList);
    valueLists_->setEnabled(editable && valueList);
    editValueList_->setEnabled(editable && valueList);
}

// Just the list of the checked side counts; a selection left behind in the other list is not
// written.
long CDataObjectDlg::ChosenType() const {
    return (standaard_->isChecked() ? standardTypes_ : valueLists_)->Selected().id;
}

// The id is remembered before the dialog opens because the refill replaces the contents of both
// lists. Choosing it again afterwards also moves to the other side if the editing turned the type
// into a standard type or a value list.
void CDataObjectDlg::EditValueList() {
    const long typeID = ChosenType();
    CWaardenlijstDlg dialog(context_, this);
    dialog.ToonWaardenlijst(typeID, 1);
    FillTypes(typeID);
}

// The definitions are read once, but the types are read on each call. The mode must already be
// set, since FillTypes enables its controls by it.
void CDataObjectDlg::Prepare() {
    if (datadefinitie_->count() == 0)
        datadefinitie_->Fill(ReadIdRows(
            context_.database,
            "SELECT datadefinitie.naam, datadefinitie.datadefinitieID ORDER BY naam ASC", true));
    datadefinitie_->SelectId(datadefinitieID_);
    FillTypes(typeID_);
    const Mode mode = GetMode();
    editValueList_->setVisible(mode != View);
    // The definition can be chosen just for a new row that came without a parent; otherwise it
    // stays on datadefinitieID_.
    datadefinitie_->setEnabled(mode == NewRow || (mode == NewWithParent && datadefinitieID_ == 0));
}

// Combo boxes and radio buttons have no read-only state suited to this, so they are disabled. The
// name and the description are made read-only, which still lets their text be selected and copied.
void CDataObjectDlg::MakeReadOnly() {
    for (QWidget* control : std::initializer_list<QWidget*>{
             datadefinitie_, standaard_, waardenlijst_, standardTypes_, valueLists_, xpath_})
        control->setEnabled(false);
    naam_->setReadOnly(true);
    omschrijving_->setReadOnly(true);
}

// The disabled definition list still supplies its id, so a change keeps the row under its own
// definition. With "&&" the update runs only when its check has passed.
bool CDataObjectDlg::Write() {
    const long datadefinitieID = datadefinitie_->Selected().id;
    const std::string naam = platform::ui::fromQString(naam_->text());
    const long typeID = ChosenType();
    const std::string omschrijving = platform::ui::fromQString(omschrijving_->toPlainText());
    const std::string xpath = platform::ui::fromQString(xpath_->text());
    if (GetMode() == ChangeRow)
        return Passes(
                   table_.CheckUpdate(key_, datadefinitieID, naam, typeID, omschrijving, xpath)) &&
               Written(table_.Update(key_, datadefinitieID, naam, typeID, omschrijving, xpath) !=
                       0);
    if (!Passes(table_.CheckInsert(datadefinitieID, naam, typeID, omschrijving, xpath)))
        return false;
    const long key = table_.Insert(datadefinitieID, naam, typeID, omschrijving, xpath);
    // Keeps key_ at 0 after a failed insert, so that Toevoegen cannot return an error value as an
    // id.
    if (key > 0)
        key_ = key;
    return Written(key > 0);
}
