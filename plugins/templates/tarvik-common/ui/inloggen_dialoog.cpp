/*
 * Builds the login window and keeps it open until a login passes the test it was given. The
 * constructor fills the controls from the login, selects the matching data source and then
 * connects the signals. From there the chosen row sets the description, and the Login button runs
 * Inloggen, which collects the controls through GetLogin and hands them to m_Test. How to connect
 * is left to that function, so a test can supply its own.
 */
#include "plugins/templates/tarvik-common/ui/inloggen_dialoog.h"

#include "platform/message_sink.h"
#include "platform/ui/qt_text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::fromQString;
using platform::ui::toQString;

// The controls get this dialog as parent, so Qt deletes them with it. The message sink is kept by
// reference and must outlive the dialog.
dlg_Inloggen::dlg_Inloggen(const TarvikLogin& login, std::vector<TarvikBron> bronnen,
                           LoginTest test, platform::MessageSink& meldingen, QWidget* parent)
    : QDialog(parent), m_Bronnen(std::move(bronnen)), m_Test(std::move(test)),
      m_Meldingen(meldingen), m_pGebruiker(new QLineEdit(toQString(login.user), this)),
      m_pWachtwoord(new QLineEdit(toQString(login.password), this)), m_pBron(new QComboBox(this)),
      m_pOmschrijving(new QLabel(this)), m_pLogin(new QPushButton(QStringLiteral("&Login"), this)) {
    setWindowTitle(QStringLiteral("Inloggen"));
    m_pGebruiker->setObjectName(QString::number(gebruikerId));
    m_pWachtwoord->setObjectName(QString::number(wachtwoordId));
    m_pWachtwoord->setEchoMode(QLineEdit::Password);
    m_pBron->setObjectName(QString::number(bronId));
    m_pOmschrijving->setObjectName(QString::number(omschrijvingId));
    m_pOmschrijving->setWordWrap(true);
    m_pLogin->setObjectName(QString::number(loginId));
    m_pLogin->setDefault(true);

    auto* velden = new QFormLayout;
    velden->addRow(QStringLiteral("User name"), m_pGebruiker);
    velden->addRow(QStringLiteral("Password"), m_pWachtwoord);
    velden->addRow(QStringLiteral("Database name"), m_pBron);
    velden->addRow(QString(), m_pOmschrijving);
    auto* knoppen = new QDialogButtonBox(this);
    knoppen->addButton(m_pLogin, QDialogButtonBox::AcceptRole);
    knoppen->addButton(QStringLiteral("&Annuleer"), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(velden);
    layout->addWidget(knoppen);

    // Rows are added in the order of m_Bronnen, because BronGekozen uses the row number as index
    // into it. Sorting or adding to only one of them would show the wrong description.
    for (const TarvikBron& bron : m_Bronnen)
        m_pBron->addItem(toQString(bron.naam));
    // A combo box selects its first item by itself when it is filled. An unknown data source
    // therefore needs an explicit -1, or Login would try a source that nobody chose.
    if (const std::optional<std::size_t> regel = TarvikBronRegel(m_Bronnen, login.dataSource))
        m_pBron->setCurrentIndex(static_cast<int>(*regel));
    else
        m_pBron->setCurrentIndex(-1);
    // Called once by hand, since the signal is connected only on the next line and the description
    // would otherwise start empty.
    BronGekozen();
    connect(m_pBron, &QComboBox::currentIndexChanged, this, [this] { BronGekozen(); });

    // Decides the starting state only. After that an edit in either field enables the button, even
    // one that empties the field, and judging the login is left to m_Test.
    m_pLogin->setEnabled(!login.user.empty() && !login.password.empty());
    for (QLineEdit* veld : {m_pGebruiker, m_pWachtwoord})
        connect(veld, &QLineEdit::textEdited, this, [this] { m_pLogin->setEnabled(true); });
    // Leads to Inloggen and not to accept(), since the dialog may close only after the test has
    // passed.
    connect(knoppen, &QDialogButtonBox::accepted, this, [this] { Inloggen(); });
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The row is passed along because a data source that was named but not found leaves nothing
    // selected.
    switch (TarvikInlogBeginFocus(login, m_pBron->currentIndex() >= 0)) {
    case TarvikInlogFocus::gebruiker:
        m_pGebruiker->setFocus();
        break;
    case TarvikInlogFocus::wachtwoord:
        m_pWachtwoord->setFocus();
        break;
    case TarvikInlogFocus::bron:
        m_pBron->setFocus();
        break;
    case TarvikInlogFocus::knop:
        m_pLogin->setFocus();
        break;
    }
}

TarvikLogin dlg_Inloggen::GetLogin() const {
    // The order follows TarvikLogin: data source, user, password. Without a selected row the data
    // source is empty.
    return {fromQString(m_pBron->currentText()), fromQString(m_pGebruiker->text()),
            fromQString(m_pWachtwoord->text())};
}

void dlg_Inloggen::BronGekozen() {
    // The row is -1 when nothing is selected, which clears the description instead of indexing the
    // list.
    const int regel = m_pBron->currentIndex();
    m_pOmschrijving->setText(
        regel >= 0 ? toQString(m_Bronnen[static_cast<std::size_t>(regel)].omschrijving)
                   : QString());
}

void dlg_Inloggen::Inloggen() {
    std::string fout;
    if (m_Test(GetLogin(), &fout)) {
        accept();
        return;
    }
    // There is no reject() here: the controls keep their text, so the user can correct it and try
    // again.
    m_Meldingen.show(TarvikLoginMelding(fout), {}, platform::Buttons::Ok, platform::Icon::Error);
}
