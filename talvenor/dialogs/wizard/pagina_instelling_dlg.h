#pragma once

#include <QDialog>
#include <QPageSize>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QPrinter;
class QRadioButton;

// "Pagina-instelling": paper size, orientation and margins of a printer.
// Our own, since Qt's page set-up dialog serves the system's printers only
// and complains on the terminal about the PDF printer used without one.
// OK sets the choice on the printer; Cancel leaves it as it was.
class dlg_PaginaInstelling : public QDialog {
public:
    static constexpr const char* titel = "Pagina-instelling";

    explicit dlg_PaginaInstelling(QPrinter& printer, QWidget* parent = nullptr);

    QComboBox& Formaat() const { return *m_pFormaat; }
    QRadioButton& Staand() const { return *m_pStaand; }
    QRadioButton& Liggend() const { return *m_pLiggend; }

    void accept() override;

private:
    QPrinter& m_Printer;
    std::vector<QPageSize> m_Formaten;
    QComboBox* m_pFormaat;
    QRadioButton* m_pStaand;
    QRadioButton* m_pLiggend;
    QDoubleSpinBox* m_pLinks;
    QDoubleSpinBox* m_pRechts;
    QDoubleSpinBox* m_pBoven;
    QDoubleSpinBox* m_pOnder;
};
