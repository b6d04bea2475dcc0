/*
 * Edits header and footer values with a live preview, for either a profile or a report. Edits go
 * straight into m_Waarden through the signal handlers, and VoorbeeldBijwerken passes them to the
 * header preview and the footer box. Which of the two pointers is set decides the mode:
 * SetTemplate and SetRapportLayout each clear the other one, OnInitDialog reads from the one that
 * is set, and StoreSettings or OnOK writes back to it.
 */
#include "talvenor/dialogs/wizard/wiz_setup_header.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "framework/text_drawing.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/wizard/font_keuze.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/profiel_tekening.h"

using platform::ui::fromQString;
using platform::ui::toQString;

namespace {

// Gives a null image when the name is empty, no picture could be loaded or Qt cannot decode its
// bytes; callers test for that with isNull.
QImage LogoBeeld(const std::string& logo) {
    std::optional<platform::Picture> beeld;
    if (HeaderInstellingen::IsIngebouwdLogo(logo))
        beeld = IngebouwdLogo();
    else if (!logo.empty())
        beeld = LoadPictureFile(logo);
    if (!beeld)
        return {};
    return QImage::fromData(reinterpret_cast<const uchar*>(beeld->bytes.data()),
                            static_cast<int>(beeld->bytes.size()));
}

// The font three times as large.
QFont Voorbeeld(platform::LogicalFont font) {
    // Works on the by-value copy, so the stored font keeps its size. Multiplying keeps the sign,
    // so a height of -12 becomes -36.
    font.height *= 3;
    return SchermFont(font);
}

} // namespace

void wiz_HeaderStatic::Zet(const HeaderInstellingen& waarden) {
    // Loads the picture only for a new name or while there is no image, so typing in the header
    // text does not read the file each time. The comparison needs the old values and must come
    // before the assignment. A name that gave no image is tried again on the next call.
    if (waarden.logo != m_Waarden.logo || m_Logo.isNull())
        m_Logo = LogoBeeld(waarden.logo);
    m_Waarden = waarden;
    update();
}

void wiz_HeaderStatic::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.fillRect(rect(), Qt::white);
    schilder.setFont(Voorbeeld(m_Waarden.kopFont));
    const QRect tekstVak = schilder.boundingRect(rect(), Qt::AlignCenter, toQString(m_Waarden.kop));
    schilder.drawText(rect(), Qt::AlignCenter, toQString(m_Waarden.kop));
    // A null logo leaves just the text; the height test also guards the division below.
    if (m_Logo.isNull() || m_Logo.height() == 0)
        return;
    // Without a fixed height the logo is as tall as the header text and level with it.
    int hoogte = tekstVak.height();
    int top = tekstVak.top();
    if (m_Waarden.logoHoogte > 0) {
        // The fixed height is drawn at one fifth and centred. In a preview 90 high, 200 gives a
        // height of 40 and a top of 45 - 20 = 25; with 500 the top is held at 0.
        hoogte = m_Waarden.logoHoogte / 5;
        top = std::max(0, height() / 2 - m_Waarden.logoHoogte / 10);
    }
    // Cuts the height off at the lower edge: 500 asks for 100 but gets 90. The width is worked out
    // afterwards, so the logo keeps its proportions.
    hoogte = std::min(hoogte, height() - top);
    const int breedte = hoogte * m_Logo.width() / m_Logo.height();
    schilder.drawImage(QRect(5, top, breedte, hoogte), m_Logo);
}

wiz_SetupHeader::wiz_SetupHeader(QWidget* parent) : wiz_Pagina(0, "Kop- && voettekst", parent) {
    auto* modus = new QGroupBox(this);
    m_pRondom = new QRadioButton(Tekst("Header en footer boven en onder profiel weergeven"), modus);
    m_pElkePagina =
        new QRadioButton(Tekst("Header en footer bij elke af te drukken pagina weergeven"), modus);
    m_pRondom->setObjectName(QStringLiteral("1280"));
    m_pElkePagina->setObjectName(QStringLiteral("1281"));
    // Set before the signals are connected, so this initial state does not change m_Waarden.
    m_pElkePagina->setChecked(true);
    auto* modusLayout = new QVBoxLayout(modus);
    modusLayout->addWidget(m_pRondom);
    modusLayout->addWidget(m_pElkePagina);

    auto* kop = new QGroupBox(Tekst("Header"), this);
    m_pKop = MaakEdit(1004, kop);
    m_pLogo = MaakEdit(1006, kop);
    m_pLogoHoogte = MaakEdit(1007, kop);
    auto* bladeren = new QPushButton(Tekst("Bladeren..."), kop);
    auto* kopFont = new QPushButton(Tekst("Font..."), kop);
    m_pVoorbeeld = new wiz_HeaderStatic(kop);
    m_pVoorbeeld->setMinimumHeight(90);
    auto* kopLayout = new QGridLayout(kop);
    kopLayout->addWidget(new QLabel(Tekst("Tekst:"), kop), 0, 0);
    kopLayout->addWidget(m_pKop, 0, 1);
    kopLayout->addWidget(kopFont, 0, 2);
    kopLayout->addWidget(new QLabel(Tekst("Logo:"), kop), 1, 0);
    kopLayout->addWidget(m_pLogo, 1, 1);
    kopLayout->addWidget(bladeren, 1, 2);
    kopLayout->addWidget(new QLabel(Tekst("Vaste hoogte:"), kop), 2, 0);
    kopLayout->addWidget(m_pLogoHoogte, 2, 1);
    kopLayout->addWidget(m_pVoorbeeld, 3, 0, 1, 3);

    auto* voet = new QGroupBox(Tekst("Footer"), this);
    m_pVoet = MaakEdit(1005, voet);
    auto* voetFont = new QPushButton(Tekst("Font..."), voet);
    m_pVoetVoorbeeld = new QTextEdit(voet);
    m_pVoetVoorbeeld->setReadOnly(true);
    m_pVoetVoorbeeld->setFixedHeight(80);
    m_pVoetVoorbeeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* voetLayout = new QGridLayout(voet);
    voetLayout->addWidget(new QLabel(Tekst("Tekst:"), voet), 0, 0);
    voetLayout->addWidget(m_pVoet, 0, 1);
    voetLayout->addWidget(voetFont, 0, 2);
    voetLayout->addWidget(m_pVoetVoorbeeld, 1, 0, 1, 3);

    m_pGroepKop = new QGroupBox(Tekst("Kolomgroep kopjes"), this);
    m_pKopGrootte = MaakEdit(1173, m_pGroepKop);
    auto* groepLayout = new QFormLayout(m_pGroepKop);
    groepLayout->addRow(Tekst("Grootte lettertype:"), m_pKopGrootte);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(modus);
    layout->addWidget(kop);
    layout->addWidget(voet);
    layout->addWidget(m_pGroepKop);
    layout->addStretch();

    // One handler covers both radios, because toggled fires on switching on and off. It also fires
    // when Toon sets the radio.
    connect(m_pRondom, &QRadioButton::toggled, this, [this](bool aan) {
        m_Waarden.modus = aan ? HeaderInstellingen::rondomProfiel : HeaderInstellingen::elkePagina;
    });
    // textEdited answers to typing alone, so the setText in Toon does not come back through this
    // handler.
    connect(m_pKop, &QLineEdit::textEdited, this, [this](const QString& tekst) {
        m_Waarden.kop = fromQString(tekst);
        VoorbeeldBijwerken();
    });
    // Unlike textEdited, textChanged also fires when setText changes the box, so this handler runs
    // from Toon and from the browse button as well.
    connect(m_pLogo, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        m_Waarden.logo = platform::ui::pathTextFromQString(tekst);
        VoorbeeldBijwerken();
    });
    connect(m_pVoet, &QLineEdit::textEdited, this, [this](const QString& tekst) {
        m_Waarden.voet = fromQString(tekst);
        VoorbeeldBijwerken();
    });
    connect(m_pLogoHoogte, &QLineEdit::textEdited, this, [this](const QString& tekst) {
        m_Waarden.logoHoogte = HeaderInstellingen::Getal(fromQString(tekst));
        VoorbeeldBijwerken();
    });
    // The preview does not show this size, so it needs no refresh.
    connect(m_pKopGrootte, &QLineEdit::textEdited, this, [this](const QString& tekst) {
        m_Waarden.kopGrootte = HeaderInstellingen::Getal(fromQString(tekst));
    });
    connect(kopFont, &QPushButton::clicked, this, [this] {
        if (KiesFont(this, m_Waarden.kopFont))
            VoorbeeldBijwerken();
    });
    connect(voetFont, &QPushButton::clicked, this, [this] {
        if (KiesFont(this, m_Waarden.voetFont))
            VoorbeeldBijwerken();
    });
    connect(bladeren, &QPushButton::clicked, this, [this] {
        // A save dialog that does not ask about replacing is used to pick a name; this handler
        // only keeps that name. Cancelling changes nothing.
        const std::optional<std::string> pad = platform::ui::chooseFileToSave(
            this, {}, "Plaatjes (.jpg;.gif;.bmp)|*.jpg;*.gif;*.bmp|Alle bestanden (*.*)|*.*||", {},
            m_Waarden.logo, platform::ui::AskBeforeReplacing::no);
        if (pad) {
            // setText runs the textChanged handler first, which stores the name as read from the
            // box. The assignment below has to come after it to win.
            m_pLogo->setText(toQString(*pad));
            // The box shows the name; the chosen name itself is kept, every letter of it.
            m_Waarden.logo = *pad;
            VoorbeeldBijwerken();
        }
    });
}

void wiz_SetupHeader::SetTemplate(kzlClass_DocIni* instellingen) {
    m_pInstellingen = instellingen;
    m_pLayout = nullptr;
}

void wiz_SetupHeader::SetRapportLayout(kzlClass_BoorstaatTemplate* layout) {
    // Both pointers must be right before Activeer, because OnInitDialog chooses its mode by them.
    // A null layout only clears the mode.
    m_pLayout = layout;
    m_pInstellingen = nullptr;
    if (layout)
        Activeer();
}

// With neither source set, m_Waarden keeps its present values and the page is laid out as for a
// report.
void wiz_SetupHeader::OnInitDialog() {
    const bool profiel = m_pInstellingen != nullptr;
    if (profiel)
        m_Waarden = HeaderInstellingen::Lees(*m_pInstellingen);
    else if (m_pLayout)
        m_Waarden = HeaderInstellingen::Lees(*m_pLayout);
    m_pRondom->setEnabled(profiel);
    m_pElkePagina->setEnabled(profiel);
    m_pGroepKop->setVisible(!profiel);
    Toon();
}

void wiz_SetupHeader::Toon() {
    (m_Waarden.modus == HeaderInstellingen::rondomProfiel ? m_pRondom : m_pElkePagina)
        ->setChecked(true);
    m_pKop->setText(toQString(m_Waarden.kop));
    m_pLogo->setText(toQString(m_Waarden.logo));
    // A height of 0 means no fixed height and is shown as an empty box.
    m_pLogoHoogte->setText(m_Waarden.logoHoogte > 0 ? QString::number(m_Waarden.logoHoogte)
                                                    : QString());
    m_pVoet->setText(toQString(m_Waarden.voet));
    m_pKopGrootte->setText(QString::number(m_Waarden.kopGrootte));
    // Needed here because setting the header and footer texts from code does not trigger their
    // handlers.
    VoorbeeldBijwerken();
}

void wiz_SetupHeader::VoorbeeldBijwerken() {
    m_pVoorbeeld->Zet(m_Waarden);
    m_pVoetVoorbeeld->document()->setDefaultFont(Voorbeeld(m_Waarden.voetFont));
    m_pVoetVoorbeeld->setPlainText(toQString(m_Waarden.voet));
    // Centring belongs to the paragraph, so it is applied after the new text is in place.
    m_pVoetVoorbeeld->setAlignment(Qt::AlignCenter);
}

bool wiz_SetupHeader::StoreSettings() {
    // Does nothing in report mode. In profile mode it waits for initialisation, since m_Waarden
    // has not been read before that and would overwrite the settings.
    if (m_pInstellingen && IsGeinitialiseerd())
        m_Waarden.Schrijf(*m_pInstellingen);
    return true;
}

// Writes in report mode only. No fields need reading first, because the handlers have kept
// m_Waarden up to date.
void wiz_SetupHeader::OnOK() {
    if (m_pLayout)
        m_Waarden.Schrijf(*m_pLayout);
}
