/*
 * Edits, adds or deletes one row with an orientation, a name and a description, for whichever
 * table class the template is given. The public calls set the key, and Run in the base class calls
 * back into Prepare to fill the orientation list and, on OK, into Write to check and store the
 * fields. The two subclasses add no behaviour: they choose the table class, its kind and a title
 * word.
 */
#pragma once

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/qt_text.h"
#include "rorudoz/model/criterium_tabel.h"
#include "rorudoz/model/datadefinitie_tabel.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/property_dialog.h"
#include "talvenor/shell/programma_database.h"

// The dialog of a row with an orientation, a name and a description: a
// data definition or a criterion.
template <class Table> class OrientatieDlg : public PropertyDialog {
public:
    // The kind must name a table of class Table: the cast is to a reference, so a mismatch throws
    // std::bad_cast here.
    OrientatieDlg(const LegendaContext& context, const std::string& tableName, unsigned kind,
                  QWidget* parent = nullptr)
        : PropertyDialog(context, std::string(legenda_texts::titlePrefix) + tableName, parent),
          table_(dynamic_cast<Table&>(*context.tables.GetTable(kind))) {
        orientatie_ = new IdComboBox(this);
        naam_ = new QLineEdit(this);
        LimitLetters(*naam_, "Naam", kNaamLetters);
        omschrijving_ = new QPlainTextEdit(this);
        omschrijving_->setMinimumSize(320, 80);
        Form().addRow("&Orientatie (*):", orientatie_);
        Form().addRow("&Naam (*):", naam_);
        Form().addRow("&Omschrijving:", omschrijving_);
    }

    // The new row's id; 0 when cancelled.
    long Toevoegen() {
        // Write fills key_ after a successful insert, so the id is read back once Run has returned
        // true.
        key_ = 0;
        return Run(NewRow) ? key_ : 0;
    }
    // A row that cannot be loaded returns false before any window is shown. The orientation is
    // kept in orientatieID_ and not selected here, because the list may still be empty until
    // Prepare has run.
    bool Wijzigen(long key, long databaseIndex) {
        key_ = key;
        databaseIndex_ = databaseIndex;
        std::string orientatie, naam, omschrijving;
        long versienr = 0;
        if (!table_.Load(key, orientatieID_, orientatie, naam, omschrijving, versienr,
                         databaseIndex))
            return false;
        naam_->setText(platform::ui::toQString(naam));
        omschrijving_->setPlainText(platform::ui::toQString(omschrijving));
        return Run(ChangeRow);
    }
    // Shows no edit window. DeleteRowWith runs the check first and then either the delete or the
    // lookup of the refusal reason, never both.
    int Verwijderen(long key) {
        return DeleteRowWith([&] { return table_.CheckDelete(key); },
                             [&] { return table_.Delete(key); },
                             [&] { return table_.DeleteRefusal(key); });
    }

    IdComboBox* orientatie_;
    QLineEdit* naam_;
    QPlainTextEdit* omschrijving_;

protected:
    void Prepare() override {
        // The list is queried while it is empty, so a second run of the same dialog reuses the
        // entries it has.
        if (orientatie_->count() == 0)
            orientatie_->Fill(ReadIdRows(context_.database,
                                         "SELECT ref_orientatie.orientatie, "
                                         "ref_orientatie.orientatieID ORDER BY orientatie ASC",
                                         true));
        // An id of 0 leaves the list's own selection alone.
        if (orientatieID_ != 0)
            orientatie_->SelectId(orientatieID_);
    }
    void MakeReadOnly() override {
        orientatie_->setEnabled(false);
        naam_->setReadOnly(true);
        omschrijving_->setReadOnly(true);
    }
    bool Write() override {
        const long orientatieID = orientatie_->Selected().id;
        const std::string naam = platform::ui::fromQString(naam_->text());
        const std::string omschrijving = platform::ui::fromQString(omschrijving_->toPlainText());
        // The && keeps the update from running when the check fails. Either failure returns false,
        // which leaves the window open.
        if (GetMode() == ChangeRow)
            return Passes(table_.CheckUpdate(key_, orientatieID, naam, omschrijving)) &&
                   Written(table_.Update(key_, orientatieID, naam, omschrijving) != 0);
        if (!Passes(table_.CheckInsert(orientatieID, naam, omschrijving)))
            return false;
        const long key = table_.Insert(orientatieID, naam, omschrijving);
        // A failed insert leaves key_ as it was, so the user can press OK again for a new attempt.
        if (key > 0)
            key_ = key;
        return Written(key > 0);
    }

private:
    Table& table_;
    long key_ = 0;
    long orientatieID_ = 0;
};

class CDatadefinitieDlg : public OrientatieDlg<kzlClass_DatadefinitieTabel> {
public:
    explicit CDatadefinitieDlg(const LegendaContext& context, QWidget* parent = nullptr)
        : OrientatieDlg(context, "Datadefinitie", LT_DATADEFINITIE, parent) {}
};

class CCriteriumDlg : public OrientatieDlg<kzlClass_CriteriumTabel> {
public:
    explicit CCriteriumDlg(const LegendaContext& context, QWidget* parent = nullptr)
        : OrientatieDlg(context, "Criterium", LT_CRITERIUM, parent) {}
};
