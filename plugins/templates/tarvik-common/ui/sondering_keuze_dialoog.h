#pragma once

#include <QDialog>

#include "plugins/templates/tarvik-common/tarvik_keuzes.h"

class QCheckBox;
class QListWidget;
class kzlClass_SetManager;

// Kies "sondering": the soundings of the normal environment as number and
// key. "Import omgeving" empties the list: import soundings are named by
// the start text. OK or a double click takes the selected line.
class dlg_KiesSondering : public QDialog {
public:
    static constexpr int templateId = 202;
    static constexpr int lijstId = 201;
    static constexpr int importId = 219;
    static constexpr int okId = 213;

    dlg_KiesSondering(kzlClass_SetManager& verbinding, QWidget* parent = nullptr);

    TarvikSonderingKeuze GetKeuze() const { return m_Keuze; }

private:
    void Vul();
    void Ok();

    kzlClass_SetManager& m_Verbinding;
    QListWidget* m_pLijst;
    QCheckBox* m_pImport;
    TarvikSonderingKeuze m_Keuze;
};
