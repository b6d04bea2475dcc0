/*
 * Lets the user edit the drawing settings of a column's curves in one dialog, where nothing
 * reaches a curve before OK. Choosing another curve makes KiesCurve store the edited controls as a
 * state in m_Wijzigingen, then fill the controls through Toon from the stored state of the new
 * curve or, failing that, from the curve itself. On OK, accept applies the stored states; on
 * cancel they vanish with the dialog. The flag m_bGewijzigd marks an edit by the user, and
 * m_bVullen keeps changes made by Toon from counting as one.
 */
#include "plugins/columns/analog/ui/kolom_data_instellen.h"

#include "framework/kolom_data.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"
#include "plugins/columns/common/ui/named_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using platform::ui::toQString;

constexpr const char* voorbeeldTekst = "Voorbeeld Schaling";
// KiesFont divides by this factor and ToonVoorbeeld multiplies by it, so the two must keep using
// the same one.
constexpr int tekenFontSchaal = 6;

// The parent owns the button; the group only makes its buttons exclude each other and gives them
// one common clicked signal. The id goes into the widget's name for Control, not into the group,
// so the group's own button ids cannot be used to look a button up.
QRadioButton* Radio(const char* tekst, int id, QWidget* ouder, QButtonGroup* groep) {
    auto* knop = Named(new QRadioButton(toQString(tekst), ouder), id);
    groep->addButton(knop);
    return knop;
}

} // namespace

// Builds the controls, fills them for the first curve and only then connects the signals, so the
// first filling sets off no handler. The dialog keeps plain pointers to the curves, so the column
// and its curves must stay in place while it is open.
dlg_KolomDataInstellen::dlg_KolomDataInstellen(kzlClass_AnalogeKolomWeergave& kolom,
                                               QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(toQString(caption));
    for (kzlClass_AnalogeReeks* curve : kolom.GetCurves())
        m_Curves.push_back(curve);

    auto* data = new QGroupBox(QStringLiteral("Kolom data"), this);
    m_CurveLijst = Named(new QListWidget(data), curvesId);
    m_Waarden = Named(new QListWidget(data), waardenId);
    auto* dataLayout = new QVBoxLayout(data);
    dataLayout->addWidget(m_CurveLijst, 1);
    dataLayout->addWidget(m_Waarden, 3);
    auto* kop = new QGroupBox(QStringLiteral("Kopgegevens"), this);
    m_Kop = Named(new QLineEdit(kop), kopId);
    // The header is for reading only: no curve state holds it and accept does not write it back.
    m_Kop->setReadOnly(true);
    (new QVBoxLayout(kop))->addWidget(m_Kop);

    auto* grafiek = new QGroupBox(QStringLiteral("Instellingen grafiek"), this);
    auto* orientatie = new QGroupBox(QStringLiteral("Orientatie"), grafiek);
    auto* orientatieGroep = new QButtonGroup(this);
    m_Links = Radio("Links", linksId, orientatie, orientatieGroep);
    m_Rechts = Radio("Rechts", rechtsId, orientatie, orientatieGroep);
    auto* orientatieLayout = new QHBoxLayout(orientatie);
    orientatieLayout->addWidget(m_Links);
    orientatieLayout->addWidget(m_Rechts);

    auto* verbinding = new QGroupBox(QStringLiteral("Puntverbinding"), grafiek);
    auto* verbindingGroep = new QButtonGroup(this);
    // The place in this array is the curve's puntverbinding minus one; Toon and Staat both count
    // on that order.
    m_Verbinding[0] = Radio("Meetwaarde op laagovergang", overgangId, verbinding, verbindingGroep);
    m_Verbinding[1] =
        Radio("Meetwaarde op de helft v.d. laag", halverwegeId, verbinding, verbindingGroep);
    m_Verbinding[2] = Radio("Blokvorm", blokvormId, verbinding, verbindingGroep);
    auto* verbindingLayout = new QVBoxLayout(verbinding);
    for (QRadioButton* knop : m_Verbinding)
        verbindingLayout->addWidget(knop);

    // These two buttons have no box of their own among the graph settings, so the group is what
    // ties them together as a pair.
    auto* minimumGroep = new QButtonGroup(this);
    m_Berekenen = Radio("Minimumwaarde berekenen", berekenenId, grafiek, minimumGroep);
    m_Forceren = Radio("Minimumwaarde forceren", forcerenId, grafiek, minimumGroep);
    m_Begin = Named(new QLineEdit(grafiek), beginId);
    // The placeholder stays until KiesCurve puts in the unit of a curve. The labels stand next to
    // the start value, the factor and the step, in that order.
    for (QLabel*& eenheid : m_Eenheden)
        eenheid = new QLabel(QStringLiteral("UNIT"), grafiek);
    // Control looks widgets up by a number as their name, so the labels get such names here
    // without going through Named.
    m_Eenheden[0]->setObjectName(QStringLiteral("246"));
    m_Eenheden[1]->setObjectName(QStringLiteral("244"));
    m_Eenheden[2]->setObjectName(QStringLiteral("251"));

    auto* schaal = new QGroupBox(QStringLiteral("Schaal"), grafiek);
    auto* schaalGroep = new QButtonGroup(this);
    m_Relatief = Radio("Schaling in percentages:", relatiefId, schaal, schaalGroep);
    m_Absoluut = Radio("Absolute schaling:", absoluutId, schaal, schaalGroep);
    m_Schaal = Named(new QComboBox(schaal), schaalId);
    // Editable, so that a percentage outside the list can be typed and Toon can show one.
    m_Schaal->setEditable(true);
    for (const char* item : kolom_data_dialoog::schaalItems)
        m_Schaal->addItem(toQString(item));
    m_Factor = Named(new QLineEdit(schaal), factorId);
    auto* schaalLayout = new QGridLayout(schaal);
    schaalLayout->addWidget(m_Relatief, 0, 0);
    schaalLayout->addWidget(m_Schaal, 0, 1, 1, 2);
    schaalLayout->addWidget(m_Absoluut, 1, 0);
    auto* factorRegel = new QHBoxLayout;
    factorRegel->addWidget(new QLabel(QStringLiteral("1 mm = "), schaal));
    factorRegel->addWidget(m_Factor);
    factorRegel->addWidget(m_Eenheden[1]);
    schaalLayout->addLayout(factorRegel, 1, 1, 1, 2);
    m_Buiten =
        Named(new QCheckBox(QStringLiteral("Doortekenen buiten de kolom"), grafiek), buitenId);

    auto* weergave = new QGroupBox(QStringLiteral("Schaal-weergave"), grafiek);
    auto* weergaveGroep = new QButtonGroup(this);
    // As with the connections, the place is schaalWeergave minus one. SchaalWeergaveGekozen also
    // relies on the third button being the one that hides the scale.
    m_Weergave[0] = Radio("Boven de kolom", bovenId, weergave, weergaveGroep);
    m_Weergave[1] = Radio("Onder de kolom", onderId, weergave, weergaveGroep);
    m_Weergave[2] = Radio("Schaal niet weergeven", verbergSchaalId, weergave, weergaveGroep);
    m_Stap = Named(new QLineEdit(weergave), stapId);
    m_FontKnop = Named(new QPushButton(QStringLiteral("Font..."), weergave), fontId);
    m_Voorbeeld = Named(new QLabel(toQString(voorbeeldTekst), weergave), voorbeeldId);
    m_Voorbeeld->setAlignment(Qt::AlignCenter);
    // A label does not paint its own background by default; without this the white or grey set in
    // SchaalWeergaveGekozen would not show.
    m_Voorbeeld->setAutoFillBackground(true);
    m_Voorbeeld->setMinimumHeight(platform::ui::DialogUnits(font()).vertical(20));
    m_Hulplijnen =
        Named(new QCheckBox(QStringLiteral("Hulplijnen tekenen"), weergave), hulplijnenId);
    auto* weergaveLayout = new QGridLayout(weergave);
    weergaveLayout->addWidget(m_Weergave[0], 0, 0);
    weergaveLayout->addWidget(m_Weergave[1], 1, 0);
    weergaveLayout->addWidget(m_Weergave[2], 2, 0);
    auto* stapRegel = new QHBoxLayout;
    stapRegel->addWidget(new QLabel(QStringLiteral("Stapgrootte:"), weergave));
    stapRegel->addWidget(m_Stap);
    stapRegel->addWidget(m_Eenheden[2]);
    weergaveLayout->addLayout(stapRegel, 0, 1);
    weergaveLayout->addWidget(m_FontKnop, 1, 1);
    weergaveLayout->addWidget(m_Voorbeeld, 3, 0, 1, 2);
    weergaveLayout->addWidget(m_Hulplijnen, 4, 0, 1, 2);
    m_Verbergen = Named(new QCheckBox(QStringLiteral("Verbergen"), grafiek), verbergenId);

    auto* grafiekLayout = new QGridLayout(grafiek);
    grafiekLayout->addWidget(orientatie, 0, 0);
    grafiekLayout->addWidget(verbinding, 0, 1);
    grafiekLayout->addWidget(m_Berekenen, 1, 0);
    grafiekLayout->addWidget(m_Forceren, 2, 0);
    auto* beginRegel = new QHBoxLayout;
    beginRegel->addWidget(m_Begin);
    beginRegel->addWidget(m_Eenheden[0]);
    grafiekLayout->addLayout(beginRegel, 2, 1);
    grafiekLayout->addWidget(schaal, 3, 0, 1, 2);
    grafiekLayout->addWidget(m_Buiten, 4, 0, 1, 2);
    grafiekLayout->addWidget(weergave, 5, 0, 1, 2);
    grafiekLayout->addWidget(m_Verbergen, 6, 0, 1, 2);

    auto* ok = Named(new QPushButton(QStringLiteral("&OK"), this), okId);
    ok->setDefault(true);
    // accept is virtual, so the click ends up in the override below, which applies the edits
    // before closing.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* annuleren = Named(new QPushButton(QStringLiteral("&Annuleren"), this), annulerenId);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);

    auto* links = new QVBoxLayout;
    links->addWidget(data, 1);
    links->addWidget(kop);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(grafiek);
    rechts->addLayout(knoppen);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(links, 1);
    layout->addLayout(rechts);

    // Rows are added in the order of m_Curves, because KiesCurve uses the row number as an index
    // into it. A curve without column data is listed by its code.
    for (const kzlClass_AnalogeReeks* curve : m_Curves)
        m_CurveLijst->addItem(
            toQString(curve->GetKolomData() ? curve->GetKolomData()->GetNaam() : curve->GetCode()));
    if (kzlClass_KolomData* locatieData = kolom.GetKolomData())
        m_Kop->setText(toQString(locatieData->GetKolomKopTekst()));
    // Without curves there is no current curve either, so OnthoudWijzigingen stores nothing and OK
    // has nothing to apply.
    const bool metCurves = !m_Curves.empty();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_Verbinding[0], m_Verbinding[1], m_Verbinding[2], m_Links,
                                         m_Rechts, m_Berekenen, m_Forceren, m_Schaal})
        control->setEnabled(metCurves);
    if (metCurves) {
        // The row signal is not connected yet, so KiesCurve is called by hand. If the connection
        // came first, selecting the row would already run it and the call would fill everything
        // twice.
        m_CurveLijst->setCurrentRow(0);
        KiesCurve(0);
    }

    connect(m_CurveLijst, &QListWidget::currentRowChanged, this,
            [this](int rij) { KiesCurve(rij); });
    // buttonClicked comes from a click and not from setChecked, so filling the controls does not
    // set it off.
    for (QButtonGroup* groep :
         {orientatieGroep, verbindingGroep, minimumGroep, schaalGroep, weergaveGroep})
        connect(groep, &QButtonGroup::buttonClicked, this, [this] { Gewijzigd(); });
    // The start value can be typed only while the minimum is forced.
    connect(m_Berekenen, &QRadioButton::toggled, this,
            [this](bool aan) { m_Begin->setEnabled(!aan); });
    // A change of choice toggles two buttons, so the handler runs for both. That does no harm, as
    // it works only from the state it finds.
    for (QRadioButton* knop : m_Weergave)
        connect(knop, &QRadioButton::toggled, this, [this] { SchaalWeergaveGekozen(); });
    // textEdited reports typing only, so the setText calls in Toon stay silent.
    for (QLineEdit* edit : {m_Begin, m_Factor, m_Stap})
        connect(edit, &QLineEdit::textEdited, this, [this] { Gewijzigd(); });
    // Unlike textEdited, this signal and the toggled of the check boxes below also fire when the
    // program changes the control. They are why Gewijzigd has to look at m_bVullen.
    connect(m_Schaal, &QComboBox::currentTextChanged, this, [this] { Gewijzigd(); });
    for (QCheckBox* vak : {m_Buiten, m_Hulplijnen, m_Verbergen})
        connect(vak, &QCheckBox::toggled, this, [this] { Gewijzigd(); });
    connect(m_FontKnop, &QPushButton::clicked, this, [this] { KiesFont(); });

    const platform::ui::DialogUnits units(font());
    // Takes the larger of the designed size and the layout's own wish, for width and height apart,
    // so that a wide font does not clip the texts.
    setMinimumSize(units.toPixels(QSize(widthUnits, heightUnits)).expandedTo(sizeHint()));
}

// Searches the children at every depth and gives null when no widget bears the number, so the ids
// must be unique within the dialog.
QWidget* dlg_KolomDataInstellen::Control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void dlg_KolomDataInstellen::Gewijzigd() {
    if (!m_bVullen)
        m_bGewijzigd = true;
}

// Keeps the whole state of the controls, not just the edited field, and replaces an earlier state
// of the same curve. It must run while m_pHuidig is still the curve on screen. Clearing the flag
// lets the next curve start as unedited.
void dlg_KolomDataInstellen::OnthoudWijzigingen() {
    if (!m_pHuidig || !m_bGewijzigd)
        return;
    m_Wijzigingen[m_pHuidig] = Staat();
    m_bGewijzigd = false;
}

// Stores the edits of the old curve before m_pHuidig moves on; the other way round they would be
// filed under the new curve.
void dlg_KolomDataInstellen::KiesCurve(int positie) {
    OnthoudWijzigingen();
    // The list reports row -1 when nothing is selected. The current curve and the filled controls
    // then stay as they are.
    if (positie < 0 || positie >= int(m_Curves.size()))
        return;
    m_pHuidig = m_Curves[static_cast<std::size_t>(positie)];
    // A stored state goes first, because the curve itself still holds the old settings until OK.
    const auto gewijzigd = m_Wijzigingen.find(m_pHuidig);
    Toon(gewijzigd != m_Wijzigingen.end() ? gewijzigd->second
                                          : kolom_data_dialoog::Lees(*m_pHuidig));
    m_Waarden->clear();
    // The rows come from the curve itself, so they do not reflect edits that are still waiting for
    // OK.
    for (const std::string& regel : kolom_data_dialoog::WaardeRegels(*m_pHuidig))
        m_Waarden->addItem(toQString(regel));
    for (QLabel* eenheid : m_Eenheden)
        eenheid->setText(toQString(m_pHuidig->GetEenheid()));
}

// Everything between setting and clearing m_bVullen counts as filling. Without it, merely showing
// a curve would mark it as edited, and OK would write it back.
void dlg_KolomDataInstellen::Toon(const kolom_data_dialoog::CurveStaat& staat) {
    m_bVullen = true;
    (staat.orientatie == 1 ? m_Links : m_Rechts)->setChecked(true);
    // The clamp keeps the index inside the array: a stored 0 picks the first button and a 7 the
    // third.
    m_Verbinding[std::clamp(staat.puntverbinding, 1, 3) - 1]->setChecked(true);
    (staat.minimumForceren ? m_Forceren : m_Berekenen)->setChecked(true);
    // Set outright as well, since toggled does not fire when the button already had this state or
    // is not connected yet.
    m_Begin->setEnabled(staat.minimumForceren);
    m_Begin->setText(toQString(staat.beginWaarde));
    (staat.absoluut ? m_Absoluut : m_Relatief)->setChecked(true);
    // A text that has an item selects that item; any other, such as a typed "33%", goes into the
    // edit field as it is.
    const int item = m_Schaal->findText(toQString(staat.schaal));
    if (item >= 0)
        m_Schaal->setCurrentIndex(item);
    else
        m_Schaal->setEditText(toQString(staat.schaal));
    m_Factor->setText(toQString(staat.factor));
    m_Buiten->setChecked(staat.buitenTekenen);
    m_Weergave[std::clamp(staat.schaalWeergave, 1, 3) - 1]->setChecked(true);
    m_Stap->setText(toQString(staat.stapgrootte));
    m_Font = staat.font;
    m_Hulplijnen->setChecked(staat.hulplijnen);
    m_Verbergen->setChecked(staat.verbergen);
    // Called directly because the choice of scale position may be the same as before while m_Font,
    // set just above, differs; the preview would otherwise keep the font of the previous curve.
    SchaalWeergaveGekozen();
    m_bVullen = false;
}

// The reverse of Toon, and a setting added to one belongs in the other too. Texts are taken as
// typed and not turned into numbers here, so a curve that is chosen again shows exactly what the
// user left.
kolom_data_dialoog::CurveStaat dlg_KolomDataInstellen::Staat() const {
    kolom_data_dialoog::CurveStaat staat;
    staat.orientatie = m_Links->isChecked() ? 1 : 0;
    // Turns the array place back into the value 1 to 3.
    for (int n = 0; n < 3; ++n)
        if (m_Verbinding[n]->isChecked())
            staat.puntverbinding = n + 1;
    staat.minimumForceren = m_Forceren->isChecked();
    staat.beginWaarde = platform::ui::fromQString(m_Begin->text());
    staat.absoluut = m_Absoluut->isChecked();
    staat.schaal = platform::ui::fromQString(m_Schaal->currentText());
    staat.factor = platform::ui::fromQString(m_Factor->text());
    staat.buitenTekenen = m_Buiten->isChecked();
    for (int n = 0; n < 3; ++n)
        if (m_Weergave[n]->isChecked())
            staat.schaalWeergave = n + 1;
    staat.stapgrootte = platform::ui::fromQString(m_Stap->text());
    staat.font = m_Font;
    staat.hulplijnen = m_Hulplijnen->isChecked();
    staat.verbergen = m_Verbergen->isChecked();
    return staat;
}

// Hiding the scale disables the font button, step and guide lines, and turns the preview grey.
// Their contents are kept, so Staat still returns them.
void dlg_KolomDataInstellen::SchaalWeergaveGekozen() {
    const bool zichtbaar = !m_Weergave[2]->isChecked();
    m_FontKnop->setEnabled(zichtbaar);
    m_Stap->setEnabled(zichtbaar);
    m_Hulplijnen->setEnabled(zichtbaar);
    QPalette palet = m_Voorbeeld->palette();
    palet.setColor(QPalette::Window, zichtbaar ? QColor(255, 255, 255) : QColor(215, 215, 215));
    m_Voorbeeld->setPalette(palet);
    ToonVoorbeeld();
}

// A stored height of 16 gives 16 * 6 / 10 = 9.6 points. A height of 8 would give 4.8 and is raised
// to 8, in the preview only; m_Font keeps its value.
void dlg_KolomDataInstellen::ToonVoorbeeld() {
    QFont voorbeeld(toQString(m_Font.faceName()));
    // The stored height back in points, at least readable.
    voorbeeld.setPointSizeF(std::max(8.0, m_Font.height * tekenFontSchaal / 10.0));
    voorbeeld.setBold(m_Font.weight >= platform::LogicalFont::boldWeight);
    voorbeeld.setItalic(m_Font.italic != 0);
    voorbeeld.setUnderline(m_Font.underline != 0);
    voorbeeld.setStrikeOut(m_Font.strikeOut != 0);
    m_Voorbeeld->setFont(voorbeeld);
}

// The height is cut to a whole number: 10 points make 100 tenths, and 100 / 6 gives 16, which the
// preview turns back into 9.6 points. Small differences in size can therefore end in the same
// stored height.
void dlg_KolomDataInstellen::KiesFont() {
    bool ok = false;
    QFont begin(toQString(m_Font.faceName()));
    const QFont gekozen = QFontDialog::getFont(&ok, begin, this);
    // Cancelling leaves m_Font as it was and does not count as an edit.
    if (!ok)
        return;
    m_Font.setFaceName(platform::ui::fromQString(gekozen.family()));
    m_Font.weight =
        gekozen.bold() ? platform::LogicalFont::boldWeight : platform::LogicalFont::normalWeight;
    m_Font.italic = gekozen.italic() ? 1 : 0;
    m_Font.underline = gekozen.underline() ? 1 : 0;
    m_Font.strikeOut = gekozen.strikeOut() ? 1 : 0;
    // Tenths of a point divided by 6: the scale draws the height × 20.
    m_Font.height = static_cast<std::int32_t>(gekozen.pointSizeF() * 10) / tekenFontSchaal;
    // The font lives in m_Font and not in a control with a connected signal, so the edit has to be
    // reported by hand.
    Gewijzigd();
    ToonVoorbeeld();
}

// The curve on screen is stored first, as its edits are otherwise kept only on a change of curve.
// Curves without a stored state are skipped, so their values do not make the trip through the
// rounded texts of a state.
void dlg_KolomDataInstellen::accept() {
    OnthoudWijzigingen();
    for (kzlClass_AnalogeReeks* curve : m_Curves)
        if (const auto gewijzigd = m_Wijzigingen.find(curve); gewijzigd != m_Wijzigingen.end())
            kolom_data_dialoog::Pas(gewijzigd->second, *curve);
    m_Wijzigingen.clear();
    QDialog::accept();
}

// Widgets need a QApplication; with another kind of application object, or none at all, the cast
// gives null and no dialog is opened.
void ToonKolomDataInstellen(kzlClass_AnalogeKolomWeergave& kolom) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    dlg_KolomDataInstellen dialog(kolom);
    platform::ui::runModal(dialog);
    // Runs after cancelling too, as the result of the dialog is not looked at.
    kolom.Bijwerken(false);
}
