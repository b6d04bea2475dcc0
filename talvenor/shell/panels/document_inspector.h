#pragma once

#include <QWidget>

#include <string>

class QTreeWidget;
class QTreeWidgetItem;
class kzlClass_Definities;
class kzlClass_DocIni;
class kzlClass_Profiel;

// The document inspector (dialog 213): a read-only tree that dumps the
// object graph of a profile (profile line with its locations and their
// column data, definition links, location records with their columns, the
// template settings) and of the definitions registry. Without a profile
// the tree is empty. It shows the state at the last VulBoom.
class dlg_DocumentInspector : public QWidget {
public:
    static constexpr int resourceId = 213;
    static constexpr int boomId = 1229;
    // Group nodes and value nodes.
    static constexpr int beeldGroep = 0;
    static constexpr int beeldWaarde = 1;

    explicit dlg_DocumentInspector(QWidget* parent = nullptr);

    void SetTitel(const std::string& titel) { m_Titel = titel; }
    // Both borrowed; null shows nothing of them.
    void SetProfiel(kzlClass_Profiel* profiel) { m_pProfiel = profiel; }
    void SetDefinities(kzlClass_Definities* definities) { m_pDefinities = definities; }
    kzlClass_Profiel* GetProfiel() const { return m_pProfiel; }
    void VulBoom();
    void VoegDocIniToe(const kzlClass_DocIni& instellingen, QTreeWidgetItem* ouder);

    QTreeWidget& GetBoom() const { return *m_pBoom; }
    // The tree as indented lines, two blanks a level; the image index in
    // brackets before each text.
    std::string Dump() const;

private:
    QTreeWidget* m_pBoom = nullptr;
    std::string m_Titel;
    kzlClass_Profiel* m_pProfiel = nullptr;
    kzlClass_Definities* m_pDefinities = nullptr;
};
