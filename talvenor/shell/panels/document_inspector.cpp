/*
 * Shows a profile and its definitions as a tree of text lines, and writes that tree out as plain
 * text. VulBoom throws the old tree away and walks the profile from its line and locations to its
 * couplings, location records and settings, then the definitions under a second root.
 * VoegDocIniToe adds a block of settings for the profile and another for the definitions. Each
 * item holds only a text, an icon and its kind under Qt::UserRole, so a later change in the
 * document shows after the next VulBoom, and Dump reads the tree as it was last filled.
 */
#include "talvenor/shell/panels/document_inspector.h"

#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <functional>

#include "framework/attribuut_waarde.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/kolom_data.h"
#include "platform/ui/qt_text.h"
#include "talvenor/document/criterium.h"
#include "talvenor/document/criterium_eenheid.h"
#include "talvenor/document/data_object.h"
#include "talvenor/document/data_template.h"
#include "talvenor/document/data_type.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/datarepresentatie.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/rorudoz_eenheid_weergave.h"
#include "talvenor/document/rorudoz_engine.h"

namespace {

// A setting's code, as GetParameter takes it, with the text shown before its value. The text ends
// in a colon and a blank because the number is put straight behind it.
struct Label {
    int code;
    const char* tekst;
};

// The numbered settings by their code names, in the order shown.
constexpr std::array<Label, 42> numeriek{{
    {1, "INI_X_SIZE: "},
    {2, "INI_Y_SIZE: "},
    {3, "INI_USER_X_SIZE: "},
    {4, "INI_USER_Y_SIZE: "},
    {5, "INI_SCALE: "},
    {511, "INI_OUTER_LEFT_MARGE: "},
    {512, "INI_OUTER_RIGHT_MARGE: "},
    {513, "INI_OUTER_TOP_MARGE: "},
    {514, "INI_OUTER_BOTTOM_MARGE: "},
    {521, "INI_INNER_LEFT_MARGE: "},
    {523, "INI_INNER_TOP_MARGE: "},
    {524, "INI_INNER_BOTTOM_MARGE: "},
    {601, "INI_X_AS_DISTURBANCE: "},
    {602, "INI_X_AS_SCALE: "},
    {603, "INI_LEFT_X_DISTANCE: "},
    {612, "INI_RIGHT_X_DISTANCE: "},
    {604, "INI_Y_AS_SCALE: "},
    {606, "INI_X_SCALE_AUTOMATIC: "},
    {607, "INI_Y_SCALE_AUTOMATIC: "},
    {608, "INI_MIN_DEPTH: "},
    {609, "INI_MAX_DEPTH: "},
    {610, "INI_MIN_WIDTH: "},
    {611, "INI_MAX_WIDTH: "},
    {605, "INI_LOCATION_COLUMN_WIDTH: "},
    {503, "INI_HARD_X_MARGE: "},
    {504, "INI_HARD_Y_MARGE: "},
    {800, "INI_WIZ_PAPIERINSTELLING_KEUZE: "},
    {801, "INI_WIZ_XSCHAALINSTELLING_KEUZE: "},
    {802, "INI_WIZ_YSCHAALINSTELLING_KEUZE: "},
    {702, "INI_FORCE_NAP: "},
    {703, "INI_FORCE_MAAIVELD: "},
    {900, "INI_PV_IS_VIEWER: "},
    {901, "INI_PV_START_WIZARD: "},
    {902, "INI_PV_MAY_CHANGE_LOOK: "},
    {903, "INI_PV_MAY_CHANGE_DATA: "},
    {904, "INI_PV_MAY_CHANGE_GLOBAL_PATTERN: "},
    {905, "INI_PV_MAY_CHANGE_SCALE: "},
    {906, "INI_PV_MAY_CHANGE_PAPERSIZE: "},
    {907, "INI_PV_MAY_CHANGE_RORUDOZ: "},
    {909, "INI_PV_MAY_CHANGE_DIVERS_PROPERTIES: "},
    {911, "INI_PV_MAY_USE_SYSTEM_MENU: "},
    {912, "INI_PV_MAY_USE_PROFIEL_MENU: "},
}};

// The settings outside the numeriek table: the first two codes are read with GetTekstParameter,
// the last two with GetRect.
constexpr int beschrijvingCode = -1;
constexpr int templateComponentCode = 910;
constexpr int buitenRectCode = 502;
constexpr int binnenRectCode = 501;

// Top, left, bottom, right.
std::string RectTekst(const platform::Rect& rect) {
    // A rect with top 10, left 20, bottom 110 and right 220 gives "10,20,110,220".
    return IntToStr(rect.top) + "," + IntToStr(rect.left) + "," + IntToStr(rect.bottom) + "," +
           IntToStr(rect.right);
}

// The tab-separated fields of a line.
std::vector<std::string> Velden(const std::string& regel) {
    // An empty field keeps its place: "a", tab, tab, "b" gives "a", "" and "b". An empty line
    // gives one empty field, so the result has at least one element.
    std::vector<std::string> velden;
    std::size_t begin = 0;
    // The step moves begin past the tab just found before it searches again, because the new
    // search starts from begin.
    for (std::size_t tab = regel.find('\t'); tab != std::string::npos;
         begin = tab + 1, tab = regel.find('\t', begin))
        velden.push_back(regel.substr(begin, tab - begin));
    // What follows the last tab, or the whole line when it has no tab, is still to be added here.
    velden.push_back(regel.substr(begin));
    return velden;
}

// Gives an empty text for a field past the end, so that a line with too few fields is shown with
// gaps instead of being read out of bounds.
std::string Veld(const std::vector<std::string>& velden, std::size_t index) {
    return index < velden.size() ? velden[index] : std::string();
}

// Lets a label be built for an absent object: a null pointer gives an empty name, and the label
// then shows empty brackets or quotes. T needs only a GetNaam whose result converts to
// std::string.
template <class T> std::string NaamVan(const T* object) {
    return object ? object->GetNaam() : std::string();
}

} // namespace

dlg_DocumentInspector::dlg_DocumentInspector(QWidget* parent) : QWidget(parent) {
    // The tree is a child of this widget, so Qt deletes it together with the widget. Its object
    // name is the number boomId as text, by which findChild can reach it.
    m_pBoom = new QTreeWidget(this);
    m_pBoom->setObjectName(QString::number(boomId));
    m_pBoom->setHeaderHidden(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_pBoom);
}

// Rebuilds the whole tree from m_pProfiel and m_pDefinities. The objects are only read during the
// call and no item keeps a pointer to them, but they must stay alive until it returns.
void dlg_DocumentInspector::VulBoom() {
    // Clearing comes before the test on the profile, so that without a profile the tree ends up
    // empty and shows nothing of the previous one. It deletes the items, so no item pointer may be
    // kept from one filling to the next.
    m_pBoom->clear();
    if (!m_pProfiel)
        return;
    // The order counts: voeg uses the kind of an item as its index here, so a kind must be 0 for
    // the folder icon or 1 for the file icon. A new kind needs an entry of its own, and
    // VoegDocIniToe chooses its icons separately.
    const QIcon iconen[] = {style()->standardIcon(QStyle::SP_DirIcon),
                            style()->standardIcon(QStyle::SP_FileIcon)};
    using Voeg = std::function<QTreeWidgetItem*(QTreeWidgetItem*, const std::string&, int)>;
    // Makes one item and hangs it under ouder, or at the top level when ouder is null. The tree
    // owns it from then on; the returned pointer serves to add children. The kind is stored
    // besides the icon because DumpItem prints it.
    const Voeg voeg = [&](QTreeWidgetItem* ouder, const std::string& tekst, int beeld) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, platform::ui::toQString(tekst));
        item->setData(0, Qt::UserRole, beeld);
        item->setIcon(0, iconen[beeld]);
        if (ouder)
            ouder->addChild(item);
        else
            m_pBoom->addTopLevelItem(item);
        return item;
    };

    QTreeWidgetItem* profiel = voeg(nullptr, "Profiel (" + m_Titel + ")", beeldWaarde);
    QTreeWidgetItem* lijn = voeg(profiel, "Profiellijn", beeldWaarde);
    QTreeWidgetItem* punten = voeg(lijn, "Projectielocaties", beeldGroep);
    // Without a profile line the group "Projectielocaties" remains, with nothing under it.
    if (kzlClass_Profiellijn* profiellijn = m_pProfiel->GetProfiellijn()) {
        for (kzlClass_ProfielLocatie* punt : profiellijn->GetProfielLocaties()) {
            QTreeWidgetItem* puntItem = voeg(punten, IntToStr(punt->GetVolgnummer()), beeldWaarde);
            QTreeWidgetItem* locaties = voeg(puntItem, "Locaties:", beeldGroep);
            for (kzlClass_Locatie* locatie : punt->GetLocaties()) {
                QTreeWidgetItem* item = voeg(locaties, locatie->GetId(), beeldWaarde);
                voeg(item, "Kopgegevens: " + locatie->GetKopgegevens(), beeldWaarde);
                // A location without a data definition gets no such line, whereas the column data
                // further down always get theirs, with empty brackets when the definition is
                // absent.
                if (locatie->GetDataDefinitie())
                    voeg(item, "Datadefinitie: " + locatie->GetDataDefinitie()->GetNaam(),
                         beeldWaarde);
                QTreeWidgetItem* groep = voeg(item, "Kolomgroep kopgegevens", beeldGroep);
                for (const std::string& regel : locatie->GetKolomGroepRegels()) {
                    // Only the first tab splits the line: "Plaats", tab, "Delft" becomes "Plaats -
                    // Delft", and later tabs stay in the value. Without a tab the position is
                    // npos, so the first substr takes the whole line, and the test below avoids
                    // npos + 1, which would wrap round to 0 and show the line twice.
                    const std::size_t tab = regel.find('\t');
                    voeg(groep,
                         regel.substr(0, tab) + " - " +
                             (tab == std::string::npos ? std::string() : regel.substr(tab + 1)),
                         beeldWaarde);
                }
                QTreeWidgetItem* kolomData = voeg(item, "Kolomdata:", beeldGroep);
                for (kzlClass_KolomData* data : locatie->GetKolomDataLijst()) {
                    QTreeWidgetItem* dataItem =
                        voeg(kolomData, "Datadefinitie (" + NaamVan(data->GetDataDefinitie()) + ")",
                             beeldWaarde);
                    voeg(dataItem,
                         "WeergaveIndex: " + IntToStr(data->GetKolomType()) +
                             ", WeergaveVolgnummer: " + IntToStr(data->GetKolomNummer()),
                         beeldWaarde);
                    voeg(dataItem, "Kopgegevens: " + data->GetKopgegevens(), beeldWaarde);
                    QTreeWidgetItem* elementen = voeg(dataItem, "Data Elementen:", beeldGroep);
                    // One line per value, with code, text and type: code 12, text "3.5" and type
                    // "float" give "12 Data=3.5 (float)".
                    for (const kzlClass_AttribuutWaarde* waarde : data->GetAttribuutWaarden())
                        voeg(elementen,
                             IntToStr(waarde->GetCode()) + " Data=" + waarde->GetWaardeTekst() +
                                 " (" + waarde->GetDataType() + ")",
                             beeldWaarde);
                }
            }
        }
    }

    QTreeWidgetItem* koppelingen = voeg(profiel, "Koppelingen", beeldGroep);
    // A coupling names its definition and holds parts, each with an interpretation and a Rorudoz.
    // Either of these may be absent in a part; its "Koppeling" item is then shown without that
    // line.
    for (kzlClass_DefinitieKoppeling* koppeling : m_pProfiel->GetKoppelingen()) {
        QTreeWidgetItem* item =
            voeg(koppelingen, "Datadefinitie (" + NaamVan(koppeling->GetDataDefinitie()) + ")",
                 beeldWaarde);
        for (kzlClass_InterpretatieKoppeling* deel : koppeling->GetInterpretatieKoppelingen()) {
            QTreeWidgetItem* deelItem = voeg(item, "Koppeling", beeldWaarde);
            if (deel->GetDatainterpretatie())
                voeg(deelItem,
                     "Data Interpretatie: (" + deel->GetDatainterpretatie()->GetNaam() + ")",
                     beeldWaarde);
            if (deel->GetRorudoz())
                voeg(deelItem, "Riruriv: (" + deel->GetRorudoz()->GetNaam() + ")", beeldWaarde);
        }
    }

    QTreeWidgetItem* records = voeg(profiel, "LocatieRecords", beeldGroep);
    for (kzlClass_LocatieRecord* record : m_pProfiel->GetLocatieRecords()) {
        QTreeWidgetItem* recordItem = voeg(records, record->GetObjectnummer(), beeldWaarde);
        QTreeWidgetItem* kolommen = voeg(recordItem, "KolomWeergaven", beeldGroep);
        for (kzlClass_KolomWeergave* kolom : record->GetKolomLijst()) {
            QTreeWidgetItem* kolomItem =
                voeg(kolommen, "KolomWeergave (" + kolom->GetProgId() + ")", beeldWaarde);
            // getBoundRect is asked twice for a column: here with its default arguments, and for
            // "Bound Rect" below with false and a null pointer. The two lines are separate answers
            // and may not be merged.
            voeg(kolomItem, "Enclosing Rect: (" + RectTekst(kolom->getBoundRect()) + ")",
                 beeldWaarde);
            voeg(kolomItem, "Select Rect: (" + RectTekst(kolom->GetMarkRect()) + ")", beeldWaarde);
            voeg(kolomItem, "Update Rect: (" + RectTekst(kolom->GetParentRect()) + ")",
                 beeldWaarde);
            voeg(kolomItem, "Bound Rect: (" + RectTekst(kolom->getBoundRect(false, nullptr)) + ")",
                 beeldWaarde);
            QTreeWidgetItem* engines = voeg(kolomItem, "Riruriv Engines", beeldGroep);
            for (const auto& engine : kolom->GetRorudozEngines()) {
                QTreeWidgetItem* engineItem = voeg(engines, "Engine", beeldWaarde);
                QTreeWidgetItem* koppeling = voeg(engineItem, "Koppeling", beeldWaarde);
                // The engine pointer itself may be empty, so it is tested before its coupling is
                // asked. The items "Engine" and "Koppeling" are already there by then, which keeps
                // the number of engines visible even when there are no names to show.
                const kzlClass_InterpretatieKoppeling* deel =
                    engine ? engine->GetInterpretatieKoppeling() : nullptr;
                if (deel && deel->GetDatainterpretatie())
                    voeg(koppeling, "DataInterpretatie: " + deel->GetDatainterpretatie()->GetNaam(),
                         beeldWaarde);
                if (deel && deel->GetRorudoz())
                    voeg(koppeling, "Riruriv: " + deel->GetRorudoz()->GetNaam(), beeldWaarde);
            }
        }
    }
    // The inner call makes the "DocIni" group first, and the settings are then added under it.
    VoegDocIniToe(m_pProfiel->GetDocIni(), voeg(profiel, "DocIni", beeldGroep));

    // Definitions set on the inspector itself go before those of the profile. With neither, the
    // tree ends here with the profile as its only root.
    kzlClass_Definities* definities = m_pDefinities ? m_pDefinities : m_pProfiel->GetDefinities();
    if (!definities)
        return;
    QTreeWidgetItem* talvenor = voeg(nullptr, "Talvenor", beeldWaarde);
    QTreeWidgetItem* alles = voeg(talvenor, "Definities, Interpretaties en Rorudozs", beeldGroep);
    QTreeWidgetItem* datadefinities = voeg(alles, "Datadefinities", beeldGroep);
    for (const kzlClass_Datadefinitie* definitie : definities->GetDatadefinities()) {
        QTreeWidgetItem* item =
            voeg(datadefinities, "Datadefinitie (" + definitie->GetNaam() + ")", beeldWaarde);
        QTreeWidgetItem* interpretaties = voeg(item, "Data Interpretaties", beeldGroep);
        // An interpretation is shown with the criterion it works on; without one, the text ends
        // after "op Criterium ".
        for (const kzlClass_Datainterpretatie* interpretatie : definitie->GetDataInterpretaties())
            voeg(interpretaties,
                 "DataInterpretatie (" + interpretatie->GetNaam() + ") op Criterium " +
                     NaamVan(interpretatie->GetCriterium()),
                 beeldWaarde);
        QTreeWidgetItem* objecten = voeg(item, "Data Objecten", beeldGroep);
        for (const kzlClass_DataObject* object : definitie->GetDataObjecten())
            voeg(objecten,
                 "DataObject '" + object->GetNaam() + "' van het type '" +
                     NaamVan(object->GetDataType()) + "' met de omschrijving '" +
                     object->GetOmschrijving() + "'",
                 beeldWaarde);
        QTreeWidgetItem* representaties = voeg(item, "Data Representaties", beeldGroep);
        // A representation gets the group kind, unlike the interpretations and objects above,
        // because its templates are listed under it as condition and template.
        for (const kzlClass_Datarepresentatie* representatie : definitie->GetDataRepresentaties()) {
            QTreeWidgetItem* repItem = voeg(representaties,
                                            "Data Representatie '" + representatie->GetNaam() +
                                                "' (" + representatie->GetOmschrijving() + ")",
                                            beeldGroep);
            for (const kzlClass_DataTemplate* sjabloon : representatie->GetDataTemplates())
                voeg(repItem,
                     "Voorwaarde '" + sjabloon->GetVoorwaarde() + "' => Template '" +
                         sjabloon->GetTemplate() + "'",
                     beeldWaarde);
        }
    }
    QTreeWidgetItem* legenda = voeg(alles, "Rorudozs", beeldGroep);
    for (const kzlClass_Rorudoz* rorudoz : definities->GetRorudozLijst()) {
        QTreeWidgetItem* item = voeg(legenda, "Riruriv (" + rorudoz->GetNaam() + ")", beeldWaarde);
        QTreeWidgetItem* eenheden = voeg(item, "Riruriv Eenheden", beeldGroep);
        for (const kzlClass_RorudozEenheidWeergave* eenheid : rorudoz->GetEenheidWeergaven()) {
            // Name and code both come from this one pointer, so both are tested: key "K1" without
            // a unit gives "LE Key (K1) op CE () met eenheid ()".
            const kzlClass_CriteriumEenheid* criterium = eenheid->GetEenheid();
            voeg(eenheden,
                 "LE Key (" + eenheid->GetSleutel() + ") op CE (" +
                     (criterium ? criterium->GetNaam() : std::string()) + ") met eenheid (" +
                     (criterium ? criterium->GetCode() : std::string()) + ")",
                 beeldWaarde);
        }
    }
    // The second settings block appears only when the lookup finds one; otherwise the group is not
    // made either.
    if (const kzlClass_DocIni* standaard = definities->ZoekDocIni(""))
        VoegDocIniToe(*standaard, voeg(talvenor, "DocIni", beeldGroep));
}

// Adds one settings block under ouder, in five groups: numbers, strings, rectangles, string lists
// and the settings per column component. ouder may not be null: an item made with a null parent
// belongs to no tree, and nothing would show or delete it.
void dlg_DocumentInspector::VoegDocIniToe(const kzlClass_DocIni& instellingen,
                                          QTreeWidgetItem* ouder) {
    const auto voeg = [this](QTreeWidgetItem* boven, const std::string& tekst, int beeld) {
        // Passing the parent to the constructor adds the item as its last child at once, so no
        // addChild follows as in VulBoom.
        auto* item = new QTreeWidgetItem(boven);
        item->setText(0, platform::ui::toQString(tekst));
        item->setData(0, Qt::UserRole, beeld);
        item->setIcon(0, style()->standardIcon(beeld == beeldGroep ? QStyle::SP_DirIcon
                                                                   : QStyle::SP_FileIcon));
        return item;
    };
    QTreeWidgetItem* getallen = voeg(ouder, "Numerieke waardes", beeldGroep);
    for (const Label& label : numeriek) {
        // A fresh zero for each label: the result of GetParameter is not looked at, so if a call
        // leaves the variable alone, 0 is shown and not the value of the label before. A shown 0
        // therefore does not tell whether the setting exists.
        std::int32_t waarde = 0;
        instellingen.GetParameter(label.code, &waarde);
        voeg(getallen, label.tekst + IntToStr(waarde), beeldWaarde);
    }
    QTreeWidgetItem* teksten = voeg(ouder, "Strings", beeldGroep);
    std::string tekst;
    instellingen.GetTekstParameter(templateComponentCode, tekst);
    voeg(teksten, "INI_PV_TEMPLATE_COMPONENT: " + tekst, beeldWaarde);
    // The variable is used again, so it is emptied first; otherwise the template component could
    // show up as the description when the call writes nothing.
    tekst.clear();
    instellingen.GetTekstParameter(beschrijvingCode, tekst);
    voeg(teksten, "INI_DESCRIPTION: " + tekst, beeldWaarde);
    QTreeWidgetItem* rects = voeg(ouder, "Rectangles", beeldGroep);
    platform::Rect rect;
    instellingen.GetRect(buitenRectCode, &rect);
    voeg(rects, "INI_PROFILE_OUTER_RECT: (" + RectTekst(rect) + ")", beeldWaarde);
    // Set back for the same reason: the outer rectangle may not remain as the inner one.
    rect = {};
    instellingen.GetRect(binnenRectCode, &rect);
    voeg(rects, "INI_PROFILE_INNER_RECT: (" + RectTekst(rect) + ")", beeldWaarde);
    QTreeWidgetItem* lijsten = voeg(ouder, "String Lists", beeldGroep);
    // Both pairs have the same type, a code and a const char*, which is what lets the braces form
    // one list to loop over. A further entry must have that type too.
    for (const auto& [code, naam] :
         {std::pair{DEF_INTERPRET_KOPPELING, "DEF_INTERPRET_KOPPELING"},
          std::pair{INTERPRET_RORUDOZ_KOPPELING, "INTERPRET_RORUDOZ_KOPPELING"}}) {
        QTreeWidgetItem* lijst = voeg(lijsten, naam, beeldGroep);
        // Made anew for each code, so the lines of the first list cannot end up under the second.
        kzlClass_DocIni::Regels regels;
        instellingen.GetLijst(code, regels);
        for (const std::string& regel : regels)
            voeg(lijst, regel, beeldWaarde);
    }
    QTreeWidgetItem* componenten = voeg(ouder, "Kolomspecifieke instellingen", beeldGroep);
    for (const ComponentParameterRegels& lijst : instellingen.GetComponentParameterLijsten()) {
        // The heading below is taken from the first line, and front() may not be called on an
        // empty list.
        if (lijst.empty())
            continue;
        // The component's name is field 0 of the first line and stands for the whole list; field 0
        // of the other lines is not shown, so the lines of a list must belong to one component.
        QTreeWidgetItem* component = voeg(
            componenten, "WeergaveComponent (" + Veld(Velden(lijst.front()), 0) + ")", beeldGroep);
        // Starts again at the first line, since that line holds a parameter as well as the name.
        // The fields "Kolom", "Breedte", "int" and "40" give "Parameter (Breedte) van type (int):
        // 40"; fields after the fourth are left out.
        for (const std::string& regel : lijst) {
            const std::vector<std::string> velden = Velden(regel);
            voeg(component,
                 "Parameter (" + Veld(velden, 1) + ") van type (" + Veld(velden, 2) +
                     "): " + Veld(velden, 3),
                 beeldWaarde);
        }
    }
}

namespace {

// Appends the item and then its children, each level two blanks further in, so a parent comes
// directly before its first child. At depth 1 an item "Profiellijn" with kind 1 gives two blanks
// and then "[1] Profiellijn". The text is added to uit and not returned, so the recursion builds
// one string.
void DumpItem(const QTreeWidgetItem& item, int diepte, std::string& uit) {
    uit += std::string(std::size_t(diepte) * 2, ' ') + "[" +
           IntToStr(item.data(0, Qt::UserRole).toInt()) + "] " +
           platform::ui::fromQString(item.text(0)) + "\n";
    for (int index = 0; index < item.childCount(); ++index)
        DumpItem(*item.child(index), diepte + 1, uit);
}

} // namespace

// Gives the tree as text, one line per item in the order shown, whether or not the items are
// expanded. It does not fill the tree itself: VulBoom must have run after the last change, and
// before the first filling the result is empty.
std::string dlg_DocumentInspector::Dump() const {
    std::string uit;
    for (int index = 0; index < m_pBoom->topLevelItemCount(); ++index)
        DumpItem(*m_pBoom->topLevelItem(index), 0, uit);
    return uit;
}
