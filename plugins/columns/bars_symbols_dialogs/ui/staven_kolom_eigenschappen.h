#pragma once

#include "plugins/columns/bars_symbols_dialogs/laag_keuze.h"
#include "plugins/columns/bars_symbols_dialogs/staven_dialoog.h"

#include <QDialog>

class LaagSpecifiekGroep;
class QCheckBox;
class QLineEdit;

// Dialog 207 "Stavenkolom eigenschappen": the bars column's borders,
// content, margins and bar width, and its bars one at a time. OK applies the
// column part and the selected bar's unit name, also when nothing was touched;
// Annuleren, Escape and the close box leave the column as it was.
class dlg_StavenKolomEigenschappen : public QDialog {
public:
    static constexpr const char* caption = "Stavenkolom eigenschappen";
    static constexpr int widthUnits = 339;
    static constexpr int heightUnits = 314;
    // Control ids.
    static constexpr int kopId = 269;
    static constexpr int linkermargeId = 204;
    static constexpr int staafmargeId = 206;
    static constexpr int staafbreedteId = 205;
    static constexpr int randenId = 203;
    static constexpr int inhoudVerbergenId = 239;

    explicit dlg_StavenKolomEigenschappen(kzlClass_StavenKolomWeergave& kolom,
                                          QWidget* parent = nullptr);

    void accept() override;
    // A control by id, for tests.
    QWidget* Control(int id) const;

private:
    kzlClass_StavenKolomWeergave& m_Kolom;
    staven_dialoog::Staven m_Staven;
    LaagKeuze m_Keuze;
    QLineEdit* m_Linkermarge;
    QLineEdit* m_Staafmarge;
    QLineEdit* m_Staafbreedte;
    QCheckBox* m_Randen;
    QCheckBox* m_InhoudVerbergen;
    LaagSpecifiekGroep* m_Lagen;
};

// Shows the dialog modally when the process has a user interface, then
// refreshes the column without rereading its data.
void ToonStavenKolomEigenschappen(kzlClass_StavenKolomWeergave& kolom);
