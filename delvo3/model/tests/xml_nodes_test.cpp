/*
 * Checks node operations that work by XPath on a loaded document, and the text helpers that take
 * codes, paths and predicates apart. The XmlNodes tests load a small document, run an operation on
 * its root and mostly compare the serialised XML as one string, so the order of nodes and anything
 * left behind count as much as the values. Messages go to a recording sink: a test scripts the
 * answer first and reads the text afterwards. The XPathText tests need no document and call the
 * helpers directly.
 */
#include "delvo3/description/value_type.h"
#include "delvo3/model/xml_file.h"
#include "delvo3/model/xpath_text.h"

#include "platform/recording_message_sink.h"
#include "platform/xml/error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace delvo3 {
namespace {

namespace xml = platform::xml;

// A file object whose document holds the given XML; the record node is "r".
class XmlNodes : public ::testing::Test {
protected:
    // A failing ASSERT_TRUE leaves this helper only, not the test that called it. The record is
    // fetched again after each load, because it would otherwise still refer to the root of the
    // former document.
    void laad(const std::string& tekst) {
        ASSERT_TRUE(bestand.GetDocument().loadXml(tekst));
        record = bestand.GetDocument().documentElement();
    }
    std::string xmlTekst() const { return record.xml(); }

    // Declared before bestand, which takes it in its constructor: members are made in this order
    // and destroyed in reverse, so the sink outlives the file object.
    platform::RecordingMessageSink meldingen;
    cXMLBestand bestand{"x.xml", nullptr, "", meldingen};
    xml::Node record;
};

TEST_F(XmlNodes, BuildXPathWithoutStepsReturnsTheContext) {
    laad("<r><a/></r>");
    // Empty steps, "." and blanks around a slash count for nothing, so each of these paths has no
    // step left to find or make.
    for (const std::string xpath : {"", "/", "./.", " / "}) {
        EXPECT_EQ(bestand.BuildXPath(record, xpath, 1), record) << xpath;
    }
    EXPECT_EQ(xmlTekst(), "<r><a/></r>");
}

TEST_F(XmlNodes, BuildXPathMakesWhatIsMissingOnce) {
    laad("<r><x/></r>");
    // With 0 as last argument the new "a" lands before the "x" that was already there.
    const xml::Node c = bestand.BuildXPath(record, "a/b/@c", 0);
    ASSERT_EQ(c.kind(), xml::NodeKind::Attribute);
    c.setValue("1");
    EXPECT_EQ(xmlTekst(), "<r><a><b c=\"1\"/></a><x/></r>");
    // The second call must find the nodes of the first: the same attribute comes back and the
    // document has no second "a" or "b".
    EXPECT_EQ(bestand.BuildXPath(record, "a/b/@c", 0), c);
    EXPECT_EQ(xmlTekst(), "<r><a><b c=\"1\"/></a><x/></r>");
}

TEST_F(XmlNodes, BuildXPathTurnsSimplePredicatesIntoNodes) {
    laad("<r/>");
    // The condition @t='x' is met by giving the new element that attribute, so the same path would
    // find it again.
    const xml::Node tekst = bestand.BuildXPath(record, "a[@t='x']/text()", 0);
    EXPECT_EQ(tekst.kind(), xml::NodeKind::Text);
    tekst.setValue("v");
    EXPECT_EQ(xmlTekst(), "<r><a t=\"x\">v</a></r>");
    // An "a" whose t differs does not match: a new one is made behind it.
    bestand.BuildXPath(record, "a[@t='y']/text()", 0).setValue("w");
    EXPECT_EQ(xmlTekst(), "<r><a t=\"x\">v</a><a t=\"y\">w</a></r>");
    // A condition on a child name becomes a child element with that text. The one on position()
    // leaves no trace in the result. There was no "b" yet, so this one goes in front of both "a"
    // elements.
    bestand.BuildXPath(record, "b[naam=\"n\"][position()>1]", 0);
    EXPECT_EQ(xmlTekst(), "<r><b><naam>n</naam></b><a t=\"x\">v</a><a t=\"y\">w</a></r>");
}

TEST_F(XmlNodes, CreateRecordNodeMakesANewLastStepEachTime) {
    laad("<r/>");
    // Only the last step is made anew; "lagen" is made by the first call and shared by the second.
    const xml::Node eerste = bestand.CreateRecordNode(record, "lagen/laag");
    const xml::Node tweede = bestand.CreateRecordNode(record, "lagen/laag");
    EXPECT_NE(eerste, tweede);
    EXPECT_EQ(record.selectNodes("lagen").size(), 1u);
    EXPECT_EQ(record.selectNodes("lagen/laag").back(), tweede) << "the newer one comes last";

    laad("<r/>");
    // The predicate position()=1 allows one node at most, so the second call returns the first
    // one's node. Blanks within the predicate make no difference.
    const xml::Node enige = bestand.CreateRecordNode(record, "lagen/laag[position()=1]");
    EXPECT_EQ(bestand.CreateRecordNode(record, "lagen/laag[position() = 1]"), enige);
    EXPECT_EQ(record.selectNodes("lagen/laag").size(), 1u);
    // An attribute cannot be a record node: the result is a null node.
    EXPECT_FALSE(bestand.CreateRecordNode(record, "lagen/@nr"));
}

TEST_F(XmlNodes, MoveToFrontOrdersSiblingsAndAttributes) {
    laad("<r><x n=\"1\"/><y/><x n=\"2\"/><x n=\"3\"/></r>");
    // With 1 the "x" elements stay where they are, even those behind "y"; with 0, below, all three
    // go ahead of "y" and keep their order 1, 2, 3.
    bestand.MoveToFront(record, "x", 1);
    EXPECT_EQ(xmlTekst(), "<r><x n=\"1\"/><y/><x n=\"2\"/><x n=\"3\"/></r>");
    bestand.MoveToFront(record, "x", 0);
    EXPECT_EQ(xmlTekst(), "<r><x n=\"1\"/><x n=\"2\"/><x n=\"3\"/><y/></r>");

    laad("<r a=\"1\" b=\"2\" c=\"3\" d=\"4\"/>");
    // XML gives attribute order no meaning, but the serialised text shows it: a b c d becomes c a
    // b d.
    bestand.MoveToFront(record, "@c", 0);
    EXPECT_EQ(xmlTekst(), "<r c=\"3\" a=\"1\" b=\"2\" d=\"4\"/>");
}

TEST_F(XmlNodes, MoveToFrontLeavesLeadingNodesAndMovesCData) {
    laad("<r b=\"2\" a=\"1\"><x/><y/>t<![CDATA[c]]></r>");
    bestand.MoveToFront(record, "@b", 0);
    bestand.MoveToFront(record, "x", 0);
    EXPECT_EQ(xmlTekst(), "<r b=\"2\" a=\"1\"><x/><y/>t<![CDATA[c]]></r>");
    // Text stays where it is; a CDATA section is no text node and moves.
    bestand.MoveToFront(record, "text()", 0);
    EXPECT_EQ(xmlTekst(), "<r b=\"2\" a=\"1\"><![CDATA[c]]><x/><y/>t</r>");
}

TEST_F(XmlNodes, MoveToFrontFollowsThePathAndThePredicates) {
    laad("<r><y/><x><q/><p/></x></r>");
    // Each step is moved at its own level: "x" ahead of "y", then "p" ahead of "q" inside it.
    bestand.MoveToFront(record, "x/p", 0);
    EXPECT_EQ(xmlTekst(), "<r><x><p/><q/></x><y/></r>");
    laad("<r><y/><x><q/><k>1</k></x></r>");
    // With 1 the "x" stays behind "y", yet the "k" named in its predicate still moves ahead of
    // "q".
    bestand.MoveToFront(record, "x[k='1']", 1);
    EXPECT_EQ(xmlTekst(), "<r><y/><x><k>1</k><q/></x></r>");
}

TEST_F(XmlNodes, WriteNodeWaardeSetsMakesAndDeletes) {
    laad("<r><a v=\"1\"/></r>");
    // A value is stored as it stands, in a node that exists and in a new one.
    bestand.WriteNodeWaarde(record, record.selectSingleNode("a/@v"), "'abc'", "a/@v", 0);
    // A null node asks for the path to be built first.
    bestand.WriteNodeWaarde(record, xml::Node(), "'abc'", "b/text()", 0);
    EXPECT_EQ(xmlTekst(), "<r><b>'abc'</b><a v=\"'abc'\"/></r>");
    // A path with the step XPATH-GEEN stores nothing and raises no message.
    bestand.WriteNodeWaarde(record, xml::Node(), "x", "c/XPATH-GEEN/@d", 0);
    EXPECT_TRUE(meldingen.boxes().empty());
    meldingen.script(platform::AnswerOk);
    // This path ends in an element, which takes no value here: the user is told, and the unchanged
    // XML below shows that no "c" or "d" stays behind.
    bestand.WriteNodeWaarde(record, xml::Node(), "x", "c/d", 0);
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_TRUE(meldingen.boxes()[0].text.ends_with("Kenmerk is niet opgeslagen"));
    EXPECT_EQ(xmlTekst(), "<r><b>'abc'</b><a v=\"'abc'\"/></r>");
}

TEST_F(XmlNodes, DeletingAValueRemovesEmptiedElementsUpToTheRecord) {
    // The extra "s" around the record shows where the clean-up ends: "e" and "p" become empty and
    // go, "r" becomes empty too but stays.
    laad("<s><r><p><e v=\"1\"/></p></r></s>");
    record = record.selectSingleNode("r");
    bestand.WriteNodeWaarde(record, record.selectSingleNode("p/e/@v"), "", "p/e/@v", 0);
    EXPECT_EQ(bestand.GetDocument().documentElement().xml(), "<s><r/></s>");

    // Here "p" still holds "f" after "e" has gone, so removal stops below it.
    laad("<r><p><e>t</e><f/></p></r>");
    bestand.WriteNodeWaarde(record, record.selectSingleNode("p/e/text()"), "", "p/e/text()", 0);
    EXPECT_EQ(xmlTekst(), "<r><p><f/></p></r>");

    meldingen.script(platform::AnswerOk);
    bestand.WriteNodeWaarde(record, record.selectSingleNode("p/f"), "", "p/f", 0);
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_EQ(meldingen.boxes()[0].text,
              "ACTION: delete. Niet in staat om een niet 'attribute' of 'text' node te "
              "verwijderen.");
    EXPECT_EQ(xmlTekst(), "<r><p><f/></p></r>");
}

TEST_F(XmlNodes, SortRecordNodesByKey) {
    struct Case {
        bool numeriek;
        std::string volgorde;
    };
    // As numbers 9 < 9.5 < 10. As text "10" comes first because '1' sorts before '9', and "9"
    // precedes the longer "9.5".
    const Case cases[] = {{true, "9,9.5,10"}, {false, "10,9,9.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volgorde);
        laad("<r><l k=\"10\"/><z/><l k=\"9\"/><l k=\"9.5\"/></r>");
        bestand.SortRecordNodes(record, "l", "@k", c.numeriek);
        std::string volgorde;
        for (const xml::Node& l : record.selectNodes("l")) {
            volgorde += (volgorde.empty() ? "" : ",") + *l.attribute("k").value();
        }
        EXPECT_EQ(volgorde, c.volgorde);
    }
    laad("<r><l k=\"1\"/><z/><l k=\"2\"/></r>");
    bestand.SortRecordNodes(record, "l", "@k", true);
    EXPECT_EQ(xmlTekst(), "<r><l k=\"1\"/><z/><l k=\"2\"/></r>") << "in order: nothing moves";
    // The second "l" has no k, and a record without its key makes the sort throw.
    laad("<r><l k=\"2\"/><l/></r>");
    EXPECT_THROW(bestand.SortRecordNodes(record, "l", "@k", true), xml::Error);
}

TEST(XPathText, ExtractsEveryValueOfACode) {
    struct Case {
        std::string tekst;
        std::string code;
        std::vector<std::string> waarden;
    };
    // A code matches whole words, so A does not find AB=2, but it may hold a blank, and an "="
    // with no code before it belongs to the empty code. Quoted and bracketed text is skipped as a
    // unit, so the A=1 in 'x A=1' is not found. A doubled quote stands for one, and an unclosed
    // quote gives an empty value.
    const Case cases[] = {
        {" A=1 B='x y' A=[m=2]", "A", {"1", "m=2"}},
        {" A=1 B='x y' A=[m=2]", "B", {"x y"}},
        {"A=1 AB=2", "A", {"1"}},
        {"A=1 AB=2", "AB", {"2"}},
        {"A B=3", "A B", {"3"}},
        {"'x A=1' A=2", "A", {"2"}},
        {" A='open", "A", {""}},
        {" A=", "A", {""}},
        {" G=[ m=5 ]", "G", {" m=5 "}},
        {" A='O''Brien' A=x", "A", {"O'Brien", "x"}},
        {" B='Jan A=5' A=1", "A", {"1"}},
        {" G=[ m='p]q' ] A=1", "G", {" m='p]q' "}},
        {" A=''''", "A", {"'"}},
        {" A B=3 =4", "A B", {"3"}},
        {" A B=3 =4", "B", {"3"}},
        {" A B=3 =4", "", {"4"}},
        {" A='x' A=y", "A", {"x", "y"}},
        {" A='z' A=y", "A", {"z", "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tekst + " / " + c.code);
        // The old entry must be gone afterwards: the result replaces what the vector held.
        std::vector<std::string> waarden{"oud"};
        sExtractWaarden(c.tekst, c.code, waarden);
        EXPECT_EQ(waarden, c.waarden);
    }
}

TEST(XPathText, SplitsStepsAndPredicates) {
    std::string pad = "a/b/c[@x]";
    // The step keeps its slash and the path is shortened in place. Without a slash the whole path
    // is the step and nothing remains.
    EXPECT_EQ(sSplitLastStep(pad), "/c[@x]");
    EXPECT_EQ(pad, "a/b");
    pad = "c";
    EXPECT_EQ(sSplitLastStep(pad), "c");
    EXPECT_EQ(pad, "");

    std::vector<std::string> predicaten;
    EXPECT_EQ(sSplitPredicates(" laag[ @nr='3' ][position()=1] ", predicaten), "laag");
    EXPECT_EQ(predicaten, (std::vector<std::string>{"@nr='3'", "position()=1"}));
    predicaten.clear();
    // Brackets in the wrong order form no predicate, so the text comes back whole.
    EXPECT_EQ(sSplitPredicates("a]b[c", predicaten), "a]b[c");
    EXPECT_TRUE(predicaten.empty());

    std::string links;
    std::string rechts;
    // The split is at "=" and blanks are kept. Quotes come off only when they directly follow the
    // "=", as in the next call.
    sSplitPredicate("@nr = '3'", links, rechts);
    EXPECT_EQ(links, "@nr ");
    EXPECT_EQ(rechts, " '3'");
    sSplitPredicate("@nr=\"3\"", links, rechts);
    EXPECT_EQ(rechts, "3");
    // Without "=" the right side is emptied; it still held "3" from the call before.
    sSplitPredicate("kind", links, rechts);
    EXPECT_EQ(links, "kind");
    EXPECT_EQ(rechts, "");

    EXPECT_TRUE(sIsSimplePredicate("@nr='3'"));
    EXPECT_FALSE(sIsSimplePredicate("position()=1"));
    EXPECT_FALSE(sIsSimplePredicate(" ./a='1'"));
    EXPECT_TRUE(IsAlleenEerste(" position ( ) = 1"));
    EXPECT_FALSE(IsAlleenEerste("position()=2"));
}

TEST(XPathText, UnquotesAndStripsZeros) {
    EXPECT_EQ(sUnquote("'abc'"), "abc");
    EXPECT_EQ(sUnquote("'"), "'");
    EXPECT_EQ(sUnquote("abc'"), "abc'");
    // For kVrijeTekst the first and last character go, whatever they are: "xaby" gives "ab" and
    // "x" gives nothing. sUnquote needs a real pair of quotes.
    EXPECT_EQ(sUnquoteWaarde("'ab'", kVrijeTekst), "ab");
    EXPECT_EQ(sUnquoteWaarde("xaby", kVrijeTekst), "ab");
    EXPECT_EQ(sUnquoteWaarde("x", kVrijeTekst), "");
    EXPECT_EQ(sUnquoteWaarde("'ab'", kGeheel), "'ab'");
    EXPECT_EQ(sStripLeadingZeros("07"), "7");
    // One digit is kept, so a value of zeros only does not become empty.
    EXPECT_EQ(sStripLeadingZeros("00"), "0");
    EXPECT_EQ(sStripLeadingZeros(""), "");
    EXPECT_EQ(sStripLeadingZeros("070"), "70");
}

} // namespace
} // namespace delvo3
