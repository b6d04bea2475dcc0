#pragma once

#include <QDialog>

#include <functional>
#include <vector>

class QStackedWidget;
class QTreeWidget;
class kzlClass_BoorstaatTemplate;
class kzlClass_Definities;

// "Rapport instellingen": the pages that edit a report template (header and
// footer, the definitions reported and their order, the display lists per
// data definition) in a tree, one page shown at a time. With OK every page
// writes its part into the template; Cancel writes nothing.
class RapportInstellingenDialoog : public QDialog {
public:
    RapportInstellingenDialoog(kzlClass_BoorstaatTemplate& templ, kzlClass_Definities& definities,
                               QWidget* parent = nullptr);

    QTreeWidget& GetBoom() const { return *m_pBoom; }
    // The page of a tree title ("Boring", "Lithologie", ...); null for none.
    QWidget* GetPagina(const QString& titel) const;
    // Shows the page of that title.
    void Toon(const QString& titel);

    void done(int resultaat) override;

private:
    QWidget* VoegToe(const QString& titel, QWidget* pagina, const QString& ouder,
                     std::function<void()> ok);

    QTreeWidget* m_pBoom;
    QStackedWidget* m_pPaginas;
    std::vector<std::function<void()>> m_OK;
};

// Runs the settings over the template; true when the user confirmed.
bool WijzigRapportInstellingen(kzlClass_BoorstaatTemplate& templ, kzlClass_Definities& definities,
                               QWidget* parent);
