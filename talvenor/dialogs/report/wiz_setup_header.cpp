/*
 * Lets the user edit the header, logo, footer and heading size of a report, with a live preview of
 * the first three. The widgets write each edit into one working copy, m_Waarden, and
 * VoorbeeldBijwerken passes that copy to both previews. SetRapportLayout fills the copy and the
 * fields from a template, and OnOK writes the copy back; in between the template is not touched.
 */
#include "talvenor/dialogs/report/wiz_setup_header.h"

#include <QFileDialog>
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
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/wizard/font_keuze.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/profiel_tekening.h"

using platform::ui::fromQString;
using platform::ui::toQString;

namespace {

// The built-in logo is tested first, so its name is not tried as a file. An empty name, a file
// that fails to load or bytes that cannot be decoded give a null image, which paintEvent skips.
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

QFont Voorbeeld(const platform::LogicalFont& font) {
    QFont scherm = SchermFont(font);
    // Triples the size, so 10 points become 30. Qt reports -1 for a font sized in pixels, and
    // setPointSize needs a value above 0, hence the lower limit of 1.
    scherm.setPointSize(std::max(1, scherm.pointSize() * 3));
    return scherm;
}

} // namespace

void wiz_HeaderStatic::Zet(const HeaderInstellingen& waarden) {
    // Runs on each edit, so the picture is loaded again just when the name differs or no picture
    // is held. The comparison has to come before m_Waarden is overwritten.
    if (waarden.logo != m_Waarden.logo || m_Logo.isNull())
        m_Logo = LogoBeeld(waarden.logo);
    m_Waarden = waarden;
    update();
}

void wiz_HeaderStatic::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.fillRect(rect(), Qt::white);
    schilder.setFont(Voorbeeld(m_Waarden.kopFont));
    // Measured with the same font and alignment as the text drawn next, as the logo takes its
    // height and top from this box.
    const QRect tekstVak = schilder.boundingRect(rect(), Qt::AlignCenter, toQString(m_Waarden.kop));
    schilder.drawText(rect(), Qt::AlignCenter, toQString(m_Waarden.kop));
    if (m_Logo.isNull() || m_Logo.height() == 0)
        return;
    int hoogte = tekstVak.height();
    int top = tekstVak.top();
    // A fixed height is drawn at a fifth and centred; the tenth is half of that. With 200 in a
    // widget 90 high the logo is 40 high and starts at 45 - 20 = 25. With 600 the top would be
    // negative and becomes 0.
    if (m_Waarden.logoHoogte > 0) {
        hoogte = m_Waarden.logoHoogte / 5;
        top = std::max(0, height() / 2 - m_Waarden.logoHoogte / 10);
    }
    // Keeps the logo inside the widget: 600 gives 120, cut to 90 when the widget is 90 high.
    hoogte = std::min(hoogte, height() - top);
    // Keeps the proportions, multiplying first to limit the loss of integer division: a picture of
    // 300 by 100 drawn 40 high becomes 120 wide. The height was checked for 0 above.
    const int breedte = hoogte * m_Logo.width() / m_Logo.height();
    schilder.drawImage(QRect(5, top, breedte, hoogte), m_Logo);
}

wiz_SetupHeader::wiz_SetupHeader(QWidget* parent) : QWidget(parent) {
    auto* modus = new QGroupBox(this);
    auto* rondom =
        new QRadioButton(toQString("Header en footer boven en onder profiel weergeven"), modus);
    m_pElkePagina = new QRadioButton(
        toQString("Header en footer bij elke af te drukken pagina weergeven"), modus);
    m_pElkePagina->setChecked(true);
    // Both choices are disabled, so the page-by-page mode stays selected.
    rondom->setEnabled(false);
    m_pElkePagina->setEnabled(false);
    auto* modusLayout = new QVBoxLayout(modus);
    modusLayout->addWidget(rondom);
    modusLayout->addWidget(m_pElkePagina);

    auto* kop = new QGroupBox(toQString("Header"), this);
    m_pKop = new QLineEdit(kop);
    m_pLogo = new QLineEdit(kop);
    m_pLogoHoogte = new QLineEdit(kop);
    auto* bladeren = new QPushButton(toQString("Bladeren..."), kop);
    auto* kopFont = new QPushButton(toQString("Font..."), kop);
    m_pVoorbeeld = new wiz_HeaderStatic(kop);
    m_pVoorbeeld->setMinimumHeight(90);
    auto* kopLayout = new QGridLayout(kop);
    kopLayout->addWidget(new QLabel(toQString("Tekst:"), kop), 0, 0);
    kopLayout->addWidget(m_pKop, 0, 1);
    kopLayout->addWidget(kopFont, 0, 2);
    kopLayout->addWidget(new QLabel(toQString("Logo:"), kop), 1, 0);
    kopLayout->addWidget(m_pLogo, 1, 1);
    kopLayout->addWidget(bladeren, 1, 2);
    kopLayout->addWidget(new QLabel(toQString("Vaste hoogte:"), kop), 2, 0);
    kopLayout->addWidget(m_pLogoHoogte, 2, 1);
    kopLayout->addWidget(m_pVoorbeeld, 3, 0, 1, 3);

    auto* voet = new QGroupBox(toQString("Footer"), this);
    m_pVoet = new QLineEdit(voet);
    auto* voetFont = new QPushButton(toQString("Font..."), voet);
    m_pVoetVoorbeeld = new QTextEdit(voet);
    m_pVoetVoorbeeld->setReadOnly(true);
    m_pVoetVoorbeeld->setMaximumHeight(60);
    auto* voetLayout = new QGridLayout(voet);
    voetLayout->addWidget(new QLabel(toQString("Tekst:"), voet), 0, 0);
    voetLayout->addWidget(m_pVoet, 0, 1);
    voetLayout->addWidget(voetFont, 0, 2);
    voetLayout->addWidget(m_pVoetVoorbeeld, 1, 0, 1, 3);

    auto* groepKop = new QGroupBox(toQString("Kolomgroep kopjes"), this);
    m_pKopGrootte = new QLineEdit(groepKop);
    auto* groepLayout = new QFormLayout(groepKop);
    groepLayout->addRow(toQString("Grootte lettertype:"), m_pKopGrootte);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(modus);
    layout->addWidget(kop);
    layout->addWidget(voet);
    layout->addWidget(groepKop);
    layout->addStretch();

    // textEdited reports typing but not setText, so filling this field from a template does not
    // come back here as an edit.
    connect(m_pKop, &QLineEdit::textEdited, this, [this](const QString& tekst) {
        m_Waarden.kop = fromQString(tekst);
        VoorbeeldBijwerken();
    });
    // textChanged instead of textEdited, because the browse button fills this field through
    // setText and its path must reach m_Waarden as well.
    connect(m_pLogo, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        m_Waarden.logo = fromQString(tekst);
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
    // Neither preview shows the heading size, so there is nothing to refresh.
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
        // A save dialog also accepts the name of a file that does not exist; the option suppresses
        // the question about overwriting one that does. Cancelling gives an empty path and keeps
        // the current logo.
        const QString pad = QFileDialog::getSaveFileName(
            this, QString(), m_pLogo->text(),
            toQString("Plaatjes (.jpg;.gif;.bmp) (*.jpg *.gif *.bmp);;Alle bestanden (*.*) (*)"),
            nullptr, QFileDialog::DontConfirmOverwrite);
        if (!pad.isEmpty())
            m_pLogo->setText(pad);
    });
}

void wiz_SetupHeader::SetRapportLayout(kzlClass_BoorstaatTemplate* layout) {
    m_pLayout = layout;
    // With null the fields keep what they showed, and OnOK writes nothing.
    if (!layout)
        return;
    // Read before the fields are filled: changing the logo text triggers a preview at once, which
    // uses all of m_Waarden.
    m_Waarden = HeaderInstellingen::Lees(*layout);
    m_pKop->setText(toQString(m_Waarden.kop));
    m_pLogo->setText(toQString(m_Waarden.logo));
    // No fixed height is shown as an empty field instead of 0.
    m_pLogoHoogte->setText(m_Waarden.logoHoogte > 0 ? QString::number(m_Waarden.logoHoogte)
                                                    : QString());
    m_pVoet->setText(toQString(m_Waarden.voet));
    m_pKopGrootte->setText(QString::number(m_Waarden.kopGrootte));
    VoorbeeldBijwerken();
}

void wiz_SetupHeader::VoorbeeldBijwerken() {
    m_pVoorbeeld->Zet(m_Waarden);
    m_pVoetVoorbeeld->document()->setDefaultFont(Voorbeeld(m_Waarden.voetFont));
    m_pVoetVoorbeeld->setPlainText(toQString(m_Waarden.voet));
    // setAlignment works on the current paragraph, so it comes after the text has been replaced.
    m_pVoetVoorbeeld->setAlignment(Qt::AlignCenter);
}

void wiz_SetupHeader::OnOK() {
    if (m_pLayout)
        m_Waarden.Schrijf(*m_pLayout);
}
