/*
 * Shows a document's locations as a tree and passes what is selected there back to the profile.
 * VulBoom builds everything anew: it collects all locations of the map, puts the points of the
 * profile line under the first root, and leaves what no point uses for the second. Each item keeps
 * its kind, a bare pointer and an image index in its data roles; searching and selecting work from
 * those, not from the text. The pointers are not owned, so the tree has to be rebuilt when
 * document objects go away. m_bVullen keeps OnSelectie silent during the rebuild, after which a
 * selection is restored or chosen.
 */
#include "talvenor/shell/panels/profiel_verkenner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "framework/helpers/conversion_helpers.h"
#include "platform/ui/qt_text.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/panels/bitmap_tree_ctrl.h"
#include "talvenor/shell/panels/tooltip_button.h"

namespace {

constexpr int soortRol = Qt::UserRole;
constexpr int objectRol = Qt::UserRole + 1;
constexpr int beeldRol = Qt::UserRole + 2;

// The order of the array has to follow the Beeld enum, as the value is used directly as index:
// beeldGroep is 5 and gives the open folder.
QIcon Icoon(const QWidget& widget, int beeld) {
    static constexpr QStyle::StandardPixmap iconen[] = {QStyle::SP_DirIcon,
                                                        QStyle::SP_FileIcon,
                                                        QStyle::SP_MessageBoxWarning,
                                                        QStyle::SP_FileDialogNewFolder,
                                                        QStyle::SP_FileDialogDetailedView,
                                                        QStyle::SP_DirOpenIcon};
    return widget.style()->standardIcon(iconen[beeld]);
}

// A pale paper texture behind the items.
QPixmap Achtergrond() {
    // A new pixmap starts with undefined content, so the gradient has to cover the whole
    // rectangle.
    QPixmap beeld(306, 859);
    QPainter schilder(&beeld);
    QLinearGradient verloop(0, 0, 306, 859);
    verloop.setColorAt(0, QColor(252, 250, 240));
    verloop.setColorAt(1, QColor(236, 242, 250));
    schilder.fillRect(beeld.rect(), verloop);
    return beeld;
}

// Thousandths of a metre as whole metres, truncated toward zero.
std::string Meters(std::int32_t waarde) {
    return IntToStr(waarde / 1000);
}

// The leading blank lets the result be appended to a name: 250000 and 470000 give " (250,470)". By
// the truncation -1500 shows as -1 and -999 as 0.
std::string Plek(std::int32_t x, std::int32_t y) {
    return " (" + Meters(x) + "," + Meters(y) + ")";
}

// Exact comparison of position, ground level and lower depth. The point's depth is held against
// the absolute depth of the location. One difference is enough for the deviating image.
bool GelijkAan(const kzlClass_ProfielLocatie& punt, const kzlClass_Locatie& locatie) {
    return punt.GetX() == locatie.GetX() && punt.GetY() == locatie.GetY() &&
           punt.GetMaaiveld() == locatie.GetMaaiveld() &&
           punt.GetOnderdiepte() == locatie.GetAbsoluteOnderdiepte();
}

} // namespace

dlg_ProfielVerkenner::dlg_ProfielVerkenner(QWidget* parent) : QWidget(parent) {
    m_pToevoegen = new CToolTipButton(this);
    m_pToevoegen->setObjectName(QString::number(toevoegenId));
    m_pToevoegen->setIcon(Icoon(*this, beeldToevoegen));
    m_pToevoegen->SetToolTipText("Locaties toevoegen", true);
    m_pSamenstellen = new CToolTipButton(this);
    m_pSamenstellen->setObjectName(QString::number(samenstellenId));
    m_pSamenstellen->setIcon(Icoon(*this, beeldSamenstellen));
    m_pSamenstellen->SetToolTipText("Profiellijn samenstellen", true);
    for (CToolTipButton* knop : {m_pToevoegen, m_pSamenstellen})
        knop->setFixedSize(22, 22);
    m_pTitel = new QLabel(this);
    m_pTitel->setObjectName(QString::number(titelId));
    m_pBoom = new CBitmapTreeCtrl(this);
    m_pBoom->setObjectName(QString::number(boomId));
    m_pBoom->SetBackgroundBitmap(Achtergrond());

    auto* boven = new QHBoxLayout;
    boven->addWidget(m_pTitel, 1);
    boven->addWidget(m_pToevoegen);
    boven->addWidget(m_pSamenstellen);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addLayout(boven);
    layout->addWidget(m_pBoom, 1);

    // OnSelectie reads the current item itself, so the signal's arguments are dropped.
    connect(m_pBoom, &QTreeWidget::currentItemChanged, this, [this] { OnSelectie(); });
    // The document is looked up at the click, so SetDocument needs no new connection.
    connect(m_pToevoegen, &QPushButton::clicked, this, [this] {
        if (m_pDocument)
            m_pDocument->LocatiesToevoegen();
    });
    connect(m_pSamenstellen, &QPushButton::clicked, this, [this] {
        if (m_pDocument)
            m_pDocument->ProfiellijnSamenstellen();
    });
    // Without a document this still creates both roots, so the root pointers are set once the
    // constructor is done.
    VulBoom();
}

QString dlg_ProfielVerkenner::GetTitel() const {
    return m_pTitel->text();
}

// An item without this data gives 0, which is soortWortel.
int dlg_ProfielVerkenner::SoortVan(const QTreeWidgetItem& item) {
    return item.data(0, soortRol).toInt();
}

// The type is lost here: the caller has to check SoortVan first and cast to the class that belongs
// to that kind. Roots give null.
void* dlg_ProfielVerkenner::ObjectVan(const QTreeWidgetItem& item) {
    return reinterpret_cast<void*>(item.data(0, objectRol).value<quintptr>());
}

// Null when there is no document, no profile root, or no profile in the root.
kzlClass_Profiel* dlg_ProfielVerkenner::Profiel() const {
    kzlClass_ProfielRoot* root = m_pDocument ? m_pDocument->GetProfielRoot() : nullptr;
    return root ? root->GetProfiel() : nullptr;
}

// The flag goes up before clear(), so that a change of current item during the rebuild cannot
// overwrite the profile's selection, which is needed again at the end. clear() deletes the items,
// and both root pointers are stale until they are assigned below.
void dlg_ProfielVerkenner::VulBoom() {
    m_bVullen = true;
    m_pBoom->setUpdatesEnabled(false);
    m_pBoom->clear();
    // Makes one item and hands it to its parent, or to the tree as a root when the parent is null.
    const auto item = [this](QTreeWidgetItem* ouder, const std::string& tekst, int soort,
                             const void* object, int beeld) {
        auto* nieuw = new QTreeWidgetItem;
        nieuw->setText(0, platform::ui::toQString(tekst));
        nieuw->setData(0, soortRol, soort);
        nieuw->setData(0, objectRol, QVariant::fromValue(quintptr(object)));
        nieuw->setData(0, beeldRol, beeld);
        nieuw->setIcon(0, Icoon(*this, beeld));
        if (ouder)
            ouder->addChild(nieuw);
        else
            m_pBoom->addTopLevelItem(nieuw);
        return nieuw;
    };

    // Starts with every location of the map; those shown with a point are struck off below and the
    // rest goes under the second root.
    std::vector<kzlClass_Locatie*> overig;
    std::string titel;
    if (m_pDocument) {
        titel = m_pDocument->GetTitle();
        // Removes the extension wherever it occurs, in lower case only. Each search starts at the
        // front again, so one formed by an erasure goes too: "a.t.tlvlv" becomes "a.tlv" and then
        // "a".
        for (std::size_t plek = titel.find(".tlv"); plek != std::string::npos;
             plek = titel.find(".tlv"))
            titel.erase(plek, 4);
        if (kzlClass_LocatieKaart* kaart = m_pDocument->GetLocatieKaart())
            for (kzlClass_Locatie* locatie : kaart->GetLocaties())
                overig.push_back(locatie);
    }
    m_pTitel->setText(platform::ui::toQString(titel));
    m_pToevoegen->setEnabled(m_pDocument != nullptr);
    m_pSamenstellen->setEnabled(m_pDocument != nullptr);

    m_pProfielWortel = item(nullptr, profielLocaties, soortWortel, nullptr, beeldWortel);
    kzlClass_ProfielLocatie* eerste = nullptr;
    if (kzlClass_Profiel* profiel = Profiel()) {
        for (kzlClass_LocatieRecord* record : profiel->GetLocatieRecords()) {
            kzlClass_ProfielLocatie* punt = record ? record->GetLocatie() : nullptr;
            if (!punt)
                continue;
            if (!eerste)
                eerste = punt;
            const auto& locaties = punt->GetLocaties();
            // A point with a single location takes one line with the location's name, but the item
            // stands for the point and shows the point's position.
            if (locaties.GetCount() == 1) {
                const kzlClass_Locatie& locatie = *locaties.GetElements().front();
                item(m_pProfielWortel, locatie.GetId() + Plek(punt->GetX(), punt->GetY()),
                     soortProfielLocatie, punt,
                     GelijkAan(*punt, locatie) ? beeldLocatie : beeldAfwijkend);
            } else {
                // With no or several locations the point becomes a group, childless in the first
                // case. The children show their own positions, which may differ from that of the
                // point.
                QTreeWidgetItem* groep = item(m_pProfielWortel,
                                              "Profiel locatie " + IntToStr(punt->GetVolgnummer()) +
                                                  Plek(punt->GetX(), punt->GetY()),
                                              soortProfielLocatie, punt, beeldGroep);
                for (kzlClass_Locatie* locatie : locaties)
                    item(groep,
                         "Locatie " + locatie->GetId() + Plek(locatie->GetX(), locatie->GetY()),
                         soortLocatie, locatie, beeldLocatie);
            }
            // Erasing a location that an earlier point already removed does nothing.
            for (kzlClass_Locatie* locatie : locaties)
                std::erase(overig, locatie);
        }
    }
    m_pProfielWortel->setExpanded(true);
    m_pOverigeWortel = item(nullptr, overigeLocaties, soortWortel, nullptr, beeldWortel);
    QTreeWidgetItem* eersteOverig = nullptr;
    for (kzlClass_Locatie* locatie : overig) {
        QTreeWidgetItem* nieuw =
            item(m_pOverigeWortel, locatie->GetId() + Plek(locatie->GetX(), locatie->GetY()),
                 soortLocatie, locatie, beeldLocatie);
        if (!eersteOverig)
            eersteOverig = nieuw;
    }
    m_pOverigeWortel->setExpanded(true);
    m_pBoom->setUpdatesEnabled(true);
    // Lowered before the selection below, so that setCurrentItem reaches the profile through
    // OnSelectie.
    m_bVullen = false;

    kzlClass_Profiel* profiel = Profiel();
    if (!profiel)
        return;
    // A selected object goes before a selected point, then the first point, then the first loose
    // location. If the selected object or point is not in the tree, no later choice is tried and
    // no item becomes current.
    if (profiel->GetGeselecteerdObject())
        SelectObject(profiel, profiel->GetGeselecteerdObject());
    else if (profiel->GetGeselecteerdeLocatie())
        SelectProfielLocatie(profiel, profiel->GetGeselecteerdeLocatie());
    else if (eerste)
        SelectProfielLocatie(profiel, eerste);
    else if (eersteOverig)
        m_pBoom->setCurrentItem(eersteOverig);
}

// Compares stored addresses and does not test the parent itself. A child is tested before its own
// children, so a group is found before the locations in it.
QTreeWidgetItem* dlg_ProfielVerkenner::FindItem(QTreeWidgetItem* ouder, const void* object) {
    if (!ouder)
        return nullptr;
    for (int index = 0; index < ouder->childCount(); ++index) {
        QTreeWidgetItem* kind = ouder->child(index);
        if (ObjectVan(*kind) == object)
            return kind;
        if (QTreeWidgetItem* dieper = FindItem(kind, object))
            return dieper;
    }
    return nullptr;
}

// Searches only below the first root and leaves the current item alone when the point is not
// there.
void dlg_ProfielVerkenner::SelectProfielLocatie(kzlClass_Profiel*,
                                                kzlClass_ProfielLocatie* locatie) {
    if (QTreeWidgetItem* item = FindItem(m_pProfielWortel, locatie))
        m_pBoom->setCurrentItem(item);
}

// A loose location is selected itself. For one on the profile line the item of its point becomes
// current, so OnSelectie then passes the point, not the object, to the profile.
void dlg_ProfielVerkenner::SelectObject(kzlClass_Profiel*, kzlClass_Object* object) {
    QTreeWidgetItem* gevonden = FindItem(m_pOverigeWortel, object);
    if (!gevonden && m_pProfielWortel) {
        // The last point of the profile line that shows the location.
        for (int index = 0; index < m_pProfielWortel->childCount(); ++index) {
            QTreeWidgetItem* kind = m_pProfielWortel->child(index);
            // A drag can put a location under this root, and its pointer must not be read as a
            // point.
            if (SoortVan(*kind) != soortProfielLocatie)
                continue;
            const auto* punt = static_cast<const kzlClass_ProfielLocatie*>(ObjectVan(*kind));
            for (const kzlClass_Locatie* locatie : punt->GetLocaties())
                if (static_cast<const kzlClass_Object*>(locatie) == object)
                    gevonden = kind;
        }
    }
    if (gevonden)
        m_pBoom->setCurrentItem(gevonden);
}

// Acts only on a current item outside a rebuild and with a profile present. Each pointer is cast
// to the class its kind stands for; a root passes a null object.
void dlg_ProfielVerkenner::OnSelectie() {
    QTreeWidgetItem* item = m_pBoom->currentItem();
    kzlClass_Profiel* profiel = Profiel();
    if (m_bVullen || !profiel || !item)
        return;
    switch (SoortVan(*item)) {
    case soortProfielLocatie:
        profiel->SelecteerLocatie(static_cast<kzlClass_ProfielLocatie*>(ObjectVan(*item)), true);
        break;
    case soortLocatie:
        profiel->SelecteerObject(static_cast<kzlClass_Locatie*>(ObjectVan(*item)), true);
        break;
    default:
        profiel->SelecteerObject(nullptr, true);
    }
}
