/*
 * Edits which display pattern a unit of a legend uses, either a key of a component or a signature
 * drawn from line, text and area settings. The public methods set the ids, reading the stored row
 * first where there is one, and then call Run; Prepare turns those ids into lists, selections and
 * enabled controls. Changes in the controls lead to UpdatePreview, which draws what Signature or
 * the component lists hold at that moment. Write follows the chosen kind: a component key only
 * changes the unit row, while an own signature also has a pattern row, written in one transaction
 * with the legend's version.
 */
#include "rorudoz/ui/rorudoz_eenheid_weergave_dlg.h"

#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "platform/ui/qt_text.h"
#include "rorudoz/model/code_list.h"
#include "rorudoz/model/logische_tabel.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/model/rorudoz_eenheid_weergave_tabel.h"
#include "rorudoz/ui/colour_button.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/pattern_preview.h"
#include "talvenor/shell/programma_database.h"
#include "velto/sql_text.h"

namespace {

// ShowSignature finds these by the text LineTypeName gives, and Signature passes the text to
// LineTypeCode, so the spelling must match both. PS_SOLID has to stay first:
// EnableSignatureControls takes index 0 for the solid line.
constexpr const char* lineTypeNames[] = {"PS_SOLID", "PS_DASH", "PS_DOT", "PS_DASHDOT",
                                         "PS_DASHDOTDOT"};
// Matched by text through BrushName and BrushCode, so the order here only decides the order in the
// list.
constexpr const char* brushNames[] = {"HS_NONE",      "HS_CROSS",     "HS_VERTICAL",
                                      "HS_DIAGCROSS", "HS_BDIAGONAL", "HS_FDIAGONAL",
                                      "HS_HORIZONTAL"};

} // namespace

// Builds the controls, connects them and ends by showing a default signature. That last call fires
// change signals that reach UpdatePreview, so it must come after the controls, the groups and
// preview_ exist. The cast throws std::bad_cast when the table is of another class.
CRorudozEenheidWeergaveDlg::CRorudozEenheidWeergaveDlg(const LegendaContext& context,
                                                       QWidget* parent)
    : PropertyDialog(context, std::string(legenda_texts::titlePrefix) + "Weergavepatroon", parent),
      table_(dynamic_cast<kzlClass_RorudozEenheidWeergaveTabel&>(
          *context.tables.GetTable(LT_RORUDOZ_EENHEID_WEERGAVE))) {
    rorudoz_ = new IdComboBox(this);
    eenheid_ = new IdComboBox(this);
    Form().addRow("&Riruriv (*):", rorudoz_);
    Form().addRow("&Eenheid (*):", eenheid_);

    auto* columns = new QHBoxLayout;
    auto* choices = new QVBoxLayout;
    component_ = new QRadioButton("Gebruik &signatuur uit component", this);
    own_ = new QRadioButton("Gebruik &gebruikerssignatuur", this);
    choices->addWidget(component_);
    componentGroup_ = new QGroupBox("Component signatuur", this);
    auto* componentForm = new QFormLayout(componentGroup_);
    progId_ = new IdComboBox(componentGroup_);
    key_ = new IdComboBox(componentGroup_);
    componentForm->addRow("&Component (*):", progId_);
    componentForm->addRow("Sle&utel (*):", key_);
    choices->addWidget(componentGroup_);
    choices->addWidget(own_);

    ownGroup_ = new QGroupBox("Ge&bruikerssignatuur", this);
    auto* ownLayout = new QHBoxLayout(ownGroup_);
    auto* lines = new QGroupBox("Lijnen", ownGroup_);
    auto* linesForm = new QFormLayout(lines);
    lineType_ = new QComboBox(lines);
    for (const char* name : lineTypeNames)
        lineType_->addItem(name);
    lineWidth_ = new QSpinBox(lines);
    lineWidth_->setRange(0, 999);
    lineColour_ = new ColourButton("&Lijnkleur", lines);
    linesForm->addRow("Lijntype:", lineType_);
    linesForm->addRow("Lijndikte:", lineWidth_);
    linesForm->addRow(lineColour_);
    textGroup_ = new QGroupBox("Tekst", ownGroup_);
    auto* textForm = new QFormLayout(textGroup_);
    text_ = new QLineEdit(textGroup_);
    font_ = new QPushButton("&Font", textGroup_);
    textColour_ = new ColourButton("&Tekstkleur", textGroup_);
    textForm->addRow("Tekst:", text_);
    textForm->addRow(font_);
    textForm->addRow(textColour_);
    areaGroup_ = new QGroupBox("Vlakken", ownGroup_);
    auto* areaForm = new QFormLayout(areaGroup_);
    brush_ = new QComboBox(areaGroup_);
    for (const char* name : brushNames)
        brush_->addItem(name);
    backgroundColour_ = new ColourButton("Acht&ergrondkleur", areaGroup_);
    areaForm->addRow("Brush:", brush_);
    areaForm->addRow(backgroundColour_);
    ownLayout->addWidget(lines);
    ownLayout->addWidget(textGroup_);
    ownLayout->addWidget(areaGroup_);
    choices->addWidget(ownGroup_);
    columns->addLayout(choices, 1);
    preview_ = new PatternPreview(this);
    preview_->setToolTip("Klik hier");
    columns->addWidget(preview_);
    Body().insertLayout(1, columns);

    // The two radio buttons share a parent and exclude each other, so once one is checked, a
    // switch either way toggles component_ and one connection is enough.
    connect(component_, &QRadioButton::toggled, this, [this] {
        EnableSignatureControls();
        UpdatePreview();
    });
    // activated fires on a user's choice only, not when code selects an item. Prepare can
    // therefore select the stored component without this handler, and calls FillKeys itself.
    connect(progId_, &QComboBox::activated, this, [this] {
        FillKeys();
        UpdatePreview();
    });
    connect(key_, &QComboBox::activated, this, [this] { UpdatePreview(); });
    // currentIndexChanged also fires when ShowSignature sets the line type, so the width box
    // follows a loaded signature as well as a user's choice.
    connect(lineType_, &QComboBox::currentIndexChanged, this, [this] {
        EnableSignatureControls();
        UpdatePreview();
    });
    connect(brush_, &QComboBox::currentIndexChanged, this, [this] { UpdatePreview(); });
    connect(lineWidth_, &QSpinBox::valueChanged, this, [this] { UpdatePreview(); });
    connect(text_, &QLineEdit::textChanged, this, [this] { UpdatePreview(); });
    for (ColourButton* button : {lineColour_, textColour_, backgroundColour_})
        connect(button, &ColourButton::colourChosen, this, [this] { UpdatePreview(); });
    connect(font_, &QPushButton::clicked, this, &CRorudozEenheidWeergaveDlg::ChooseFont);
    ShowSignature(OwnSignature());
}

// Shows nothing when the row cannot be read.
void CRorudozEenheidWeergaveDlg::Eigenschappen(long rorudozID, long criteriumeenheidID,
                                               long databaseIndex) {
    if (Load(rorudozID, criteriumeenheidID, databaseIndex))
        Run(View);
}

// An id of 0 leaves its list open for choice in Prepare. result_ is cleared first, so an earlier
// insert cannot pass for this one.
long CRorudozEenheidWeergaveDlg::Toevoegen(long rorudozID, long criteriumeenheidID) {
    rorudozID_ = rorudozID;
    criteriumeenheidID_ = criteriumeenheidID;
    result_ = 0;
    return Run(NewWithParent) ? result_ : 0;
}

bool CRorudozEenheidWeergaveDlg::Wijzigen(long rorudozID, long criteriumeenheidID,
                                          long databaseIndex) {
    return Load(rorudozID, criteriumeenheidID, databaseIndex) && Run(ChangeRow);
}

// The table takes the unit before the legend, the reverse of this dialog's methods. Both are plain
// longs, so the compiler does not notice a swap.
int CRorudozEenheidWeergaveDlg::Verwijderen(long rorudozID, long criteriumeenheidID) {
    return DeleteRowWith([&] { return table_.CheckDelete(criteriumeenheidID, rorudozID); },
                         [&] { return table_.Delete(criteriumeenheidID, rorudozID); });
}

// Puts the stored row into the members that Prepare selects from. For an own signature it also
// keeps the pattern id in ownPatternID_, which WriteOwnSignature needs to update that same pattern
// row.
bool CRorudozEenheidWeergaveDlg::Load(long rorudozID, long criteriumeenheidID, long databaseIndex) {
    rorudozID_ = rorudozID;
    criteriumeenheidID_ = criteriumeenheidID;
    databaseIndex_ = databaseIndex;
    std::string key, code, name, legend;
    if (!table_.Load(criteriumeenheidID, rorudozID, weergavepatroonID_, activexID_, key, code, name,
                     legend, databaseIndex))
        return false;
    // Only a pattern without a component is an own signature; a local
    // database keeps the shipped components under negative ids.
    if (activexID_ == 0) {
        ownPatternID_ = weergavepatroonID_;
        ShowSignature(OwnSignature::Load(context_.database, ownPatternID_, databaseIndex));
    }
    return true;
}

// Sets up the controls from the ids in the members. The order matters: the component must be
// selected before FillKeys, the keys filled before one is selected, and orientation_ read before
// ChooseOwnSignature enables the groups that depend on it.
void CRorudozEenheidWeergaveDlg::Prepare() {
    kzlClass_ProgrammaDatabase& database = context_.database;
    if (rorudoz_->count() == 0)
        rorudoz_->Fill(ReadIdRows(
            database, "SELECT rorudoz.naam, rorudoz.rorudozID ORDER BY rorudoz.naam ASC", true));
    rorudoz_->SelectId(rorudozID_);
    // The legend's criterion narrows the unit list below to units of that criterion; when it is 0
    // the list is not narrowed.
    const long criteriumID = database.lFetchFirstMember(
        "SELECT rorudoz.criteriumID WHERE " + AddToFilter("", "rorudoz.rorudozID", rorudozID_), 1,
        1, nullptr, 0, nullptr);
    if (eenheid_->count() == 0) {
        const std::string criterion =
            criteriumID != 0
                ? " AND " + AddToFilter("", "criteriumeenheid.criteriumID", criteriumID)
                : std::string();
        // While adding, units that already have a row for this legend are left out, so a second
        // row for the same pair cannot be picked. If legend 5 already has units 1 and 2 out of 1,
        // 2 and 3, only 3 is offered. In the other modes the list must keep them, or the unit
        // being shown could not be selected.
        const bool adding = GetMode() == NewRow || GetMode() == NewWithParent;
        eenheid_->Fill(ReadIdRows(
            database,
            adding
                ? "SELECT criteriumeenheid.criteriumeenheid, criteriumeenheid.criteriumeenheidID "
                  "FROM criteriumeenheid WHERE NOT EXISTS (SELECT "
                  "rorudoz_eenheid_weergave.criteriumeenheidID FROM rorudoz_eenheid_weergave "
                  "WHERE rorudoz_eenheid_weergave.criteriumeenheidID = "
                  "criteriumeenheid.criteriumeenheidID AND rorudoz_eenheid_weergave.rorudozID = " +
                      std::to_string(rorudozID_) + ")" + criterion +
                      " ORDER BY criteriumeenheid.criteriumeenheid ASC"
                : "SELECT criteriumeenheid.criteriumeenheid, "
                  "criteriumeenheid.criteriumeenheidID FROM criteriumeenheid WHERE 1 = 1" +
                      criterion + " ORDER BY criteriumeenheid.criteriumeenheid ASC",
            false));
    }
    eenheid_->SelectId(criteriumeenheidID_);
    // Without a legend there is no criterion to ask, and orientation_ keeps the value it had, -1
    // at the start.
    if (rorudozID_ != 0)
        orientation_ = int(database.lFetchFirstMember(
            "SELECT criterium.interpretatie_orientatieID FROM criterium, rorudoz WHERE "
            "rorudoz.criteriumID = criterium.criteriumID AND rorudoz.rorudozID = " +
                std::to_string(rorudozID_),
            0, 1, nullptr, 0, nullptr));
    if (progId_->count() == 0)
        progId_->Fill(ReadIdRows(database,
                                 "SELECT activex.clsid, activex.activexID WHERE " +
                                     AddToFilter("", "activex.type_cd", "WEERGAVE_PATROON") +
                                     " ORDER BY activex.clsid ASC",
                                 true));
    progId_->SelectId(activexID_);
    FillKeys();
    key_->SelectId(weergavepatroonID_);

    const Mode mode = GetMode();
    rorudoz_->setEnabled(mode == NewRow || (mode == NewWithParent && rorudozID_ == 0));
    eenheid_->setEnabled(mode == NewRow || (mode == NewWithParent && criteriumeenheidID_ == 0));
    // The kind of pattern is fixed during a change, because Write then updates either the unit
    // row's pattern id or the own pattern row, and does not convert one kind into the other.
    component_->setEnabled(mode != ChangeRow);
    own_->setEnabled(mode != ChangeRow);
    // A pattern without a component id counts as an own signature, which also makes that the
    // choice for a new row as long as activexID_ is 0.
    ChooseOwnSignature(activexID_ == 0);
    UpdatePreview();
}

// Disabling ownGroup_ also disables the line, text and area controls inside it. This has to come
// after Prepare, whose call to ChooseOwnSignature sets the state of the groups again.
void CRorudozEenheidWeergaveDlg::MakeReadOnly() {
    for (QWidget* control : std::initializer_list<QWidget*>{rorudoz_, eenheid_, progId_, key_,
                                                            component_, own_, ownGroup_})
        control->setEnabled(false);
}

// The old keys are removed first, so that with no component chosen the list stays empty instead of
// offering keys of the previous one. Patterns without a key are left out.
void CRorudozEenheidWeergaveDlg::FillKeys() {
    const long activexID = progId_->Selected().id;
    key_->Fill({});
    if (activexID == 0)
        return;
    key_->Fill(ReadIdRows(context_.database,
                          "SELECT weergavepatroon.key, weergavepatroon.weergavepatroonID FROM "
                          "weergavepatroon WHERE " +
                              AddToFilter("", "weergavepatroon.activexID", activexID) +
                              " AND weergavepatroon.key IS NOT NULL ORDER BY weergavepatroon.key "
                              "ASC",
                          false));
}

bool CRorudozEenheidWeergaveDlg::IsOwnSignature() const {
    return own_->isChecked();
}

// EnableSignatureControls is called directly because the toggled signal cannot be relied on here:
// checking a button that is already checked emits nothing, and checking own_ while neither is
// checked does not toggle component_.
void CRorudozEenheidWeergaveDlg::ChooseOwnSignature(bool own) {
    (own ? own_ : component_)->setChecked(true);
    EnableSignatureControls();
}

// Text and area settings are open only for orientation -1 or 1; with orientation 2, say, only the
// line settings remain. The width can be set for the solid line alone. Disabled controls keep
// their values, and Signature still reads them.
void CRorudozEenheidWeergaveDlg::EnableSignatureControls() {
    const bool own = IsOwnSignature();
    const bool areas = orientation_ == -1 || orientation_ == 1;
    componentGroup_->setEnabled(!own);
    ownGroup_->setEnabled(own);
    textGroup_->setEnabled(own && areas);
    areaGroup_->setEnabled(own && areas);
    lineWidth_->setEnabled(own && lineType_->currentIndex() == 0);
}

// A name that is not in its list makes findText return -1, which leaves the box without a
// selection. The spin box limits the width to 0 to 999, so a stored 1200 would show as 999. The
// font has no control that signals a change, so it shows in the preview at the next UpdatePreview,
// such as the one ending Prepare.
void CRorudozEenheidWeergaveDlg::ShowSignature(const OwnSignature& signature) {
    lineType_->setCurrentIndex(lineType_->findText(LineTypeName(signature.lineType)));
    lineWidth_->setValue(signature.lineWidth);
    lineColour_->SetColour(signature.lineColour);
    text_->setText(platform::ui::toQString(signature.text));
    textColour_->SetColour(signature.textColour);
    brush_->setCurrentIndex(brush_->findText(BrushName(signature.brush)));
    backgroundColour_->SetColour(signature.backgroundColour);
    fontChoice_ = signature.font;
}

// The inverse of ShowSignature: a field added to one must be added to the other, or it is lost
// between loading and saving. The font comes from fontChoice_, as no control holds it.
OwnSignature CRorudozEenheidWeergaveDlg::Signature() const {
    OwnSignature signature;
    signature.lineType = LineTypeCode(platform::ui::fromQString(lineType_->currentText()));
    signature.lineWidth = lineWidth_->value();
    signature.lineColour = lineColour_->Colour();
    signature.text = platform::ui::fromQString(text_->text());
    signature.textColour = textColour_->Colour();
    signature.brush = BrushCode(platform::ui::fromQString(brush_->currentText()));
    signature.backgroundColour = backgroundColour_->Colour();
    signature.font = fontChoice_;
    return signature;
}

// Needs orientation_ to be current for an own signature. A component is passed by the texts shown
// in the two lists, not by their ids.
void CRorudozEenheidWeergaveDlg::UpdatePreview() {
    if (IsOwnSignature())
        preview_->ShowOwnSignature(Signature(), orientation_);
    else if (progId_->Selected().id == 0)
        // No component chosen yet: nothing to show, and nothing wrong.
        preview_->ShowNothing();
    else
        preview_->ShowComponent(platform::ui::fromQString(progId_->currentText()),
                                platform::ui::fromQString(key_->currentText()));
}

// Cancelling leaves fontChoice_ untouched. After a choice the preview is refreshed by hand, since
// no signal reports the new font.
void CRorudozEenheidWeergaveDlg::ChooseFont() {
    QFont current(platform::ui::toQString(fontChoice_.faceName()));
    // QFont takes only point sizes above 0, so a stored height of 0 or less opens the chooser at
    // 1.
    current.setPointSize(std::max(fontChoice_.height, 1));
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, current, this);
    if (!chosen)
        return;
    fontChoice_.setFaceName(platform::ui::fromQString(font.family()));
    fontChoice_.weight =
        font.bold() ? platform::LogicalFont::boldWeight : platform::LogicalFont::normalWeight;
    fontChoice_.italic = font.italic() ? 1 : 0;
    fontChoice_.underline = font.underline() ? 1 : 0;
    fontChoice_.strikeOut = font.strikeOut() ? 1 : 0;
    // Tenths of a point divided by six, as the stored heights are.
    fontChoice_.height = font.pointSize() * 10 / 6;
    UpdatePreview();
}

// Saves a component key itself and leaves an own signature to WriteOwnSignature. In both cases the
// table's check comes before the write, and result_ is what Toevoegen returns after an insert.
bool CRorudozEenheidWeergaveDlg::Write() {
    const long rorudozID = rorudoz_->Selected().id;
    const long criteriumeenheidID = eenheid_->Selected().id;
    if (IsOwnSignature())
        return WriteOwnSignature(rorudozID, criteriumeenheidID);
    const long weergavepatroonID = key_->Selected().id;
    if (GetMode() == ChangeRow)
        return Passes(table_.CheckUpdate(criteriumeenheidID, rorudozID, weergavepatroonID)) &&
               Written(table_.Update(criteriumeenheidID, rorudozID, weergavepatroonID) != 0);
    if (!Passes(table_.CheckInsert(criteriumeenheidID, rorudozID, weergavepatroonID)))
        return false;
    result_ = table_.Insert(criteriumeenheidID, rorudozID, weergavepatroonID);
    return Written(result_ > 0);
}

// Writes the pattern row and the raised version of the legend in one transaction, so that neither
// is stored without the other; an insert adds the unit row to it.
bool CRorudozEenheidWeergaveDlg::WriteOwnSignature(long rorudozID, long criteriumeenheidID) {
    kzlClass_ProgrammaDatabase& database = context_.database;
    const OwnSignature signature = Signature();
    const std::string raiseVersion = IncrementVersienr("rorudoz", "rorudozID", rorudozID);
    if (GetMode() == ChangeRow) {
        // The unit keeps the same pattern id, so the unit row needs no statement of its own; only
        // the contents of the pattern row change.
        if (!Passes(table_.CheckUpdate(criteriumeenheidID, rorudozID, ownPatternID_)))
            return false;
        if (!database.NewTransaction(signature.UpdateStatement(ownPatternID_)))
            return Written(false);
        database.AddToTransaction(raiseVersion);
        return Written(database.CommitTransaction(0, 1) != 0);
    }
    // The id is needed before the insert, because the pattern row and the unit row both carry it.
    // A result below 1 is replaced by 1, so 0 or -1 is not stored as an id.
    long id = database.GenerateID("weergavepatroon", "weergavepatroonID", "", 1, nullptr, 0);
    if (id < 1)
        id = 1;
    // The pattern row does not exist yet, so its own check is the only one
    // allowed to fail: the unit row is checked before anything is written.
    if (!Passes(table_.CheckInsert(criteriumeenheidID, rorudozID, id) == AddErrorCode(".", 1)
                    ? "."
                    : "0001."))
        return false;
    if (!database.NewTransaction(signature.InsertStatement(id)))
        return Written(false);
    // Comes after the pattern insert, since this row refers to the pattern by the id just given to
    // it.
    database.AddToTransaction("INSERT INTO rorudoz_eenheid_weergave "
                              "(criteriumeenheidID,rorudozID,weergavepatroonID) VALUES (" +
                              std::to_string(criteriumeenheidID) + "," + std::to_string(rorudozID) +
                              "," + std::to_string(id) + ")");
    database.AddToTransaction(raiseVersion);
    // Here result_ is only a sign of success, 1 or -1, and not the new pattern's id; callers of
    // Toevoegen may test it for being above 0 but not use it as a key.
    result_ = database.CommitTransaction(0, 1) != 0 ? 1 : -1;
    return Written(result_ > 0);
}
