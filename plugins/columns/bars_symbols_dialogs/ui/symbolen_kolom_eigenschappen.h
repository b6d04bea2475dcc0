#pragma once

#include "plugins/columns/bars_symbols_dialogs/laag_keuze.h"
#include "plugins/columns/bars_symbols_dialogs/symbolen_dialoog.h"

#include <QDialog>

class LaagSpecifiekGroep;
class QCheckBox;
class QRadioButton;

// Dialog 207 "Symbolenkolom eigenschappen": whether the symbols column shows
// its content, when it draws layer separators, and its entries one at a time.
// OK applies only after a control was used; Annuleren, Escape and the close
// box leave the column as it was.
class dlg_SymbolenKolomEigenschappen : public QDialog {
public:
    static constexpr const char* caption = "Symbolenkolom eigenschappen";
    static constexpr int widthUnits = 339;
    static constexpr int heightUnits = 314;
    // Control ids.
    static constexpr int kopId = 269;
    static constexpr int verbergenId = 239;
    static constexpr int nooitId = 201;
    static constexpr int altijdId = 202;
    static constexpr int indienNodigId = 203;

    explicit dlg_SymbolenKolomEigenschappen(kzlClass_SymbolenKolomWeergave& kolom,
                                            QWidget* parent = nullptr);

    void accept() override;
    // A control by id, for tests.
    QWidget* Control(int id) const;

private:
    void KiesModus(std::int32_t modus);

    kzlClass_SymbolenKolomWeergave& m_Kolom;
    symbolen_dialoog::Symbolen m_Symbolen;
    LaagKeuze m_Keuze;
    std::int32_t m_Modus;
    QCheckBox* m_Verbergen;
    LaagSpecifiekGroep* m_Lagen;
};

// Shows the dialog modally when the process has a user interface, then
// refreshes the column without rereading its data.
void ToonSymbolenKolomEigenschappen(kzlClass_SymbolenKolomWeergave& kolom);
