#pragma once

#include <QDialog>
#include <QPageSize>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPrinter;
class QRadioButton;

// "Pagina-instelling": paper size, orientation and margins of a printer.
// Our own, since Qt's page set-up dialog serves the system's printers only
// and complains on the terminal about the PDF printer used without one.
// OK sets the choice on the printer; Cancel leaves it as it was.
class dlg_PaginaInstelling : public QDialog {
public:
    static constexpr const char* titel = "Pagina-instelling";
    static constexpr const char* margesTeGroot =
        "De marges laten geen ruimte op het gekozen papier.";

    explicit dlg_PaginaInstelling(QPrinter& printer, QWidget* parent = nullptr);

    QComboBox& Formaat() const { return *m_pFormaat; }
    QRadioButton& Staand() const { return *m_pStaand; }
    QRadioButton& Liggend() const { return *m_pLiggend; }
    QDoubleSpinBox& Boven() const { return *m_pBoven; }
    QDoubleSpinBox& Onder() const { return *m_pOnder; }
    const QLabel& Melding() const { return *m_pMelding; }

    void accept() override;

private:
    bool MargesPassen() const;

    QPrinter& m_Printer;
    std::vector<QPageSize> m_Formaten;
    QComboBox* m_pFormaat;
    QRadioButton* m_pStaand;
    QRadioButton* m_pLiggend;
    QDoubleSpinBox* m_pLinks;
    QDoubleSpinBox* m_pRechts;
    QDoubleSpinBox* m_pBoven;
    QDoubleSpinBox* m_pOnder;
    QLabel* m_pMelding;
};
