#include "talvenor/dialogs/document_herstel.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/edit.h"
#include "platform/ui/item_box.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/herstel_icon.h"

using platform::ui::toQString;

namespace {

constexpr const char* foutTekst = "Bij het inlezen van het profiel bestand is een fout opgetreden\n"
                                  "omdat de inhoud van de database is gewijzigd.";
constexpr const char* kiesTekst = "Kies de nieuwe naam:";
constexpr const char* okTekst = "&OK";
constexpr const char* annuleerTekst = "&Annuleer";

// The layout every member shares, in dialog units.
constexpr QRect foutUnits{7, 7, 210, 19};
constexpr QPoint labelUnits{7, 30};
constexpr int labelHeight = 8;
constexpr QRect aangetroffenNaamUnits{7, 41, 214, 14};
constexpr QRect kiesUnits{7, 62, 105, 8};
constexpr QRect listUnits{7, 73, 214, 44};
constexpr QRect omschrijvingUnits{7, 121, 214, 35};
constexpr QSize buttonUnits{50, 14};

} // namespace

// Widgets are made in the order of the dialog design, which is also the tab order.
dlg_DocumentHerstel::dlg_DocumentHerstel(const Ontwerp& ontwerp, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    const platform::ui::DialogUnits units(font());
    auto place = [&units](QWidget* widget, const QRect& rect, int id) {
        widget->setGeometry(units.toPixels(rect));
        if (id)
            widget->setObjectName(QString::number(id));
    };

    // The design's texts were measured in another font: a text that would be
    // cut off here gets the width it needs, up to the dialog's edge.
    auto placeText = [&](const char* text, const QRect& rect) {
        auto* label = new QLabel(toQString(text), this);
        place(label, rect, 0);
        label->resize(
            std::min(std::max(label->width(), label->sizeHint().width()), width() - label->x()),
            label->height());
        return label;
    };

    setWindowTitle(toQString(ontwerp.caption));
    setFixedSize(units.toPixels(ontwerp.maten.size));

    placeText(foutTekst, foutUnits);
    auto* label =
        placeText(ontwerp.label, QRect(labelUnits, QSize(ontwerp.labelWidth, labelHeight)));
    label->setObjectName("label");

    m_AangetroffenNaamEdit = new platform::ui::Edit(this);
    place(m_AangetroffenNaamEdit, aangetroffenNaamUnits, ontwerp.aangetroffenNaamId);
    label->setBuddy(m_AangetroffenNaamEdit);

    placeText(kiesTekst, kiesUnits);
    m_List = new platform::ui::ListBox(platform::ui::ItemOrder::Sorted, this);
    place(m_List, listUnits, ontwerp.listId);
    connect(m_List, &QListWidget::currentRowChanged, this, [this] { OnSelChange(); });

    m_OmschrijvingEdit = new platform::ui::MultiLineEdit(this);
    place(m_OmschrijvingEdit, omschrijvingUnits, omschrijvingId);
    m_OmschrijvingEdit->setReadOnly(true);
    // Grey like the dialog, as read-only edits look on the desktop.
    QPalette greyed = m_OmschrijvingEdit->palette();
    greyed.setColor(QPalette::Base, greyed.color(QPalette::Window));
    m_OmschrijvingEdit->setPalette(greyed);
    m_OmschrijvingEdit->setFocusPolicy(Qt::ClickFocus);

    auto* icon = new QLabel(this);
    place(icon, ontwerp.maten.icon, 0);
    icon->setObjectName("icon");
    icon->setPixmap(HerstelIcon(ontwerp.iconId));

    m_OK = new QPushButton(toQString(okTekst), this);
    place(m_OK, QRect(ontwerp.maten.ok, buttonUnits), okId);
    m_OK->setDefault(true);
    connect(m_OK, &QPushButton::clicked, this, &QDialog::accept);

    auto* annuleer = new QPushButton(toQString(annuleerTekst), this);
    place(annuleer, QRect(ontwerp.maten.annuleer, buttonUnits), cancelId);
    annuleer->setEnabled(ontwerp.annuleerEnabled);
    connect(annuleer, &QPushButton::clicked, this, &QDialog::reject);
}

int dlg_DocumentHerstel::DoModal() {
    OnInitDialog();
    return platform::ui::runModal(*this);
}

void dlg_DocumentHerstel::reject() {
    m_pKeuze = nullptr;
    QDialog::reject();
}

void dlg_DocumentHerstel::OnInitDialog() {
    m_Keuzes = GetKeuzes();
    m_List->clear();
    for (std::size_t i = 0; i < m_Keuzes.size(); ++i)
        m_List->setItemValue(m_List->addString(m_Keuzes[i].tekst), std::intptr_t(i));
    // Said explicitly, or the list makes its first entry current when it gets
    // the focus, and that would choose a definition the user never picked.
    m_List->setCurrentIndex(QModelIndex());
    m_OK->setEnabled(false);
    OnSelChange();
}

// Entries with the same text are one entry to the user: the last of them in
// the choice list is the one chosen. Texts are compared as the definitions
// give them, byte for byte.
void dlg_DocumentHerstel::OnSelChange() {
    const int selected = m_List->selection();
    m_pKeuze = nullptr;
    if (selected != platform::ui::noItem) {
        const std::string& tekst = m_Keuzes.at(std::size_t(m_List->itemValue(selected))).tekst;
        for (const Keuze& keuze : m_Keuzes) {
            if (keuze.tekst == tekst) {
                m_pKeuze = keuze.definitie;
                m_Omschrijving = keuze.omschrijving;
            }
        }
    }
    ShowTexts();
    if (selected != platform::ui::noItem)
        m_OK->setEnabled(true);
}

void dlg_DocumentHerstel::ShowTexts() {
    m_OmschrijvingEdit->setContent(m_Omschrijving);
    m_AangetroffenNaamEdit->setContent(m_AangetroffenNaam);
}
