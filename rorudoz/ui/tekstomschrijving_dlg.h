#pragma once

#include "rorudoz/ui/browser_dialog.h"

// The browser of data definitions, their data representations and, in the
// grid, the data templates of the selected representation in the order of
// their priority.
class CTekstomschrijvingDlg : public BrowserDialog {
    Q_OBJECT
public:
    explicit CTekstomschrijvingDlg(const LegendaContext& context, QWidget* parent = nullptr);

protected:
    std::string ListQuery(int level, const IdRow& upper) const override;
    void FillGridRows(const IdRow& lowest) override;
    long LevelNew(int level, const IdRow& upper) override;
    bool LevelChange(int level, const IdRow& row) override;
    bool LevelDelete(int level, const IdRow& row) override;
    std::string LevelDependents(int level, const IdRow& row) const override;
    void GridProperties(const IdRow& lowest, long key, long databaseIndex) override;
    bool GridNew(const IdRow& lowest) override;
    bool GridChange(const IdRow& lowest, long key, long databaseIndex) override;
    bool GridDelete(const IdRow& lowest, long key, long databaseIndex) override;
    void GridMove(const IdRow& lowest, long key, bool up) override;
};
