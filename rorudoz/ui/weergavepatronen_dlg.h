#pragma once

#include "rorudoz/ui/browser_dialog.h"

class PatternPreview;

// The browser of criteria, their legends and, in the grid, the display
// pattern of each unit of the selected legend, with a preview of the
// current row's pattern.
class CWeergavepatronenDlg : public BrowserDialog {
    Q_OBJECT
public:
    explicit CWeergavepatronenDlg(const LegendaContext& context, QWidget* parent = nullptr);

    PatternPreview& Preview() const { return *preview_; }
    // The orientation of the selected criterion as the preview uses it:
    // -1 for areas, -2 for lines.
    int Orientation() const { return orientation_; }

protected:
    std::string ListQuery(int level, const IdRow& upper) const override;
    void FillGridRows(const IdRow& lowest) override;
    int GridKeyColumn() const override { return 1; }
    long LevelNew(int level, const IdRow& upper) override;
    bool LevelChange(int level, const IdRow& row) override;
    bool LevelDelete(int level, const IdRow& row) override;
    std::string LevelDependents(int level, const IdRow& row) const override;
    void GridProperties(const IdRow& lowest, long key, long databaseIndex) override;
    bool GridNew(const IdRow& lowest) override;
    bool GridChange(const IdRow& lowest, long key, long databaseIndex) override;
    bool GridDelete(const IdRow& lowest, long key, long databaseIndex) override;

private:
    void ShowPreview(int row);

    PatternPreview* preview_ = nullptr;
    int orientation_ = -1;
};
