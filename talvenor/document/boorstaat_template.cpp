/*
 * Keeps the template of a borehole report and converts it to and from XML. Four display lists, for
 * points, column group headings, column headings and layers, each hold one entry list per data
 * definition; beside them stand the layout and the names of the definitions to report. ToXML
 * writes all of this and FromXML replaces it from a text. CopyFrom gives the result of writing and
 * reading back without making the whole text, so a change to the writer or the reader has to be
 * followed there. Both fill the lists through MaakWeergaveLijst, which keeps one list per name.
 */
#include "talvenor/document/boorstaat_template.h"

#include "framework/framework_messages.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/font_text.h"
#include "framework/helpers/text_helpers.h"
#include "framework/xml_document.h"
#include "platform/xml/document.h"

#include <algorithm>
#include <memory>
#include <vector>

using platform::xml::Node;

namespace {

constexpr char defaultHeaderText[] = "Orvel - Vorth";
constexpr std::int32_t defaultKolomgroepKopFontSize = 5;
// What a layout without a heading size gives; not the constructor's size.
constexpr std::int32_t readKolomgroepKopFontSize = 10;
// ToXML and StoredMul share this precision, so that a copied multiplier equals one that went
// through the text.
constexpr int mulDecimals = 7;
// Position multipliers in metres, heights in centimetres.
constexpr double metreMul = 0.01;
constexpr double centimetreMul = 1.0;

// The data definitions reported when a text names none.
constexpr const char* defaultRapporteren[] = {"Boring",
                                              "Sbb5 lithologie",
                                              "Sbb5 lithostratigrafie 1975",
                                              "Sbb5 lithostratigrafie",
                                              "Filterstellingen",
                                              "Omstorting",
                                              "Monsters",
                                              "Boorgatmeting",
                                              "Boormethode",
                                              "Sondering",
                                              "SDS 3.2 Sonderingcurve"};
// Every column-heading and layer list has these, if only empty.
constexpr const char* standardKolomLijsten[] = {"Monsters", "Boorgatmeting", "Boormethode"};

// Serves as the attribute that names a definition and also as the element name under
// "rapporteren".
constexpr char datadefinitieAttribute[] = "datadefinitie";
constexpr char mulAttribute[] = "mul";

// The default header and footer fonts: black Arial, string output precision,
// stroke clipping, draft quality, variable pitch.
constexpr std::int32_t headerFontHeight = 6;
constexpr std::int32_t footerFontHeight = 5;
constexpr std::int32_t blackWeight = 900;
constexpr std::uint8_t stringOutPrecision = 2;
constexpr std::uint8_t strokeClipPrecision = 1;
constexpr std::uint8_t draftQuality = 1;
constexpr std::uint8_t variablePitch = 2;

// Fields not set here keep the defaults of LogicalFont.
platform::LogicalFont boorstaatFont(std::int32_t height) {
    platform::LogicalFont font;
    font.height = height;
    font.weight = blackWeight;
    font.outPrecision = stringOutPrecision;
    font.clipPrecision = strokeClipPrecision;
    font.quality = draftQuality;
    font.pitchAndFamily = variablePitch;
    font.setFaceName("Arial");
    return font;
}

// The framework's messages as a sink for the XML document.
class FrameworkMessages : public platform::MessageSink {
public:
    // The pointer is only borrowed, so the services must outlive this object; FromXML keeps it as
    // a local for one call.
    explicit FrameworkMessages(const FrameworkServices* services) : m_pServices(services) {}
    // The second text is dropped, as ShowFrameworkMessage is not given one.
    int show(const std::string& text, const std::string&, platform::Buttons buttons,
             platform::Icon icon) override {
        return ShowFrameworkMessage(m_pServices, text, buttons, icon);
    }

private:
    const FrameworkServices* m_pServices;
};

// A font text fills the fields it holds; a text too short to hold any keeps
// the font, and the fields it never holds keep their values.
void ReadFont(const std::string& text, platform::LogicalFont& font) {
    if (text.size() < 2)
        return;
    // StrToLogFont gives a whole font, so the four fields the text lacks are taken from the old
    // font before it is overwritten.
    platform::LogicalFont read = StrToLogFont(text);
    read.outPrecision = font.outPrecision;
    read.clipPrecision = font.clipPrecision;
    read.quality = font.quality;
    read.pitchAndFamily = font.pitchAndFamily;
    font = read;
}

Node AppendElement(const platform::xml::Document& document, const Node& parent, const char* name) {
    return parent.appendChild(document.createElement(name));
}

// The first child element of that name for the data definition, made when
// there is none; names are compared exactly.
Node MakeDefinitionElement(const platform::xml::Document& document, const Node& parent,
                           const char* name, const std::string& definitie) {
    for (const Node& child : parent.children()) {
        if (child.kind() != platform::xml::NodeKind::Element || child.name() != name)
            continue;
        // An element without the attribute does not match, not even when the name asked for is
        // empty.
        const Node attribute = child.attribute(datadefinitieAttribute);
        if (attribute && attribute.value().value_or("") == definitie)
            return child;
    }
    const Node element = AppendElement(document, parent, name);
    element.setAttribute(datadefinitieAttribute, definitie);
    return element;
}

// Reuses an existing child, so ToXML can make all kinds first and fill one of them later without
// doubling the element.
Node MakeChildElement(const platform::xml::Document& document, const Node& parent,
                      const char* name) {
    for (const Node& child : parent.children())
        if (child.kind() == platform::xml::NodeKind::Element && child.name() == name)
            return child;
    return AppendElement(document, parent, name);
}

void SchrijfWeergaveLijst(const platform::xml::Document& document, const Node& node,
                          const kzlClass_BoorstaatItemLijst& lijst) {
    // Entries are added behind what the element already holds, so two lists with the same name end
    // up together in one element, in list order.
    for (const kzlClass_BoorstaatItem* item : lijst) {
        if (const auto* diepte = dynamic_cast<const kzlClass_BoorstaatDiepte*>(item)) {
            AppendElement(document, node, "diepte")
                .setAttribute(mulAttribute, DoubleToStr(diepte->GetMul(), mulDecimals));
        } else if (const auto* object = dynamic_cast<const kzlClass_BoorstaatObject*>(item)) {
            const Node element = AppendElement(document, node, "object");
            // Leaving the attribute out is how the text records that an object has no multiplier;
            // writing 1.0 instead would make the reader set one.
            if (object->HasMul())
                element.setAttribute(mulAttribute, DoubleToStr(object->GetMul(), mulDecimals));
            element.setText(object->GetNaam());
        } else if (const auto* omschrijving =
                       dynamic_cast<const kzlClass_BoorstaatOmschrijving*>(item)) {
            AppendElement(document, node, "omschrijving").setText(omschrijving->GetTekst());
        }
    }
}

// The first attribute of the element, whatever its name; empty without one.
std::string FirstAttributeValue(const Node& element) {
    const platform::xml::NodeList attributes = element.attributes();
    return attributes.empty() ? std::string() : attributes.front().value().value_or("");
}

// The caller owns the new entry. Element names are compared exactly, and a name other than the
// three known ones gives null.
std::unique_ptr<kzlClass_BoorstaatItem> LeesItem(const Node& element) {
    const std::string name = element.name();
    if (name == "object") {
        auto object = std::make_unique<kzlClass_BoorstaatObject>();
        object->SetNaam(element.text());
        // An empty attribute counts as no multiplier, just like a missing one.
        if (const std::string mul = FirstAttributeValue(element); !mul.empty())
            object->SetMul(StrToDouble(mul));
        return object;
    }
    if (name == "diepte") {
        auto diepte = std::make_unique<kzlClass_BoorstaatDiepte>();
        const std::string mul = FirstAttributeValue(element);
        // A depth column always has a multiplier, so a missing or empty one is read as 1.
        diepte->SetMul(StrToDouble(mul.empty() ? "1" : mul));
        return diepte;
    }
    if (name == "omschrijving") {
        auto omschrijving = std::make_unique<kzlClass_BoorstaatOmschrijving>();
        omschrijving->SetTekst(element.text());
        return omschrijving;
    }
    return nullptr;
}

void LeesWeergaveLijst(const platform::xml::NodeList& elements,
                       kzlClass_BoorstaatItemLijst& lijst) {
    // Adds to the list without clearing it, so several elements for one definition add up in
    // document order.
    for (const Node& element : elements)
        if (element.kind() == platform::xml::NodeKind::Element)
            lijst.Add(LeesItem(element));
}

// Coordinates print in metres and the ground level in centimetres even when
// the text gives them no multiplier.
void ZetPuntEenheden(kzlClass_BoorstaatItemLijst& lijst) {
    for (kzlClass_BoorstaatItem* item : lijst) {
        auto* object = dynamic_cast<kzlClass_BoorstaatObject*>(item);
        // A multiplier given in the text wins, which also makes a second pass over the same list
        // harmless.
        if (!object || object->HasMul())
            continue;
        // After this an "XCO" without a multiplier has 0.01 and "MA" has 1.0, while other names
        // stay without one. The value now counts as set, so ToXML writes it from then on.
        if (object->GetNaam() == "XCO" || object->GetNaam() == "YCO")
            object->SetMul(metreMul);
        else if (object->GetNaam() == "MA")
            object->SetMul(centimetreMul);
    }
}

// The entry list of the definition, appended when the display list has none.
kzlClass_BoorstaatItemLijst& MaakWeergaveLijst(const std::string& naam,
                                               kzlClass_BoorstaatWeergaveLijst& weergave) {
    // The search goes by key text rather than exact spelling, so the list returned may carry
    // another spelling of the name, which it keeps.
    if (kzlClass_BoorstaatItemLijst* found =
            kzlClass_BoorstaatTemplate::ZoekWeergaveLijst(naam, weergave))
        return *found;
    auto lijst = std::make_unique<kzlClass_BoorstaatItemLijst>(nullptr, 0);
    lijst->SetNaam(naam);
    // The reference is taken before the move empties the pointer; the object itself stays where it
    // is, now owned by the display list.
    kzlClass_BoorstaatItemLijst& made = *lijst;
    weergave.Add(std::move(lijst));
    return made;
}

// A multiplier as its text in the XML gives it back.
double StoredMul(double mul) {
    // Rounds as a trip through the text does: one third comes back with only the decimals that
    // were written.
    return StrToDouble(DoubleToStr(mul, mulDecimals));
}

// Has to follow SchrijfWeergaveLijst and LeesItem, as it stands in for both. The left and right x
// are not taken over; they start at 0 in the new entry.
std::unique_ptr<kzlClass_BoorstaatItem> CopyItem(const kzlClass_BoorstaatItem& item) {
    if (const auto* diepte = dynamic_cast<const kzlClass_BoorstaatDiepte*>(&item)) {
        auto copy = std::make_unique<kzlClass_BoorstaatDiepte>();
        copy->SetMul(StoredMul(diepte->GetMul()));
        return copy;
    }
    if (const auto* object = dynamic_cast<const kzlClass_BoorstaatObject*>(&item)) {
        auto copy = std::make_unique<kzlClass_BoorstaatObject>();
        copy->SetNaam(object->GetNaam());
        // SetMul also marks the multiplier as present, so calling it without this test would give
        // each copied object a unit.
        if (object->HasMul())
            copy->SetMul(StoredMul(object->GetMul()));
        return copy;
    }
    if (const auto* omschrijving = dynamic_cast<const kzlClass_BoorstaatOmschrijving*>(&item)) {
        auto copy = std::make_unique<kzlClass_BoorstaatOmschrijving>();
        copy->SetTekst(omschrijving->GetTekst());
        return copy;
    }
    return nullptr;
}

// Appends copies of the entries of every list of exactly that name, as the
// text's one element of the name holds them all.
void CopyEntries(const std::string& naam, const kzlClass_BoorstaatWeergaveLijst& bron,
                 kzlClass_BoorstaatItemLijst& doel) {
    // Does not empty the target first, so entries that another spelling of the name put there are
    // kept.
    for (const kzlClass_BoorstaatItemLijst* lijst : bron)
        if (lijst->GetNaam() == naam)
            for (const kzlClass_BoorstaatItem* item : *lijst)
                doel.Add(CopyItem(*item));
}

// The names of the lists in order of first appearance, compared exactly.
void AddNames(const kzlClass_BoorstaatWeergaveLijst& weergave, std::vector<std::string>& namen) {
    // Names already collected stay in front, so calls for several display lists build one union:
    // A, then B and A, then C gives A, B, C.
    for (const kzlClass_BoorstaatItemLijst* lijst : weergave)
        if (std::find(namen.begin(), namen.end(), lijst->GetNaam()) == namen.end())
            namen.push_back(lijst->GetNaam());
}

// A missing attribute and an empty one give the same result, so such definitions share the list
// with the empty name.
std::string AttributeValue(const Node& element, const char* name) {
    const Node attribute = element.attribute(name);
    return attribute ? attribute.value().value_or("") : std::string();
}

} // namespace

// The four display lists start empty; the standard column lists are added only by FromXML and
// CopyFrom.
kzlClass_BoorstaatTemplate::kzlClass_BoorstaatTemplate()
    : m_HeaderText(defaultHeaderText), m_Logo(ingebouwdLogo),
      m_HeaderFont(boorstaatFont(headerFontHeight)), m_FooterFont(boorstaatFont(footerFontHeight)),
      m_KolomgroepKopFontSize(defaultKolomgroepKopFontSize), m_LaagLijst(nullptr, 0),
      m_KolomkopLijst(nullptr, 0), m_PuntLijst(nullptr, 0), m_KolomgroepkopLijst(nullptr, 0) {}

kzlClass_BoorstaatTemplate::~kzlClass_BoorstaatTemplate() = default;

// Returns the first match, or null. The list found stays owned by the display list and can be
// changed through the pointer, although the display list itself is passed as const.
kzlClass_BoorstaatItemLijst*
kzlClass_BoorstaatTemplate::ZoekWeergaveLijst(const std::string& naam,
                                              const kzlClass_BoorstaatWeergaveLijst& lijst) {
    // The wanted name is put in upper case once, outside the loop, and compared with the KeyText
    // of each list's name.
    const std::string gezocht = ToUpper(naam);
    for (kzlClass_BoorstaatItemLijst* perDefinitie : lijst)
        if (KeyText(perDefinitie->GetNaam()) == gezocht)
            return perDefinitie;
    return nullptr;
}

kzlClass_BoorstaatItemLijst*
kzlClass_BoorstaatTemplate::ZoekLaagLijst(const std::string& naam) const {
    return ZoekWeergaveLijst(naam, m_LaagLijst);
}

kzlClass_BoorstaatItemLijst*
kzlClass_BoorstaatTemplate::ZoekKolomkopLijst(const std::string& naam) const {
    return ZoekWeergaveLijst(naam, m_KolomkopLijst);
}

kzlClass_BoorstaatItemLijst*
kzlClass_BoorstaatTemplate::ZoekPuntLijst(const std::string& naam) const {
    return ZoekWeergaveLijst(naam, m_PuntLijst);
}

kzlClass_BoorstaatItemLijst*
kzlClass_BoorstaatTemplate::ZoekKolomgroepkopLijst(const std::string& naam) const {
    return ZoekWeergaveLijst(naam, m_KolomgroepkopLijst);
}

void kzlClass_BoorstaatTemplate::MaakLijstLeeg(kzlClass_BoorstaatWeergaveLijst& lijst) {
    lijst.RemoveAll();
}

std::string kzlClass_BoorstaatTemplate::ToXML() const {
    platform::xml::Document document;
    document.loadXml("<boorstaat><weergavelijsten></weergavelijsten></boorstaat>");
    const Node boorstaat = document.documentElement();
    // The skeleton has no white space between its tags, so the first child is the
    // "weergavelijsten" element and not a text node.
    const Node weergavelijsten = boorstaat.firstChild();

    for (const kzlClass_BoorstaatItemLijst* lijst : m_PuntLijst)
        SchrijfWeergaveLijst(
            document, MakeDefinitionElement(document, weergavelijsten, "punt", lijst->GetNaam()),
            *lijst);
    // The three column lists of one definition share its "kolom" element.
    const struct {
        const kzlClass_BoorstaatWeergaveLijst& weergave;
        const char* element;
    } kolomLijsten[] = {{m_KolomgroepkopLijst, "kolomgroepkop"},
                        {m_KolomkopLijst, "kolomkop"},
                        {m_LaagLijst, "laag"}};
    // The order of the array fixes the order of the parts within "kolom". A definition that has
    // only a layer list gets an empty "kolomgroepkop", an empty "kolomkop" and a filled "laag".
    for (const auto& [weergave, element] : kolomLijsten) {
        for (const kzlClass_BoorstaatItemLijst* lijst : weergave) {
            const Node kolom =
                MakeDefinitionElement(document, weergavelijsten, "kolom", lijst->GetNaam());
            // Reading gives the definition a list of every kind, so it is written
            // with every kind: the text read back is written back the same.
            for (const auto& soort : kolomLijsten)
                MakeChildElement(document, kolom, soort.element);
            // The element was made by the loop above, so this call finds it and only adds the
            // entries.
            SchrijfWeergaveLijst(document, MakeChildElement(document, kolom, element), *lijst);
        }
    }

    const Node layout = AppendElement(document, boorstaat, "layout");
    const Node header = AppendElement(document, layout, "header");
    header.setText(m_HeaderText);
    header.setAttribute("font", LogFontToStr(m_HeaderFont));
    header.setAttribute("logo", m_Logo);
    header.setAttribute("logoheight", IntToStr(m_LogoHoogte));
    const Node footer = AppendElement(document, layout, "footer");
    footer.setText(m_FooterText);
    footer.setAttribute("font", LogFontToStr(m_FooterFont));
    AppendElement(document, layout, "kolomgroepen")
        .setAttribute("kopfontsize", IntToStr(m_KolomgroepKopFontSize));

    // Written even when there are no names: FromXML takes an absent element as a request for the
    // default names, but an empty one as no names at all.
    const Node rapporteren = AppendElement(document, boorstaat, "rapporteren");
    for (const std::string& naam : m_Rapporteren)
        AppendElement(document, rapporteren, datadefinitieAttribute).setText(naam);
    return document.xml();
}

void kzlClass_BoorstaatTemplate::CopyFrom(const kzlClass_BoorstaatTemplate& bron) {
    // Without this test a copy onto itself would empty the lists below before they are read.
    if (&bron == this)
        return;
    for (kzlClass_BoorstaatWeergaveLijst* lijst :
         {&m_LaagLijst, &m_KolomkopLijst, &m_PuntLijst, &m_KolomgroepkopLijst})
        MaakLijstLeeg(*lijst);

    std::vector<std::string> puntNamen;
    AddNames(bron.m_PuntLijst, puntNamen);
    // A list is made for each exact name, but the target is found by key text, so spellings that
    // share a key are gathered in one list, as they are when the text is read.
    for (const std::string& naam : puntNamen) {
        kzlClass_BoorstaatItemLijst& lijst = MaakWeergaveLijst(naam, m_PuntLijst);
        CopyEntries(naam, bron.m_PuntLijst, lijst);
        // The reader fills in these units too; without this step a copy would differ from the same
        // template read from its text.
        ZetPuntEenheden(lijst);
    }
    std::vector<std::string> kolomNamen;
    // The order matches the one in which ToXML meets the definitions, so the copied lists get the
    // order that reading would give them.
    for (const kzlClass_BoorstaatWeergaveLijst* weergave :
         {&bron.m_KolomgroepkopLijst, &bron.m_KolomkopLijst, &bron.m_LaagLijst})
        AddNames(*weergave, kolomNamen);
    for (const std::string& naam : kolomNamen) {
        // MaakWeergaveLijst runs even when there is nothing to copy, so a definition found in one
        // of the three display lists ends up with an entry list in each of them.
        CopyEntries(naam, bron.m_KolomgroepkopLijst, MaakWeergaveLijst(naam, m_KolomgroepkopLijst));
        CopyEntries(naam, bron.m_KolomkopLijst, MaakWeergaveLijst(naam, m_KolomkopLijst));
        CopyEntries(naam, bron.m_LaagLijst, MaakWeergaveLijst(naam, m_LaagLijst));
    }

    m_HeaderText = bron.m_HeaderText;
    m_Logo = bron.m_Logo;
    m_LogoHoogte = bron.m_LogoHoogte;
    // Going through the text keeps this object's own precision, quality and pitch fields, which
    // the text does not carry; a plain assignment would take over those of the source.
    ReadFont(LogFontToStr(bron.m_HeaderFont), m_HeaderFont);
    m_FooterText = bron.m_FooterText;
    ReadFont(LogFontToStr(bron.m_FooterFont), m_FooterFont);
    m_KolomgroepKopFontSize = bron.m_KolomgroepKopFontSize;
    m_Rapporteren = bron.m_Rapporteren;

    // Comes last, so that lists copied from the source keep their place and only the missing ones
    // are added behind them.
    for (const char* naam : standardKolomLijsten) {
        MaakWeergaveLijst(naam, m_KolomkopLijst);
        MaakWeergaveLijst(naam, m_LaagLijst);
    }
}

void kzlClass_BoorstaatTemplate::FromXML(const std::string& xml,
                                         const FrameworkServices* services) {
    // Emptied before the text is parsed, so a text that fails to load leaves no old entries or
    // names behind, while the layout fields keep their values.
    for (kzlClass_BoorstaatWeergaveLijst* lijst :
         {&m_LaagLijst, &m_KolomkopLijst, &m_PuntLijst, &m_KolomgroepkopLijst})
        MaakLijstLeeg(*lijst);
    m_Rapporteren.clear();

    FrameworkMessages messages(services);
    kzlClass_XMLDocument document(messages);
    if (document.LoadXML(xml, false)) {
        const Node root = document.SelectNode("/", nullptr);
        for (const Node& punt : root.selectNodes("/boorstaat/weergavelijsten/punt")) {
            // Several "punt" elements may name the same definition; they then fill one list
            // together.
            kzlClass_BoorstaatItemLijst& lijst =
                MaakWeergaveLijst(AttributeValue(punt, datadefinitieAttribute), m_PuntLijst);
            LeesWeergaveLijst(punt.selectNodes("*"), lijst);
            ZetPuntEenheden(lijst);
        }
        for (const Node& kolom : root.selectNodes("/boorstaat/weergavelijsten/kolom")) {
            const std::string naam = AttributeValue(kolom, datadefinitieAttribute);
            // Each definition gets a list of all three kinds, even when its element lacks one of
            // the parts.
            LeesWeergaveLijst(kolom.selectNodes("kolomgroepkop/*"),
                              MaakWeergaveLijst(naam, m_KolomgroepkopLijst));
            LeesWeergaveLijst(kolom.selectNodes("kolomkop/*"),
                              MaakWeergaveLijst(naam, m_KolomkopLijst));
            LeesWeergaveLijst(kolom.selectNodes("laag/*"), MaakWeergaveLijst(naam, m_LaagLijst));
        }

        const auto value = [&document](const char* xpath) {
            return document.GetValue(xpath, "", nullptr);
        };
        // Without a layout element the old values stay. With one, a missing header or footer text
        // becomes empty, but a missing font leaves the old font in place, because ReadFont ignores
        // a text that short.
        if (root.selectSingleNode("/boorstaat/layout")) {
            m_HeaderText = value("/boorstaat/layout/header/text()");
            m_Logo = value("/boorstaat/layout/header/@logo");
            m_LogoHoogte = StrToLong(value("/boorstaat/layout/header/@logoheight"));
            ReadFont(value("/boorstaat/layout/header/@font"), m_HeaderFont);
            m_FooterText = value("/boorstaat/layout/footer/text()");
            ReadFont(value("/boorstaat/layout/footer/@font"), m_FooterFont);
            const std::string size = value("/boorstaat/layout/kolomgroepen/@kopfontsize");
            // The fallback of 10 applies only when there is a layout without a size. On a new
            // object a text without any layout leaves the constructor's 5.
            m_KolomgroepKopFontSize = size.empty() ? readKolomgroepKopFontSize : StrToLong(size);
        }

        // An element that is present but empty leaves the list empty, so a template can choose to
        // report nothing; only its absence brings in the eleven default names.
        if (root.selectSingleNode("/boorstaat/rapporteren")) {
            for (const Node& naam : root.selectNodes("/boorstaat/rapporteren/datadefinitie"))
                m_Rapporteren.push_back(document.GetNodeValue(naam, "text()", nullptr));
        } else {
            m_Rapporteren.assign(std::begin(defaultRapporteren), std::end(defaultRapporteren));
        }
    }

    // Stands outside the test on loading, so the standard lists exist after a failed load as well.
    for (const char* naam : standardKolomLijsten) {
        MaakWeergaveLijst(naam, m_KolomkopLijst);
        MaakWeergaveLijst(naam, m_LaagLijst);
    }
}
