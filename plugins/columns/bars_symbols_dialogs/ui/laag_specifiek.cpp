/*
 * Lays out the entry controls and connects them to LaagKeuze, which holds the selection and the
 * edits. User actions go into LaagKeuze, and VulLijst and ToonGekozen copy its state back into the
 * widgets. The unit name edit has no connection of its own: its text is read on a row change, on
 * &Zet and in PasToe. LaagKeuze is held by reference and must outlive the group.
 */
#include "plugins/columns/bars_symbols_dialogs/ui/laag_specifiek.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"
#include "plugins/columns/common/ui/named_widget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using platform::ui::toQString;

// In dialog units, so the height in pixels follows the font.
constexpr int dataHoogte = 40;

} // namespace

LaagSpecifiekGroep::LaagSpecifiekGroep(LaagKeuze& keuze, const char* eenheidLabel, QWidget* parent)
    : QGroupBox(QStringLiteral("Laag specifiek"), parent), m_Keuze(keuze) {
    m_Lijst = Named(new QListWidget(this), lijstId);
    auto* details = new QGroupBox(QStringLiteral("Laag details:"), this);
    m_Data = Named(new QPlainTextEdit(details), dataId);
    m_Data->setReadOnly(true);
    m_Data->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A few lines: a value's text is short, the list gets the room.
    m_Data->setMaximumHeight(platform::ui::DialogUnits(font()).vertical(dataHoogte));
    m_Eenheid = Named(new QLineEdit(details), eenheidId);
    m_Zet = Named(new QPushButton(QStringLiteral("&Zet"), details), zetId);
    m_Verbergen = Named(new QCheckBox(QStringLiteral("Laag verbergen"), details), verbergenId);

    auto* detailsLayout = new QGridLayout(details);
    detailsLayout->addWidget(new QLabel(QStringLiteral("Data:"), details), 0, 0, Qt::AlignTop);
    detailsLayout->addWidget(m_Data, 0, 1, 1, 2);
    detailsLayout->addWidget(new QLabel(toQString(eenheidLabel), details), 1, 0);
    detailsLayout->addWidget(m_Eenheid, 1, 1);
    detailsLayout->addWidget(m_Zet, 1, 2);
    detailsLayout->addWidget(m_Verbergen, 2, 1, 1, 2);
    detailsLayout->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Lijst, 1);
    layout->addWidget(details);

    const bool metLagen = m_Keuze.HeeftLagen();
    m_Zet->setEnabled(metLagen);
    m_Verbergen->setEnabled(metLagen);
    // Filled before the connections exist, so the first selection is not taken for a user's
    // choice.
    VulLijst();
    ToonGekozen();

    connect(m_Lijst, &QListWidget::currentRowChanged, this, [this](int rij) {
        // Refilling the list also changes the current row; passed on, that would store names and
        // move the selection.
        if (m_bVullen)
            return;
        // Qt reports -1 for no row, which must not be cast to an unsigned index.
        m_Keuze.Kies(rij < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(rij)),
                     platform::ui::fromQString(m_Eenheid->text()));
        ToonGekozen();
    });
    connect(m_Zet, &QPushButton::clicked, this, [this] {
        m_Keuze.Zet(platform::ui::fromQString(m_Eenheid->text()));
        // The row texts contain the unit name, so they are rebuilt.
        VulLijst();
    });
    // clicked is not emitted by the setChecked in ToonGekozen, so showing an entry records no
    // edit.
    connect(m_Verbergen, &QCheckBox::clicked, this,
            [this](bool verborgen) { m_Keuze.Verberg(verborgen); });
}

void LaagSpecifiekGroep::VulLijst() {
    m_bVullen = true;
    // Read before clear() loses it. On the first fill it is -1 and the selection of LaagKeuze is
    // used.
    const int rij = m_Lijst->currentRow();
    m_Lijst->clear();
    for (const std::string& tekst : m_Keuze.LijstTeksten())
        m_Lijst->addItem(toQString(tekst));
    if (m_Keuze.Gekozen())
        m_Lijst->setCurrentRow(rij >= 0 ? rij : int(*m_Keuze.Gekozen()));
    m_bVullen = false;
}

void LaagSpecifiekGroep::ToonGekozen() {
    m_Data->setPlainText(toQString(m_Keuze.Data()));
    m_Eenheid->setText(toQString(m_Keuze.EenheidNaam()));
    m_Verbergen->setChecked(m_Keuze.IsVerborgen());
}

void LaagSpecifiekGroep::PasToe() {
    // This also replays the edits queued earlier.
    m_Keuze.PasToe(platform::ui::fromQString(m_Eenheid->text()));
}
