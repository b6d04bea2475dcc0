/*
 * Searches an attribute set for a term, lists the hits and keeps an info text scrolled to the
 * selected one. The constructor builds the controls, registers them by id in m_Controls and sets
 * the info pane to its starting state. A search fills the list, selecting a row stores its code
 * and value for the caller to read after the dialog is accepted, and that code also steers the
 * scrolling. The info file is read once, the first time the pane is to be shown. m_bInfoGetoond
 * holds whether the pane shows, and Herschik brings the controls in line with it.
 */
#include "delvo3/ui/find_attribute_dialog.h"

#include "delvo3/app/attribute_search.h"
#include "delvo3/app/rtf_text.h"
#include "delvo3/description/description_method.h"

#include "platform/paths.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <fstream>
#include <iterator>

namespace delvo3 {

using platform::ui::fromQString;
using platform::ui::toQString;

namespace {

// The info file is read at most this far, as the pane's text limit.
constexpr std::streamsize kInfoLimiet = 0xFFFFF;
// In pixels, and only in force while the info pane is shown; without the pane the list takes the
// free height.
constexpr int kLijstHoogte = 140;

// Each paragraph becomes one HTML paragraph without margins, so the lines follow each other
// without gaps. A part that is both bold and italic gets the bold nested inside the italic.
QString AlsHtml(const std::vector<RtfAlinea>& alineas) {
    QString html;
    for (const RtfAlinea& alinea : alineas) {
        html += "<p style=\"margin:0\">";
        for (const RtfDeel& deel : alinea) {
            // Escaping comes first: after the replacements below it would turn the inserted break
            // tags into visible text.
            QString tekst = toQString(deel.tekst).toHtmlEscaped();
            tekst.replace("\n", "<br>");
            tekst.replace("\t", "&emsp;");
            if (deel.vet) {
                tekst = "<b>" + tekst + "</b>";
            }
            if (deel.cursief) {
                tekst = "<i>" + tekst + "</i>";
            }
            html += tekst;
        }
        // The non-breaking space gives an empty paragraph content, so that it still takes up a
        // line.
        html += alinea.empty() ? "&nbsp;</p>" : "</p>";
    }
    return html;
}

} // namespace

// Both pointers may be null: without a method there is no info path and the pane starts hidden,
// without a set a search finds nothing. The set is not copied, so it must outlive the dialog.
// m_bInfoGetoond is computed from m_sInfoPad, which must therefore stay declared before it in the
// class.
cZoekKenmerkDlg::cZoekKenmerkDlg(const cBeschrijvingsMethode* methode, const cKenmerkSet* set,
                                 QWidget* parent)
    : QDialog(parent), m_pSet(set),
      m_sInfoPad(methode != nullptr ? methode->m_sHelpPad : std::string()),
      m_bInfoGetoond(!m_sInfoPad.empty()), m_pTerm(new QLineEdit), m_pLijst(new QTreeWidget),
      m_pInfo(new QTextEdit), m_pInfoKnop(new QPushButton),
      m_pToevoegen(new QPushButton("&Toevoegen")) {
    setWindowTitle("Zoek kenmerk");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    const platform::ui::DialogUnits du;
    resize(du.toPixels(QSize(420, 300)));
    auto* hoofd = new QVBoxLayout(this);
    auto* groep = new QGroupBox("Zoeken");
    auto* zoeken = new QVBoxLayout(groep);
    auto* regel = new QHBoxLayout;
    regel->addWidget(new QLabel("Term:"));
    regel->addWidget(m_pTerm, 1);
    auto* zoekKnop = new QPushButton("&Zoeken");
    zoekKnop->setDefault(true);
    regel->addWidget(zoekKnop);
    zoeken->addLayout(regel);
    auto* vakjes = new QHBoxLayout;
    // Registers each box under its id, because OnZoeken reads the boxes back through Control. They
    // start checked, so a first search covers all four fields.
    const auto vakje = [&](int id, const char* tekst) {
        auto* v = new QCheckBox(tekst);
        v->setChecked(true);
        vakjes->addWidget(v);
        m_Controls[id] = v;
    };
    vakje(IDC_ZOEK_CODE, "Code");
    vakje(IDC_ZOEK_NAAM, "Naam");
    vakje(IDC_ZOEK_OMSCHRIJVING, "Omschrijving");
    vakje(IDC_ZOEK_WAARDEN, "Waarden");
    vakjes->addStretch();
    zoeken->addLayout(vakjes);
    m_pLijst->setHeaderLabels({"Kenmerk", "Waarde", "Omschrijving"});
    m_pLijst->setRootIsDecorated(false);
    m_pLijst->header()->setSectionsClickable(false);
    m_pLijst->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pLijst->setSelectionMode(QAbstractItemView::SingleSelection);
    zoeken->addWidget(m_pLijst, 1);
    auto* infoRegel = new QHBoxLayout;
    infoRegel->addStretch();
    infoRegel->addWidget(m_pInfoKnop);
    zoeken->addLayout(infoRegel);
    m_pInfo->setReadOnly(true);
    zoeken->addWidget(m_pInfo, 1);
    hoofd->addWidget(groep, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    auto* sluiten = new QPushButton("&Sluiten");
    // Without auto-default these two do not become the default button when they get the focus, so
    // Enter keeps starting a search instead of closing the dialog.
    m_pToevoegen->setAutoDefault(false);
    sluiten->setAutoDefault(false);
    knoppen->addWidget(m_pToevoegen);
    knoppen->addWidget(sluiten);
    hoofd->addLayout(knoppen);
    m_Controls[IDC_ZOEK_TERM] = m_pTerm;
    m_Controls[IDC_ZOEK_ZOEKEN] = zoekKnop;
    m_Controls[IDC_ZOEK_LIJST] = m_pLijst;
    m_Controls[IDC_ZOEK_INFO_KNOP] = m_pInfoKnop;
    m_Controls[IDC_ZOEK_INFO] = m_pInfo;
    m_Controls[IDC_ZOEK_TOEVOEGEN] = m_pToevoegen;
    m_Controls[IDC_ZOEK_SLUITEN] = sluiten;

    connect(zoekKnop, &QPushButton::clicked, this, &cZoekKenmerkDlg::OnZoeken);
    connect(m_pInfoKnop, &QPushButton::clicked, this, &cZoekKenmerkDlg::OnInfo);
    connect(m_pToevoegen, &QPushButton::clicked, this, &QDialog::accept);
    connect(sluiten, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pLijst, &QTreeWidget::itemSelectionChanged, this, &cZoekKenmerkDlg::OnSelectie);
    // The enabled state of the add button tells whether OnSelectie has stored a code and value;
    // without them a double click must not accept.
    connect(m_pLijst, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_pToevoegen->isEnabled()) {
            accept();
        }
    });

    m_pToevoegen->setEnabled(false);
    if (m_bInfoGetoond) {
        LaadInfo();
    }
    Herschik();
}

QWidget* cZoekKenmerkDlg::Control(int id) const {
    const auto gevonden = m_Controls.find(id);
    return gevonden == m_Controls.end() ? nullptr : gevonden->second;
}

void cZoekKenmerkDlg::OnZoeken() {
    // Clearing also drops a selected row, and the selection signal then lets OnSelectie disable
    // the add button. It comes before the null check, so old hits go even without a set.
    m_pLijst->clear();
    if (m_pSet == nullptr) {
        return;
    }
    // The cast relies on the constructor having registered these four ids as check boxes.
    const auto aan = [this](int id) { return static_cast<QCheckBox*>(Control(id))->isChecked(); };
    // The options are passed by position, so this order has to follow that of ZoekOpties.
    const ZoekOpties opties{aan(IDC_ZOEK_CODE), aan(IDC_ZOEK_NAAM), aan(IDC_ZOEK_OMSCHRIJVING),
                            aan(IDC_ZOEK_WAARDEN)};
    for (const ZoekTreffer& treffer :
         ZoekKenmerken(*m_pSet, fromQString(m_pTerm->text()), opties)) {
        m_pLijst->addTopLevelItem(
            new QTreeWidgetItem({toQString(treffer.kenmerk), toQString(treffer.waarde),
                                 toQString(treffer.omschrijving)}));
    }
}

void cZoekKenmerkDlg::OnSelectie() {
    const QList<QTreeWidgetItem*> selectie = m_pLijst->selectedItems();
    // The stored code and value keep their last contents here; the disabled button is what stops
    // them from being handed back.
    if (selectie.size() != 1) {
        m_pToevoegen->setEnabled(false);
        return;
    }
    const std::string kenmerk = fromQString(selectie.front()->text(0));
    // The code is what stands before the first " (": "K1 (Kleur)" gives "K1". Without that mark
    // find returns npos and substr takes the whole text.
    m_sKenmerkCode = kenmerk.substr(0, kenmerk.find(" ("));
    m_sWaarde = fromQString(selectie.front()->text(1));
    // Searches for m_sKenmerkCode, so it has to follow the assignment above.
    ToonKenmerkInfo();
    m_pToevoegen->setEnabled(true);
}

void cZoekKenmerkDlg::LaadInfo() {
    if (m_bInfoGeladen) {
        return;
    }
    // Set before reading, so a file that cannot be opened is not tried again each time the pane is
    // shown.
    m_bInfoGeladen = true;
    std::ifstream bestand(platform::toNativePath(m_sInfoPad), std::ios::binary);
    // The buffer takes the full limit of 1048575 bytes at once and is cut to the bytes read
    // afterwards; what a file has beyond the limit is left out.
    std::string rtf(static_cast<std::size_t>(kInfoLimiet), '\0');
    bestand.read(rtf.data(), kInfoLimiet);
    // A file shorter than the limit makes read fail, but gcount still gives the bytes received. A
    // file that did not open gives 0 and so an empty text.
    rtf.resize(static_cast<std::size_t>(std::max<std::streamsize>(bestand.gcount(), 0)));
    m_pInfo->setHtml(AlsHtml(LeesRtfTekst(rtf)));
}

// Does nothing while the pane is hidden; OnInfo calls it again when the pane is shown, so the text
// catches up with the selection made meanwhile.
void cZoekKenmerkDlg::ToonKenmerkInfo() {
    if (!m_bInfoGetoond) {
        return;
    }
    QScrollBar* balk = m_pInfo->verticalScrollBar();
    // Searches from the top of the document and takes the first match, so the info text must
    // introduce an entry in exactly this wording, spaces included.
    const QTextCursor gevonden =
        m_pInfo->document()->find(toQString("Kenmerkcode = " + m_sKenmerkCode));
    if (gevonden.isNull()) {
        balk->setValue(0);
        return;
    }
    // The line above the entry becomes the first visible line.
    QTextCursor boven = gevonden;
    // The cursor found stands at the end of the match; moving up has to start from the line where
    // the match begins.
    boven.setPosition(gevonden.selectionStart());
    boven.movePosition(QTextCursor::Up);
    // cursorRect counts from the top of the visible part, so the current scroll value is added to
    // get a position in the whole text: a top of 120 at scroll value 300 gives 420. The scroll bar
    // limits the result to its own range.
    balk->setValue(m_pInfo->cursorRect(boven).top() + balk->value());
}

void cZoekKenmerkDlg::OnInfo() {
    m_bInfoGetoond = !m_bInfoGetoond;
    if (m_bInfoGetoond) {
        LaadInfo();
        ToonKenmerkInfo();
    }
    Herschik();
}

// Called after each change of m_bInfoGetoond, so that pane, list height and button text agree with
// it.
void cZoekKenmerkDlg::Herschik() {
    m_pInfo->setVisible(m_bInfoGetoond);
    if (m_bInfoGetoond) {
        m_pLijst->setFixedHeight(kLijstHoogte);
    } else {
        // setFixedHeight set both the minimum and the maximum, so both must be released before the
        // list can grow again.
        m_pLijst->setMinimumHeight(0);
        m_pLijst->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    m_pInfoKnop->setText(m_bInfoGetoond ? "&Verberg info" : "Toon info");
    // Without an info file the button stays off, so the user cannot open an empty pane.
    m_pInfoKnop->setEnabled(!m_sInfoPad.empty());
}

} // namespace delvo3
