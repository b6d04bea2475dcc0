#pragma once

#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class kzlClass_LocatieRecord;

// Dialog 143 "Eigenschappen locatierecord ": a location record of the
// profile sheet, its object number and the header texts of its locations;
// OK stores the "Weergeven" flag, "Annuleer" changes nothing.
class dlg_LocatieRecordEigenschappen : public QDialog {
public:
    static constexpr int resourceId = 143;
    static constexpr int objectnummerId = 1062;
    static constexpr int weergevenId = 1059;
    static constexpr int kopgegevensId = 1004;

    explicit dlg_LocatieRecordEigenschappen(QWidget* parent = nullptr);

    void SetLocatieRecord(kzlClass_LocatieRecord* record) { m_pRecord = record; }
    int DoModal();
    void OnInitDialog();
    void OnWeergeven();
    void OnOK();

    // Each location of the record's profile location: its id, a rule and its
    // header text, lines ending in CR LF.
    static std::string KopgegevensTekst(const kzlClass_LocatieRecord& record);

    QCheckBox& GetWeergeven() const { return *m_pWeergeven; }
    QLineEdit& GetObjectnummer() const { return *m_pObjectnummer; }
    QPlainTextEdit& GetKopgegevens() const { return *m_pKopgegevens; }

protected:
    void accept() override { OnOK(); }

private:
    kzlClass_LocatieRecord* m_pRecord = nullptr;
    bool m_bWeergeven = false;
    QLineEdit* m_pObjectnummer = nullptr;
    QCheckBox* m_pWeergeven = nullptr;
    QPlainTextEdit* m_pKopgegevens = nullptr;
};
