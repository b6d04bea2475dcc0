/*
 * Loads XML files through a description method into boreholes, groups, columns and layers, and
 * saves them again. A loaded file holds both the records and the XML document: edited texts reach
 * the document when it is saved, while new, changed or deleted keys are passed on with
 * ChangeEvent. Most tests use the installed method; those about XPath write a small method of
 * their own. Errors show as message boxes in a recording sink, so a test that expects a box
 * scripts the answer first and then counts the boxes and looks at m_nStatus.
 */
#include "delvo3/description/description_method.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/tests/method_text.h"
#include "delvo3/model/xml_file.h"

#include "platform/recording_message_sink.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <random>

#include <filesystem>
#include <memory>

namespace delvo3 {
namespace {

namespace fs = std::filesystem;

// The tests that save work on a copy of this file in the temporary folder, so the test data stays
// as it is.
const std::string kXmlFixture = std::string(SUITE_TEST_DATA_DIR) + "/boringen.xml";
const std::string kMethode = std::string(SUITE_METHODS_DIR) + "/boorbeschrijving.abm";

// The method and the sink are members because the files made by the helpers keep using them; each
// test's files are locals and are gone before the fixture is.
class XmlFile : public testsupport::TemporaryFolderTest {
protected:
    void SetUp() override {
        // Loading the method has its own sink, so that its messages cannot upset the box counts of
        // the tests.
        platform::RecordingMessageSink methodeMeldingen;
        methode = std::make_unique<cBeschrijvingsMethode>(kMethode, methodeMeldingen);
        ASSERT_TRUE(methode->m_bOk) << methode->m_nStatus << " " << methode->m_sFoutContext;
    }

    std::string pad(const std::string& naam) const { return folder().file(naam).string(); }

    std::unique_ptr<cXMLBestand> laad(const std::string& naam, const std::string& inhoud) {
        folder().write(naam, inhoud);
        auto bestand = std::make_unique<cXMLBestand>(pad(naam), methode.get(), "", meldingen);
        // Load returns 0 after a failure too, which is why the tests with damaged files can use
        // this helper. Whether the load succeeded is told by m_nStatus.
        EXPECT_EQ(bestand->Load(), 0);
        return bestand;
    }

    // A file of one borehole B1: extra is placed in the borehole's node,
    // naast beside it in the survey point's node.
    std::unique_ptr<cXMLBestand> laadBoring(const std::string& extra,
                                            const std::string& naast = "") {
        return laad("b.xml", "<set><pointSurvey><borehole><identification>B1</identification>" +
                                 extra + "</borehole>" + naast + "</pointSurvey></set>");
    }

    std::unique_ptr<cBeschrijvingsMethode> methode;
    platform::RecordingMessageSink meldingen;
};

TEST_F(XmlFile, ReadsEveryLevelOfTheFixture) {
    fs::copy_file(kXmlFixture, folder().file("a.xml"));
    cXMLBestand bestand(pad("a.xml"), methode.get(), "", meldingen);
    EXPECT_EQ(bestand.Load(), 0);
    EXPECT_EQ(bestand.m_nStatus, 0);
    EXPECT_TRUE(meldingen.boxes().empty());
    ASSERT_EQ(bestand.m_Kinderen.GetCount(), 2);

    const cBoring* b1 = bestand.m_Kinderen.GetAt(1);
    // The borehole's key is free text and carries its quotes as part of the key, so look-ups need
    // them too. The key of a layer is a number and stands without quotes.
    EXPECT_EQ(b1->GetSleutel(), "'B38E0123'");
    // In a header text two blanks stand before a new code and one before a repeat of the same
    // code, as BIJM below shows. Texts are held in Windows-1252, where \xE9 is the accented e.
    // STRT shows a day, month and minute filled in where the value lacks them.
    EXPECT_EQ(b1->m_sKopGegevens,
              "  XCO=155000  YCO=463000  MA=1.25  OD=3.5  DAT=05/11/2003  STRT=01/01/2003-07:00"
              "  BM='Ren\xE9 Visser'  BMT=EDEL  PRJ=[ PNR=812 PNM='Ringdijk Oost' ]  OPM='nat'");
    // The fixed groups come first, made with the borehole; the others in method order.
    ASSERT_EQ(b1->m_Kinderen.GetCount(), 4);
    EXPECT_EQ(b1->m_Kinderen.GetAt(1)->GetSleutel(), "Lithostratigrafie");
    EXPECT_EQ(b1->m_Kinderen.GetAt(2)->GetSleutel(), "Monsters");
    EXPECT_EQ(b1->m_Kinderen.GetAt(3)->GetSleutel(), "Lithologie");
    EXPECT_EQ(b1->m_Kinderen.GetAt(4)->GetSleutel(), "Filters");

    const cKolomGroep* litho = b1->FindKolomGroep("Lithologie");
    EXPECT_EQ(litho->m_sKopGegevens, "");
    ASSERT_EQ(litho->GetAantalKolommen(), 2);
    const cKolom* veld = litho->GetKolom(1);
    EXPECT_EQ(veld->GetSleutel(), "VELD");
    EXPECT_EQ(veld->m_sKopGegevens, "  BSR='Ren\xE9 Visser'");
    EXPECT_EQ(litho->GetKolom(2)->GetSleutel(), "LAB");
    EXPECT_EQ(litho->GetKolom(2)->m_sKopGegevens, "  BSD=01/01/2004");
    ASSERT_EQ(veld->GetAantalLagen(), 2);
    const cLaag* zand = veld->GetLaag(1);
    EXPECT_EQ(zand->GetSleutel(), "0.8");
    EXPECT_EQ(zand->GetKopGegevens(),
              "  GS=Z  ZM=ZMF  KL=BR  BIJM=[ SRT=HUMUS MATE=ZW ] BIJM=[ SRT=KLEI ]"
              "  GEOL='dekzand'");
    // Lamination belongs to sub-layers only, interpretation to layers only.
    EXPECT_EQ(zand->GetSubLaagGegevens(), "  GS=K  LAMI=DUN");
    const cLaag* veen = veld->GetLaag(2);
    EXPECT_EQ(veen->GetKopGegevens(), "  GS=V  OPM='veraard' OPM='met hout'");
    EXPECT_EQ(veen->GetSubLaagGegevens(), "");

    // Two nodes of one fixed group feed its one group and its single column.
    const cKolomGroep* strat = b1->FindKolomGroep("Lithostratigrafie");
    EXPECT_EQ(strat->m_sKopGegevens, "  INTP='P. Jansen'");
    ASSERT_EQ(strat->GetAantalKolommen(), 1);
    ASSERT_EQ(strat->GetKolom(1)->GetAantalLagen(), 2);
    EXPECT_EQ(strat->GetKolom(1)->GetLaag(1)->GetSleutel(), "1");
    EXPECT_EQ(strat->GetKolom(1)->GetLaag(2)->GetKopGegevens(), "  FORM=KR");

    const cKolomGroep* filters = b1->FindKolomGroep("Filters");
    EXPECT_EQ(filters->m_sKopGegevens, "  PBT=PVC");
    ASSERT_EQ(filters->GetAantalKolommen(), 1);
    EXPECT_EQ(filters->GetKolom(1)->GetSleutel(), "1");
    EXPECT_EQ(filters->GetKolom(1)->m_sKopGegevens, "  BPB=1.9");
    ASSERT_EQ(filters->GetKolom(1)->GetAantalLagen(), 2);
    EXPECT_EQ(filters->GetKolom(1)->GetLaag(2)->GetKopGegevens(), "  CMP=FLT");

    // Monsters is a fixed group: it and its one column exist although the borehole has no layers
    // for them. Filters is not fixed, so the second borehole, further down, has no such group at
    // all.
    EXPECT_EQ(b1->FindKolomGroep("Monsters")->GetKolom(1)->GetAantalLagen(), 0);

    const cBoring* b2 = bestand.m_Kinderen.GetAt(2);
    EXPECT_EQ(b2->GetSleutel(), "'C 12'");
    EXPECT_EQ(b2->m_sKopGegevens, "");
    ASSERT_NE(b2->FindKolomGroep("Lithologie"), nullptr);
    EXPECT_EQ(b2->FindKolomGroep("Lithologie")->GetAantalKolommen(), 0);
    EXPECT_EQ(b2->FindKolomGroep("Filters"), nullptr);
    // Building the records must not count as an edit, or a file that was merely opened would look
    // unsaved.
    EXPECT_FALSE(bestand.m_bGewijzigd);
}

// One way of filling the borehole's header. The name becomes the last part of the test's name, so
// it must be unique and hold nothing but letters, digits and underscores. The two XML pieces go
// inside the borehole's node and beside it, since the method takes values from both places.
struct KopCase {
    std::string naam;
    std::string inBoring;
    std::string naastBoring;
    std::string kopGegevens;
};

class XmlFileHeaderData : public XmlFile, public ::testing::WithParamInterface<KopCase> {};

// Missing date parts are filled in, the day and month with 1, the year with 1900 and the minute
// with 0, and short parts are padded: Day 5, Month 11 and Year 2003 give 05/11/2003, and Hour 7
// alone gives 01/01/1900-07:00. A date node without a single known part gives no value. The order
// of the codes comes from the method, so XCO precedes YCO although y stands before x in the file.
TEST_P(XmlFileHeaderData, BuildsTheBoreholeText) {
    auto bestand = laadBoring(GetParam().inBoring, GetParam().naastBoring);
    ASSERT_EQ(bestand->m_nStatus, 0);
    ASSERT_EQ(bestand->m_Kinderen.GetCount(), 1);
    EXPECT_EQ(bestand->m_Kinderen.GetAt(1)->m_sKopGegevens, GetParam().kopGegevens);
}

// Quoting keeps a value in one piece inside the header text. A number is quoted once it holds a
// blank, and an apostrophe within quotes is doubled, so O'Brien becomes 'O''Brien'. An empty
// project node adds no empty group.
INSTANTIATE_TEST_SUITE_P(
    Values, XmlFileHeaderData,
    ::testing::Values(
        KopCase{"OnlyYear", R"(<drillDate Year="1987"/>)", "", "  DAT=01/01/1987"},
        KopCase{"PaddedDayAndMonth", R"(<drillDate Day="5" Month="11" Year="2003"/>)", "",
                "  DAT=05/11/2003"},
        KopCase{"LongPartsStayWhole", R"(<drillDate Day="123" Year="12345"/>)", "",
                "  DAT=123/01/12345"},
        KopCase{"DateWithoutParts", R"(<drillDate when="x"/>)", "", ""},
        KopCase{"DateTimeWithoutMinute", R"(<start Hour="7"/>)", "", "  STRT=01/01/1900-07:00"},
        KopCase{"FreeTextQuoted", "<driller>a b</driller>", "", "  BM='a b'"},
        KopCase{"NumberNotQuoted", "<surfaceLevel>12</surfaceLevel>", "", "  MA=12"},
        KopCase{"NumberWithBlankQuoted", "<surfaceLevel>1 2</surfaceLevel>", "", "  MA='1 2'"},
        KopCase{"QuoteInsideDoubled", "<driller>O'Brien</driller>", "", "  BM='O''Brien'"},
        KopCase{"RepeatedValuesInOrder", "",
                "<remark>a</remark><remark>b</remark><remark>c</remark>",
                "  OPM='a' OPM='b' OPM='c'"},
        KopCase{"GroupWithoutMembersLeftOut", "", R"(<project number="1"/><project/>)",
                "  PRJ=[ PNR=1 ]"},
        KopCase{"PartsInMethodOrder", "<baseDepth>4</baseDepth>",
                "<remark>r</remark><location><y>2</y><x>1</x></location>",
                "  XCO=1  YCO=2  OD=4  OPM='r'"}),
    [](const auto& info) { return info.param.naam; });

TEST_F(XmlFile, FileThatIsNotXmlIsReportedAndGivesNoRecords) {
    meldingen.script(platform::AnswerOk);
    auto bestand = laad("kapot.xml", "dit is geen xml");
    EXPECT_EQ(bestand->m_nStatus, 1);
    EXPECT_EQ(bestand->m_Kinderen.GetCount(), 0);
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    const std::string& tekst = meldingen.boxes()[0].text;
    EXPECT_TRUE(tekst.starts_with("Kon xml-file " + pad("kapot.xml") + " niet inlezen.\n\n("))
        << tekst;
    EXPECT_TRUE(tekst.ends_with(")\n\nControleer of de xml-file geldig is.")) << tekst;
    // The fixed text with empty brackets plus the path is the shortest message possible, so
    // anything longer has a reason between the brackets.
    EXPECT_GT(tekst.size(), std::string("Kon xml-file  niet inlezen.\n\n()\n\nControleer of de "
                                        "xml-file geldig is.")
                                    .size() +
                                pad("kapot.xml").size())
        << "the parser's reason is shown";
}

// The reason a file is refused is given in Dutch, with the line it stands on.
TEST_F(XmlFile, ReadErrorsNameTheLineAndTheReason) {
    std::string ruis(2'000'000, '\0');
    std::mt19937 bron(90);
    for (char& teken : ruis) {
        teken = static_cast<char>(bron());
    }
    const struct {
        const char* naam;
        std::string inhoud;
        const char* waarom;
    } gevallen[] = {
        {"leeg", "", "(regel 1: het bestand bevat geen XML: er staat geen element aan het begin)"},
        {"ruis", ruis,
         "(regel 1: het bestand bevat geen XML: er staat geen element aan het begin)"},
        {"tekst", "dit is geen xml",
         "(regel 1: het bestand bevat geen XML: er staat geen element aan het begin)"},
        {"afgebroken", "<?xml version=\"1.0\"?>\n<set>\n<pointSurvey>tekst",
         "(regel 3: het bestand houdt op voordat alle elementen gesloten zijn)"},
        {"verkeerd", "<set>\n<a>\n</set>\n",
         "(regel 3: een eindtag sluit niet het element dat open staat)"},
        {"attribuut", "<set>\n<a x=\"1>\n</set>",
         "(regel 3: een attribuut is niet goed geschreven)"},
        {"codering", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<set>\n<a>\xFF\xFE</a></set>",
         "(regel 3: er staat een teken dat niet past bij de codering van het bestand)"},
        {"meer", "<set/>\n<set/>", "(regel 2: na het laatste element staat nog meer)"},
        {"verwijzing", "<set>&x;</set>",
         "(regel 1: een verwijzing met '&' is onbekend of niet afgesloten met ';')"},
    };
    for (const auto& geval : gevallen) {
        meldingen.script(platform::AnswerOk);
        const std::string naam = std::string(geval.naam) + ".xml";
        auto bestand = laad(naam, geval.inhoud);
        EXPECT_EQ(bestand->m_nStatus, 1) << geval.naam;
        ASSERT_FALSE(meldingen.boxes().empty());
        // The sink is shared by the cases and keeps earlier boxes, so the last one belongs to this
        // case.
        EXPECT_EQ(meldingen.boxes().back().text, "Kon xml-file " + pad(naam) +
                                                     " niet inlezen.\n\n" + geval.waarom +
                                                     "\n\nControleer of de xml-file geldig is.")
            << geval.naam;
    }
}

// There is no line to name here, so the reason stands alone between the brackets.
TEST_F(XmlFile, MissingFileIsReported) {
    meldingen.script(platform::AnswerOk);
    cXMLBestand bestand(pad("weg.xml"), methode.get(), "", meldingen);
    bestand.Load();
    EXPECT_EQ(bestand.m_nStatus, 1);
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_EQ(meldingen.boxes()[0].text, "Kon xml-file " + pad("weg.xml") +
                                             " niet inlezen.\n\n(het bestand is niet "
                                             "gevonden)\n\nControleer of de xml-file geldig is.");
}

// The record paths start at set, so another root selects no boreholes. The file is valid XML, and
// finding nothing is not an error.
TEST_F(XmlFile, OtherRootGivesNoBoreholesAndNoError) {
    auto bestand = laad("ander.xml", "<survey><pointSurvey/></survey>");
    EXPECT_EQ(bestand->m_nStatus, 0);
    EXPECT_EQ(bestand->m_Kinderen.GetCount(), 0);
    EXPECT_TRUE(meldingen.boxes().empty());
}

// Loading stops at the first record without a key. In "borehole" the second one has no
// identification, so B3 is not read although it has one, and the count is 1. In "layer" and
// "column" the fault lies within B1, which is already in the list and stays there.
TEST_F(XmlFile, RecordWithoutKeyEndsTheLoadKeepingWhatWasRead) {
    struct Case {
        std::string naam;
        std::string inhoud;
        int boringen;
    };
    const Case cases[] = {
        {"borehole",
         "<set><pointSurvey><borehole><identification>B1</identification></borehole>"
         "</pointSurvey><pointSurvey><borehole/></pointSurvey>"
         "<pointSurvey><borehole><identification>B3</identification></borehole>"
         "</pointSurvey></set>",
         1},
        {"layer",
         "<set><pointSurvey><borehole><identification>B1</identification>"
         "<lithoDescr kind='VELD'><lithoInterval><baseDepth>1</baseDepth>"
         "</lithoInterval><lithoInterval/></lithoDescr></borehole></pointSurvey></set>",
         1},
        {"column",
         "<set><pointSurvey><borehole><identification>B1</identification>"
         "<lithoDescr/></borehole></pointSurvey></set>",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        // A sink for each case, so that exactly one box can be expected.
        platform::RecordingMessageSink sink{platform::AnswerOk};
        folder().write(c.naam + ".xml", c.inhoud);
        cXMLBestand bestand(pad(c.naam + ".xml"), methode.get(), "", sink);
        bestand.Load();
        EXPECT_EQ(bestand.m_nStatus, 1);
        EXPECT_EQ(bestand.m_Kinderen.GetCount(), c.boringen);
        ASSERT_EQ(sink.boxes().size(), 1u);
        EXPECT_TRUE(sink.boxes()[0].text.starts_with(
            "Error while reading xml file:\nCode = 80004003\nCode meaning = "))
            << sink.boxes()[0].text;
        EXPECT_NE(sink.boxes()[0].text.find("\nSource = "), std::string::npos);
    }
}

// Layer 1 was added to its column before the keyless layer ended the load, so it is still there.
TEST_F(XmlFile, LayerReadBeforeAMissingKeyStays) {
    meldingen.script(platform::AnswerOk);
    auto bestand = laadBoring("<lithoDescr kind='VELD'><lithoInterval><baseDepth>1</baseDepth>"
                              "</lithoInterval><lithoInterval/></lithoDescr>");
    ASSERT_EQ(bestand->m_Kinderen.GetCount(), 1);
    const cKolom* kolom = bestand->m_Kinderen.GetAt(1)->FindKolomGroep("Lithologie")->GetKolom(1);
    ASSERT_EQ(kolom->GetAantalLagen(), 1);
    EXPECT_EQ(kolom->GetLaag(1)->GetSleutel(), "1");
}

// The method's reader accepts both broken expressions, as the check on m_bOk shows; they come to
// light when the XPath is evaluated during the load. One case breaks the path of the record
// itself, the other the path of a value within it.
TEST_F(XmlFile, XPathThatCannotBeEvaluatedEndsTheLoad) {
    struct Case {
        std::string naam;
        std::string recordXPath;
        std::string waardeXPath;
    };
    const Case cases[] = {{"record", "a/b[", "w/text()"}, {"value", "a/b", "w/text("}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        // Each row describes one attribute by code, type and, in the last column, XPath. Row "0"
        // holds the path that selects the records, and K is the code of the key.
        auto eigen = test::LeesMethode(
            pad(c.naam + ".abm"), test::ObjectDeel("M", "K",
                                                   {{"0", "0;", "1,1", ".", c.recordXPath},
                                                    {"K", "@10;", "1,1", ".", "@k"},
                                                    {"W", "@10;", "0,1", ".", c.waardeXPath}}));
        ASSERT_TRUE(eigen->m_bOk) << eigen->m_nStatus << " " << eigen->m_sFoutContext;
        folder().write(c.naam + ".xml", "<a><b k='1'><w>x</w></b></a>");
        platform::RecordingMessageSink sink{platform::AnswerOk};
        cXMLBestand bestand(pad(c.naam + ".xml"), eigen.get(), "", sink);
        bestand.Load();
        EXPECT_EQ(bestand.m_nStatus, 1);
        ASSERT_EQ(sink.boxes().size(), 1u);
        EXPECT_TRUE(sink.boxes()[0].text.starts_with("Error while reading xml file:\nCode = "))
            << sink.boxes()[0].text;
    }
}

// Values come in document order, so the union gives x and y before the 3 from v. For a date the
// XPath is a stem to which the name of each part is added: "e/@" becomes "e/@Day", finds 4 and
// gives 04/01/1900. The stem "d" becomes "dDay", an element that is found but has no value of its
// own, so the day is 00. With "x" no part is found and the date is left out.
TEST_F(XmlFile, ValuesAtAnyXPathFormReadAsTheEngineSelectsThem) {
    struct Case {
        std::string naam;
        std::string type;
        std::string xpath;
        std::string kopGegevens;
    };
    const Case cases[] = {
        {"PlainText", "@10;", "w/text()", "  W='x' W='y'"},
        {"DotFirst", "@10;", "./w/text()", "  W='x' W='y'"},
        {"Predicate", "@10;", "w[2]/text()", "  W='y'"},
        {"Union", "@10;", "w/text() | v/@n", "  W='x' W='y' W='3'"},
        {"Attribute", "@10;", "v/@n", "  W='3'"},
        {"NoSuchChild", "@10;", "z/text()", ""},
        {"DateAttributes", "@DATUM;", "e/@", "  W=04/01/1900"},
        {"DateStemNotPlain", "@DATUM;", "./e/@", "  W=04/01/1900"},
        // The part's first step is "dDay", not the stem "d": an element,
        // found, but without a value of its own.
        {"DateStemInsideAName", "@DATUM;", "d", "  W=00/01/1900"},
        {"DateNoPart", "@DATUM;", "x", ""},
    };
    folder().write("v.xml",
                   "<a><b k='1'><w>x</w><w>y</w><v n='3'/><e Day='4'/><dDay>4</dDay></b></a>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        auto eigen = test::LeesMethode(pad(c.naam + ".abm"),
                                       test::ObjectDeel("M", "K",
                                                        {{"0", "0;", "1,1", ".", "a/b"},
                                                         {"K", "@10;", "1,1", ".", "@k"},
                                                         {"W", c.type, "0,9", ".", c.xpath}}));
        ASSERT_TRUE(eigen->m_bOk) << eigen->m_nStatus << " " << eigen->m_sFoutContext;
        cXMLBestand bestand(pad("v.xml"), eigen.get(), "", meldingen);
        bestand.Load();
        EXPECT_EQ(bestand.m_nStatus, 0);
        ASSERT_EQ(bestand.m_Kinderen.GetCount(), 1);
        EXPECT_EQ(bestand.m_Kinderen.GetAt(1)->m_sKopGegevens, c.kopGegevens);
    }
}

// The Day element is there on purpose: an empty stem with "Day" added would select it and invent a
// date for G. An attribute without an XPath must be passed over, while V behind it is still read.
TEST_F(XmlFile, AttributeWithoutXPathIsNotInTheFile) {
    auto eigen =
        test::LeesMethode(pad("m.abm"), test::ObjectDeel("M", "K",
                                                         {{"0", "0;", "1,1", ".", "a/b"},
                                                          {"K", "@10;", "1,1", ".", "@k"},
                                                          {"W", "@10;", "0,1", ".", ""},
                                                          {"G", "@DATUM;", "0,1", ".", ""},
                                                          {"V", "@10;", "0,1", ".", "w/text()"}}));
    ASSERT_TRUE(eigen->m_bOk) << eigen->m_nStatus << " " << eigen->m_sFoutContext;
    folder().write("m.xml", "<a><b k='1'><w>x</w><Day>3</Day></b></a>");
    cXMLBestand bestand(pad("m.xml"), eigen.get(), "", meldingen);
    bestand.Load();
    EXPECT_EQ(bestand.m_nStatus, 0);
    ASSERT_EQ(bestand.m_Kinderen.GetCount(), 1);
    EXPECT_EQ(bestand.m_Kinderen.GetAt(1)->GetSleutel(), "'1'");
    EXPECT_EQ(bestand.m_Kinderen.GetAt(1)->m_sKopGegevens, "  V='x'");
}

// The comment counts when it is the second node of the document, with the declaration counted as
// the first. That is why it is found behind a root without a declaration, but not as the first
// node, behind another comment or inside the root. The prefix must match up to its blank, and the
// rest is taken as it stands, a trailing blank included.
TEST_F(XmlFile, LoadFileReadsOnlyTheBindingComment) {
    struct Case {
        std::string inhoud;
        std::string naam;
    };
    const Case cases[] = {
        {"<?xml version='1.0'?><!--Delvo VDT: Standaard--><a/>", "Standaard"},
        {"<a/><!--Delvo VDT: Standaard -->", "Standaard "},
        {"<?xml version='1.0'?><!--Delvo VDT:Standaard--><a/>", ""},
        {"<?xml version='1.0'?><!--x--><!--Delvo VDT: Standaard--><a/>", ""},
        {"<!--Delvo VDT: Standaard--><a/>", ""},
        {"<a><!--Delvo VDT: Standaard--></a>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inhoud);
        folder().write("p.xml", c.inhoud);
        // No method is needed here: this call finds out which one the file belongs to.
        cXMLBestand probe(pad("p.xml"), nullptr, "", meldingen);
        EXPECT_EQ(probe.LoadFile(), 0);
        EXPECT_EQ(probe.m_nStatus, 0);
        EXPECT_EQ(probe.GetBeschrijvingsMethodeNaam(), c.naam);
        EXPECT_EQ(probe.m_Kinderen.GetCount(), 0);
    }
}

TEST_F(XmlFile, LoadFileOfTheFixtureNamesItsMethodAndBuildsNoRecords) {
    cXMLBestand probe(kXmlFixture, nullptr, "", meldingen);
    probe.LoadFile();
    EXPECT_EQ(probe.GetBeschrijvingsMethodeNaam(), methode->GetNaam());
    EXPECT_EQ(probe.m_Kinderen.GetCount(), 0);
}

TEST_F(XmlFile, LoadFileReadsOnlyTheHeadOfALargeFile) {
    // A few megabytes of boreholes whose end is cut off: only the head is read,
    // so the name is found and nothing is reported.
    std::string inhoud = "<?xml version=\"1.0\"?>\n<!--Delvo VDT: Standaard-->\n<set>\n";
    for (int b = 0; b < 40000; ++b) {
        inhoud += "<pointSurvey><borehole><identification>B" + std::to_string(b) +
                  "</identification></borehole></pointSurvey>\n";
    }
    folder().write("groot.xml", inhoud + "<pointSurvey><bore");
    cXMLBestand probe(pad("groot.xml"), nullptr, "", meldingen);
    probe.LoadFile();
    EXPECT_EQ(probe.m_nStatus, 0);
    EXPECT_EQ(probe.GetBeschrijvingsMethodeNaam(), "Standaard");
    EXPECT_TRUE(meldingen.boxes().empty());
}

// Unlike the large file that is cut off, this one is so short that its damage lies within the part
// that is read, so it is reported.
TEST_F(XmlFile, LoadFileOfADamagedFileSetsTheStatus) {
    meldingen.script(platform::AnswerOk);
    folder().write("p.xml", "<a>");
    cXMLBestand probe(pad("p.xml"), nullptr, "", meldingen);
    probe.LoadFile();
    EXPECT_EQ(probe.m_nStatus, 1);
    EXPECT_EQ(probe.GetBeschrijvingsMethodeNaam(), "");
}

// The work ending is removed, with or without .BAK behind it and in upper or lower case, but just
// when the name before it ends in .xml. A .bak alone does not mark a work copy, so that name
// stays.
TEST_F(XmlFile, LoadedWorkCopyTakesTheNameOfItsDataFile) {
    struct Case {
        std::string bestand;
        std::string naam;
    };
    const Case cases[] = {
        {"boring.xml.werk", "boring.xml"},
        {"boring.XML.WERK.BAK", "boring.XML"},
        {"boring.xml.bak", "boring.xml.bak"},
        {"boring.dlv.WERK", "boring.dlv.WERK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bestand);
        auto bestand = laad(c.bestand, "<set/>");
        EXPECT_EQ(bestand->GetBestandsNaam(), pad(c.naam));
        EXPECT_FALSE(bestand->m_bGewijzigd);
    }
}

// The root is not closed, so the load fails. The name must not change then, or a later save could
// write an empty file over the data file.
TEST_F(XmlFile, FailedLoadOfAWorkCopyKeepsItsName) {
    meldingen.script(platform::AnswerOk);
    auto bestand = laad("boring.xml.WERK", "<set>");
    EXPECT_EQ(bestand->GetBestandsNaam(), pad("boring.xml.WERK"));
}

// An ending is refused only when messages are on: "a/b" gives 0 with a box, but 1 when the second
// argument is 0. A path that contains xpath-geen, in capitals or not, gives 0 both ways and no
// box.
TEST(XmlFileCheckXPath, AcceptsOnlyTextAndAttributeEndings) {
    struct Case {
        std::string xpath;
        int metMelding;
        int zonderMelding;
        bool melding;
    };
    const Case cases[] = {
        {"a/b/text()", 1, 1, false}, {"a/b/TEXT()", 1, 1, false},
        {"a/ text() ", 1, 1, false}, {"a/@b", 1, 1, false},
        {"@b", 1, 1, false},         {"a/", 1, 1, false},
        {"a/b", 0, 1, true},         {"b", 0, 1, true},
        {"xpath-geen", 0, 0, false}, {"a/XPATH-GEEN/@b", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xpath);
        platform::RecordingMessageSink sink{platform::AnswerOk};
        cXMLBestand bestand("x.xml", nullptr, "", sink);
        // The silent call goes first, so that the sink is still empty when that is checked.
        EXPECT_EQ(bestand.CheckXPath(c.xpath, 0), c.zonderMelding);
        EXPECT_TRUE(sink.boxes().empty());
        EXPECT_EQ(bestand.CheckXPath(c.xpath, 1), c.metMelding);
        ASSERT_EQ(sink.boxes().size(), c.melding ? 1u : 0u);
        if (c.melding) {
            EXPECT_EQ(sink.boxes()[0].text,
                      "De volgende XPath expressie voldoet niet aan de voorwaarden:\n(moet "
                      "eindigen op /text() of /@attribuutnaam)\n\n" +
                          c.xpath + "\n\nKenmerk is niet opgeslagen");
        }
    }
}

// The type decides and not the look of the value, so a number stays bare. Empty free text still
// gets its quotes and remains visible as a value.
TEST(XmlFileQuote, QuotesOnlyFreeText) {
    EXPECT_EQ(sQuoteWaarde("B 12", kVrijeTekst), "'B 12'");
    EXPECT_EQ(sQuoteWaarde("12", kGeheel), "12");
    EXPECT_EQ(sQuoteWaarde("", kVrijeTekst), "''");
}

} // namespace
} // namespace delvo3

namespace delvo3 {
namespace {

// Every record of a file with its key and texts, one line each.
std::string Inhoud(const cBestand& bestand) {
    std::string uit;
    // The lists count from 1. Each level is indented one blank further, so a difference between
    // two files shows at which level it lies.
    for (int b = 1; b <= bestand.m_Kinderen.GetCount(); ++b) {
        const cBoring* boring = bestand.m_Kinderen.GetAt(b);
        uit += boring->GetSleutel() + "|" + boring->m_sKopGegevens + "\n";
        for (int g = 1; g <= boring->m_Kinderen.GetCount(); ++g) {
            const cKolomGroep* groep = boring->m_Kinderen.GetAt(g);
            uit += " " + groep->GetSleutel() + "|" + groep->m_sKopGegevens + "\n";
            for (int k = 1; k <= groep->GetAantalKolommen(); ++k) {
                const cKolom* kolom = groep->GetKolom(k);
                uit += "  " + kolom->GetSleutel() + "|" + kolom->m_sKopGegevens + "\n";
                for (int l = 1; l <= kolom->GetAantalLagen(); ++l) {
                    const cLaag* laag = kolom->GetLaag(l);
                    uit += "   " + laag->GetSleutel() + "|" + laag->GetKopGegevens() + "|" +
                           laag->GetSubLaagGegevens() + "\n";
                }
            }
        }
    }
    return uit;
}

// The saved text without line ends and indentation.
std::string zonderOpmaak(const fs::path& bestand) {
    std::string tekst = testsupport::TemporaryFolder::read(bestand);
    std::erase(tekst, '\n');
    std::string uit;
    // A run of blanks becomes one, and a blank behind ">" goes altogether. That also touches the
    // values, so texts compared this way must not start with a blank or hold two in a row.
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == ' ' && (uit.empty() || uit.back() == '>' || uit.back() == ' ')) {
            continue;
        }
        uit += tekst[i];
    }
    return uit;
}

class XmlFileSave : public XmlFile {
protected:
    std::unique_ptr<cXMLBestand> laadFixture() {
        // Overwriting is needed because some tests start again from the fixture after a save;
        // copying onto an existing file would fail otherwise.
        fs::copy_file(kXmlFixture, folder().file("a.xml"), fs::copy_options::overwrite_existing);
        return herlaad("a.xml");
    }
    std::unique_ptr<cXMLBestand> herlaad(const std::string& naam) {
        auto bestand = std::make_unique<cXMLBestand>(pad(naam), methode.get(), "", meldingen);
        bestand->Load();
        EXPECT_EQ(bestand->m_nStatus, 0);
        return bestand;
    }
};

// Compares the records before the save with those read back, so a value that is lost, added or
// moved at any level shows up.
TEST_F(XmlFileSave, RoundTripKeepsEveryRecord) {
    auto eerste = laadFixture();
    const std::string gelezen = Inhoud(*eerste);
    // Set by hand, since nothing was edited, to see that a successful save clears it.
    eerste->m_bGewijzigd = true;
    ASSERT_EQ(eerste->Save(), 1);
    EXPECT_FALSE(eerste->m_bGewijzigd);
    EXPECT_EQ(Inhoud(*herlaad("a.xml")), gelezen);
    // A second save writes the same bytes: the writer's order is stable.
    const std::string bytes = testsupport::TemporaryFolder::read(folder().file("a.xml"));
    ASSERT_EQ(herlaad("a.xml")->Save(), 1);
    EXPECT_EQ(testsupport::TemporaryFolder::read(folder().file("a.xml")), bytes);
    EXPECT_TRUE(meldingen.boxes().empty());
}

TEST_F(XmlFileSave, EditedTextsReachTheDocument) {
    auto bestand = laadFixture();
    cBoring* boring = bestand->m_Kinderen.GetAt(1);
    // This text replaces the old one completely, so codes left out, such as YCO and STRT, have to
    // lose their nodes. PRJ appears twice with different members, and the two groups must not be
    // merged into one.
    boring->m_sKopGegevens = "  XCO=1 MA=2  DAT=07/08/1999  BM='Ans Bos'  PRJ=[ PNR=5 ] "
                             "PRJ=[ PNM='Tweede' ]  OPM='a' OPM='b'";
    cKolom* veld = boring->FindKolomGroep("Lithologie")->GetKolom(1);
    veld->GetLaag(1)->SetKopGegevens("  GS=K");
    veld->GetLaag(1)->SetSubLaagGegevens("");
    // GEOL belongs to layers and not to sub-layers, so it must be dropped on saving, while GS and
    // LAMI next to it are written.
    veld->GetLaag(2)->SetSubLaagGegevens("  GS=Z  LAMI=DUN  GEOL='niet hier'");
    ASSERT_EQ(bestand->Save(), 1);

    auto terug = herlaad("a.xml");
    const cBoring* b1 = terug->m_Kinderen.GetAt(1);
    EXPECT_EQ(b1->m_sKopGegevens,
              "  XCO=1  MA=2  DAT=07/08/1999  BM='Ans Bos'  PRJ=[ PNR=5 ] PRJ=[ PNM='Tweede' ]"
              "  OPM='a' OPM='b'");
    const cKolom* kolom = b1->FindKolomGroep("Lithologie")->GetKolom(1);
    EXPECT_EQ(kolom->GetLaag(1)->GetKopGegevens(), "  GS=K");
    EXPECT_EQ(kolom->GetLaag(2)->GetKopGegevens(), "  GS=V  OPM='veraard' OPM='met hout'");
    EXPECT_EQ(kolom->GetLaag(2)->GetSubLaagGegevens(), "  GS=Z  LAMI=DUN");

    const std::string tekst = testsupport::TemporaryFolder::read(folder().file("a.xml"));
    EXPECT_EQ(tekst.find("<y>"), std::string::npos) << "an emptied value loses its node";
    EXPECT_EQ(tekst.find("start"), std::string::npos) << "a date no longer there loses its parts";
    EXPECT_EQ(tekst.find("dekzand"), std::string::npos);
}

// XML that must come through a save unchanged. Since saving sorts values in method order, a case
// has to list them in that order already, or the literal comparison fails without anything being
// lost.
struct BewaarCase {
    std::string naam;
    std::string inBoring;
    std::string naastBoring;
};

class XmlFileKeepsValues : public XmlFileSave, public ::testing::WithParamInterface<BewaarCase> {};

// Whatever a value holds, saving without an edit writes it back as it was
// and invents no other value.
TEST_P(XmlFileKeepsValues, ThroughLoadSaveAndReload) {
    const std::string boring = "<pointSurvey><borehole><identification>B1</identification>" +
                               GetParam().inBoring + "</borehole>" + GetParam().naastBoring +
                               "</pointSurvey>";
    folder().write("w.xml", "<set>" + boring + "</set>");
    auto eerste = herlaad("w.xml");
    const std::string gelezen = Inhoud(*eerste);
    ASSERT_EQ(eerste->Save(), 1);
    const std::string bewaard = zonderOpmaak(folder().file("w.xml"));
    // The whole survey point is searched for as one piece, from its start tag to its end tag. An
    // extra node or a changed character anywhere within it makes the search fail.
    EXPECT_NE(bewaard.find(boring), std::string::npos) << bewaard;
    EXPECT_EQ(Inhoud(*herlaad("w.xml")), gelezen);
}

// Each value looks like a part of the header text's own notation: quotes, the brackets of a group,
// or a code with "=". Read without its quoting, "Jan MA=5" would become a driller and a surface
// level.
INSTANTIATE_TEST_SUITE_P(
    Values, XmlFileKeepsValues,
    ::testing::Values(
        BewaarCase{"Apostrophe", "<driller>O'Brien</driller>", ""},
        BewaarCase{"ApostropheAndBlanks", "<driller>d'Hondt en Zn</driller>", ""},
        BewaarCase{"QuotedText", "<driller>'x' y ''</driller>", ""},
        BewaarCase{"BracketInGroupMember", "", R"(<project number="1">p]q</project>)"},
        BewaarCase{"OpenBracketInGroupMember", "", R"(<project number="2">a [b</project>)"},
        BewaarCase{"OtherCodeInText", "<driller>Jan MA=5</driller>", ""},
        BewaarCase{"RepeatedCodeInText", "<driller>zie OPM=y</driller>", ""},
        BewaarCase{"NumberWithBlank", "<surfaceLevel>1 25</surfaceLevel>", ""},
        BewaarCase{"NumberWithBrackets", "<surfaceLevel>[1]</surfaceLevel>", ""},
        BewaarCase{"RemarkWithQuote", "", "<remark>it's</remark>"}),
    [](const auto& info) { return info.param.naam; });

// A value in quotes of its own keeps them when its node is made by the save.
TEST_F(XmlFileSave, QuotedValueKeepsItsQuotesInANewNode) {
    const auto bestand = [](const std::string& driller) {
        return "<set><pointSurvey><borehole><identification>B1</identification>" + driller +
               "</borehole></pointSurvey></set>";
    };
    folder().write("met.xml", bestand("<driller>'x'</driller>"));
    folder().write("zonder.xml", bestand(""));
    // The text is copied, as the loaded file it comes from is gone at the end of this statement.
    const std::string kop = herlaad("met.xml")->m_Kinderen.GetAt(1)->m_sKopGegevens;
    auto zonder = herlaad("zonder.xml");
    // The second file has no driller node, so the save cannot reuse an existing value and must
    // turn the quoted text back into 'x' by itself.
    zonder->m_Kinderen.GetAt(1)->m_sKopGegevens = kop;
    ASSERT_EQ(zonder->Save(), 1);
    EXPECT_NE(zonderOpmaak(folder().file("zonder.xml")).find(bestand("<driller>'x'</driller>")),
              std::string::npos);
    EXPECT_EQ(herlaad("zonder.xml")->m_Kinderen.GetAt(1)->m_sKopGegevens, kop);
}

// The fixture has one remark, so both texts need new nodes. The file is loaded and saved a second
// time before the comparison, so an order that turns round with each save would be noticed.
TEST_F(XmlFileSave, RepeatedValuesKeepTheirOrder) {
    for (const std::string tekst : {"  OPM='a' OPM='b' OPM='c'", "  OPM='a' OPM='b'"}) {
        SCOPED_TRACE(tekst);
        auto bestand = laadFixture();
        bestand->m_Kinderen.GetAt(1)->m_sKopGegevens = tekst;
        ASSERT_EQ(bestand->Save(), 1);
        ASSERT_EQ(herlaad("a.xml")->Save(), 1);
        EXPECT_EQ(herlaad("a.xml")->m_Kinderen.GetAt(1)->m_sKopGegevens, tekst);
    }
}

// The second borehole has the fixed group Monsters as a record but no layers in it. Saving the new
// layer must therefore make the nodes above it as well as its own.
TEST_F(XmlFileSave, GroupWithDataButNoNodeGetsItsRecordNodes) {
    auto bestand = laadFixture();
    cKolom* monsters = bestand->m_Kinderen.GetAt(2)->FindKolomGroep("Monsters")->GetKolom(1);
    auto laag =
        std::make_unique<cLaag>("1.5", monsters->GetDefinitie()->GetLaagKenmerken(), monsters);
    laag->SetKopGegevens("  MBD=1  MNR='M1-1'");
    monsters->AddLaag(laag.release());
    ASSERT_EQ(bestand->Save(), 1);
    // The reloaded file needs a name of its own here, because terug points into it.
    auto bestandTerug = herlaad("a.xml");
    const cKolom* terug =
        bestandTerug->m_Kinderen.GetAt(2)->FindKolomGroep("Monsters")->GetKolom(1);
    ASSERT_EQ(terug->GetAantalLagen(), 1);
    EXPECT_EQ(terug->GetLaag(1)->GetSleutel(), "1.5");
    EXPECT_EQ(terug->GetLaag(1)->GetKopGegevens(), "  MBD=1  MNR='M1-1'");
}

// The file starts out with B2 before B1, layer 10 before 9 and the base depth before the
// identification. Layer keys are ordered as numbers, so 9 comes before 10, where a comparison as
// text would put 10 first.
TEST_F(XmlFileSave, PutsBoreholesAndLayersInKeyOrderAndValuesInMethodOrder) {
    folder().write("o.xml", "<set><pointSurvey><remark>r</remark><borehole>"
                            "<identification>B2</identification></borehole></pointSurvey>"
                            "<pointSurvey><borehole><baseDepth>4</baseDepth>"
                            "<identification>B1</identification><lithoDescr kind='VELD'>"
                            "<lithoInterval><baseDepth>10</baseDepth></lithoInterval>"
                            "<lithoInterval><baseDepth>9</baseDepth></lithoInterval>"
                            "</lithoDescr></borehole></pointSurvey></set>");
    ASSERT_EQ(herlaad("o.xml")->Save(), 1);
    auto terug = herlaad("o.xml");
    ASSERT_EQ(terug->m_Kinderen.GetCount(), 2);
    EXPECT_EQ(terug->m_Kinderen.GetAt(1)->GetSleutel(), "'B1'");
    const cKolom* kolom = terug->m_Kinderen.GetAt(1)->FindKolomGroep("Lithologie")->GetKolom(1);
    EXPECT_EQ(kolom->GetLaag(1)->GetSleutel(), "9");
    EXPECT_EQ(kolom->GetLaag(2)->GetSleutel(), "10");
    const std::string tekst = zonderOpmaak(folder().file("o.xml"));
    EXPECT_NE(tekst.find("<borehole><identification>B1</identification><baseDepth>4</baseDepth>"),
              std::string::npos)
        << tekst;
}

// The template's own comment, second of its three nodes, makes way for the one naming the method.
// A template of two nodes has no comment to replace and the new file gets none, so LoadFile finds
// no name in it.
TEST_F(XmlFileSave, NewFileStartsFromTheTemplateWithTheBindingComment) {
    struct Case {
        std::string naam;
        std::string sjabloon;
        bool commentaar;
    };
    const Case cases[] = {
        {"three", "<?xml version='1.0'?><!--leeg--><set/>", true},
        {"two", "<?xml version='1.0'?><set/>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        folder().write(c.naam + ".template", c.sjabloon);
        cXMLBestand nieuw(pad(c.naam + ".xml"), methode.get(), pad(c.naam + ".template"),
                          meldingen);
        ASSERT_EQ(nieuw.Save(), 1);
        cXMLBestand probe(pad(c.naam + ".xml"), nullptr, "", meldingen);
        probe.LoadFile();
        EXPECT_EQ(probe.GetBeschrijvingsMethodeNaam(), c.commentaar ? methode->GetNaam() : "");
    }
    EXPECT_TRUE(meldingen.boxes().empty());
}

TEST_F(XmlFileSave, MissingTemplateIsReported) {
    meldingen.script(platform::AnswerOk);
    cXMLBestand nieuw(pad("n.xml"), methode.get(), pad("weg.template"), meldingen);
    nieuw.Save();
    // At least one box, because the save may have more to report after this; the template must be
    // the first complaint.
    ASSERT_GE(meldingen.boxes().size(), 1u);
    EXPECT_EQ(meldingen.boxes()[0].text,
              "Kon template file '" + pad("weg.template") + "' niet inlezen!");
}

// The values here stand in attributes, so the document has no text at all. It must not be taken
// for an empty document and started afresh from a template.
TEST_F(XmlFileSave, LoadedFileWithoutTextKeepsItsDocument) {
    folder().write("attr.xml", "<?xml version='1.0'?><data a='1'><b c='2'/></data>");
    auto bestand = herlaad("attr.xml");
    ASSERT_EQ(bestand->Save(), 1);
    EXPECT_TRUE(meldingen.boxes().empty());
    EXPECT_NE(testsupport::TemporaryFolder::read(folder().file("attr.xml")).find("<b c=\"2\"/>"),
              std::string::npos);
}

// A comment that names another method is replaced and the right one is not doubled. An unrelated
// comment is kept, with the binding comment put before it: LoadFile looks just at the second node,
// so further back it would not be found.
TEST_F(XmlFileSave, BindingCommentFollowsTheMethod) {
    struct Case {
        std::string inhoud;
        std::string verwacht;
    };
    const std::string eigen = "<!--Delvo VDT: " + methode->GetNaam() + "-->";
    const Case cases[] = {
        {"<?xml version='1.0'?><!--Delvo VDT: A--><set/>", eigen + "<set/>"},
        {"<?xml version='1.0'?>" + eigen + "<set/>", eigen + "<set/>"},
        {"<?xml version='1.0'?><!--anders--><set/>", eigen + "<!--anders--><set/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inhoud);
        folder().write("c.xml", c.inhoud);
        ASSERT_EQ(herlaad("c.xml")->Save(), 1);
        EXPECT_NE(zonderOpmaak(folder().file("c.xml")).find(c.verwacht), std::string::npos)
            << zonderOpmaak(folder().file("c.xml"));
    }
}

// Saving a work copy leaves the data file behind, so the edits still count as unsaved. Here the
// ending is compared with its case, unlike when a file is loaded: .WERK keeps the flag, while
// .werk is saved as an ordinary file and clears it.
TEST_F(XmlFileSave, OnlySavingTheDataFileClearsTheChangedFlag) {
    auto bestand = laadFixture();
    struct Case {
        std::string naam;
        bool gewijzigd;
    };
    const Case cases[] = {{"a.xml.WERK", true}, {"a.xml.werk", false}, {"b.xml", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        bestand->m_bGewijzigd = true;
        ASSERT_EQ(bestand->SaveToFile(pad(c.naam)), 1);
        EXPECT_EQ(bestand->m_bGewijzigd, c.gewijzigd);
    }
}

// As a.xml.WERK is already there, the copy goes to a.xml.WERK2. The second call writes over that
// same file instead of taking a third name, so the reloaded text is 'werk' and not 'eerst'.
// Loading it gives the name a.xml back, so the number behind the ending is removed too.
TEST_F(XmlFileSave, WorkCopyIsACompleteFileAndLeavesNoBackup) {
    auto bestand = laadFixture();
    // Left by a run that ended: not this object's to write over.
    folder().write("a.xml.WERK", "oud");
    bestand->m_bGewijzigd = true;
    bestand->m_Kinderen.GetAt(1)->m_sKopGegevens = "  OPM='eerst'";
    EXPECT_TRUE(bestand->SaveWorkFile());
    bestand->m_Kinderen.GetAt(1)->m_sKopGegevens = "  OPM='werk'";
    EXPECT_TRUE(bestand->SaveWorkFile());
    EXPECT_TRUE(bestand->m_bGewijzigd);
    EXPECT_EQ(testsupport::TemporaryFolder::read(folder().file("a.xml.WERK")), "oud");
    EXPECT_FALSE(fs::exists(folder().file("a.xml.WERK2.BAK")));
    auto werk = herlaad("a.xml.WERK2");
    EXPECT_EQ(werk->GetBestandsNaam(), pad("a.xml"));
    EXPECT_EQ(werk->m_Kinderen.GetAt(1)->m_sKopGegevens, "  OPM='werk'");
}

// The result is 0, and the flag stays up so that the edits are still known to be unsaved.
TEST_F(XmlFileSave, WriteFailureIsReportedAndKeepsTheChangedFlag) {
    auto bestand = laadFixture();
    bestand->m_bGewijzigd = true;
    meldingen.script(platform::AnswerOk);
    EXPECT_EQ(bestand->SaveToFile(pad("geen/map/a.xml")), 0);
    EXPECT_TRUE(bestand->m_bGewijzigd);
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_EQ(meldingen.boxes()[0].text, "Het bestand " + pad("geen/map/a.xml") +
                                             " kan niet worden opgeslagen: de map bestaat niet "
                                             "(meer).\n\nHet bestand op schijf is niet gewijzigd.");
}

// Records and document are changed side by side: the event makes, renames or removes the node, and
// the texts follow with the save. An event names the record by the keys from the borehole down,
// joined with commas.
TEST_F(XmlFileSave, KeyChangesReachTheDocument) {
    auto bestand = laadFixture();
    // A new borehole: first the record, then the event, as the main window does.
    auto nieuw = std::make_unique<cBoring>("'A 1'", methode.get());
    nieuw->m_sKopGegevens = "  OD=2";
    bestand->AddBoring(nieuw.release());
    bestand->ChangeEvent(kRecordToegevoegd, "'A 1'", "");
    // A new layer in an existing column, and a re-keyed one.
    cKolom* veld =
        bestand->FindBoring("'B38E0123'")->FindKolomGroep("Lithologie")->FindKolom("VELD", false);
    auto laag = std::make_unique<cLaag>("5", veld->GetDefinitie()->GetLaagKenmerken(), veld);
    laag->SetKopGegevens("  GS=G");
    veld->AddLaag(laag.release());
    bestand->ChangeEvent(kRecordToegevoegd, "'B38E0123',Lithologie,VELD,5", "");
    // The record has its new key already, but the event still gives the old one in its path,
    // because the node in the document is found by it. The second text holds just the new last
    // key.
    veld->GetLaag(1)->m_sSleutel = "0.9";
    bestand->ChangeEvent(kSleutelGewijzigd, "'B38E0123',Lithologie,VELD,0.8", "0.9");
    // A deleted borehole.
    bestand->ChangeEvent(kRecordVerwijderd, "'C 12'", "");
    ASSERT_EQ(bestand->Save(), 1);

    auto terug = herlaad("a.xml");
    ASSERT_EQ(terug->m_Kinderen.GetCount(), 2);
    EXPECT_EQ(terug->m_Kinderen.GetAt(1)->GetSleutel(), "'A 1'");
    EXPECT_EQ(terug->m_Kinderen.GetAt(1)->m_sKopGegevens, "  OD=2");
    const cKolom* kolom =
        terug->FindBoring("'B38E0123'")->FindKolomGroep("Lithologie")->FindKolom("VELD", false);
    ASSERT_EQ(kolom->GetAantalLagen(), 3);
    EXPECT_EQ(kolom->GetLaag(1)->GetSleutel(), "0.9");
    EXPECT_EQ(kolom->GetLaag(3)->GetSleutel(), "5");
    EXPECT_EQ(kolom->GetLaag(3)->GetKopGegevens(), "  GS=G");
    EXPECT_EQ(terug->FindBoring("'C 12'"), nullptr);
}

// A group or a fixed column has a node but no key node, and then the type is -1. A missing layer,
// or a borehole key without its quotes, gives no nodes.
TEST_F(XmlFileSave, FindKeyNodeNamesEveryLevel) {
    auto bestand = laadFixture();
    struct Case {
        std::string sleutel;
        std::string naam;
        bool sleutelNode;
        int type;
    };
    const Case cases[] = {
        {"'B38E0123'", "pointSurvey", true, kVrijeTekst},
        {"'B38E0123',Filters", "well", false, -1},
        {"'B38E0123',Filters,1", "piezometer", true, kGeheelPositief},
        {"'B38E0123',Lithostratigrafie,Lithostratigrafie", "lithostratDescr", false, -1},
        {"'B38E0123',Filters,1,3", "piezometerComponent", true, kDecimaalPositief},
        {"'B38E0123',Filters,1,4", "", false, 7},
        {"B38E0123", "", false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sleutel);
        platform::xml::Node record;
        platform::xml::Node sleutelNode;
        // A number that is no result in this table, so a key that is not found can be seen to
        // leave the type untouched.
        int type = 7;
        bestand->FindKeyNode(c.sleutel, record, sleutelNode, type);
        EXPECT_EQ(record ? record.name() : "", c.naam);
        EXPECT_EQ(static_cast<bool>(sleutelNode), c.sleutelNode);
        EXPECT_EQ(type, c.type);
    }
}

// Boreholes are looked up by key after every kind of change, a key that two
// boreholes share included: the last of them answers, as in the document.
TEST_F(XmlFileSave, LookUpsFollowEveryKeyChange) {
    auto bestand = laadFixture();
    const auto zoek = [&](const std::string& sleutel) {
        platform::xml::Node record;
        platform::xml::Node sleutelNode;
        int type = -1;
        bestand->FindKeyNode(sleutel, record, sleutelNode, type);
        // The dash stands for a missing key node and keeps the comparisons to one pair.
        return std::make_pair(record, sleutelNode ? *sleutelNode.value() : std::string("-"));
    };
    const platform::xml::Node c12 = zoek("'C 12'").first;
    ASSERT_TRUE(c12);
    bestand->ChangeEvent(kSleutelGewijzigd, "'C 12'", "'C 13'");
    EXPECT_FALSE(zoek("'C 12'").first);
    EXPECT_EQ(zoek("'C 13'"), std::make_pair(c12, std::string("C 13")));

    bestand->ChangeEvent(kRecordToegevoegd, "'C 13'", "");
    const platform::xml::Node tweede = zoek("'C 13'").first;
    ASSERT_TRUE(tweede);
    EXPECT_NE(tweede, c12) << "the newer node stands last";
    // The first borehole now shares the key too, as a third. It stands before the others in the
    // document, so the added node still answers.
    bestand->ChangeEvent(kSleutelGewijzigd, "'B38E0123'", "'C 13'");
    EXPECT_EQ(zoek("'C 13'").first, tweede);
    EXPECT_FALSE(zoek("'B38E0123'").first);
    // A change of key touches just the node that answers, so the other two keep 'C 13'.
    bestand->ChangeEvent(kSleutelGewijzigd, "'C 13'", "'D'");
    EXPECT_EQ(zoek("'D'").first, tweede);

    // Saving puts the nodes in key order, and the look-ups must still lead to the right nodes
    // afterwards.
    ASSERT_EQ(bestand->SaveToFile(pad("b.xml")), 1);
    bestand->ChangeEvent(kRecordVerwijderd, "'D'", "");
    EXPECT_FALSE(zoek("'D'").first);
    EXPECT_TRUE(zoek("'C 13'").first);
    // Two boreholes are left with this key and each event removes one, so it takes both before the
    // key is gone.
    bestand->ChangeEvent(kRecordVerwijderd, "'C 13'", "");
    bestand->ChangeEvent(kRecordVerwijderd, "'C 13'", "");
    EXPECT_FALSE(zoek("'C 13'").first);
}

// Layers added one after another stand first in their column in the order
// added, behind the layers already there, and are found after every key change.
TEST_F(XmlFileSave, AddedLayersLeadTheirColumnAndFollowKeyChanges) {
    auto bestand = laadFixture();
    const std::string veld = "'B38E0123',Lithologie,VELD";
    const auto zoek = [&](const std::string& sleutel) {
        platform::xml::Node record;
        platform::xml::Node sleutelNode;
        int type = -1;
        bestand->FindKeyNode(sleutel, record, sleutelNode, type);
        return record;
    };
    const platform::xml::Node kolom = zoek(veld);
    ASSERT_TRUE(kolom);
    // Lists the column's elements in document order, layers by their depth and others by name, so
    // that the place of describer among them can be seen. Text nodes are skipped, as they may be
    // mere layout.
    const auto kinderen = [&] {
        std::string uit;
        for (const platform::xml::Node& kind : kolom.children()) {
            if (kind.kind() == platform::xml::NodeKind::Element) {
                uit += kind.name() == "lithoInterval" ? kind.selectSingleNode("baseDepth").text()
                                                      : kind.name();
                uit += " ";
            }
        }
        return uit;
    };
    const auto voegToe = [&](const std::string& laag) {
        bestand->ChangeEvent(kRecordToegevoegd, veld + "," + laag, "");
    };

    // The second 6 finds a layer with that key and adds nothing. Boreholes differ here: adding a
    // key that exists makes a second node.
    for (const char* laag : {"5", "6", "7", "6"}) {
        voegToe(laag);
    }
    EXPECT_EQ(kinderen(), "0.8 3.5 5 6 7 describer ");
    const platform::xml::Node zes = zoek(veld + ",6");
    // The node keeps its place and takes another key. After that 6 is free and is added behind 7,
    // while 8 exists and adds nothing, which leaves 5 8 7 6.
    bestand->ChangeEvent(kSleutelGewijzigd, veld + ",6", "8");
    EXPECT_FALSE(zoek(veld + ",6"));
    EXPECT_EQ(zoek(veld + ",8"), zes);
    voegToe("6");
    voegToe("8");
    EXPECT_EQ(kinderen(), "0.8 3.5 5 8 7 6 describer ");
    // With 5 gone its key is free again, so adding it later makes a new node behind 9, not at the
    // old place.
    bestand->ChangeEvent(kRecordVerwijderd, veld + ",5", "");
    EXPECT_FALSE(zoek(veld + ",5"));
    voegToe("9");
    voegToe("5");
    EXPECT_EQ(kinderen(), "0.8 3.5 8 7 6 9 5 describer ");

    // Saving sorts the layers behind the column's values; the next layer
    // brings them to the front again.
    ASSERT_EQ(bestand->SaveToFile(pad("b.xml")), 1);
    // The variable kolom still refers to the same node after the save, so the sorting is seen in
    // the open document and not just in the written file.
    EXPECT_EQ(kinderen(), "describer 0.8 3.5 5 6 7 8 9 ");
    voegToe("10");
    voegToe("11");
    EXPECT_EQ(kinderen(), "0.8 3.5 5 6 7 8 9 10 11 describer ");
    EXPECT_TRUE(zoek(veld + ",10"));
    EXPECT_TRUE(meldingen.boxes().empty());
}

// An event number outside the known ones ends in a message, not in a change to the document.
TEST_F(XmlFileSave, UnknownEventIsReported) {
    auto bestand = laadFixture();
    meldingen.script(platform::AnswerOk);
    bestand->ChangeEvent(9, "'C 12'", "");
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_EQ(meldingen.boxes()[0].text,
              "Ongeldige waarde voor dwEventType in cXMLBestand::ChangeEvent(...)");
}

// An empty part in the middle is kept, since the place of a part tells its level. A comma at the
// end adds no part, and an empty key has none at all, so the result is an empty list and not one
// empty text.
TEST(XmlFileKey, SplitsCompositeKeys) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"b", {"b"}},
        {"b,g,k,l", {"b", "g", "k", "l"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a"}},
        {"", {}}};
    for (const auto& [tekst, delen] : cases) {
        std::vector<std::string> uit;
        sSplitSleutel(tekst, uit);
        EXPECT_EQ(uit, delen) << tekst;
    }
}

} // namespace
} // namespace delvo3
