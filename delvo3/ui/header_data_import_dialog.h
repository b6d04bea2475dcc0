#pragma once

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

class QListWidget;

namespace delvo3 {

// "Kopgegevens importeren: Overzicht": the objects of the data file beside
// the keys of the import rows. An arrow marks the ones that meet: pointing
// right in the file's list, left in the import's.
class cKopgegevensImportDlg : public QDialog {
    Q_OBJECT
public:
    // Texts with whether the other side has them.
    using Lijst = std::vector<std::pair<std::string, bool>>;

    explicit cKopgegevensImportDlg(QWidget* parent = nullptr);
    void SetLijsten(const Lijst& bestand, const Lijst& import);
    QListWidget* Bestand() const { return m_pBestand; }
    QListWidget* Import() const { return m_pImport; }

private:
    QListWidget* m_pBestand;
    QListWidget* m_pImport;
};

} // namespace delvo3
