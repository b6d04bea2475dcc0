#pragma once

#include <QWidget>

class CBitmapTreeCtrl;
class CTalvenorDoc;
class CToolTipButton;
class QLabel;
class QTreeWidgetItem;
class kzlClass_Object;
class kzlClass_Profiel;
class kzlClass_ProfielLocatie;

// The profile explorer (dialog 228): for the active document a tree with
// the profile's own locations (the points of the profile line, each with
// the locations projected onto it) and the other locations of its location
// map, and the buttons "Locaties toevoegen..." and "Profiellijn
// samenstellen...". Selecting an item makes it the profile's selection.
//
// Every item carries its kind: a point of the profile line is handed to the
// profile as its selected location and a location as its selected object,
// wherever the user dragged the item; a drag changes nothing in the document.
class dlg_ProfielVerkenner : public QWidget {
public:
    static constexpr int resourceId = 228;
    static constexpr int toevoegenId = 1270;
    static constexpr int samenstellenId = 1271;
    static constexpr int titelId = 1272;
    static constexpr int boomId = 1240;
    static constexpr const char* profielLocaties = "Profiel locaties";
    static constexpr const char* overigeLocaties = "Overige locaties";

    // What an item stands for (item data role Qt::UserRole; the object is
    // at Qt::UserRole + 1, the image index at Qt::UserRole + 2).
    enum Soort : int { soortWortel = 0, soortProfielLocatie = 1, soortLocatie = 2 };
    // The images of the items, by index.
    enum Beeld : int {
        beeldWortel = 0,
        beeldLocatie = 1,
        beeldAfwijkend = 2,
        beeldToevoegen = 3,
        beeldSamenstellen = 4,
        beeldGroep = 5
    };

    explicit dlg_ProfielVerkenner(QWidget* parent = nullptr);

    // Borrowed; null shows no document. The caller rebuilds the tree then.
    void SetDocument(CTalvenorDoc* document) { m_pDocument = document; }
    CTalvenorDoc* GetDocument() const { return m_pDocument; }
    void VulBoom();
    void SelectProfielLocatie(kzlClass_Profiel* profiel, kzlClass_ProfielLocatie* locatie);
    void SelectObject(kzlClass_Profiel* profiel, kzlClass_Object* object);
    // Depth first below the parent, in tree order; null when none holds the object.
    static QTreeWidgetItem* FindItem(QTreeWidgetItem* ouder, const void* object);

    CBitmapTreeCtrl& GetBoom() const { return *m_pBoom; }
    QTreeWidgetItem* GetProfielWortel() const { return m_pProfielWortel; }
    QTreeWidgetItem* GetOverigeWortel() const { return m_pOverigeWortel; }
    QString GetTitel() const;
    CToolTipButton& GetToevoegenKnop() const { return *m_pToevoegen; }
    CToolTipButton& GetSamenstellenKnop() const { return *m_pSamenstellen; }

    static int SoortVan(const QTreeWidgetItem& item);
    static void* ObjectVan(const QTreeWidgetItem& item);

private:
    void OnSelectie();
    kzlClass_Profiel* Profiel() const;

    CTalvenorDoc* m_pDocument = nullptr;
    CToolTipButton* m_pToevoegen = nullptr;
    CToolTipButton* m_pSamenstellen = nullptr;
    QLabel* m_pTitel = nullptr;
    CBitmapTreeCtrl* m_pBoom = nullptr;
    QTreeWidgetItem* m_pProfielWortel = nullptr;
    QTreeWidgetItem* m_pOverigeWortel = nullptr;
    bool m_bVullen = false;
};
