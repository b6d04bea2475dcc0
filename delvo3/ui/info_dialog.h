#pragma once

#include <QDialog>

class QLabel;

namespace delvo3 {

// "Delvo 2007 informatie": the program's pictures, version and credits. A
// double click with the left button on the dialog itself shows the picture
// hidden behind the large one.
class cInfoDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDC_HIDDEN_PICTURE = 1148;

    explicit cInfoDlg(QWidget* parent = nullptr);
    QLabel* VerborgenPlaatje() const { return m_pVerborgen; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLabel* m_pVerborgen;
};

} // namespace delvo3
