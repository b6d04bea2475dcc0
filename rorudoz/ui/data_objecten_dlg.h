#pragma once

#include "rorudoz/ui/browser_dialog.h"

class QPushButton;

// The administrator's browser of data definitions and, in the grid, their
// data objects; its buttons show only while the central database is edited.
class CDataObjectenDlg : public BrowserDialog {
    Q_OBJECT
public:
    explicit CDataObjectenDlg(const LegendaContext& context, QWidget* parent = nullptr);

    // Imports a description-method file into data definitions, reports
    // what failed, and lists the data definitions again.
    void Importeren(const std::string& path);
    QPushButton* ImportButton() const { return import_; }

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
    void AdjustButtons() override;

private:
    QPushButton* import_ = nullptr;
};
