/*
 * Lets the user pick a data object and, if wanted, one of its values, and turns the choice into
 * condition text. FillUnits keeps the definition and database that FillValues queries with, so it
 * has to run first; after that each unit the user picks refills the values. No choice is stored
 * apart: UnitName and Comparison parse it back from the combo texts, so the item format and the
 * parsing must change together.
 */
#include "rorudoz/ui/unit_value_picker.h"

#include <QComboBox>
#include <QFormLayout>

#include "platform/text.h"
#include "platform/ui/qt_text.h"
#include "talvenor/shell/programma_database.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

// A text without the separator, such as that of an empty combo, gives an empty name.
std::string nameOf(const std::string& line) {
    const auto dash = line.find(" - ");
    return dash == std::string::npos ? std::string() : line.substr(0, dash);
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test.
bool isHeading(const std::string& text) {
    return text.rfind("---", 0) == 0;
}

} // namespace

UnitValuePicker::UnitValuePicker(kzlClass_ProgrammaDatabase& database, bool withValues,
                                 QWidget* parent)
    : QWidget(parent), database_(database) {
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    units_ = new QComboBox(this);
    units_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    units_->setMinimumContentsLength(20);
    form->addRow("Eenheden:", units_);
    if (withValues) {
        values_ = new QComboBox(this);
        values_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        form->addRow("Waarden:", values_);
        // The activated signal comes from the user's choice only, not from setCurrentIndex;
        // FillUnits therefore calls FillValues itself.
        connect(units_, &QComboBox::activated, this, &UnitValuePicker::FillValues);
    }
}

void UnitValuePicker::FillUnits(long datadefinitieID, long databaseIndex) {
    datadefinitieID_ = datadefinitieID;
    databaseIndex_ = databaseIndex;
    // A later call keeps the units already loaded, but still goes back to the first one and
    // refills its values.
    if (units_->count() == 0) {
        kzlClass_EmptyRecordset* rows =
            database_.EasyQuery("SELECT data_object.naam, data_object.omschrijving WHERE " +
                                    AddToFilter("", "datadefinitieID", datadefinitieID) +
                                    " ORDER BY data_object.naam ASC, omschrijving ASC",
                                1, nullptr, databaseIndex);
        while (rows && !rows->IsEOF()) {
            // Each read moves on to the next column. The name gets its own statement because the
            // order in which one + expression reads its operands is not fixed.
            const std::string name = rows->sGetNextMember();
            units_->addItem(platform::ui::toQString(name + " - (" + rows->sGetNextMember() + ")"));
            rows->MoveNext();
        }
        database_.CloseQuery(rows);
    }
    units_->setCurrentIndex(units_->count() > 0 ? 0 : -1);
    FillValues();
}

void UnitValuePicker::FillValues() {
    if (!values_)
        return;
    // Cleared before the lookup, so a unit that is not found leaves no values of the previous one.
    values_->clear();
    const std::string name = UnitName();
    kzlClass_EmptyRecordset* unit = database_.EasyQuery(
        "SELECT data_object.typeID, ref_type.type WHERE " +
            AddToFilter(AddToFilter("", "data_object.datadefinitieID", datadefinitieID_),
                        "data_object.naam", name),
        1, nullptr, databaseIndex_);
    long typeID = 0;
    std::string type;
    const bool found = unit && !unit->IsEOF();
    if (found) {
        typeID = unit->lGetNextMember();
        type = unit->sGetNextMember();
    }
    database_.CloseQuery(unit);
    if (!found)
        return;
    kzlClass_EmptyRecordset* values = database_.EasyQuery(
        "SELECT waardenlijst.waarde WHERE " + AddToFilter("", "waardenlijst.typeID", typeID), 1,
        nullptr, 0);
    // A type "Kleur" with values "rood" and "blauw" gives "--- Kleur ---", "rood", "blauw" with
    // the heading chosen, so Comparison stays empty until a value is picked. Without values the
    // single entry is "Kleur", which Comparison takes as the value.
    if (values && !values->IsEOF()) {
        values_->addItem(platform::ui::toQString("--- " + type + " ---"));
        while (!values->IsEOF()) {
            values_->addItem(platform::ui::toQString(values->sGetNextMember()));
            values->MoveNext();
        }
    } else {
        values_->addItem(platform::ui::toQString(type));
    }
    database_.CloseQuery(values);
    values_->setCurrentIndex(0);
}

std::string UnitValuePicker::UnitName() const {
    return nameOf(platform::ui::fromQString(units_->currentText()));
}

std::string UnitValuePicker::Comparison() const {
    const std::string unit = platform::ui::fromQString(units_->currentText());
    const std::string value =
        values_ ? platform::ui::fromQString(values_->currentText()) : std::string();
    if (isHeading(unit) || isHeading(value))
        return {};
    return nameOf(unit) + " = \"" + value + "\"";
}
