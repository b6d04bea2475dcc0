/*
 * Lets the user edit the header text of an object, column group, column or layer, and checks it
 * against the description method. The caller sets the level, record and text first; DoModal then
 * builds the lists and the checker from them. Text goes from the box through GetTekst to
 * m_Controle and on into the record, which checks it too, and returns through SetTekst. Sluit
 * hands the accepted text to the caller's fields, while Annuleer restores the original in the
 * record. An attribute group or a sublayer is edited in a nested dialog of the same class.
 */
#include "delvo3/ui/edit_header_data_dialog.h"

#include "delvo3/app/settings.h"
#include "delvo3/description/attribute_set.h"
#include "delvo3/description/description_method.h"
#include "delvo3/description/value_checks.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/program_title.h"
#include "delvo3/model/storable_values.h"
#include "delvo3/ui/find_attribute_dialog.h"
#include "delvo3/ui/plain_text_edit.h"
#include "delvo3/ui/text_input_dialog.h"
#include "delvo3/ui/typed_characters.h"

#include "framework/helpers/text_helpers.h"
#include "platform/text.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace delvo3 {

using platform::ui::fromQString;
using platform::ui::toQString;

namespace {

// The record may rewrite the text at a check, after which it is checked again; this bounds the
// rounds in case the rewriting never settles.
constexpr int kMaxControleRondes = 4;
// VoegWaardeIn compares the row from the value list with these two texts character for character,
// so they have to stay equal to what the list shows for such a type.
const char* const kFreeText = "<Alfanumeriek tussen ' en ' >";
const char* const kGroep = "<Dit is een kenmerkgroep>";

// The rows read as a code, a tab and a description: "KL\t- klei" gives "KL". Without a tab find
// gives npos and the whole line comes back.
std::string TotTab(const std::string& regel) {
    return regel.substr(0, regel.find('\t'));
}

// A line break and the character after it become two blanks.
std::string ZonderRegeleinden(std::string tekst) {
    for (auto plek = tekst.find_first_of("\r\n"); plek != std::string::npos;
         plek = tekst.find_first_of("\r\n", plek)) {
        // Just a carriage return takes the next character along, as in \r\n; a single \n is
        // replaced on its own, so "A=1\nB=2" becomes "A=1  B=2". The blanks put in are no line
        // breaks, so searching on from the same place always moves forward.
        const std::size_t lengte = tekst[plek] == '\r' && plek + 1 < tekst.size() ? 2 : 1;
        tekst.replace(plek, lengte, "  ");
    }
    return tekst;
}

// Where a token of the text stands: the first place, as a whole token
// between blanks (or the text's ends), where the text holds the token as it
// begins; npos when nowhere.
std::size_t ZoekToken(const std::string& tekst, const std::string& begin, bool heel) {
    // With a blank on either side the first and last token are found like the others. The blank in
    // front also makes the place right without a correction: in "A=1 B=2" the search for "B=2"
    // hits the blank at 4 of the padded text, and B stands at 4 in the text itself.
    const std::string omringd = " " + tekst + " ";
    for (auto plek = omringd.find(" " + begin); plek != std::string::npos;
         plek = omringd.find(" " + begin, plek + 1)) {
        // The character after the token always exists, thanks to the blank added at the end.
        // Without heel the beginning is enough, so that "D=" finds "D=5".
        if (!heel || omringd[plek + begin.size() + 1] == ' ') {
            return plek;
        }
    }
    return std::string::npos;
}

// Where a place in the system's text stands in the box, which shows a carried
// letter as one character.
int SchermPlek(const std::string& tekst, std::size_t plek) {
    // Converts the part before the place and counts its characters; a place beyond the end gives
    // the length of the whole text.
    return static_cast<int>(toQString(std::string_view(tekst).substr(0, plek)).size());
}

// Where a place in the box stands in the system's text, in which a letter
// beyond Windows-1252 takes the bytes of its carried form.
int TekstPlek(const QString& scherm, int plek) {
    return static_cast<int>(GetypteTekst(scherm.left(plek)).size());
}

// A message back from the list as it was put in, every letter kept.
std::string MeldingVan(const QListWidgetItem& item) {
    // The row itself shows the message up to the tab; the full text travels along in the item's
    // data.
    return fromQString(item.data(Qt::UserRole).toString());
}

// The part of its own text that the check selected, found again in the text
// the dialog shows afterwards, in which the record may have put the tokens in
// another order: the same token, by what stands before the selection in it.
std::optional<std::pair<int, int>> VerplaatsteSelectie(const std::string& oud, int begin, int einde,
                                                       const std::string& nieuw) {
    const auto b = static_cast<std::size_t>(std::clamp(begin, 0, static_cast<int>(oud.size())));
    const auto e = static_cast<std::size_t>(std::clamp(einde, begin, static_cast<int>(oud.size())));
    // The blank is sought before the selection. At place 0 there is none, and b - 1 would wrap
    // round.
    const auto blank = b == 0 ? std::string::npos : oud.rfind(' ', b - 1);
    const std::size_t tokenBegin = blank == std::string::npos ? 0 : blank + 1;
    std::string kern = oud.substr(b, e - b);
    // A selection of nothing but blanks makes find_last_not_of give npos, which plus 1 is 0: all
    // of it then counts as blanks, kern becomes empty and no selection comes back.
    const std::size_t blanks = kern.size() - std::min(kern.size(), kern.find_last_not_of(' ') + 1);
    kern.resize(kern.size() - blanks);
    const std::string voor = oud.substr(tokenBegin, b - tokenBegin);
    // A blank within the selection means that it ran to the end of the token, so the token must
    // match whole. With "A=1 B=2 " and 6 to 8 selected, voor is "B=", kern is "2" and blanks is 1;
    // in "B=2 A=1" the token is found at 0, and the new selection runs from 2 to 4.
    const auto plek = ZoekToken(nieuw, voor + kern, blanks > 0);
    if (kern.empty() || plek == std::string::npos) {
        return std::nullopt;
    }
    const int nieuwBegin = static_cast<int>(plek + voor.size());
    // The token may now stand last, with no blank after it, so the end is kept within the new
    // text.
    return std::pair{nieuwBegin, std::min(nieuwBegin + static_cast<int>(kern.size() + blanks),
                                          static_cast<int>(nieuw.size()))};
}

} // namespace

// Builds the widgets and connections but fills in nothing: the level and the records are set after
// construction, so the checker stays empty until Init. The widgets are made without a parent; the
// layouts give them to the dialog, which deletes them.
cEditKopGegevensDlg::cEditKopGegevensDlg(cBeschrijvingsMethode* methode,
                                         platform::MessageSink& meldingen, QWidget* parent)
    : QDialog(parent), m_pMethode(methode), m_Meldingen(meldingen), m_Controle(nullptr),
      m_pTekst(new cPlatteTekstEdit), m_pMeldingenLijst(new QListWidget),
      m_pKenmerken(new QListWidget), m_pWaarden(new QListWidget) {
    setWindowTitle("Gegevens wijzigen");
    const platform::ui::DialogUnits du;
    auto* raster = new QGridLayout(this);
    raster->addWidget(new QLabel("Kenmerken"), 0, 0);
    raster->addWidget(new QLabel("Waarden"), 0, 1);
    m_pKenmerken->setMinimumSize(du.toPixels(QSize(200, 100)));
    m_pWaarden->setMinimumSize(du.toPixels(QSize(200, 100)));
    raster->addWidget(m_pKenmerken, 1, 0);
    raster->addWidget(m_pWaarden, 1, 1);
    m_pTekst->setMinimumHeight(du.vertical(50));
    raster->addWidget(m_pTekst, 2, 0, 1, 2);
    m_pMeldingenLijst->setMinimumHeight(du.vertical(60));
    raster->addWidget(m_pMeldingenLijst, 3, 0, 1, 2);
    auto* knoppen = new QVBoxLayout;
    // Makes a button, puts it in the column and records it under its id, by which Control finds it
    // later.
    const auto knop = [&](int id, const char* tekst) {
        auto* k = new QPushButton(tekst);
        // Otherwise any button with the focus would answer to Enter; now that stays with the check
        // button, which is made the default below.
        k->setAutoDefault(false);
        knoppen->addWidget(k);
        m_Controls[id] = k;
        return k;
    };
    QPushButton* controleer = knop(IDC_KOP_CONTROLEER, "&Controleer");
    controleer->setDefault(true);
    QPushButton* vorige = knop(IDC_KOP_VORIGE_LAAG, "&Vorige laag");
    QPushButton* volgende = knop(IDC_KOP_VOLGENDE_LAAG, "Vo&lgende laag");
    QPushButton* nieuwe = knop(IDC_KOP_NIEUWE_LAAG, "&Nieuwe laag");
    QPushButton* sublaag = knop(IDC_KOP_SUBLAAG, "&Sublaag");
    QPushButton* zoek = knop(IDC_KOP_ZOEK_INFO, "&Zoek info");
    knoppen->addStretch();
    QPushButton* ok = knop(IDC_KOP_OK, "&OK");
    QPushButton* annuleer = knop(IDC_KOP_ANNULEER, "&Annuleer");
    raster->addLayout(knoppen, 0, 2, 4, 1);
    raster->setRowStretch(1, 1);
    raster->setRowStretch(3, 1);
    m_Controls[IDC_KOP_TEKST] = m_pTekst;
    m_Controls[IDC_KOP_MELDINGEN] = m_pMeldingenLijst;
    m_Controls[IDC_KOP_KENMERKEN] = m_pKenmerken;
    m_Controls[IDC_KOP_WAARDEN] = m_pWaarden;
    nieuwe->hide();

    // Through eventFilter Enter in the text runs the check, and the space bar in the value list
    // puts in the selected value.
    m_pTekst->installEventFilter(this);
    m_pWaarden->installEventFilter(this);
    connect(controleer, &QPushButton::clicked, this, [this] {
        Controleer();
        WeigerOnmogelijkeDatums();
    });
    // The closing buttons differ just in their result; all of them pass through the checks in
    // Sluit, so moving to another layer also needs a correct text.
    connect(ok, &QPushButton::clicked, this, [this] { Sluit(1); });
    connect(nieuwe, &QPushButton::clicked, this, [this] { Sluit(kResultaatNieuweLaag); });
    connect(vorige, &QPushButton::clicked, this, [this] { Sluit(kResultaatVorigeLaag); });
    connect(volgende, &QPushButton::clicked, this, [this] { Sluit(kResultaatVolgendeLaag); });
    connect(annuleer, &QPushButton::clicked, this, &cEditKopGegevensDlg::reject);
    connect(sublaag, &QPushButton::clicked, this, &cEditKopGegevensDlg::OnSubLaag);
    connect(zoek, &QPushButton::clicked, this, &cEditKopGegevensDlg::OnZoekInfo);
    connect(m_pKenmerken, &QListWidget::currentRowChanged, this, [this] { VulWaarden(); });
    connect(m_pKenmerken, &QListWidget::itemDoubleClicked, this, [this] { OnDubbelklikKenmerk(); });
    connect(m_pWaarden, &QListWidget::itemDoubleClicked, this, [this] { VoegWaardeIn(); });
    connect(m_pMeldingenLijst, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { OnDubbelklikMelding(m_pMeldingenLijst->row(item)); });
    // Text set by the program also gives this signal. Without the flag it would count as typed by
    // the user, and OnTekstGetypt would call itself again through SetTekst.
    connect(m_pTekst, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_bProgrammaWijziging) {
            OnTekstGetypt(m_pTekst->textCursor().position());
        }
    });
}

// Gives null for an unknown id. Init uses the result without a test, so the ids it names have to
// be registered in the constructor.
QWidget* cEditKopGegevensDlg::Control(int id) const {
    const auto gevonden = m_Controls.find(id);
    return gevonden == m_Controls.end() ? nullptr : gevonden->second;
}

std::string cEditKopGegevensDlg::GetTekst() const {
    // SetTekst does the reverse: there the forms in m_Vormen are replaced before the text goes to
    // the box, here after it has come from it. The two have to stay each other's mirror.
    return VervangWaarden(GetypteTekst(m_pTekst->toPlainText()), m_Vormen, true);
}

void cEditKopGegevensDlg::SetTekst(const std::string& tekst) {
    m_bProgrammaWijziging = true;
    m_pTekst->setPlainText(toQString(VervangWaarden(tekst, m_Vormen, false)));
    m_bProgrammaWijziging = false;
}

std::vector<std::string> cEditKopGegevensDlg::GetMeldingen() const {
    std::vector<std::string> meldingen;
    for (int i = 0; i < m_pMeldingenLijst->count(); ++i) {
        meldingen.push_back(MeldingVan(*m_pMeldingenLijst->item(i)));
    }
    return meldingen;
}

void cEditKopGegevensDlg::ToonMeldingen(const std::vector<std::string>& meldingen) {
    m_pMeldingenLijst->clear();
    for (const std::string& melding : meldingen) {
        // Only the part before the tab is visible. What follows it, such as the token between
        // braces, is kept with the item because OnDubbelklikMelding needs it to find the place in
        // the text.
        auto* item = new QListWidgetItem(toQString(TotTab(melding)));
        item->setData(Qt::UserRole, toQString(melding));
        m_pMeldingenLijst->addItem(item);
    }
}

// Gives the attributes that belong to the level, or null when the record for that level has not
// been set. Init refuses to open on null, which is why the other methods use the result without a
// test.
const cKenmerkSet* cEditKopGegevensDlg::AttribuutSet() const {
    switch (m_nNiveau) {
    case 1:
        return m_pBoring != nullptr ? m_pBoring->m_pBeschrijvingsMethode : nullptr;
    case 2:
        return m_pKolomGroep != nullptr ? m_pKolomGroep->m_pDefinitie : nullptr;
    case 3:
        return m_pKolom != nullptr ? m_pKolom->m_pDefinitie : nullptr;
    case 4:
        return m_pLaag != nullptr ? m_pLaag->m_pDefinitie : nullptr;
    default:
        return nullptr;
    }
}

// The result is m_nResultaat and not that of exec, because closing with OK, a new layer and the
// previous or next layer have to be told apart. When Init fails it is 0, the same as a cancel.
int cEditKopGegevensDlg::DoModal() {
    if (!Init()) {
        return m_nResultaat;
    }
    exec();
    return m_nResultaat;
}

bool cEditKopGegevensDlg::Init() {
    m_bGewijzigd = false;
    m_nResultaat = 0;
    // Annuleer puts this text back, and the tests on what can be kept compare with it.
    m_sOrigineel = m_sKopGegevens;
    SetTekst(m_sKopGegevens);
    // Moving between layers belongs to the ordinary editing of a layer, not to a sublayer or to
    // the modes without a check or for default data.
    const bool laagKnoppen =
        m_nNiveau == 4 && !m_bSubLaagModus && !m_bGeenControle && !m_bStandaardModus;
    Control(IDC_KOP_SUBLAAG)->setVisible(m_nNiveau == 4 && !m_bSubLaagModus && m_bSubLagen);
    ZetSubLaagKnop();
    Control(IDC_KOP_NIEUWE_LAAG)->setVisible(laagKnoppen);
    Control(IDC_KOP_VORIGE_LAAG)->setVisible(laagKnoppen);
    Control(IDC_KOP_VOLGENDE_LAAG)->setVisible(laagKnoppen);
    Control(IDC_KOP_VORIGE_LAAG)->setEnabled(m_bVorigeLaag && !m_bKenmerkgroepModus);
    Control(IDC_KOP_VOLGENDE_LAAG)->setEnabled(m_bVolgendeLaag && !m_bKenmerkgroepModus);
    Control(IDC_KOP_CONTROLEER)->setVisible(!m_bGeenControle);
    // The assignment replaces the whole checker, so its options are set after it. The level and
    // the records have to be known by now, as they decide the attribute set.
    m_Controle = cKenmerkTekstControle(AttribuutSet());
    m_Controle.m_bAutoSelect = m_bAutoSelect;
    m_Controle.m_bAutoKenmerk = m_bAutoKenmerk;
    m_Controle.m_nNiveau = m_nNiveau;
    m_Controle.m_bSubLaagModus = m_bSubLaagModus;
    // Filling the lists and checking use the set and the group without a test of their own, so
    // this has to come before them.
    if (m_pMethode == nullptr || AttribuutSet() == nullptr ||
        (m_bKenmerkgroepModus && m_pKenmerkGroep == nullptr)) {
        m_Meldingen.show("Er is een interne fout opgetreden:\n\ncEditKopGegevensDlg.OnInitDialog() "
                         ": pBM == NULL",
                         "Fout", platform::Buttons::Ok, platform::Icon::Error);
        return false;
    }
    VulKenmerken();
    // This first check already writes into the record, before the user has typed anything.
    Controleer();
    setWindowTitle(toQString(m_sOnderwerp));
    m_pTekst->setFocus();
    m_nResultaat = 0;
    // Set last: from here Annuleer knows that the record may have been changed and has to get its
    // original text back.
    m_bGeopend = true;
    return true;
}

void cEditKopGegevensDlg::ZetSubLaagKnop() {
    // The asterisk shows that the layer already has sublayer text, without opening that dialog.
    static_cast<QPushButton*>(Control(IDC_KOP_SUBLAAG))
        ->setText(m_sSubLaag.empty() ? "&Sublaag" : "* &Sublaag");
}

// Codes 0 and 1 are kept out of the list in every mode. Outside a group the key attribute is left
// out as well, and so are attributes for which the checker gives a negative type; that is why
// m_Controle has to be set up before the list is filled.
bool cEditKopGegevensDlg::IsVerborgen(const cKenmerk& kenmerk) const {
    const std::string code = kenmerk.GetCode();
    if (code == "0" || code == "1") {
        return true;
    }
    if (m_bKenmerkgroepModus) {
        return false;
    }
    if (code == AttribuutSet()->m_sSleutel) {
        return true;
    }
    return m_Controle.GetKenmerkType(code) < 0;
}

void cEditKopGegevensDlg::VulKenmerken() {
    m_pKenmerken->clear();
    // A group dialog offers the members of its group, the others the full set of the level.
    const cLijst<cKenmerk>& kenmerken =
        m_bKenmerkgroepModus ? m_pKenmerkGroep->m_Leden : AttribuutSet()->m_Kinderen;
    for (int k = 1; k <= kenmerken.GetCount(); ++k) {
        const cKenmerk& kenmerk = *kenmerken.GetAt(k);
        if (!IsVerborgen(kenmerk)) {
            m_pKenmerken->addItem(toQString(kenmerk.GetCode() + "\t- " + kenmerk.GetNaam()));
        }
    }
    m_pKenmerken->setCurrentRow(0);
    // Called directly too, because with an empty list setCurrentRow changes nothing and gives no
    // signal to renew the values.
    VulWaarden();
}

// Runs also while the attribute list is being emptied and has no current row; the value list is
// then left empty.
void cEditKopGegevensDlg::VulWaarden() {
    m_pWaarden->clear();
    const QListWidgetItem* item = m_pKenmerken->currentItem();
    if (item == nullptr) {
        return;
    }
    const cKenmerk* kenmerk = AttribuutSet()->ZoekKenmerk(TotTab(fromQString(item->text())));
    if (kenmerk == nullptr || kenmerk->GetWaardeType() == nullptr) {
        return;
    }
    const cWaardeType& type = *kenmerk->GetWaardeType();
    // A value list gives a row per value. Other types give one row that describes them, which
    // VoegWaardeIn tells from a real value by the < in front.
    if (type.m_nType == kWaardelijst) {
        for (int i = 1; i <= type.m_Items.GetCount(); ++i) {
            const cWaardeItem& waarde = *type.m_Items.GetAt(i);
            m_pWaarden->addItem(toQString(waarde.m_sCode + "\t- " + waarde.m_sOmschrijving));
        }
    } else {
        m_pWaarden->addItem(toQString(type.Describe()));
    }
    m_pWaarden->setCurrentRow(0);
}

// Puts the text into the record of the level, lets the record check itself and returns its report,
// with the status of that check. The text goes both ways: outside group mode it comes back as the
// record has rewritten it.
std::string cEditKopGegevensDlg::ControleerRecord(std::string& tekst, int& status) {
    std::string rapport;
    status = 0;
    const auto normaal = [&](auto* record) {
        if (m_bKenmerkgroepModus) {
            // The record keeps its full header text, of which the group is just a part. The
            // members go in for the length of the check, after which the old text returns; the
            // caller's text stays as it was.
            const std::string bewaard = record->GetKopGegevens();
            record->SetGroepLedenTekst(tekst, m_pKenmerkGroep->GetCode());
            rapport = record->CheckKopGegevens();
            status = record->m_nStatus;
            record->SetKopGegevens(bewaard);
            return;
        }
        record->SetKopGegevens(tekst);
        rapport = record->CheckKopGegevens();
        status = record->m_nStatus;
        // Controleer compares this with what it gave, to see whether another round is needed.
        tekst = record->GetKopGegevens();
    };
    switch (m_nNiveau) {
    case 1:
        normaal(m_pBoring);
        break;
    case 2:
        normaal(m_pKolomGroep);
        break;
    case 3:
        normaal(m_pKolom);
        break;
    case 4:
        // A layer takes its group members through another method than the other records, hence a
        // branch of its own; here too the old text is put back afterwards.
        if (m_bKenmerkgroepModus) {
            const std::string bewaard = m_pLaag->GetKopGegevens();
            m_pLaag->SetKenmerkWaarde(tekst, m_pKenmerkGroep->GetCode(), "");
            rapport = m_pLaag->CheckKopGegevens();
            status = m_pLaag->m_nStatus;
            m_pLaag->SetKopGegevens(bewaard);
        } else if (m_bSubLaagModus) {
            // The sublayer has its own text and its own check within the layer, and leaves the
            // header text of the layer alone.
            m_pLaag->SetSubLaagGegevens(tekst);
            rapport = m_pLaag->CheckSubLaag();
            status = m_pLaag->m_nStatus;
            tekst = m_pLaag->GetSubLaagGegevens();
        } else {
            m_pLaag->SetKopGegevens(tekst);
            rapport = m_pLaag->CheckKopGegevens();
            status = m_pLaag->m_nStatus;
            tekst = m_pLaag->GetKopGegevens();
        }
        break;
    default:
        break;
    }
    return rapport;
}

// Checks the text twice: m_Controle looks at the form as typed, and the record at the contents. It
// then shows the messages, and selects the place the checker pointed out. The outcome for Sluit is
// in m_bControleOk.
void cEditKopGegevensDlg::Controleer() {
    // The text goes into the record only as the files can keep it.
    if (!IsBewaarbaarGetypt(m_pTekst->toPlainText(), m_Meldingen, m_sOrigineel)) {
        // Sluit sees this and keeps the dialog open; the record is not touched.
        m_bControleOk = false;
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string rapport;
    int status = 0;
    std::string gecontroleerd;
    // Goes on until the record returns the text unchanged. Each round starts from the text that
    // the previous one put in the box. In group mode one round is enough, since there the record
    // does not rewrite the text.
    for (int ronde = 0; ronde < kMaxControleRondes; ++ronde) {
        m_bControleOk = true;
        m_Controle.m_bMeldingenGewist = false;
        m_Controle.m_bVolledigeControle = true;
        m_Controle.m_nSelectieBegin = -1;
        m_Controle.m_sTekst = GetTekst();
        m_Controle.ControleerTekst(0);
        // The checker's selection counts in this text; the formatting and the record may reorder
        // the tokens after it, so it is kept for finding the place again.
        gecontroleerd = m_Controle.m_sTekst;
        std::string tekst = m_Controle.m_sTekst;
        if (!tekst.empty()) {
            tekst = AttribuutSet()->FormatKenmerkTekst(tekst);
        }
        // When the checker has not renewed its messages, those it still holds are from an earlier
        // check and no longer count.
        if (!m_Controle.m_bMeldingenGewist) {
            m_Controle.m_Meldingen.clear();
        }
        const std::string begin = tekst;
        rapport = ControleerRecord(tekst, status);
        if (!m_bKenmerkgroepModus) {
            SetTekst(tekst);
        } else {
            SetTekst(begin);
        }
        if (m_bKenmerkgroepModus || tekst == begin) {
            break;
        }
    }
    std::vector<std::string> meldingen = m_Controle.m_Meldingen;
    if (status != 0) {
        m_bControleOk = false;
        const std::string tekst =
            m_pInstellingen != nullptr ? m_pInstellingen->GetErrorText(rapport) : rapport;
        m_Meldingen.show(tekst, "Fout:", platform::Buttons::Ok, platform::Icon::Error);
    } else if (!rapport.empty()) {
        // With a correct form the record's report replaces the checker's messages; with a wrong
        // form both are shown, the checker's first.
        if (m_Controle.m_bSyntaxOk) {
            meldingen.clear();
        }
        std::size_t begin = 0;
        bool eerste = true;
        while (begin < rapport.size()) {
            const auto einde = rapport.find('\n', begin);
            // For the last line without a line end einde is npos; the count is then far too large
            // and substr simply takes the rest.
            std::string regel = rapport.substr(begin, einde - begin);
            begin = einde == std::string::npos ? rapport.size() : einde + 1;
            if (!regel.empty() && regel.back() == '\r') {
                regel.pop_back();
            }
            // Below level 4 the report opens with a line that is not shown as a message; for a
            // layer the first line already counts.
            if (eerste && m_nNiveau < 4) {
                eerste = false;
                continue;
            }
            eerste = false;
            // In group mode the record is checked as a whole, so lines about attributes outside
            // the group are left out.
            if (m_bKenmerkgroepModus && !IsGroepsHint(regel)) {
                continue;
            }
            meldingen.push_back(regel + ".");
        }
    } else if (m_Controle.m_bSyntaxOk) {
        meldingen.insert(meldingen.begin(), "Gegevens voldoen aan de beschrijvingsmethode.");
    }
    ToonMeldingen(meldingen);
    m_pTekst->setFocus();
    // Where the caret stays when there is nothing to select.
    m_pTekst->moveCursor(QTextCursor::End);
    const auto selectie = m_Controle.m_nSelectieBegin < 0
                              ? std::nullopt
                              : VerplaatsteSelectie(gecontroleerd, m_Controle.m_nSelectieBegin,
                                                    m_Controle.m_nSelectieEinde, GetTekst());
    if (selectie) {
        QTextCursor cursor = m_pTekst->textCursor();
        const std::string getoond = GetTekst();
        // The first position sets the anchor and the second, with KeepAnchor, stretches the
        // selection. Both are converted, since the box may count characters differently from the
        // system's text.
        cursor.setPosition(SchermPlek(getoond, static_cast<std::size_t>(selectie->first)));
        cursor.setPosition(SchermPlek(getoond, static_cast<std::size_t>(selectie->second)),
                           QTextCursor::KeepAnchor);
        m_pTekst->setTextCursor(cursor);
    }
    m_Controle.m_nSelectieBegin = -1;
    m_pTekst->ensureCursorVisible();
    QApplication::restoreOverrideCursor();
}

// Reads the code between the brace and the equals sign and tells whether it is the group or one of
// its members. The plus 2 skips the brace and the blank after it: in "fout\t{ KL=x }" they stand
// at 5 and 6 and the equals sign at 9, so the two characters from 7 give "KL".
bool cEditKopGegevensDlg::IsGroepsHint(const std::string& regel) const {
    const auto accolade = regel.find('{');
    if (accolade == std::string::npos) {
        return false;
    }
    const auto gelijk = regel.find('=', accolade);
    // An equals sign right behind the brace would make the length below negative, which wraps
    // round to a huge count.
    if (gelijk == std::string::npos || gelijk < accolade + 2) {
        return false;
    }
    const std::string code = regel.substr(accolade + 2, gelijk - accolade - 2);
    if (code == m_pKenmerkGroep->GetCode()) {
        return true;
    }
    for (int l = 1; l <= m_pKenmerkGroep->m_Leden.GetCount(); ++l) {
        if (m_pKenmerkGroep->m_Leden.GetAt(l)->GetCode() == code) {
            return true;
        }
    }
    return false;
}

// Closes with the given result if the text passes the check, the test on what can be kept and the
// test on dates, in that order. False means the dialog stays open and the caller's fields are
// unchanged.
bool cEditKopGegevensDlg::Sluit(int resultaat) {
    // Checked again even after an earlier check, as the text may have been edited since; the text
    // is read after it because the check may rewrite it.
    Controleer();
    if (!m_bControleOk) {
        return false;
    }
    const std::string tekst = ZonderRegeleinden(GetTekst());
    // A value the data file cannot keep would be shown as kept and lost on saving.
    const std::string onbewaarbaar = OnbewaarbareWaarden(
        *AttribuutSet(), m_bKenmerkgroepModus
                             ? " " + m_pKenmerkGroep->GetCode() + "=[ " + tekst + " ] "
                             : " " + tekst + " ");
    if (!onbewaarbaar.empty()) {
        m_Meldingen.show(onbewaarbaar + "Pas de waarde aan; er is niets bewaard.",
                         std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
        return false;
    }
    if (WeigerOnmogelijkeDatums()) {
        return false;
    }
    m_nResultaat = resultaat;
    // Each mode has its own field for the result: OnSubLaag reads m_sSubLaag back, the other
    // callers m_sKopGegevens.
    if (m_bSubLaagModus) {
        m_sSubLaag = tekst;
    } else {
        m_sKopGegevens = tekst;
    }
    QDialog::accept();
    return true;
}

// Gives true when it has refused the text and told the user so. Besides Sluit, the check button
// and Enter call it too, so the user hears of such a date before trying to close.
bool cEditKopGegevensDlg::WeigerOnmogelijkeDatums() {
    const std::string tekst = ZonderRegeleinden(GetTekst());
    std::string rapport =
        OnmogelijkeDatums(*AttribuutSet(), m_bKenmerkgroepModus ? " " + m_pKenmerkGroep->GetCode() +
                                                                      "=[ " + tekst + " ] "
                                                                : " " + tekst + " ");
    if (rapport.empty()) {
        return false;
    }
    // Each line as the value typed and what the check says of it.
    std::string regels;
    while (!rapport.empty()) {
        const std::string regel = sGetNextPart(rapport, "\n");
        // The report has the finding first and the token between braces. "onjuist\t{ D=31/02/2020
        // }" becomes "D=31/02/2020: onjuist.", where the 3 skips the tab, the brace and the blank.
        // A line of another shape is shown whole.
        const auto open = regel.find("\t{ ");
        const auto sluit = regel.rfind(" }");
        regels +=
            open == std::string::npos || sluit == std::string::npos || sluit < open
                ? regel + ".\n"
                : regel.substr(open + 3, sluit - open - 3) + ": " + regel.substr(0, open) + ".\n";
    }
    m_Meldingen.show("Deze datum of tijd bestaat niet:\n" + regels +
                         "Pas de waarde aan; er is niets bewaard.",
                     std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
    return true;
}

// Qt also calls this for Escape and for closing the window, so these ask the same question as the
// button.
void cEditKopGegevensDlg::reject() {
    Annuleer();
}

// Asks for confirmation after typing, then puts the original back and closes with result 0. False
// means that the user chose to go on editing.
bool cEditKopGegevensDlg::Annuleer() {
    if (m_bGewijzigd &&
        m_Meldingen.show("U heeft gegevens gewijzigd. Weet u zeker dat u terug wilt keren zonder "
                         "de wijzigingen op te slaan",
                         std::string(ProgramTitle) + " Opmerking:", platform::Buttons::YesNo,
                         platform::Icon::Question) != platform::AnswerYes) {
        return false;
    }
    m_nResultaat = 0;
    m_sKopGegevens = m_sOrigineel;
    // The checks wrote into the record also when the user typed nothing.
    if (m_bGeopend && !m_bKenmerkgroepModus) {
        switch (m_nNiveau) {
        case 1:
            m_pBoring->SetKopGegevens(m_sOrigineel);
            break;
        case 2:
            m_pKolomGroep->SetKopGegevens(m_sOrigineel);
            break;
        case 3:
            m_pKolom->SetKopGegevens(m_sOrigineel);
            break;
        case 4:
            if (m_bSubLaagModus) {
                m_pLaag->SetSubLaagGegevens(m_sOrigineel);
            } else {
                m_pLaag->SetKopGegevens(m_sOrigineel);
            }
            break;
        default:
            break;
        }
    }
    // Named with its class, because a plain reject() would come back here.
    QDialog::reject();
    return true;
}

void cEditKopGegevensDlg::VoegToe(const std::string& deel) {
    // Added to the text as it stands, so that nothing typed is lost on the way.
    m_bProgrammaWijziging = true;
    m_pTekst->setPlainText(m_pTekst->toPlainText() + toQString(deel));
    m_bProgrammaWijziging = false;
}

void cEditKopGegevensDlg::OnDubbelklikKenmerk() {
    const QListWidgetItem* item = m_pKenmerken->currentItem();
    if (item == nullptr) {
        return;
    }
    const std::string code = TotTab(fromQString(item->text()));
    const int type = m_Controle.GetKenmerkType(code);
    // A value list asks for a choice, so the focus moves to the values and nothing is added yet.
    // An attribute without a value is complete as a code alone; for the others the code and equals
    // sign are added and the caret is put behind them.
    if (type == kWaardelijst) {
        m_pWaarden->setFocus();
        m_pWaarden->setCurrentRow(0);
    } else if (type == kGeenToekenning) {
        VoegToe(" " + code);
    } else {
        VoegToe(" " + code + "=");
        m_pTekst->setFocus();
        m_pTekst->moveCursor(QTextCursor::End);
        m_pTekst->ensureCursorVisible();
    }
    VulWaarden();
}

// Without arguments it takes the current rows of both lists. With a code given, an empty value
// stays empty and is not filled from the value list, as that row may belong to another attribute.
void cEditKopGegevensDlg::VoegWaardeIn(const std::string& gegevenCode,
                                       const std::string& gegevenWaarde) {
    std::string code = gegevenCode;
    std::string waarde = gegevenWaarde;
    if (code.empty() && m_pKenmerken->currentItem() != nullptr) {
        code = TotTab(fromQString(m_pKenmerken->currentItem()->text()));
    }
    if (waarde.empty() && gegevenCode.empty() && m_pWaarden->currentItem() != nullptr) {
        waarde = TotTab(fromQString(m_pWaarden->currentItem()->text()));
    }
    if (code.empty()) {
        return;
    }
    // A real value is added as it is. A row starting with < describes a type: free text and groups
    // open their own input, and for other descriptions nothing is added.
    if (waarde.empty() || waarde.front() != '<') {
        VoegToe(" " + code + "=" + waarde);
    } else if (waarde == kFreeText) {
        cTekstInvoerDlg invoer(m_Meldingen, this);
        invoer.m_sLabel = AttribuutSet()->GetKenmerkNaam(code) + " :";
        if (invoer.DoModal() == QDialog::Accepted) {
            // A quote within the text would end the quoted value early, so it becomes a blank:
            // "zo'n laag" is stored as 'zo n laag'.
            VoegToe(" " + code + "='" + ReplaceStr(invoer.m_sTekst, "'", " ") + "'");
        }
    } else if (waarde == kGroep) {
        OpenGroep(code, "", true);
    }
}

// Edits the members in a nested dialog, then adds the group to the end of the text and checks it
// all. With nieuw false the caller has already taken the group out of the text, and it has to come
// back even on a cancel.
void cEditKopGegevensDlg::OpenGroep(const std::string& code, const std::string& leden, bool nieuw) {
    if (m_bKenmerkgroepModus) {
        m_Meldingen.show("Er zit een kenmerkgroep in een kenmerkgroep. Dit is niet toegestaan.",
                         std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
        return;
    }
    const cKenmerk* groep = AttribuutSet()->ZoekKenmerk(code);
    // The text is rewritten when the group comes back.
    if (groep == nullptr ||
        !IsBewaarbaarGetypt(m_pTekst->toPlainText(), m_Meldingen, m_sOrigineel)) {
        return;
    }
    cEditKopGegevensDlg dialoog(m_pMethode, m_Meldingen, this);
    // The nested dialog gets the same level and records, so it works with the same attribute set;
    // the group mode narrows the attributes it offers.
    dialoog.m_nNiveau = m_nNiveau;
    dialoog.m_pBoring = m_pBoring;
    dialoog.m_pKolomGroep = m_pKolomGroep;
    dialoog.m_pKolom = m_pKolom;
    dialoog.m_pLaag = m_pLaag;
    dialoog.m_sOnderwerp = code;
    dialoog.m_sKopGegevens = leden;
    dialoog.m_bKenmerkgroepModus = true;
    dialoog.m_pKenmerkGroep = groep;
    dialoog.m_Vormen = m_Vormen;
    dialoog.m_pInstellingen = m_pInstellingen;
    dialoog.m_bAutoSelect = m_bAutoSelect;
    dialoog.m_bAutoKenmerk = m_bAutoKenmerk;
    dialoog.m_bDirecteControle = m_bDirecteControle;
    std::string terug;
    if (dialoog.DoModal() != 0) {
        terug = TrimStr(dialoog.m_sKopGegevens);
    } else if (!nieuw) {
        // Cancelling gives an existing group its old members back; for a new group there is
        // nothing to put back and the text stays as it is.
        terug = leden;
    } else {
        return;
    }
    std::string tekst = GetTekst();
    // A group closed without members disappears from the text; otherwise members "A=1" of group KL
    // come back as " KL=[A=1]".
    if (!terug.empty()) {
        tekst += " " + code + "=[" + terug + "]";
    }
    SetTekst(AttribuutSet()->FormatKenmerkTekst(tekst));
    Controleer();
}

// Selects the token that the message names between braces, and for a group opens its members for
// editing. Messages without braces do nothing.
void cEditKopGegevensDlg::OnDubbelklikMelding(int rij) {
    if (rij < 0 || rij >= m_pMeldingenLijst->count()) {
        return;
    }
    const std::string melding = MeldingVan(*m_pMeldingenLijst->item(rij));
    const auto open = melding.find('{');
    const auto sluit = melding.find('}');
    if (open == std::string::npos || sluit == std::string::npos || sluit < open) {
        return;
    }
    // The token the hint names, without the blanks around it; a value the
    // check wrote over (a date typed without slashes) by its code.
    const std::string hint = TrimStr(melding.substr(open + 1, sluit - open - 1));
    std::string tekst = GetTekst();
    std::size_t plek = ZoekToken(tekst, hint, true);
    std::size_t lengte = hint.size();
    const auto gelijk = hint.find('=');
    // The hint may still say D=01022020 where the text by now has "A=1 D=01/02/2020 B=2". The
    // search on "D=" then finds place 4, and the length runs to the blank at 16, so 12 characters.
    // Groups are left out, since their members contain blanks themselves.
    if (plek == std::string::npos && gelijk != std::string::npos &&
        hint.find("=[") == std::string::npos) {
        plek = ZoekToken(tekst, hint.substr(0, gelijk + 1), false);
        lengte =
            plek == std::string::npos ? 0 : std::min(tekst.find(' ', plek), tekst.size()) - plek;
    }
    // An empty hint would match any blank, so it is refused here whatever the search gave.
    if (hint.empty() || plek == std::string::npos) {
        return;
    }
    m_pTekst->setFocus();
    QTextCursor cursor = m_pTekst->textCursor();
    cursor.setPosition(SchermPlek(tekst, plek));
    cursor.setPosition(SchermPlek(tekst, plek + lengte), QTextCursor::KeepAnchor);
    m_pTekst->setTextCursor(cursor);
    const auto groep = hint.find("=[");
    if (groep == std::string::npos ||
        !IsBewaarbaarGetypt(m_pTekst->toPlainText(), m_Meldingen, m_sOrigineel)) {
        return;
    }
    // The group leaves the text before its dialog opens, because OpenGroep adds it again at the
    // end; otherwise it would stand there twice.
    SetTekst(tekst.substr(0, plek) + tekst.substr(plek + lengte));
    const std::string code = TrimStr(hint.substr(0, groep));
    std::string leden = hint.substr(groep + 2);
    if (!leden.empty()) {
        // Drops the closing bracket: from "KL=[A=1 B=2]" the code is "KL" and the members are "A=1
        // B=2".
        leden.pop_back();
    }
    OpenGroep(code, leden, false);
}

// Edits the sublayer text of the same layer. It starts from m_sSubLaag and is put back there after
// closing with OK; on a cancel the old text stays.
void cEditKopGegevensDlg::OnSubLaag() {
    cEditKopGegevensDlg dialoog(m_pMethode, m_Meldingen, this);
    dialoog.m_nNiveau = 4;
    dialoog.m_pLaag = m_pLaag;
    dialoog.m_sOnderwerp = m_sOnderwerp + " - SUBLAAG";
    dialoog.m_sKopGegevens = m_sSubLaag;
    dialoog.m_bSubLaagModus = true;
    dialoog.m_Vormen = m_Vormen;
    dialoog.m_pInstellingen = m_pInstellingen;
    dialoog.m_bAutoSelect = m_bAutoSelect;
    dialoog.m_bAutoKenmerk = m_bAutoKenmerk;
    dialoog.m_bDirecteControle = m_bDirecteControle;
    if (dialoog.DoModal() != 0) {
        m_sSubLaag = dialoog.m_sSubLaag;
    }
    ZetSubLaagKnop();
}

void cEditKopGegevensDlg::OnZoekInfo() {
    cZoekKenmerkDlg dialoog(m_pMethode, AttribuutSet(), this);
    if (dialoog.exec() == QDialog::Accepted) {
        // The code and value found are passed on, so the rows selected in the lists play no part.
        VoegWaardeIn(dialoog.GetKenmerkCode(), dialoog.GetWaarde());
    }
}

// Runs at each change the user makes in the box. With direct checking on, the checker may complete
// or rewrite the text at once, and the caret is then put where the checker says it belongs.
void cEditKopGegevensDlg::OnTekstGetypt(int caret) {
    // Set before the setting is looked at, because Annuleer has to ask its question without direct
    // checking as well.
    m_bGewijzigd = true;
    if (!m_bDirecteControle) {
        return;
    }
    // What OK would refuse is named as it would name it, and not checked further.
    if (const std::string onbewaarbaar = OnbewaarbaarGetypt(m_pTekst->toPlainText(), m_sOrigineel);
        !onbewaarbaar.empty()) {
        ToonMeldingen({onbewaarbaar});
        return;
    }
    m_Controle.m_sTekst = GetTekst();
    // The checker counts in the system's text, so the caret is converted on the way in and its
    // answer again on the way out.
    const int nieuw = m_Controle.OnChangeTekst(TekstPlek(m_pTekst->toPlainText(), caret));
    // Written back only when something differs, since setting the whole text also clears the undo
    // history of the box.
    if (m_Controle.m_sTekst != GetTekst()) {
        SetTekst(m_Controle.m_sTekst);
    }
    if (m_Controle.m_bMeldingenGewist) {
        ToonMeldingen(m_Controle.m_Meldingen);
    }
    QTextCursor cursor = m_pTekst->textCursor();
    // Kept within the text, as Qt ignores a position beyond the end and the caret would stay where
    // it was.
    cursor.setPosition(std::min(SchermPlek(m_Controle.m_sTekst, static_cast<std::size_t>(nieuw)),
                                static_cast<int>(m_pTekst->toPlainText().size())));
    m_pTekst->setTextCursor(cursor);
    m_pTekst->ensureCursorVisible();
}

bool cEditKopGegevensDlg::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* toets = static_cast<QKeyEvent*>(event);
        if (object == m_pTekst &&
            (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter)) {
            // Returning true keeps the key from the box, so Enter does not add a line break but
            // does the same as the check button.
            Controleer();
            WeigerOnmogelijkeDatums();
            return true;
        }
        if (object == m_pWaarden && toets->key() == Qt::Key_Space) {
            VoegWaardeIn();
            return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

} // namespace delvo3
