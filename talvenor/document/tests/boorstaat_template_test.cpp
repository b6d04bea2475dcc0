/*
 * Checks the report template's default layout, the XML it writes and reads, its list lookup and
 * its direct copy. The fixture gives each test a new template and a recording message sink, so
 * that a test can script the answer to a box or assert that none was shown. The helpers turn
 * entries and lists into plain strings, which lets one assertion compare a whole list with its
 * order. Several tests make a round trip: ToXML on one template, FromXML into a second, then a
 * comparison of the two.
 */
#include "talvenor/document/boorstaat_template.h"

#include <optional>

#include <gtest/gtest.h>

#include "framework/framework_services.h"
#include "framework/helpers/font_text.h"
#include "platform/recording_message_sink.h"

namespace {

// One entry as text: "diepte 0.1", "object XCO 0.01", "object NAAM", "omschrijving Tekst".
std::string Describe(const kzlClass_BoorstaatItem& item) {
    // std::to_string prints six decimals, so a multiplier of 0.5 reads "diepte 0.500000"; expected
    // strings must use that form.
    if (const auto* diepte = dynamic_cast<const kzlClass_BoorstaatDiepte*>(&item))
        return "diepte " + std::to_string(diepte->GetMul());
    // An object without a multiplier gets no number, which keeps "object MV" apart from "object MA
    // 1.000000".
    if (const auto* object = dynamic_cast<const kzlClass_BoorstaatObject*>(&item))
        return "object " + object->GetNaam() +
               (object->HasMul() ? " " + std::to_string(object->GetMul()) : "");
    // The cast is to a reference, so an entry of some other kind throws std::bad_cast and fails
    // the test instead of getting a wrong description.
    const auto& omschrijving = dynamic_cast<const kzlClass_BoorstaatOmschrijving&>(item);
    return "omschrijving " + omschrijving.GetTekst();
}

// Accepts null, so the result of a Zoek call can be passed straight in. A list that was not found
// and an empty one both give no entries; a test that must tell them apart has to look at Names or
// at the pointer.
std::vector<std::string> Entries(const kzlClass_BoorstaatItemLijst* lijst) {
    std::vector<std::string> entries;
    if (lijst)
        for (const kzlClass_BoorstaatItem* item : *lijst)
            entries.push_back(Describe(*item));
    return entries;
}

std::vector<std::string> Names(const kzlClass_BoorstaatWeergaveLijst& weergave) {
    std::vector<std::string> names;
    for (const kzlClass_BoorstaatItemLijst* lijst : weergave)
        names.push_back(lijst->GetNaam());
    return names;
}

// The lists a read adds to the column headings and the layers, in the order in which they are
// added, after any list the text itself names.
const std::vector<std::string> standardColumns = {"Monsters", "Boorgatmeting", "Boormethode"};

class BoorstaatTemplateTest : public ::testing::Test {
protected:
    // The services refer to the fixture's own sink, so boxes raised while reading end up in
    // messages.
    void SetUp() override { services.messages = &messages; }

    platform::RecordingMessageSink messages;
    FrameworkServices services;
    kzlClass_BoorstaatTemplate report;
};

// Adds a list even when the display list already has one of that name; the copy test depends on
// this to build duplicates. The reference is taken before the move and stays valid for as long as
// weergave keeps the list, since only the ownership changes hands.
kzlClass_BoorstaatItemLijst& AddList(kzlClass_BoorstaatWeergaveLijst& weergave,
                                     const std::string& naam) {
    auto lijst = std::make_unique<kzlClass_BoorstaatItemLijst>(nullptr, 0);
    lijst->SetNaam(naam);
    kzlClass_BoorstaatItemLijst& added = *lijst;
    weergave.Add(std::move(lijst));
    return added;
}

} // namespace

TEST_F(BoorstaatTemplateTest, StartsWithTheDefaultLayout) {
    EXPECT_EQ("Orvel - Vorth", report.GetHeaderText());
    EXPECT_EQ("Orvel", report.GetLogo());
    EXPECT_EQ(0, report.GetLogoHoogte());
    EXPECT_EQ("6;0;0;0;900;0;0;0;Arial;0", LogFontToStr(report.GetHeaderFont()));
    // Neither of these two values appears in the font text above, so they are checked on the font
    // itself.
    EXPECT_EQ(2, report.GetHeaderFont().outPrecision);
    EXPECT_EQ(2, report.GetHeaderFont().pitchAndFamily);
    EXPECT_EQ("5;0;0;0;900;0;0;0;Arial;0", LogFontToStr(report.GetFooterFont()));
    EXPECT_EQ("", report.GetFooterText());
    EXPECT_EQ(5, report.GetKolomgroepKopFontSize());
    // The standard columns come with a read, so a template that has read nothing has no layer
    // lists yet.
    EXPECT_TRUE(report.GetLaagLijst().IsEmpty());
    EXPECT_TRUE(report.GetRapporteren().empty());
}

TEST_F(BoorstaatTemplateTest, WritesTheDocumentInItsElementOrder) {
    // The depth gets no SetMul and is still expected with mul="1.0000000", whereas the object MV
    // below, also without one, is expected with no mul attribute at all.
    AddList(report.GetPuntLijst(), "Boring").Add(std::make_unique<kzlClass_BoorstaatDiepte>());
    auto object = std::make_unique<kzlClass_BoorstaatObject>();
    object->SetNaam("XCO");
    object->SetMul(0.5);
    AddList(report.GetLaagLijst(), "Monsters").Add(std::move(object));
    auto omschrijving = std::make_unique<kzlClass_BoorstaatOmschrijving>();
    omschrijving->SetTekst("Grondsoort");
    AddList(report.GetKolomkopLijst(), "Monsters").Add(std::move(omschrijving));
    auto plain = std::make_unique<kzlClass_BoorstaatObject>();
    plain->SetNaam("MV");
    // Sondering is added last but expected as the first kolom: its list is a column-group heading,
    // the kind that leads. Its two other kinds are written as empty elements.
    AddList(report.GetKolomgroepkopLijst(), "Sondering").Add(std::move(plain));
    report.GetRapporteren() = {"Boring", "Monsters"};

    // Column lists of one definition share one "kolom", which holds the three
    // kinds in the order column-group heading, column heading, layer.
    const std::string expected =
        "<boorstaat><weergavelijsten>"
        "<punt datadefinitie=\"Boring\"><diepte mul=\"1.0000000\"/></punt>"
        "<kolom datadefinitie=\"Sondering\"><kolomgroepkop><object>MV</object></kolomgroepkop>"
        "<kolomkop/><laag/></kolom>"
        "<kolom datadefinitie=\"Monsters\"><kolomgroepkop/><kolomkop>"
        "<omschrijving>Grondsoort</omschrijving></kolomkop>"
        "<laag><object mul=\"0.5000000\">XCO</object></laag></kolom>"
        "</weergavelijsten>"
        "<layout><header font=\"6;0;0;0;900;0;0;0;Arial;0\" logo=\"Orvel\" logoheight=\"0\">"
        "Orvel - Vorth</header><footer font=\"5;0;0;0;900;0;0;0;Arial;0\"></footer>"
        "<kolomgroepen kopfontsize=\"5\"/></layout>"
        "<rapporteren><datadefinitie>Boring</datadefinitie><datadefinitie>Monsters"
        "</datadefinitie></rapporteren></boorstaat>";
    // The text ends with one line break after the closing tag.
    EXPECT_EQ(expected + "\n", report.ToXML());
}

TEST_F(BoorstaatTemplateTest, WritesBackTheTextItReadUnchanged) {
    report.FromXML("<boorstaat><weergavelijsten>"
                   "<kolom datadefinitie='Boring'><laag><object>A</object></laag></kolom>"
                   "</weergavelijsten></boorstaat>",
                   &services);
    // The first read has already added the standard lists and, as the text has no rapporteren, the
    // usual names. Reading the written text must not add either a second time, or the two texts
    // would differ.
    const std::string written = report.ToXML();
    kzlClass_BoorstaatTemplate copy;
    copy.FromXML(written, &services);
    EXPECT_EQ(written, copy.ToXML());
}

TEST_F(BoorstaatTemplateTest, ReadsBackWhatItWrote) {
    // Texts are Windows-1252: "Boorstaat & profiel <2026> – ongeroerd, één".
    report.SetHeaderText("Boorstaat & profiel <2026> \x96 ongeroerd, \xE9\xE9n");
    report.SetLogo("/data/logo's/bedrijf.bmp");
    report.SetLogoHoogte(750);
    platform::LogicalFont header = report.GetHeaderFont();
    // A negative height and a face name with spaces both have to survive the font's text form,
    // where semicolons separate the fields.
    header.height = -13;
    header.italic = 1;
    header.setFaceName("Times New Roman");
    report.SetHeaderFont(header);
    report.SetFooterText("Pagina");
    report.SetKolomgroepKopFontSize(7);
    auto diepte = std::make_unique<kzlClass_BoorstaatDiepte>();
    diepte->SetMul(0.5);
    AddList(report.GetLaagLijst(), "Sbb5 lithologie").Add(std::move(diepte));
    auto object = std::make_unique<kzlClass_BoorstaatObject>();
    object->SetNaam("Kleur");
    AddList(report.GetKolomkopLijst(), "Sbb5 lithologie").Add(std::move(object));
    report.GetRapporteren() = {"Sbb5 lithologie", "Boring"};

    kzlClass_BoorstaatTemplate copy;
    // The name is set before the read because FromXML must leave it alone; the report's own name
    // plays no part.
    copy.SetNaam("eigen naam");
    copy.FromXML(report.ToXML(), &services);

    EXPECT_EQ("eigen naam", copy.GetNaam());
    EXPECT_EQ(report.GetHeaderText(), copy.GetHeaderText());
    EXPECT_EQ(report.GetLogo(), copy.GetLogo());
    EXPECT_EQ(750, copy.GetLogoHoogte());
    EXPECT_EQ(header, copy.GetHeaderFont());
    EXPECT_EQ(report.GetFooterFont(), copy.GetFooterFont());
    EXPECT_EQ("Pagina", copy.GetFooterText());
    EXPECT_EQ(7, copy.GetKolomgroepKopFontSize());
    // Compared as whole lists, so the order of the names counts as well.
    EXPECT_EQ(report.GetRapporteren(), copy.GetRapporteren());
    EXPECT_EQ(std::vector<std::string>{"diepte 0.500000"},
              Entries(copy.ZoekLaagLijst("Sbb5 lithologie")));
    EXPECT_EQ(std::vector<std::string>{"object Kleur"},
              Entries(copy.ZoekKolomkopLijst("Sbb5 lithologie")));
    // No box means that the template's own output was read without a complaint.
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(BoorstaatTemplateTest, ANewTemplateReadBackReportsNothing) {
    kzlClass_BoorstaatTemplate copy;
    copy.FromXML(report.ToXML(), &services);
    // An empty result shows that the written text states its empty list of names; a text without
    // that element would give the usual names instead.
    EXPECT_TRUE(copy.GetRapporteren().empty());
    EXPECT_EQ("Orvel - Vorth", copy.GetHeaderText());
    EXPECT_EQ(report.GetHeaderFont(), copy.GetHeaderFont());
    // Every column-heading and layer list has the three standard lists.
    EXPECT_EQ(standardColumns, Names(copy.GetKolomkopLijst()));
    EXPECT_EQ(standardColumns, Names(copy.GetLaagLijst()));
    // Points get no standard lists, unlike the headings and layers above.
    EXPECT_TRUE(copy.GetPuntLijst().IsEmpty());
}

TEST_F(BoorstaatTemplateTest, ReadsEntriesWithTheirMultipliers) {
    // The eight elements under punt give seven entries: the unknown one is skipped, while the
    // empty object stays, with an empty name. Repeated names remain separate entries in text
    // order. XCO without a multiplier gets 0.01, but mul='0,1' overrides that and its decimal
    // comma is read as a point, giving 0.100000.
    report.FromXML("<boorstaat><weergavelijsten>"
                   "<punt datadefinitie='Boring'><object>XCO</object><object>YCO</object>"
                   "<object mul='1'>MA</object><object>MV</object><object>MA</object>"
                   "<object mul='0,1'>XCO</object><onbekend/><object/></punt>"
                   "<kolom datadefinitie='Boring'><laag><diepte/><diepte mul='0,1'/>"
                   "<diepte factor='0.01'/><diepte mul=''/><omschrijving>Grondsoort</omschrijving>"
                   "<omschrijving/></laag></kolom>"
                   "</weergavelijsten></boorstaat>",
                   &services);
    // Positions print in metres and the ground level in centimetres by default.
    EXPECT_EQ((std::vector<std::string>{"object XCO 0.010000", "object YCO 0.010000",
                                        "object MA 1.000000", "object MV", "object MA 1.000000",
                                        "object XCO 0.100000", "object "}),
              Entries(report.ZoekPuntLijst("Boring")));
    // The first attribute counts, whatever its name.
    EXPECT_EQ(
        (std::vector<std::string>{"diepte 1.000000", "diepte 0.100000", "diepte 0.010000",
                                  "diepte 1.000000", "omschrijving Grondsoort", "omschrijving "}),
        Entries(report.ZoekLaagLijst("Boring")));
}

TEST_F(BoorstaatTemplateTest, MergesElementsOfOneDataDefinition) {
    // The elements of one definition are split up and mixed on purpose: entries must be appended
    // in text order to the list already there, A before B and P1 before P2, rather than replace it
    // or start a second list.
    report.FromXML("<boorstaat><weergavelijsten>"
                   "<kolom datadefinitie='Boring'><laag><object>A</object></laag></kolom>"
                   "<punt datadefinitie='Boring'><object>P1</object></punt>"
                   "<kolom datadefinitie='Boring'><laag><object>B</object></laag>"
                   "<kolomkop><object>K</object></kolomkop></kolom>"
                   "<punt datadefinitie='Boring'><object>P2</object></punt>"
                   "</weergavelijsten></boorstaat>",
                   &services);
    EXPECT_EQ((std::vector<std::string>{"object A", "object B"}),
              Entries(report.ZoekLaagLijst("Boring")));
    EXPECT_EQ((std::vector<std::string>{"object P1", "object P2"}),
              Entries(report.ZoekPuntLijst("Boring")));
    // A column gets a list in all three column display lists, empty or not.
    EXPECT_EQ(std::vector<std::string>{"Boring"}, Names(report.GetKolomgroepkopLijst()));
    // The standard lists follow the one that was read. They are added to the layers but not to the
    // group headings, where Boring stands alone.
    EXPECT_EQ((std::vector<std::string>{"Boring", "Monsters", "Boorgatmeting", "Boormethode"}),
              Names(report.GetLaagLijst()));
}

TEST_F(BoorstaatTemplateTest, ReadsLayoutOnlyWhenTheTextHasOne) {
    // Both values differ from the defaults, "Orvel - Vorth" and 5, so a read that wrongly reset
    // the layout would show here.
    report.SetHeaderText("Eigen kop");
    report.SetKolomgroepKopFontSize(8);
    report.FromXML("<boorstaat><weergavelijsten/></boorstaat>", &services);
    EXPECT_EQ("Eigen kop", report.GetHeaderText());
    EXPECT_EQ(8, report.GetKolomgroepKopFontSize());
    // Without a list of data definitions the usual ones are reported.
    EXPECT_EQ(11u, report.GetRapporteren().size());
    EXPECT_EQ("Boring", report.GetRapporteren().front());
    EXPECT_EQ("SDS 3.2 Sonderingcurve", report.GetRapporteren().back());

    // Kept as the yardstick for the second read, whose header names no font.
    const platform::LogicalFont font = report.GetHeaderFont();
    report.FromXML("<boorstaat><layout><header logo='x.gif'>Kop</header><footer font='7;0;0;0;"
                   "400;1;0;0;Courier;0'/><kolomgroepen/></layout><rapporteren/></boorstaat>",
                   &services);
    EXPECT_EQ("Kop", report.GetHeaderText());
    EXPECT_EQ("x.gif", report.GetLogo());
    EXPECT_EQ(0, report.GetLogoHoogte());
    // A layout without a font keeps the font; one without a heading size gives 10.
    EXPECT_EQ(font, report.GetHeaderFont());
    EXPECT_EQ("7;0;0;0;400;1;0;0;Courier;0", LogFontToStr(report.GetFooterFont()));
    EXPECT_EQ(10, report.GetKolomgroepKopFontSize());
    // An element that is present but empty clears the eleven names of the first read; leaving the
    // element out is what brings in the usual ones.
    EXPECT_TRUE(report.GetRapporteren().empty());
}

TEST_F(BoorstaatTemplateTest, TextThatIsNotXmlLeavesOnlyTheStandardColumns) {
    // The point list and the names are filled first, so that the checks below can see them being
    // emptied by the failed read.
    AddList(report.GetPuntLijst(), "Boring").Add(std::make_unique<kzlClass_BoorstaatDiepte>());
    report.GetRapporteren() = {"Boring"};
    report.SetNaam("Standaard");
    // The failed read shows one box, and this is the answer the sink gives to it.
    messages.script(platform::AnswerOk);

    // The elements are not closed, so the text is not well-formed XML.
    report.FromXML("<boorstaat><weergavelijsten>", &services);

    ASSERT_EQ(1u, messages.boxes().size());
    // rfind with position 0 can match only at the start, so this checks the box's opening words
    // and leaves the rest of its text open.
    EXPECT_EQ(0u, messages.boxes()[0].text.rfind("Kon XML niet inlezen!", 0));
    EXPECT_EQ("Standaard", report.GetNaam());
    EXPECT_EQ("Orvel - Vorth", report.GetHeaderText());
    EXPECT_TRUE(report.GetPuntLijst().IsEmpty());
    EXPECT_TRUE(report.GetRapporteren().empty());
    EXPECT_EQ(standardColumns, Names(report.GetLaagLijst()));
    // The list is found, so the pointer may be followed, but it has no entries.
    EXPECT_TRUE(report.ZoekLaagLijst("Monsters")->IsEmpty());
}

TEST_F(BoorstaatTemplateTest, FindsListsByTheirTrimmedNameInAnyCase) {
    AddList(report.GetPuntLijst(), "Eerste");
    // The stored name has spaces around it and mixed case. Lookup trims the stored name and
    // ignores case, but takes the searched text as it is: "sbb5 lithologie " with its trailing
    // space finds nothing, and neither does the bare beginning "Sbb5".
    kzlClass_BoorstaatItemLijst& stored = AddList(report.GetPuntLijst(), " Sbb5 Lithologie ");
    const struct {
        const char* searched;
        bool found;
    } cases[] = {{"SBB5 LITHOLOGIE", true},
                 {"sbb5 lithologie", true},
                 {"sbb5 lithologie ", false},
                 {"Sbb5", false}};
    // Comparing pointers proves that this very list was found and not the "Eerste" before it; the
    // streamed text names the case that failed.
    for (const auto& c : cases)
        EXPECT_EQ(c.found ? &stored : nullptr, report.ZoekPuntLijst(c.searched)) << c.searched;
}

TEST_F(BoorstaatTemplateTest, WritesNamesWithQuotesAndSlashes) {
    // The apostrophes and the slash must come through the attribute value unchanged and must not
    // disturb the lookup.
    AddList(report.GetLaagLijst(), "Boring 'oud'/nieuw")
        .Add(std::make_unique<kzlClass_BoorstaatDiepte>());
    AddList(report.GetKolomkopLijst(), "Boring 'oud'/nieuw");
    kzlClass_BoorstaatTemplate copy;
    copy.FromXML(report.ToXML(), &services);
    EXPECT_EQ(std::vector<std::string>{"diepte 1.000000"},
              Entries(copy.ZoekLaagLijst("BORING 'OUD'/NIEUW")));
    // No group heading was added under this name; the read creates that list because a column gets
    // one in all three kinds, and the heading and layer lists share a single column.
    EXPECT_EQ((std::vector<std::string>{"Boring 'oud'/nieuw"}),
              Names(copy.GetKolomgroepkopLijst()));
}

// A profile template copies its report template directly: the copy is what
// the template's text read back gives, lists of one name joined, every column
// list in all three kinds, multipliers to seven decimals, point units set.
TEST_F(BoorstaatTemplateTest, ACopyIsWhatItsTextReadBackGives) {
    // Markup characters, a line break and Windows-1252 bytes are where writing and reading could
    // alter a text, so the copy has to end up with the same result.
    report.SetHeaderText("Boorstaat & <profiel>\r\n\x96 \xE9\xE9n");
    report.SetFooterText("");
    report.SetLogoHoogte(-4);
    platform::LogicalFont footer = report.GetFooterFont();
    footer.quality = 4;
    footer.setFaceName("Courier New");
    report.SetFooterFont(footer);
    // Without mul the object's multiplier stays unset, which leaves room for the default that a
    // read gives to point objects such as XCO.
    const auto object = [](const std::string& naam, std::optional<double> mul = std::nullopt) {
        auto item = std::make_unique<kzlClass_BoorstaatObject>();
        item->SetNaam(naam);
        if (mul)
            item->SetMul(*mul);
        return item;
    };
    auto diepte = std::make_unique<kzlClass_BoorstaatDiepte>();
    // More decimals than the text holds: at seven the value becomes 0.1234568, and the copy must
    // round it too.
    diepte->SetMul(0.123456789);
    AddList(report.GetLaagLijst(), "Boring").Add(std::move(diepte));
    // This name occurs among the layers alone, so the copy has to add empty lists for it to both
    // heading kinds, as a read does.
    AddList(report.GetLaagLijst(), "Alleen laag").Add(object("L"));
    AddList(report.GetKolomkopLijst(), "Boring").Add(object("K", 2.5));
    // Here "boring" differs from the other lists in case, and "Boring " further down in a trailing
    // space. The copy must join or separate such names exactly as the read does, and also append
    // the second Boring layer list to the first.
    AddList(report.GetKolomgroepkopLijst(), "boring").Add(object("G"));
    AddList(report.GetLaagLijst(), "Boring").Add(object("tweede"));
    AddList(report.GetPuntLijst(), "Boring").Add(object("XCO"));
    AddList(report.GetPuntLijst(), "Boring ").Add(object("MA"));
    // A third has no exact decimal form and is written as 0.3333333.
    AddList(report.GetPuntLijst(), "Boring").Add(object("YCO", 1.0 / 3));
    auto omschrijving = std::make_unique<kzlClass_BoorstaatOmschrijving>();
    omschrijving->SetTekst("Grondsoort");
    AddList(report.GetKolomkopLijst(), "Monsters").Add(std::move(omschrijving));
    // The empty name in the middle must be treated alike on both paths.
    report.GetRapporteren() = {"Boring", "", "Monsters"};

    // This template is the yardstick: the copy is compared with what the read gives, not with
    // report, whose duplicate lists and longer multipliers do not survive the text.
    kzlClass_BoorstaatTemplate viaText;
    viaText.FromXML(report.ToXML(), &services);
    kzlClass_BoorstaatTemplate copy;
    // Named before copying, because CopyFrom, like FromXML, has to keep the target's own name.
    copy.SetNaam("eigen naam");
    copy.CopyFrom(report);

    EXPECT_EQ(viaText.ToXML(), copy.ToXML());
    EXPECT_EQ("eigen naam", copy.GetNaam());
    EXPECT_EQ(viaText.GetHeaderFont(), copy.GetHeaderFont());
    EXPECT_EQ(viaText.GetFooterFont(), copy.GetFooterFont());
    EXPECT_EQ(viaText.GetHeaderText(), copy.GetHeaderText());
    EXPECT_EQ(viaText.GetRapporteren(), copy.GetRapporteren());
    // Equal texts are not enough: a column kind without a list is written as an empty element,
    // just like an empty list. Collecting the names of each display list, followed by the entries
    // of its lists, shows a list that is missing, extra or out of order.
    const auto lists = [](kzlClass_BoorstaatTemplate& of) {
        std::vector<std::vector<std::string>> all;
        for (kzlClass_BoorstaatWeergaveLijst* weergave :
             {&of.GetPuntLijst(), &of.GetKolomgroepkopLijst(), &of.GetKolomkopLijst(),
              &of.GetLaagLijst()}) {
            all.push_back(Names(*weergave));
            for (const kzlClass_BoorstaatItemLijst* lijst : *weergave)
                all.push_back(Entries(lijst));
        }
        return all;
    };
    EXPECT_EQ(lists(viaText), lists(copy));
    // The sink is shared through services, so this covers the read into viaText.
    EXPECT_TRUE(messages.boxes().empty());
}
