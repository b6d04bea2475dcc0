#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QListWidget;
class kzlClass_KolomData;
class kzlClass_Locatie;

// Dialog 202 "Eigenschappen van Locatie": a location as its import template
// delivered it, its column data and the attribute values of the chosen
// column data, read-only. Values are shown in thousandths of a metre.
class dlg_LocatieEigenschappen : public QDialog {
public:
    static constexpr int resourceId = 202;
    static constexpr int locatieTekstId = 1219;
    static constexpr int kolommenId = 1168;
    static constexpr int kolomTekstId = 1220;
    static constexpr int lagenId = 1169;
    static constexpr int laagTekstId = 1221;

    explicit dlg_LocatieEigenschappen(QWidget* parent = nullptr);

    void SetLocatie(kzlClass_Locatie* locatie) { m_pLocatie = locatie; }
    int DoModal();
    void OnInitDialog();
    // Selection in the column list and in the list of attribute values.
    void OnKiesKolom();
    void OnKiesLaag();

    static std::string LocatieTekst(const kzlClass_Locatie& locatie);
    static std::string KolomTekst(kzlClass_KolomData& kolom);

    QListWidget& GetKolommen() const { return *m_pKolommen; }
    QListWidget& GetLagen() const { return *m_pLagen; }
    QLabel& GetStatic(int id) const;

private:
    kzlClass_Locatie* m_pLocatie = nullptr;
    kzlClass_KolomData* m_pKolom = nullptr;
    QLabel* m_pLocatieTekst = nullptr;
    QLabel* m_pKolomTekst = nullptr;
    QLabel* m_pLaagTekst = nullptr;
    QListWidget* m_pKolommen = nullptr;
    QListWidget* m_pLagen = nullptr;
};
