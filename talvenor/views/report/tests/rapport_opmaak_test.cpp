/*
 * Checks the report layout through the texts and lines it puts on its pages. The first tests cover
 * unit conversion and list names on their own; the others let RapportFixture supply boreholes and
 * a template, run Opmaak with a recording device context and inspect the pages, which are numbered
 * from 1. Tests that need page breaks shrink the paper, and the last one draws a page to compare
 * the recorded calls with the elements.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "talvenor/document/boorstaat_item.h"
#include "talvenor/views/report/rapport_eenheid.h"
#include "talvenor/views/report/tests/rapport_fixture.h"

namespace {

// Matches whole texts only: "B1" is not found in ": B1", so a header id and a printed value can be
// told apart.
bool Bevat(const std::vector<std::string>& teksten, const std::string& tekst) {
    return std::find(teksten.begin(), teksten.end(), tekst) != teksten.end();
}

// The lowest point of the lines and texts a page draws.
std::int32_t LaagstePunt(const kzlClass_RapportPagina& pagina) {
    // Vertical positions grow downwards, so the largest bottom is the lowest point. A page without
    // visible parts gives 0.
    std::int32_t bodem = 0;
    for (const auto& element : pagina.GetElementen())
        if (element->IsZichtbaarDeel() && !element->IsVerborgen())
            bodem = std::max(bodem, element->GetBodem());
    return bodem;
}

// RapportFixture is a base class, so its definitions and template exist before opmaak is built and
// are still there when it is destroyed.
class RapportOpmaakTest : public ::testing::Test, public RapportFixture {
protected:
    RapportOpmaakTest() { opmaak.SetTemplate(&templ); }

    // Dereferences the page without a test, so the tests first assert the page count.
    std::vector<std::string> PaginaTeksten(std::size_t n) const {
        return Teksten(*opmaak.GetPagina(n));
    }

    RapportOpmaak opmaak{&definities};
};

// The data hold millimetres and the factor starts from centimetres: 1250 is 125 centimetres, and
// with 0.01 that prints as 1.25. The decimals stretch when millimetres are present, so 1255 gives
// 1.255. A leading plus is kept, an empty value stays empty, and a factor that matches no unit,
// such as 0.8, gives 100 and a label without a unit.
TEST(RapportEenheid, ConvertsValuesAndLabelsToTheEntrysUnit) {
    struct Geval {
        const char* waarde;
        double mul;
        const char* verwacht;
        const char* label;
    };
    // Centimetres, decimetres and metres keep the centimetres the data hold,
    // and millimetres when they hold them.
    for (const Geval& geval :
         {Geval{"1250", 0.01, "1.25", "D (m)"}, Geval{"1250", 0.1, "12.5", "D (dm)"},
          Geval{"1250", 1.0, "125", "D (cm)"}, Geval{"3500", 0.01, "3.50", "D (m)"},
          Geval{"800", 0.01, "0.80", "D (m)"}, Geval{"1255", 0.01, "1.255", "D (m)"},
          Geval{"5", 0.01, "0.005", "D (m)"}, Geval{"-50", 0.01, "-0.05", "D (m)"},
          Geval{"+120", 1.0, "+12", "D (cm)"}, Geval{"", 0.01, "", "D (m)"},
          Geval{"1250", 0.8, "100", "D"}, Geval{"+120", 0.5, "+12", "D"},
          Geval{"abc", 0.5, "0", "D"}}) {
        kzlClass_BoorstaatObject item;
        item.SetMul(geval.mul);
        EXPECT_EQ(PasEenheidToe(geval.waarde, item), geval.verwacht) << geval.waarde;
        EXPECT_EQ(EenheidTekst("D", item), geval.label);
    }
    // An item on which no factor was set leaves the value and the label untouched.
    const kzlClass_BoorstaatObject zonder;
    EXPECT_EQ(PasEenheidToe("1250", zonder), "1250");
    EXPECT_EQ(EenheidTekst("D", zonder), "D");
}

// Upper case alone would not do: the current "Sbb5 lithostratigrafie" must find the list called
// NIEUWE, while the plain former name belongs to the 1975 variant. The third pair shows that other
// names are only put in upper case.
TEST(RapportEenheid, FindsTheLithostratigraphyListsUnderTheirFormerNames) {
    for (const auto& [naam, verwacht] :
         {std::pair{"Sbb5 lithostratigrafie", "SBB5 NIEUWE LITHOSTRATIGRAFIE"},
          std::pair{"Sbb5 lithostratigrafie 1975", "SBB5 LITHOSTRATIGRAFIE"},
          std::pair{"Sbb5 lithologie", "SBB5 LITHOLOGIE"}}) {
        kzlClass_Datadefinitie definitie;
        definitie.SetNaam(naam);
        EXPECT_EQ(GetBoorstaatNaam(definitie), verwacht);
    }
}

// Compares the full list of texts, so a change in order fails as well as a missing text. The
// layers end at 500 and 1200 millimetres and the depth entry prints centimetres, hence 0 - 50 and
// 50 - 120.
TEST_F(RapportOpmaakTest, LaysOutOneBoreholeOnOnePageWithHeaderPointsAndLayerTable) {
    opmaak.Opmaak(dc, {Boring("B1", {500, 1200})});
    ASSERT_EQ(opmaak.GetAantalPaginas(), 1u);
    // Header, footer (the id centred for want of a footer text), points,
    // group title and the table.
    const std::vector<std::string> verwacht = {
        "Boorstaat",  "B1",     "1 / 1",      "B1",          "Boringnummer", ": B1",
        "Diepte (m)", ": 1.25", "Lithologie", "Diepte (cm)", "\nGrondsoort", "0 -",
        "50",         "Zand",   "50 -",       "120",         "Zand"};
    EXPECT_EQ(PaginaTeksten(1), verwacht);
    // The footer's closing line lies 150 above the paper's edge.
    EXPECT_EQ(LaagstePunt(*opmaak.GetPagina(1)), 6675 - 150);
}

// A geologist reads the depths in metres to the centimetre the data hold.
TEST_F(RapportOpmaakTest, PrintsLayerDepthsInMetresWithTheirCentimetres) {
    // The points leave out the depth on purpose: its label "Diepte (m)" would come before the
    // table, and the search below takes the first match.
    std::string xml = TemplateXml("<object>BORINGNR</object>", "");
    const std::string centimeters = "<diepte mul='1'/>";
    // Writes the factor with trailing zeros, so the unit must be recognised by its value and not
    // by its spelling. The layers then end at 0.80 and 3.50.
    xml.replace(xml.find(centimeters), centimeters.size(), "<diepte mul='0.0100000'/>");
    templ.FromXML(xml, nullptr);
    opmaak.Opmaak(dc, {Boring("B1", {800, 3500})});
    ASSERT_EQ(opmaak.GetAantalPaginas(), 1u);
    const std::vector<std::string> teksten = PaginaTeksten(1);
    const std::vector<std::string> tabel(std::find(teksten.begin(), teksten.end(), "Diepte (m)"),
                                         teksten.end());
    const std::vector<std::string> verwacht = {"Diepte (m)", "\nGrondsoort", "0.00 -", "0.80",
                                               "Zand",       "0.80 -",       "3.50",   "Zand"};
    EXPECT_EQ(tabel, verwacht);
}

// A column's heading and its group's heading print the attributes their
// lists name, with the prefix that every item of a heading text carries or
// without it; a heading of one row prints without the column's name above.
TEST_F(RapportOpmaakTest, PrintsTheHeadingAttributesItsListsNameWithOrWithoutTheirPrefix) {
    for (const auto& [naam, omschrijving] :
         {std::pair{"kolomgroep:PBT", "Buismateriaal"}, std::pair{"kolomkop:LBS", "Soort"},
          std::pair{"kolomkop:BKP", "Bovenkant"}, std::pair{"kolomkop:BSR", "Beschrijver"}}) {
        auto object = std::make_unique<kzlClass_DataObject>();
        object->SetNaam(naam);
        object->SetOmschrijving(omschrijving);
        lithologie->AddDataObject(std::move(object));
    }
    struct Geval {
        const char* groep;
        const char* kop;
    };
    // The first case names the attributes without a prefix and writes the factor with a comma; the
    // second uses prefixes, one in upper case, and a point. Both must give the same headings, with
    // 1900 millimetres printed as 1.90.
    for (const Geval& geval :
         {Geval{"<object>PBT</object>",
                "<object>LBS</object><object mul='0,01'>BKP</object><object>BSR</object>"},
          Geval{"<object>kolomgroep:PBT</object>", "<object>KOLOMKOP:LBS</object><object "
                                                   "mul='0.0100000'>kolomkop:BKP</object>"}}) {
        std::string xml = TemplateXml("<object>BORINGNR</object>", "");
        const std::string leeg = "<kolomgroepkop/><kolomkop/>";
        xml.replace(xml.find(leeg), leeg.size(),
                    std::string("<kolomgroepkop>") + geval.groep + "</kolomgroepkop><kolomkop>" +
                        geval.kop + "</kolomkop>");
        // Reloads the same template object, so opmaak, which already points to it, needs no new
        // SetTemplate.
        templ.FromXML(xml, nullptr);
        // The data hold no describer.
        opmaak.Opmaak(dc, {Boring("B1", {500}, "LBS=VELD BKP=1900", "PBT=PVC")});
        ASSERT_EQ(opmaak.GetAantalPaginas(), 1u);
        const std::vector<std::string> teksten = PaginaTeksten(1);
        // Takes the texts from the group title up to the depth heading. If the title were missing
        // the range would be empty and the comparison would fail without reading past the end.
        const auto titel = std::find(teksten.begin(), teksten.end(), "Lithologie");
        const std::vector<std::string> koppen(titel,
                                              std::find(titel, teksten.end(), "Diepte (cm)"));
        const std::vector<std::string> verwacht = {"Lithologie", "Buismateriaal", ": PVC", "Soort",
                                                   ": VELD",     "Bovenkant (m)", ": 1.90"};
        EXPECT_EQ(koppen, verwacht) << geval.kop;
    }

    // One row without the column's name above it.
    templ.FromXML(R"(<boorstaat><weergavelijsten><kolom datadefinitie='Sbb5 lithologie'>
        <kolomkop><object>LBS</object></kolomkop><laag><diepte mul='1'/></laag></kolom>
        </weergavelijsten><rapporteren><datadefinitie>Sbb5 lithologie</datadefinitie>
        </rapporteren></boorstaat>)",
                  nullptr);
    opmaak.Opmaak(dc, {Boring("B2", {500}, "LBS=VELD")});
    const std::vector<std::string> teksten = PaginaTeksten(1);
    // Both label and value must be present; the texts are printed on failure because the condition
    // alone does not show which one is absent.
    EXPECT_TRUE(Bevat(teksten, "Soort") && Bevat(teksten, ": VELD"))
        << ::testing::PrintToString(teksten);
}

// Twelve layers of a metre each cannot fit on paper 1200 high. Rows are counted over all pages:
// exactly 12 means that none was lost or printed twice at a break. Nothing visible may come below
// 1200 - 150 = 1050.
TEST_F(RapportOpmaakTest, BreaksALayerTableRepeatingItsHeadingAndClosingTheOldPage) {
    opmaak.SetPapier(4800, 1200);
    std::vector<std::int32_t> lagen;
    for (int i = 1; i <= 12; ++i)
        lagen.push_back(i * 1000);
    opmaak.Opmaak(dc, {Boring("B1", lagen)});
    ASSERT_GE(opmaak.GetAantalPaginas(), 2u);
    const std::size_t aantal = opmaak.GetAantalPaginas();
    int rijen = 0;
    for (std::size_t n = 1; n <= aantal; ++n) {
        const std::vector<std::string> teksten = PaginaTeksten(n);
        EXPECT_TRUE(Bevat(teksten, std::to_string(n) + " / " + std::to_string(aantal)));
        rijen += static_cast<int>(std::count(teksten.begin(), teksten.end(), "Zand"));
        EXPECT_TRUE(Bevat(teksten, "Diepte (cm)")) << "page " << n;
        EXPECT_LE(LaagstePunt(*opmaak.GetPagina(n)), 1200 - 150);
    }
    EXPECT_EQ(rijen, 12);
    // The depth column runs on over the break.
    EXPECT_TRUE(Bevat(PaginaTeksten(aantal), "1200"));
}

// Thirty point rows form one section that is higher than a page of 1500. The borehole has no
// layers, so the breaks can only fall within that section.
TEST_F(RapportOpmaakTest, SplitsASectionTallerThanAPageBetweenItsRows) {
    std::string punten;
    std::string kop = "BORINGNR=B1";
    for (int i = 0; i < 30; ++i) {
        punten += "<object>BORINGNR</object>";
    }
    templ.FromXML(TemplateXml(punten, "Voet"), nullptr);
    opmaak.SetPapier(4800, 1500);
    opmaak.Opmaak(dc, {Boring("B1", {})});
    ASSERT_GE(opmaak.GetAantalPaginas(), 3u);
    int rijen = 0;
    for (std::size_t n = 1; n <= opmaak.GetAantalPaginas(); ++n) {
        const std::vector<std::string> teksten = PaginaTeksten(n);
        // Counts the values with their colon, so the id in the header does not add to the 30.
        rijen += static_cast<int>(std::count(teksten.begin(), teksten.end(), ": B1"));
        EXPECT_LE(LaagstePunt(*opmaak.GetPagina(n)), 1500 - 150) << "page " << n;
        EXPECT_TRUE(Bevat(teksten, "Voet"));
    }
    EXPECT_EQ(rijen, 30);
}

// By default each location starts a page and has its own numbering, so the second page also reads
// "1 / 1". With the option off both boreholes share one page.
TEST_F(RapportOpmaakTest, NumbersPagesPerLocationOrOverTheWholeReport) {
    kzlClass_Locatie* b1 = Boring("B1", {500});
    kzlClass_Locatie* b2 = Boring("B2", {700});

    opmaak.Opmaak(dc, {b1, b2});
    ASSERT_EQ(opmaak.GetAantalPaginas(), 2u);
    EXPECT_TRUE(Bevat(PaginaTeksten(1), "1 / 1"));
    // The second text of a page is the id in its header, which must be that of the second
    // borehole.
    EXPECT_EQ(PaginaTeksten(2)[1], "B2");
    EXPECT_TRUE(Bevat(PaginaTeksten(2), "1 / 1"));

    opmaak.SetNieuwePaginaPerLocatie(false);
    opmaak.Opmaak(dc, {b1, b2});
    ASSERT_EQ(opmaak.GetAantalPaginas(), 1u);
    const std::vector<std::string> teksten = PaginaTeksten(1);
    EXPECT_TRUE(Bevat(teksten, "1 / 1"));
    EXPECT_TRUE(Bevat(teksten, "B1"));
    EXPECT_TRUE(Bevat(teksten, "B2"));
    // The first location's separator is hidden, the second's drawn.
    int zichtbaar = 0;
    int verborgen = 0;
    for (const auto& element : opmaak.GetPagina(1)->GetElementen())
        if (element->GetSoort() == kzlClass_RapportElement::lijn)
            (element->IsVerborgen() ? verborgen : zichtbaar) += 1;
    // One hidden line for two locations: only the separator before the first is hidden.
    EXPECT_EQ(verborgen, 1);
    EXPECT_GT(zichtbaar, 0);
}

// The callback comes before a location is laid out, so refusing number 3 still reports "3 B3" but
// leaves no trace of it on the pages. The totals must count only what was kept: two pages with a
// page for each location, one page without.
TEST_F(RapportOpmaakTest, AStoppedLayoutKeepsTheLocationsDoneNumberedAsAWhole) {
    kzlClass_Locatie* b1 = Boring("B1", {500});
    kzlClass_Locatie* b2 = Boring("B2", {700});
    kzlClass_Locatie* b3 = Boring("B3", {900});
    for (const bool nieuwePagina : {true, false}) {
        opmaak.SetNieuwePaginaPerLocatie(nieuwePagina);
        std::vector<std::string> gemeld;
        const bool af =
            opmaak.Opmaak(dc, {b1, b2, b3}, [&](std::size_t nummer, const std::string& id) {
                gemeld.push_back(std::to_string(nummer) + " " + id);
                return nummer < 3;
            });
        EXPECT_FALSE(af);
        EXPECT_EQ(gemeld, (std::vector<std::string>{"1 B1", "2 B2", "3 B3"}));
        ASSERT_EQ(opmaak.GetAantalPaginas(), nieuwePagina ? 2u : 1u);
        for (std::size_t n = 1; n <= opmaak.GetAantalPaginas(); ++n) {
            const std::vector<std::string> teksten = PaginaTeksten(n);
            EXPECT_TRUE(Bevat(teksten, "1 / 1")) << n;
            EXPECT_FALSE(Bevat(teksten, "B3")) << n;
        }
    }
    // A layout that runs to its end returns true, also when a callback was given.
    EXPECT_TRUE(opmaak.Opmaak(dc, {b1, b2}, [](std::size_t, const std::string&) { return true; }));
}

// The location has no definition, header data or columns, yet its page carries the id in the
// header and, as the template has no footer text, in the footer.
TEST_F(RapportOpmaakTest, AnEmptyLocationStillGetsItsHeader) {
    auto leeg = std::make_unique<kzlClass_Locatie>();
    leeg->SetId("LEEG");
    opmaak.Opmaak(dc, {leeg.get()});
    ASSERT_EQ(opmaak.GetAantalPaginas(), 1u);
    EXPECT_EQ(PaginaTeksten(1), (std::vector<std::string>{"Boorstaat", "LEEG", "1 / 1", "LEEG"}));
    // A layout without a template leaves no pages, not even the one from the layout before.
    opmaak.SetTemplate(nullptr);
    opmaak.Opmaak(dc, {leeg.get()});
    EXPECT_EQ(opmaak.GetAantalPaginas(), 0u);
}

TEST_F(RapportOpmaakTest, DrawsAPageAtItsPlaceLeavingHiddenElementsOut) {
    // With locations sharing a page there is a hidden separator, which the drawing must skip.
    opmaak.SetNieuwePaginaPerLocatie(false);
    opmaak.Opmaak(dc, {Boring("B1", {500})});
    // Forgets what was recorded during the layout, so that only the calls made by DrawPage are
    // examined.
    dc.clear();
    opmaak.DrawPage(dc, 1, {100, 1000});
    const auto teksten = dc.callsOf(platform::DrawingCall::Kind::drawText);
    ASSERT_FALSE(teksten.empty());
    EXPECT_EQ(teksten.front().text, "Boorstaat");
    // The given corner is added to the position on the page: 100 + 250 + 20 = 370 across and 1000
    // + 170 + 10 = 1180 down.
    EXPECT_EQ(teksten.front().rect.left, 100 + 250 + 20);
    EXPECT_EQ(teksten.front().rect.top, 1000 + 170 + 10);
    // Header and footer lines, table lines; never the hidden separator.
    for (const auto& lijn : dc.callsOf(platform::DrawingCall::Kind::lineTo))
        EXPECT_GE(lijn.points.front().x, 100 + 250);
    const std::size_t lijnen = dc.callsOf(platform::DrawingCall::Kind::lineTo).size();
    std::size_t opPagina = 0;
    for (const auto& element : opmaak.GetPagina(1)->GetElementen())
        if (element->GetSoort() == kzlClass_RapportElement::lijn && !element->IsVerborgen())
            ++opPagina;
    // Equal counts mean that each visible line element is drawn once and no hidden one is.
    EXPECT_EQ(lijnen, opPagina);
    dc.clear();
    // The report has one page, so asking for page 2 must draw nothing at all.
    opmaak.DrawPage(dc, 2, {0, 0});
    EXPECT_TRUE(dc.calls().empty());
}

} // namespace
