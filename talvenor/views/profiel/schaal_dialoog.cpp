/*
 * Lets the user pick or type a scale and accepts it only when LeesSchaal can read it. The caller
 * sets m_nSchaal, and DoModal shows it through OnInitDialog and runs the dialog. The OK button
 * ends in OnOK, which either stores the new scale and closes, or warns and keeps the dialog open.
 * After a cancel m_nSchaal still holds the value given in.
 */
#include "talvenor/views/profiel/schaal_dialoog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/message_box_sink.h"
#include "platform/ui/qt_text.h"
#include "talvenor/views/profiel/view_schaal.h"
#include "talvenor/views/profiel/view_zoom.h"

using platform::ui::toQString;

namespace {

constexpr const char* caption = "Schaal instellen...";
constexpr const char* hoogte = "Hoogte";
constexpr const char* breedte = "Breedte";
constexpr const char* helePagina = "Hele pagina";
constexpr const char* fout = "Geef een schaal van 5% tot 5000%, of kies Hoogte, Breedte of Hele "
                             "pagina.";
// The design's size in dialog units.
constexpr int ontwerpBreedte = 132;

// Signs, decimal points and blanks inside the number are refused. At most nine digits, so that the
// value fits even a 32-bit long.
bool AlleenCijfers(const std::string& tekst) {
    return !tekst.empty() && tekst.find_first_not_of("0123456789") == std::string::npos &&
           tekst.size() <= 9;
}

} // namespace

const std::vector<std::string>& CScaleDialog::Keuzes() {
    // The last three entries are the same constants that BeginTekst returns and LeesSchaal
    // compares with, so the texts cannot drift apart.
    static const std::vector<std::string> keuzes{
        "5000%", "2500%", "1000%", "750%", "500%", "200%", "150%",  "100%",
        "75%",   "50%",   "25%",   "10%",  "5%",   hoogte, breedte, helePagina};
    return keuzes;
}

std::string CScaleDialog::BeginTekst(std::int32_t modus) {
    switch (modus) {
    case schaal_modus::helePagina:
        return helePagina;
    case schaal_modus::paginaBreedte:
        return breedte;
    case schaal_modus::paginaHoogte:
        return hoogte;
    default:
        return IntToStr(modus) + "%";
    }
}

std::optional<std::int32_t> CScaleDialog::LeesSchaal(const std::string& tekst) {
    // The names of the fit modes must match exactly, case included.
    if (tekst == hoogte)
        return schaal_modus::paginaHoogte;
    if (tekst == breedte)
        return schaal_modus::paginaBreedte;
    if (tekst == helePagina)
        return schaal_modus::helePagina;
    // What follows the first percent sign is ignored and the sign may be missing: "75", " 75 %"
    // and "75%" all give 75. A lone "%" leaves an empty text, which is refused.
    const std::string getal = TrimStr(tekst.substr(0, tekst.find('%')));
    if (!AlleenCijfers(getal))
        return std::nullopt;
    const long waarde = StrToLong(getal);
    if (waarde < view_zoom::kleinste || waarde > view_zoom::grootste)
        return std::nullopt;
    return std::int32_t(waarde);
}

CScaleDialog::CScaleDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(toQString(caption));
    const platform::ui::DialogUnits eenheden(font());
    m_pSchaal = new QComboBox(this);
    m_pSchaal->setObjectName(QString::number(schaalId));
    m_pSchaal->setEditable(true);
    // Without this, Enter in the edit line would add the typed scale to the list.
    m_pSchaal->setInsertPolicy(QComboBox::NoInsert);
    m_pSchaal->setMaxVisibleItems(8);
    for (const std::string& keuze : Keuzes())
        m_pSchaal->addItem(toQString(keuze));
    auto* label = new QLabel(QStringLiteral("Schaal :"), this);
    label->setBuddy(m_pSchaal);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QString::number(okId));
    ok->setDefault(true);
    // accept is virtual, so the click reaches this class's override and with it OnOK.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* annuleer = new QPushButton(QStringLiteral("&Annuleer"), this);
    annuleer->setObjectName(QString::number(cancelId));
    connect(annuleer, &QPushButton::clicked, this, &QDialog::reject);

    auto* rij = new QHBoxLayout;
    rij->addWidget(label);
    rij->addWidget(m_pSchaal, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleer);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rij);
    layout->addLayout(knoppen);
    setMinimumWidth(eenheden.horizontal(ontwerpBreedte));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int CScaleDialog::DoModal() {
    // Done here and not in the constructor, because the caller sets m_nSchaal after construction.
    OnInitDialog();
    return platform::ui::runModal(*this);
}

void CScaleDialog::OnInitDialog() {
    const QString tekst = toQString(BeginTekst(m_nSchaal));
    // A scale that is not in the list, such as 137%, selects no entry and shows only in the edit
    // line. The text is set last, as selecting an entry changes it too.
    const int index = m_pSchaal->findText(tekst);
    if (index >= 0)
        m_pSchaal->setCurrentIndex(index);
    m_pSchaal->setEditText(tekst);
}

void CScaleDialog::OnOK() {
    const std::optional<std::int32_t> schaal =
        LeesSchaal(platform::ui::fromQString(m_pSchaal->currentText()));
    if (!schaal) {
        platform::ui::showMessageBox(this, fout, caption, platform::Buttons::Ok,
                                     platform::Icon::Warning);
        m_pSchaal->setFocus();
        return;
    }
    m_nSchaal = *schaal;
    // The base class is named on purpose: a plain accept() would call OnOK again without end.
    QDialog::accept();
}
