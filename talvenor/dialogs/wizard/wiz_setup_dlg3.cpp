/*
 * Builds the wizard page for the inner margins and for the display of column headings and object
 * numbers. OnInitDialog loads the settings into the working copy m_Overige and shows them;
 * StoreSettings reads the fields back into that copy and saves it. In between, margins are checked
 * one by one as the user leaves a field, and fitted to the outer margins whenever the page becomes
 * active. The fonts have no input field and live only in m_Overige, where the font buttons change
 * them.
 */
#include "talvenor/dialogs/wizard/wiz_setup_dlg3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/wizard/font_keuze.h"

namespace {

constexpr int voorbeeldHoogte = 40;

// The entries are the texts of Orientaties(), and the page loads and saves an orientation as that
// text, not as an index.
QComboBox* MaakOrientatieCombo(int id, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    for (const std::string& tekst : Orientaties())
        combo->addItem(platform::ui::toQString(tekst));
    return combo;
}

QLabel* MaakVoorbeeld(int id, const char* tekst, QWidget* parent) {
    auto* voorbeeld = new QLabel(platform::ui::toQString(tekst), parent);
    voorbeeld->setObjectName(QString::number(id));
    voorbeeld->setAlignment(Qt::AlignCenter);
    voorbeeld->setFrameShape(QFrame::StyledPanel);
    voorbeeld->setMinimumHeight(voorbeeldHoogte);
    // Without this the label wouldn't paint the Window colour that ZetVoorbeeld sets to show on or
    // off.
    voorbeeld->setAutoFillBackground(true);
    return voorbeeld;
}

// Shows the font as it looks on screen and uses the background colour to tell whether the item is
// switched on.
void ZetVoorbeeld(QLabel& voorbeeld, const platform::LogicalFont& font, bool aan) {
    voorbeeld.setFont(SchermFont(font));
    // This is a copy, so the changed colour takes effect only through setPalette below.
    QPalette palet = voorbeeld.palette();
    const unsigned kleur = aan ? wiz_SetupDlg3::aanKleur : wiz_SetupDlg3::uitKleur;
    palet.setColor(QPalette::Window, QColor::fromRgb(kleur));
    voorbeeld.setPalette(palet);
}

} // namespace

wiz_SetupDlg3::wiz_SetupDlg3(QWidget* parent) : wiz_Pagina(3, "Overige instellingen", parent) {
    auto* margeGroep = new QGroupBox(Tekst("Binnenmarges (mm)"), this);
    m_pLinks = MaakEdit(linksId, margeGroep);
    m_pRechts = MaakEdit(rechtsId, margeGroep);
    m_pBoven = MaakEdit(bovenId, margeGroep);
    m_pOnder = MaakEdit(onderId, margeGroep);
    auto* margeGrid = new QGridLayout(margeGroep);
    const std::pair<const char*, QLineEdit*> marges[] = {
        {"Links:", m_pLinks}, {"Rechts:", m_pRechts}, {"Boven:", m_pBoven}, {"Onder:", m_pOnder}};
    // Counts label and field pairs, two to a grid row. Onder has number 3, which gives row 3 / 2 =
    // 1, label column (3 % 2) * 2 = 2 and field column 3.
    int kolom = 0;
    for (const auto& [label, edit] : marges) {
        auto* tekst = new QLabel(Tekst(label), margeGroep);
        tekst->setBuddy(edit);
        margeGrid->addWidget(tekst, kolom / 2, (kolom % 2) * 2);
        margeGrid->addWidget(edit, kolom / 2, (kolom % 2) * 2 + 1);
        ++kolom;
    }

    auto* kopGroep = new QGroupBox(Tekst("Kolomkoppen en objectnummers"), this);
    m_pKolomkop = new QCheckBox(Tekst("Kolomkop weergeven"), kopGroep);
    m_pKolomkop->setObjectName(QString::number(kolomkopId));
    m_pKolomkopOrientatie = MaakOrientatieCombo(kolomkopOrientatieId, kopGroep);
    m_pKolomkopFont = new QPushButton(Tekst("Font..."), kopGroep);
    m_pKolomkopFont->setObjectName(QString::number(kolomkopFontId));
    m_pKolomkopVoorbeeld = MaakVoorbeeld(kolomkopVoorbeeldId, "Voorbeeld Kolomkop", kopGroep);
    m_pObjectnummers = new QCheckBox(Tekst("Objectnummers weergeven"), kopGroep);
    m_pObjectnummers->setObjectName(QString::number(objectnummersId));
    m_pObjectnummerOrientatie = MaakOrientatieCombo(objectnummerOrientatieId, kopGroep);
    m_pObjectnummerFont = new QPushButton(Tekst("Font..."), kopGroep);
    m_pObjectnummerFont->setObjectName(QString::number(objectnummerFontId));
    m_pObjectnummerVoorbeeld =
        MaakVoorbeeld(objectnummerVoorbeeldId, "Voorbeeld Objectnr", kopGroep);
    auto* kopGrid = new QGridLayout(kopGroep);
    kopGrid->addWidget(m_pKolomkop, 0, 0);
    kopGrid->addWidget(m_pKolomkopOrientatie, 0, 1);
    kopGrid->addWidget(m_pKolomkopFont, 0, 2);
    kopGrid->addWidget(m_pKolomkopVoorbeeld, 1, 0, 1, 3);
    kopGrid->addWidget(m_pObjectnummers, 2, 0);
    kopGrid->addWidget(m_pObjectnummerOrientatie, 2, 1);
    kopGrid->addWidget(m_pObjectnummerFont, 2, 2);
    kopGrid->addWidget(m_pObjectnummerVoorbeeld, 3, 0, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(margeGroep);
    layout->addWidget(kopGroep);
    layout->addStretch(1);

    // marge is captured by value, because the loop variable is gone by the time the signal
    // arrives. MargeEdit needs the four fields to have been created.
    for (Marge marge : {Marge::links, Marge::rechts, Marge::boven, Marge::onder})
        connect(MargeEdit(marge), &QLineEdit::editingFinished, this,
                [this, marge] { OnMargeVerlaten(marge); });
    // clicked reacts to the user only, not to setChecked, so OnInitDialog has to call
    // VoorbeeldBijwerken itself.
    connect(m_pKolomkop, &QCheckBox::clicked, this, [this] { VoorbeeldBijwerken(); });
    connect(m_pObjectnummers, &QCheckBox::clicked, this, [this] { VoorbeeldBijwerken(); });
    connect(m_pKolomkopFont, &QPushButton::clicked, this, [this] {
        // KiesFont works directly on the font in m_Overige; the example is redrawn only when it
        // returns true.
        if (KiesFont(this, m_Overige.kolomkopFont))
            VoorbeeldBijwerken();
    });
    connect(m_pObjectnummerFont, &QPushButton::clicked, this, [this] {
        if (KiesFont(this, m_Overige.objectnummerFont))
            VoorbeeldBijwerken();
    });
}

// Must pair each margin with the same side as MargeWaarde does, or a field would show and change
// another margin's value. Onder leaves the switch so that every path ends in a return.
QLineEdit* wiz_SetupDlg3::MargeEdit(Marge marge) const {
    switch (marge) {
    case Marge::links:
        return m_pLinks;
    case Marge::rechts:
        return m_pRechts;
    case Marge::boven:
        return m_pBoven;
    case Marge::onder:
        break;
    }
    return m_pOnder;
}

// Returns a reference into m_Overige, so callers can assign through it as well as read.
int& wiz_SetupDlg3::MargeWaarde(Marge marge) {
    switch (marge) {
    case Marge::links:
        return m_Overige.links;
    case Marge::rechts:
        return m_Overige.rechts;
    case Marge::boven:
        return m_Overige.boven;
    case Marge::onder:
        break;
    }
    return m_Overige.onder;
}

void wiz_SetupDlg3::ToonMarges() {
    for (Marge marge : {Marge::links, Marge::rechts, Marge::boven, Marge::onder})
        ToonGetal(*MargeEdit(marge), MargeWaarde(marge));
}

void wiz_SetupDlg3::OnInitDialog() {
    if (!m_pInstellingen)
        return;
    // Has to come first, since the margins, combos, boxes and examples below are all filled from
    // m_Overige.
    m_Overige = LeesOverige(*m_pInstellingen);
    ToonMarges();
    // The combo isn't editable, so a text that isn't among its entries leaves the current entry
    // selected.
    m_pKolomkopOrientatie->setCurrentText(platform::ui::toQString(m_Overige.kolomkopOrientatie));
    m_pObjectnummerOrientatie->setCurrentText(
        platform::ui::toQString(m_Overige.objectnummerOrientatie));
    m_pKolomkop->setChecked(m_Overige.kolomkop);
    m_pObjectnummers->setChecked(m_Overige.objectnummers);
    VoorbeeldBijwerken();
}

// Reads the fields before adjusting, so that input already on the page is the starting point, then
// shows the result. This relies on OnInitDialog having filled the fields.
void wiz_SetupDlg3::OnSetActive() {
    if (!m_pInstellingen)
        return;
    LeesVelden();
    MargesTotBuitenmarges(*m_pInstellingen, m_Overige);
    ToonMarges();
}

// Checks one margin when Enter is pressed or its field loses focus. m_Overige changes only after
// approval, so it still holds the last accepted value for a refusal: if 10 is replaced by 500 and
// MargeFout objects, the field shows 10 again and gets the focus back.
void wiz_SetupDlg3::OnMargeVerlaten(Marge marge) {
    if (!m_pInstellingen)
        return;
    QLineEdit& edit = *MargeEdit(marge);
    const int waarde = LeesGetal(edit);
    if (const std::optional<std::string> fout = MargeFout(*m_pInstellingen, marge, waarde)) {
        Melding(*fout);
        ToonGetal(edit, MargeWaarde(marge));
        edit.setFocus();
        return;
    }
    MargeWaarde(marge) = waarde;
}

// Takes on and off from the check boxes rather than m_Overige, whose flags only catch up in
// LeesVelden. The fonts do come from m_Overige.
void wiz_SetupDlg3::VoorbeeldBijwerken() {
    const bool kop = m_pKolomkop->isChecked();
    const bool nummers = m_pObjectnummers->isChecked();
    m_pKolomkopOrientatie->setEnabled(kop);
    m_pKolomkopFont->setEnabled(kop);
    m_pObjectnummerOrientatie->setEnabled(nummers);
    m_pObjectnummerFont->setEnabled(nummers);
    ZetVoorbeeld(*m_pKolomkopVoorbeeld, m_Overige.kolomkopFont, kop);
    ZetVoorbeeld(*m_pObjectnummerVoorbeeld, m_Overige.objectnummerFont, nummers);
}

// Copies all fields into m_Overige except the fonts, which are already there.
void wiz_SetupDlg3::LeesVelden() {
    for (Marge marge : {Marge::links, Marge::rechts, Marge::boven, Marge::onder})
        MargeWaarde(marge) = LeesGetal(*MargeEdit(marge));
    m_Overige.kolomkop = m_pKolomkop->isChecked();
    m_Overige.objectnummers = m_pObjectnummers->isChecked();
    m_Overige.kolomkopOrientatie = platform::ui::fromQString(m_pKolomkopOrientatie->currentText());
    m_Overige.objectnummerOrientatie =
        platform::ui::fromQString(m_pObjectnummerOrientatie->currentText());
}

bool wiz_SetupDlg3::StoreSettings() {
    // A page that was not initialised has fields that were never loaded; saving them would
    // overwrite the stored settings. That counts as success, so it doesn't hold up the wizard.
    if (!m_pInstellingen || !IsGeinitialiseerd())
        return true;
    LeesVelden();
    BewaarOverige(*m_pInstellingen, m_Overige);
    return true;
}
