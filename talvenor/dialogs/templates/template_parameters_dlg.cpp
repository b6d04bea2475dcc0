/*
 * Shows the parameters of ref_parameter and edits the value of the selected one directly in the
 * settings object the caller passed in. Selecting a row loads its factor, description and type,
 * and these steer the hint, the shown text and which controls are usable. Typed text and the arrow
 * buttons both go through OnWaardeVerlaten, while link lists and fonts go through OnAanpassen. The
 * database and the settings have to be set before OnInitDialog, since that already loads the first
 * parameter. There is no cancel here: an accepted value is in the settings at once.
 */
#include "talvenor/dialogs/templates/template_parameters_dlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/profiellijn/koppeling_bron.h"
#include "talvenor/dialogs/templates/koppeling_lijst_bewerker.h"
#include "talvenor/dialogs/templates/template_parameter_waarde.h"
#include "talvenor/dialogs/wizard/font_keuze.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/shell/programma_database.h"
#include "velto/empty_recordset.h"

namespace {

const char* const ongeldig = "De ingevoerde waarde is ongeldig.";
const char* const nietVeranderbaar =
    "Dit parametertype kan (in deze versie) nog niet veranderd worden.";
const char* const voorbeeldTekst = "Font Voorbeeld";
const char* const templateParametersCaption = "Talvenor";

} // namespace

dlg_TemplateParameters::dlg_TemplateParameters(QWidget* parent)
    : QWidget(parent), m_EigenMeldingen(this) {
    const platform::ui::DialogUnits units(font());
    m_pParameters = new QListWidget(this);
    m_pParameters->setObjectName(QString::number(parametersId));
    m_pOmschrijving = new QPlainTextEdit(this);
    m_pOmschrijving->setObjectName(QString::number(omschrijvingId));
    m_pOmschrijving->setReadOnly(true);
    m_pOmschrijving->setFixedHeight(units.vertical(36));
    m_pWaarde = new QLineEdit(this);
    m_pWaarde->setObjectName(QString::number(waardeId));
    // A plain container around both arrow buttons, so that ZetControls can show or hide them
    // together.
    m_pOpNeer = new QWidget(this);
    m_pOpNeer->setObjectName(QString::number(opNeerId));
    auto* op = new QToolButton(m_pOpNeer);
    op->setArrowType(Qt::UpArrow);
    auto* neer = new QToolButton(m_pOpNeer);
    neer->setArrowType(Qt::DownArrow);
    auto* opNeer = new QHBoxLayout(m_pOpNeer);
    opNeer->setContentsMargins(0, 0, 0, 0);
    opNeer->setSpacing(0);
    opNeer->addWidget(op);
    opNeer->addWidget(neer);
    m_pHint = new QLabel(this);
    m_pHint->setObjectName(QString::number(hintId));
    m_pHint->setWordWrap(true);
    m_pHint->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_pAanpassen = new QPushButton(platform::ui::toQString("&Aanpassen"), this);
    m_pAanpassen->setObjectName(QString::number(aanpassenId));
    m_pVoorbeeld = new QTextEdit(this);
    m_pVoorbeeld->setObjectName(QString::number(voorbeeldId));
    m_pVoorbeeld->setReadOnly(true);
    m_pVoorbeeld->setFixedHeight(units.vertical(24));

    auto* waarde = new QHBoxLayout;
    waarde->addWidget(m_pWaarde, 1);
    waarde->addWidget(m_pOpNeer);
    waarde->addWidget(m_pAanpassen);
    auto* form = new QFormLayout;
    form->addRow(platform::ui::toQString("Waarde:"), waarde);
    form->addRow(platform::ui::toQString("Gewenste invoertype:"), m_pHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(platform::ui::toQString("Parameters:"), this));
    layout->addWidget(m_pParameters, 1);
    layout->addWidget(m_pOmschrijving);
    layout->addLayout(form);
    layout->addWidget(m_pVoorbeeld);

    connect(m_pParameters, &QListWidget::currentRowChanged, this, [this] { OnParameterGekozen(); });
    // Qt also emits editingFinished on Return, so the value can be written while the field keeps
    // the focus.
    connect(m_pWaarde, &QLineEdit::editingFinished, this, [this] { OnWaardeVerlaten(); });
    connect(m_pAanpassen, &QPushButton::clicked, this, [this] { OnAanpassen(); });
    connect(op, &QToolButton::clicked, this, [this] { OnOpNeer(1); });
    connect(neer, &QToolButton::clicked, this, [this] { OnOpNeer(-1); });
}

int dlg_TemplateParameters::Code() const {
    // The settings use positive codes whatever the sign of the database's numbering: parameter -12
    // and parameter 12 both have code 12.
    return static_cast<int>(std::labs(m_nParameterId));
}

void dlg_TemplateParameters::OnInitDialog() {
    m_pParameters->clear();
    if (!m_pDatabase)
        return;
    // The highest id decides which numbering is read. Ids -1 to -40 have -1 as their maximum and
    // take the negative query; a single id of 1 or more selects the positive one, and negative
    // rows are then left out.
    const long hoogste = m_pDatabase->lFetchFirstMember(
        "SELECT MAX(parameterID) FROM ref_parameter", 0, 1, nullptr, m_nDatabase, nullptr);
    // A database that numbers its parameters negatively lists them from -1 down.
    const char* const query =
        hoogste < 1 ? "SELECT parameter_naam, ref_parameter.parameterID  FROM ref_parameter  "
                      "WHERE parameterID < 0  ORDER BY parameterID DESC "
                    : "SELECT parameter_naam, ref_parameter.parameterID  FROM ref_parameter  "
                      "WHERE parameterID > 0  ORDER BY parameterID ASC ";
    // The members are read in the order of the SELECT, first the name and then the id, so query
    // and loop must change together. A result that was opened has to be closed with CloseQuery.
    if (kzlClass_EmptyRecordset* rijen = m_pDatabase->Query(query, 1, nullptr, m_nDatabase)) {
        for (; !rijen->IsEOF(); rijen->MoveNext()) {
            auto* item =
                new QListWidgetItem(platform::ui::toQString(TrimStr(rijen->sGetNextMember())));
            // The id keeps its sign here, because OnParameterGekozen looks the row up by it.
            item->setData(Qt::UserRole, static_cast<qlonglong>(rijen->lGetNextMember()));
            m_pParameters->addItem(item);
        }
        m_pDatabase->CloseQuery(rijen);
    }
    // An empty list gets row -1, so there is no current item and OnParameterGekozen returns
    // without touching the fields.
    m_pParameters->setCurrentRow(m_pParameters->count() > 0 ? 0 : -1);
    OnParameterGekozen();
}

void dlg_TemplateParameters::OnParameterGekozen() {
    const QListWidgetItem* gekozen = m_pParameters->currentItem();
    // Clearing the list also changes the current row, so this can run without a selected item.
    if (!gekozen || !m_pDatabase)
        return;
    // Signed for the SQL filter; Code() drops the sign for the settings.
    m_nParameterId = static_cast<long>(gekozen->data(Qt::UserRole).toLongLong());
    const std::string filter = "ref_parameter.parameterID = " + LongToStr(m_nParameterId);
    if (kzlClass_EmptyRecordset* rij = m_pDatabase->Query(
            "SELECT parameter_multiply_fact, parameter_omschrijving FROM ref_parameter WHERE " +
                filter,
            1, nullptr, m_nDatabase)) {
        if (!rij->IsEOF()) {
            // Factor first, description second, as in the SELECT. A blank factor becomes empty,
            // which ToonWaarde takes as no multiplication.
            m_Factor = TrimStr(rij->sGetNextMember());
            m_pOmschrijving->setPlainText(platform::ui::toQString(rij->sGetNextMember()));
        }
        m_pDatabase->CloseQuery(rij);
    }
    if (kzlClass_EmptyRecordset* rij = m_pDatabase->Query(
            "SELECT typeID FROM ref_parameter WHERE " + filter, 1, nullptr, m_nDatabase)) {
        // Type ids may be negative as well: -4 becomes 4, which is woord.
        if (!rij->IsEOF())
            m_nType = std::labs(rij->lGetNextMember());
        m_pDatabase->CloseQuery(rij);
    }
    // Has to follow the type query, because the hint depends on m_nType.
    m_pHint->setText(platform::ui::toQString(template_parameter::InvoerHint(m_nType, Code())));
    if (m_pInstellingen) {
        const template_parameter::Weergave waarde =
            template_parameter::ToonWaarde(*m_pInstellingen, Code(), m_nType, m_Factor);
        if (waarde.getoond)
            m_pWaarde->setText(platform::ui::toQString(waarde.tekst));
        // Only a font parameter updates the sample; for the other types ZetControls hides it, so
        // its old contents do not show.
        if (m_nType == template_parameter::lettertype) {
            platform::LogicalFont font;
            m_pInstellingen->GetFontParameter(Code(), &font);
            m_pVoorbeeld->setCurrentFont(SchermFont(font));
            m_pVoorbeeld->setPlainText(platform::ui::toQString(voorbeeldTekst));
            m_pVoorbeeld->setAlignment(Qt::AlignCenter);
        }
    }
    ZetControls();
}

void dlg_TemplateParameters::ZetControls() {
    using namespace template_parameter;
    const bool getal = m_nType == heelGetal || m_nType == geheelGetal || m_nType == decimaalGetal;
    const bool lijst = IsLijst(Code()) && (m_nType == woord || m_nType == jaNee);
    const bool font = m_nType == lettertype;
    // The enabled state is also a guard: OnWaardeVerlaten ignores a disabled field, so the text
    // shown for a list or a font is never written back.
    m_pWaarde->setEnabled(!lijst && !font);
    m_pOpNeer->setVisible(getal);
    m_pAanpassen->setVisible(lijst || font);
    m_pVoorbeeld->setVisible(font);
}

void dlg_TemplateParameters::OnWaardeVerlaten() {
    if (!m_pInstellingen || !m_pParameters->currentItem() || !m_pWaarde->isEnabled())
        return;
    // Read before writing, to restore the field after a refusal: "misschien" for a stored 1 goes
    // back to "TRUE". Only geheelGetal and jaNee can give ongeldig, and ToonWaarde has a text for
    // both.
    const template_parameter::Weergave vorige =
        template_parameter::ToonWaarde(*m_pInstellingen, Code(), m_nType, m_Factor);
    switch (template_parameter::SchrijfWaarde(*m_pInstellingen, Code(), m_nType, m_Factor,
                                              platform::ui::fromQString(m_pWaarde->text()))) {
    case template_parameter::Resultaat::opgeslagen:
        return;
    // The field is enabled for heelGetal and decimaalGetal, though neither can be stored.
    // ToonWaarde gives no text for them, so there is nothing to put back.
    case template_parameter::Resultaat::nietVeranderbaar:
        Meldingen().show(nietVeranderbaar, templateParametersCaption, platform::Buttons::Ok,
                         platform::Icon::Information);
        return;
    case template_parameter::Resultaat::ongeldig:
        Meldingen().show(ongeldig, templateParametersCaption, platform::Buttons::Ok,
                         platform::Icon::Warning);
        m_pWaarde->setText(platform::ui::toQString(vorige.tekst));
        m_pWaarde->setFocus();
        return;
    }
}

void dlg_TemplateParameters::OnOpNeer(int stap) {
    // The step is applied to the shown number, not the stored one, so "5" becomes "6" or "4".
    // setText does not emit editingFinished, which is why the write has to be called explicitly.
    m_pWaarde->setText(platform::ui::toQString(
        LongToStr(StrToInt(platform::ui::fromQString(m_pWaarde->text())) + stap)));
    OnWaardeVerlaten();
}

void dlg_TemplateParameters::OnAanpassen() {
    if (!m_pInstellingen || !m_pParameters->currentItem())
        return;
    // Comes before the font test, because a link list is recognised by its code and not by its
    // type.
    if (template_parameter::IsLijst(Code())) {
        if (!m_pDatabase)
            return;
        SetManagerKoppelingBron bron(*m_pDatabase);
        // After a change the parameter is loaded again, so the field shows the list's current
        // first line.
        if (BewerkKoppelingLijst(this, bron, m_pMeldingen, Code(), *m_pInstellingen))
            OnParameterGekozen();
        return;
    }
    if (m_nType != template_parameter::lettertype)
        return;
    platform::LogicalFont font;
    // The chooser starts from the stored font, and a cancel leaves the settings unchanged.
    m_pInstellingen->GetFontParameter(Code(), &font);
    const bool gekozen = m_FontKiezer ? m_FontKiezer(font) : KiesFont(this, font);
    if (!gekozen)
        return;
    // In the LOGFONT convention a negative height is the character height and a positive one the
    // cell height. Whichever sign the chooser returns, 12 and -12 are both stored as -12.
    font.height = -std::abs(font.height);
    m_pInstellingen->SetFontParameter(Code(), font);
    // Reloads the parameter so that the sample appears in the new font.
    OnParameterGekozen();
}
