/*
 * Lets the user type a sub-condition, helped by a picker that inserts comparisons, and checks it
 * on request. Nieuw and Wijzig both go through Run, which stores the data definition and database
 * index that the check needs while the dialog is open. Controleer encodes the text, tests its
 * syntax and cuts it into comparisons; CheckComparison then looks up the left unit with FindUnit
 * and tests the right side against that unit's type or list of values. The first comparison that
 * fails ends the check, after its message has been shown.
 */
#include "rorudoz/ui/deelvoorwaarde_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "framework/expression.h"
#include "platform/text.h"
#include "platform/ui/qt_text.h"
#include "rorudoz/model/voorwaarde_vorm.h"
#include "rorudoz/ui/condition_text.h"
#include "rorudoz/ui/unit_value_picker.h"
#include "rorudoz/ui/window_modal.h"
#include "talvenor/shell/programma_database.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

// Every row of an easy-SQL query as texts.
std::vector<std::vector<std::string>> rowsOf(kzlClass_ProgrammaDatabase& database,
                                             const std::string& query, long databaseIndex) {
    // A query without a result gives an empty list, so callers cannot tell a failed query from one
    // that found nothing. CloseQuery is reached on both paths.
    std::vector<std::vector<std::string>> rows;
    kzlClass_EmptyRecordset* result = database.EasyQuery(query, 1, nullptr, databaseIndex);
    if (result) {
        while (!result->IsEOF()) {
            std::vector<std::string> row;
            for (long column = 0; column < result->GetAantalMembers(); ++column)
                row.push_back(result->GetMember(column));
            rows.push_back(std::move(row));
            result->MoveNext();
        }
    }
    database.CloseQuery(result);
    return rows;
}

// The rows whose first column equals the text without regard to case: the
// databases differ in how they compare, so the comparison is made here.
std::vector<std::vector<std::string>> sameName(const std::vector<std::vector<std::string>>& rows,
                                               const std::string& name) {
    // All matches are returned, not just the first, so that the callers can refuse a name that is
    // not unique.
    std::vector<std::vector<std::string>> found;
    for (const auto& row : rows)
        if (!row.empty() && platform::toLower(row[0]) == platform::toLower(name))
            found.push_back(row);
    return found;
}

} // namespace

// The context is kept by reference and must outlive the dialog.
CDeelvoorwaardeDlg::CDeelvoorwaardeDlg(const LegendaContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setWindowTitle("Deelvoorwaarde");
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* frameLayout = new QHBoxLayout(frame);
    condition_ = new QLineEdit(frame);
    condition_->setMinimumWidth(420);
    auto* check = new QPushButton("&Controleer", frame);
    frameLayout->addWidget(condition_, 1);
    frameLayout->addWidget(check);
    layout->addWidget(frame);
    picker_ = new UnitValuePicker(context.database, true, this);
    layout->addWidget(picker_);
    auto* buttons = new QHBoxLayout;
    auto* insert = new QPushButton("/\\", this);
    insert->setToolTip("Voeg de vergelijking van eenheid en waarde in");
    buttons->addWidget(insert);
    buttons->addStretch(1);
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    auto* cancel = new QPushButton("&Annuleren", this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Only success is reported here, because Controleer shows its own messages on failure.
    connect(check, &QPushButton::clicked, this, [this] {
        if (Controleer())
            context_.Say("De deelvoorwaarde is correct!");
    });
    connect(insert, &QPushButton::clicked, this, &CDeelvoorwaardeDlg::InsertComparison);
    // OK accepts without running the check, so callers cannot assume that the returned text passed
    // it.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool CDeelvoorwaardeDlg::Nieuw(std::string* result, long datadefinitieID, long databaseIndex) {
    return Run("", result, datadefinitieID, databaseIndex);
}

bool CDeelvoorwaardeDlg::Wijzig(const std::string& current, std::string* result,
                                long datadefinitieID, long databaseIndex) {
    return Run(current, result, datadefinitieID, databaseIndex);
}

bool CDeelvoorwaardeDlg::Run(const std::string& text, std::string* result, long datadefinitieID,
                             long databaseIndex) {
    // Both values are set before the dialog opens, since FindUnit reads them when the user presses
    // the check button.
    datadefinitieID_ = datadefinitieID;
    databaseIndex_ = databaseIndex;
    condition_->setText(platform::ui::toQString(text));
    picker_->FillUnits(datadefinitieID, databaseIndex);
    // The result is written only after OK; on cancel the caller's string keeps its old contents.
    // The pointer must not be null.
    if (RunWindowModal(*this) != QDialog::Accepted)
        return false;
    *result = platform::ui::fromQString(condition_->text());
    return true;
}

void CDeelvoorwaardeDlg::InsertComparison() {
    const std::string comparison = picker_->Comparison();
    // Inserting replaces any selected text, so an empty comparison is skipped to leave the
    // selection alone.
    if (!comparison.empty())
        condition_->insert(platform::ui::toQString(comparison));
}

// The name is matched in two steps, first without regard to case and then exactly, so that a wrong
// spelling gets its own message: typing "bg" for unit BG is reported as a matter of case, not as
// an unknown unit. Two units that differ only in case make both spellings fail on the count.
bool CDeelvoorwaardeDlg::FindUnit(const std::string& name, const std::string& side, long& typeID,
                                  std::string& type) {
    const auto found =
        sameName(rowsOf(context_.database,
                        "SELECT data_object.naam, data_object.typeID WHERE " +
                            AddToFilter("", "data_object.datadefinitieID", datadefinitieID_),
                        databaseIndex_),
                 name);
    const std::string prefix = "FOUT: " + side + " " + name;
    if (found.size() != 1) {
        context_.Say(prefix + " is geen geldige eenheid");
        return false;
    }
    if (found[0][0] != name) {
        context_.Say(prefix + " is geen geldige eenheid   (CASE SENSITIVE)");
        return false;
    }
    typeID = platform::readInteger(found[0][1]).value;
    // Types are read from database index 0, whatever index the dialog was opened for; only the
    // data objects follow that index.
    const auto types =
        rowsOf(context_.database,
               "SELECT ref_type.type WHERE " + AddToFilter("", "ref_type.typeID", typeID), 0);
    if (types.size() != 1) {
        context_.Say(prefix + " heeft ongeldig type in DB");
        return false;
    }
    type = types[0][0];
    return true;
}

bool CDeelvoorwaardeDlg::CheckComparison(const std::string& comparison) {
    std::string left, right;
    SplitAtOperator(comparison, left, right);
    long leftTypeID = 0;
    std::string leftType;
    bool leftKnown = false;
    // A bad left side does not return yet, so a missing right side is reported in the same check.
    // Once both are known to be present, the failure on the left ends it.
    if (left.empty() || ClassifyOperand(left) != UnitOperand)
        context_.Say("FOUT: Linkeroperande " + left + " is geen eenheid");
    else
        leftKnown = FindUnit(left, "Linkeroperande", leftTypeID, leftType);
    if (right.empty()) {
        context_.Say("FOUT: RechterOperande ontbreekt");
        return false;
    }
    if (!leftKnown)
        return false;
    // The type names below are written in lower case, so the stored name is lowered before it is
    // compared with them.
    leftType = platform::toLower(leftType);
    switch (ClassifyOperand(right)) {
    case CharacterOperand:
        if (leftType == "char")
            return true;
        context_.Say("FOUT: Linkeroperande " + left + " is van type " + leftType + " i.p.v. char");
        return false;
    case NumberOperand:
        if (leftType == "int" || leftType == "float" || leftType == "double")
            return true;
        context_.Say("FOUT: Linkeroperande " + left + " is van het type " + leftType +
                     " i.p.v. numeriek");
        return false;
    // A text fits a unit of type string at once. For other types the list of allowed values
    // decides, and without such a list only char is accepted.
    case TextOperand: {
        if (leftType == "string")
            return true;
        const auto values = rowsOf(context_.database,
                                   "SELECT waardenlijst.waarde WHERE " +
                                       AddToFilter("", "waardenlijst.typeID", leftTypeID),
                                   0);
        // Codes are of type char; without a list of their values any text is
        // one, and Talvenor compares it as a text.
        if (values.empty() && leftType == "char")
            return true;
        if (values.empty()) {
            context_.Say("FOUT: Rechteroperande " + right + " is niet van het type " + leftType);
            return false;
        }
        // The first and last characters, the quotes, are cut off: 'GX' has four characters, so
        // substr(1, 2) leaves GX. The length test keeps size() - 2 from wrapping around on shorter
        // text.
        const std::string value =
            right.size() >= 2 ? right.substr(1, right.size() - 2) : std::string();
        const auto found = sameName(values, value);
        // As with units, exactly one value must match without regard to case, and then its
        // spelling must be the same.
        if (found.size() != 1) {
            context_.Say("FOUT: Rechteroperande " + value + " is niet van het type " + leftType);
            return false;
        }
        if (found[0][0] != value) {
            context_.Say("FOUT: Rechteroperande " + value + " is niet van het type " + leftType +
                         "  (CASE SENSITIVE!)");
            return false;
        }
        return true;
    }
    case UnitOperand: {
        long rightTypeID = 0;
        std::string rightType;
        // FindUnit has already told the user what is wrong, so the failure is just passed on.
        if (!FindUnit(right, "Rechteroperande", rightTypeID, rightType))
            return false;
        if (leftType != rightType) {
            context_.Say("FOUT: Linkeroperande is van een ander type als Rechteroperande (" +
                         leftType + " vs. " + rightType + ")");
            return false;
        }
        return true;
    }
    default:
        context_.Say("FOUT: Rechteroperande " + right + " is van een onbekend type");
        return false;
    }
}

bool CDeelvoorwaardeDlg::Controleer() {
    // The evaluator reads the stored form, so that is the form checked.
    const std::string stored = EncodeOperators(platform::ui::fromQString(condition_->text()));
    kzlClass_Expressie expression;
    if (!expression.IsGeldig(stored)) {
        context_.Say("SYNTAX FOUT 1");
        return false;
    }
    // The comparisons come back in one string, separated by tabs. From "G=1", a tab and "BG=2",
    // the first round takes "G=1" and keeps "BG=2"; the second finds no tab, takes the remainder
    // and empties it, which ends the loop.
    std::string rest = SplitIntoComparisons(stored);
    while (!rest.empty()) {
        const auto tab = rest.find('\t');
        std::string comparison = rest.substr(0, tab);
        rest = tab == std::string::npos ? std::string() : rest.substr(tab + 1);
        // Adjacent tabs yield empty pieces, which are no comparisons and would otherwise be
        // reported as having no left unit.
        if (comparison.empty())
            continue;
        if (!CheckComparison(comparison))
            return false;
    }
    return true;
}
