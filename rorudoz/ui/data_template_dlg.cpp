/*
 * Edits one template row, keyed by a data representation and a priority, through a form with a
 * condition, a template text and a unit picker for each. Showing, adding and changing a row first
 * store the ids they are given, then hand control to the base class's Run. Prepare fills the lists
 * from those stored ids, and Write takes the texts back through the table's check and then its
 * insert or update. The ids must therefore be in place before Run is called. Deletion works on its
 * arguments alone and leaves the stored ids untouched.
 */
#include "rorudoz/ui/data_template_dlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/qt_text.h"
#include "rorudoz/model/data_template_tabel.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/unit_value_picker.h"
#include "talvenor/shell/programma_database.h"
#include "velto/sql_text.h"

// The table is borrowed from the context and held by reference, so it must outlive the dialog. The
// cast to a reference throws std::bad_cast when the table registered under LT_DATA_TEMPLATE has
// another type.
CDataTemplateDlg::CDataTemplateDlg(const LegendaContext& context, QWidget* parent)
    : PropertyDialog(context, std::string(legenda_texts::titlePrefix) + "Data Template", parent),
      table_(
          dynamic_cast<kzlClass_DataTemplateTabel&>(*context.tables.GetTable(LT_DATA_TEMPLATE))) {
    representatie_ = new IdComboBox(this);
    Form().addRow("Data Representatie (*):", representatie_);

    auto* condition = new QGroupBox("Voorwaarde", this);
    auto* conditionLayout = new QGridLayout(condition);
    voorwaarde_ = new QLineEdit(condition);
    voorwaarde_->setMinimumWidth(360);
    conditionPicker_ = new UnitValuePicker(context.database, true, condition);
    auto* intoCondition = new QPushButton("/\\", condition);
    intoCondition->setToolTip("Voeg de vergelijking in de voorwaarde in");
    conditionLayout->addWidget(voorwaarde_, 0, 0, 1, 2);
    conditionLayout->addWidget(new QLabel("vb:\n(G=Z) && (BG='GX)", condition), 1, 0, 1, 2);
    conditionLayout->addWidget(conditionPicker_, 2, 0);
    conditionLayout->addWidget(intoCondition, 2, 1, Qt::AlignTop);
    Form().addRow(condition);

    auto* text = new QGroupBox("Template", this);
    auto* textLayout = new QGridLayout(text);
    template_ = new QLineEdit(text);
    templatePicker_ = new UnitValuePicker(context.database, false, text);
    showName_ = new QCheckBox("Naam ook weergeven", text);
    auto* intoTemplate = new QPushButton("/\\", text);
    intoTemplate->setToolTip("Voeg de eenheid in het template in");
    textLayout->addWidget(template_, 0, 0, 1, 2);
    textLayout->addWidget(new QLabel("vb:\n%G %BG %GM+", text), 1, 0, 1, 2);
    textLayout->addWidget(templatePicker_, 2, 0);
    textLayout->addWidget(intoTemplate, 2, 1, Qt::AlignTop);
    textLayout->addWidget(showName_, 3, 0);
    Form().addRow(text);

    connect(intoCondition, &QPushButton::clicked, this, &CDataTemplateDlg::InsertIntoCondition);
    connect(intoTemplate, &QPushButton::clicked, this, &CDataTemplateDlg::InsertIntoTemplate);
}

// The keys are stored before the read, so they are replaced even when the row is not found; the
// edit fields then keep their old text. The name that comes along is not used, because the list of
// representations shows it.
bool CDataTemplateDlg::Load(long datarepresentatieID, long prioriteit, long databaseIndex) {
    datarepresentatieID_ = datarepresentatieID;
    prioriteit_ = prioriteit;
    databaseIndex_ = databaseIndex;
    std::string naam, voorwaarde, text;
    if (table_.Load(datarepresentatieID, prioriteit, naam, voorwaarde, text, databaseIndex)) {
        voorwaarde_->setText(platform::ui::toQString(voorwaarde));
        template_->setText(platform::ui::toQString(text));
        return true;
    }
    return false;
}

void CDataTemplateDlg::Eigenschappen(long datadefinitieID, long datarepresentatieID,
                                     long prioriteit, long databaseIndex) {
    // Load does not supply the data definition, and Prepare needs it to filter the representations
    // and to fill both pickers.
    datadefinitieID_ = datadefinitieID;
    if (Load(datarepresentatieID, prioriteit, databaseIndex))
        Run(View);
}

long CDataTemplateDlg::Toevoegen(long datadefinitieID, long datarepresentatieID) {
    datadefinitieID_ = datadefinitieID;
    datarepresentatieID_ = datarepresentatieID;
    result_ = 0;
    return Run(NewWithParent) ? result_ : 0;
}

bool CDataTemplateDlg::Wijzigen(long datadefinitieID, long datarepresentatieID, long prioriteit,
                                long databaseIndex) {
    datadefinitieID_ = datadefinitieID;
    return Load(datarepresentatieID, prioriteit, databaseIndex) && Run(ChangeRow);
}

int CDataTemplateDlg::Verwijderen(long datarepresentatieID, long prioriteit) {
    // The check and the delete are passed as two steps that capture the arguments by reference, so
    // they may only run before this method returns.
    return DeleteRowWith([&] { return table_.CheckDelete(datarepresentatieID, prioriteit); },
                         [&] { return table_.Delete(datarepresentatieID, prioriteit); });
}

// Unlike a list that is the same for every row, this one depends on the data definition, so it is
// read again each time. Filling comes before SelectId, which needs the entries to choose from.
void CDataTemplateDlg::Prepare() {
    // Only the representations of the browser's data definition.
    representatie_->Fill(
        ReadIdRows(context_.database,
                   "SELECT datarepresentatie.naam, datarepresentatie.datarepresentatieID WHERE " +
                       AddToFilter("", "datarepresentatie.datadefinitieID", datadefinitieID_) +
                       " ORDER BY datarepresentatie.naam ASC",
                   true));
    representatie_->SelectId(datarepresentatieID_);
    conditionPicker_->FillUnits(datadefinitieID_, 1);
    templatePicker_->FillUnits(datadefinitieID_, 1);
    // The representation is half of the key, so it stays fixed once known. Toevoegen(7, 0) leaves
    // the list open for a choice, while Toevoegen(7, 12) selects 12 and locks it; changing a row
    // locks it too.
    representatie_->setEnabled(GetMode() == NewRow ||
                               (GetMode() == NewWithParent && datarepresentatieID_ == 0));
}

void CDataTemplateDlg::MakeReadOnly() {
    representatie_->setEnabled(false);
    voorwaarde_->setReadOnly(true);
    template_->setReadOnly(true);
}

void CDataTemplateDlg::InsertIntoCondition() {
    const std::string comparison = conditionPicker_->Comparison();
    // QLineEdit::insert replaces the selected text, so even an empty insert would wipe a
    // selection; without a comparison nothing is touched.
    if (!comparison.empty())
        voorwaarde_->insert(platform::ui::toQString(comparison));
}

void CDataTemplateDlg::InsertIntoTemplate() {
    // The trailing space separates this reference from the next one. Unit G gives "%G ", and with
    // the name box ticked "%G+ ".
    template_->insert(platform::ui::toQString("%" + templatePicker_->UnitName() +
                                              (showName_->isChecked() ? "+" : "") + " "));
}

bool CDataTemplateDlg::Write() {
    const long representatie = representatie_->Selected().id;
    const std::string voorwaarde = platform::ui::fromQString(voorwaarde_->text());
    const std::string text = platform::ui::fromQString(template_->text());
    // A change keeps the key pair that was loaded.
    if (GetMode() == ChangeRow)
        return Passes(table_.CheckUpdate(datarepresentatieID_, prioriteit_, voorwaarde, text)) &&
               Written(table_.Update(datarepresentatieID_, prioriteit_, voorwaarde, text) != 0);
    // The priority is asked for the representation chosen in the list, and only at writing, since
    // the user may still have switched representation while the dialog was open.
    const long prioriteit = table_.GetNextPriority(representatie);
    if (!Passes(table_.CheckInsert(representatie, prioriteit, voorwaarde, text)))
        return false;
    // A result above 0 counts as written; Toevoegen hands the same value to its caller.
    result_ = table_.Insert(representatie, prioriteit, voorwaarde, text);
    return Written(result_ > 0);
}
