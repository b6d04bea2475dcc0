/*
 * Shows a printer's paper, orientation and margins for editing and puts the choice on that printer
 * when the user confirms. The constructor fills the fields from the printer's page layout and
 * keeps a reference to the printer, which must therefore outlive the dialog. Until accept runs,
 * edits live in the widgets alone. accept first asks MargesPassen whether the margins leave room
 * and writes to the printer only then, so a refused or cancelled dialog changes nothing on it.
 */
#include "talvenor/dialogs/wizard/pagina_instelling_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The papers offered, after the printer's own paper when that is another.
constexpr QPageSize::PageSizeId aangeboden[] = {
    QPageSize::A0, QPageSize::A1,     QPageSize::A2,    QPageSize::A3,      QPageSize::A4,
    QPageSize::A5, QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid,
};

// A custom size is shown by its measurements in whole millimetres, for example 100 x 150, where a
// standard paper shows Qt's own name.
QString Naam(const QPageSize& formaat) {
    if (formaat.id() != QPageSize::Custom)
        return formaat.name();
    const QSizeF mm = formaat.size(QPageSize::Millimeter);
    return QStringLiteral("Eigen formaat (%1 x %2 mm)")
        .arg(QString::number(mm.width(), 'f', 0), QString::number(mm.height(), 'f', 0));
}

QDoubleSpinBox* MaakMarge(double waarde) {
    auto* veld = new QDoubleSpinBox;
    veld->setRange(0, 200);
    veld->setDecimals(1);
    veld->setSuffix(QStringLiteral(" mm"));
    veld->setValue(waarde);
    return veld;
}

} // namespace

dlg_PaginaInstelling::dlg_PaginaInstelling(QPrinter& printer, QWidget* parent)
    : QDialog(parent), m_Printer(printer) {
    setWindowTitle(QString::fromLatin1(titel));
    const QPageLayout layout = printer.pageLayout();

    const QPageSize huidig = layout.pageSize();
    for (const QPageSize::PageSizeId id : aangeboden)
        m_Formaten.emplace_back(id);
    // The comparison is by size and not by id, so a paper that differs from a listed one in name
    // alone counts as that one.
    const auto gevonden =
        std::find_if(m_Formaten.begin(), m_Formaten.end(),
                     [&huidig](const QPageSize& f) { return f.isEquivalentTo(huidig); });
    if (gevonden == m_Formaten.end())
        m_Formaten.insert(m_Formaten.begin(), huidig);
    m_pFormaat = new QComboBox;
    // The entries follow the order of m_Formaten, since MargesPassen and accept use the combo's
    // index to look up the paper there.
    for (const QPageSize& formaat : m_Formaten)
        m_pFormaat->addItem(Naam(formaat));
    m_pFormaat->setCurrentIndex(
        gevonden == m_Formaten.end() ? 0 : static_cast<int>(gevonden - m_Formaten.begin()));
    auto* papier = new QGroupBox(QStringLiteral("Papier"));
    auto* papierVorm = new QFormLayout(papier);
    papierVorm->addRow(QStringLiteral("&Formaat:"), m_pFormaat);

    // The two buttons exclude each other because they end up under the same parent, the group box;
    // separate parents would let both be checked.
    m_pStaand = new QRadioButton(QStringLiteral("&Staand"));
    m_pLiggend = new QRadioButton(QStringLiteral("&Liggend"));
    (layout.orientation() == QPageLayout::Landscape ? m_pLiggend : m_pStaand)->setChecked(true);
    auto* stand = new QGroupBox(QStringLiteral("Afdrukstand"));
    auto* standVorm = new QVBoxLayout(stand);
    standVorm->addWidget(m_pStaand);
    standVorm->addWidget(m_pLiggend);

    const QMarginsF marges = layout.margins(QPageLayout::Millimeter);
    m_pLinks = MaakMarge(marges.left());
    m_pRechts = MaakMarge(marges.right());
    m_pBoven = MaakMarge(marges.top());
    m_pOnder = MaakMarge(marges.bottom());
    auto* margeGroep = new QGroupBox(QStringLiteral("Marges"));
    auto* margeRaster = new QGridLayout(margeGroep);
    // Each label and its field take two neighbouring columns, so the pairs start at column 0 or 2.
    // The buddy makes the label's shortcut key move the focus to the field.
    const auto marge = [margeRaster](const char* tekst, QDoubleSpinBox* veld, int rij, int kolom) {
        auto* label = new QLabel(QString::fromUtf8(tekst));
        label->setBuddy(veld);
        margeRaster->addWidget(label, rij, kolom);
        margeRaster->addWidget(veld, rij, kolom + 1);
    };
    marge("L&inks:", m_pLinks, 0, 0);
    marge("&Rechts:", m_pRechts, 0, 2);
    marge("&Boven:", m_pBoven, 1, 0);
    marge("&Onder:", m_pOnder, 1, 2);
    m_pMelding = new QLabel(QString::fromUtf8(margesTeGroot));
    m_pMelding->setStyleSheet(QStringLiteral("color: #b00000"));
    m_pMelding->setWordWrap(true);
    m_pMelding->hide();

    auto* knoppen = new QDialogButtonBox;
    knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    // QDialog::accept is virtual, so this connection reaches the override below with its margin
    // check.
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The widgets were made without a parent; placing them in layouts that belong to the dialog or
    // its groups hands over their ownership.
    auto* vorm = new QVBoxLayout(this);
    vorm->addWidget(papier);
    vorm->addWidget(stand);
    vorm->addWidget(margeGroep);
    vorm->addWidget(m_pMelding);
    vorm->addWidget(knoppen);
}

// QPageSize gives standard papers upright, so landscape swaps the sides before comparing. On A4,
// left 150 and right 140 make 290, which fits the 297 of landscape but not the 210 of portrait. A
// sum equal to the side is refused too, as it leaves no room.
bool dlg_PaginaInstelling::MargesPassen() const {
    QSizeF papier = m_Formaten.at(static_cast<std::size_t>(m_pFormaat->currentIndex()))
                        .size(QPageSize::Millimeter);
    if (m_pLiggend->isChecked())
        papier.transpose();
    return m_pLinks->value() + m_pRechts->value() < papier.width() &&
           m_pBoven->value() + m_pOnder->value() < papier.height();
}

void dlg_PaginaInstelling::accept() {
    // Margins that leave no room on the paper would not be taken by the
    // printer: the dialog stays open and says why.
    if (!MargesPassen()) {
        m_pMelding->show();
        return;
    }
    // Paper and orientation go first because Qt checks margins against the page that is set at
    // that moment.
    m_Printer.setPageSize(m_Formaten.at(static_cast<std::size_t>(m_pFormaat->currentIndex())));
    m_Printer.setPageOrientation(m_pLiggend->isChecked() ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait);
    m_Printer.setPageMargins(
        QMarginsF(m_pLinks->value(), m_pBoven->value(), m_pRechts->value(), m_pOnder->value()),
        QPageLayout::Millimeter);
    QDialog::accept();
}
