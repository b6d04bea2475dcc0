#pragma once

#include <QDialog>
#include <vector>

#include "plugins/templates/tarvik-common/tarvik_keuzes.h"

class QListWidget;
class QTreeWidget;
class kzlClass_SetManager;

// "Kies sectie/selectie-set": the owners of sets, the projects of the
// selected owner and the sets of both (section sets and selection sets told
// apart by their icon) with their number of objects. OK takes the selected set.
class dlg_KiesSet : public QDialog {
public:
    static constexpr int templateId = 202;
    static constexpr int eigenaarId = 201;
    static constexpr int projectId = 202;
    static constexpr int setsId = 222;
    static constexpr int okId = 213;

    dlg_KiesSet(kzlClass_SetManager& verbinding, QWidget* parent = nullptr);

    TarvikSetKeuze GetKeuze() const { return m_Keuze; }

private:
    void VulProjecten();
    void VulSets();
    void Ok();

    kzlClass_SetManager& m_Verbinding;
    QListWidget* m_pEigenaren;
    QListWidget* m_pProjecten;
    QTreeWidget* m_pSets;
    std::vector<TarvikSetRegel> m_Sets;
    TarvikSetKeuze m_Keuze;
};
