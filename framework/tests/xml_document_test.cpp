/*
 * Exercises an XML document class by loading small texts, then selecting, reading and making
 * nodes, and comparing values, serialised XML and error text exactly. Several tests depend on
 * state the document keeps between calls: the last XPath with its node, and an error string that
 * calls append to. The order of the calls inside such a test is therefore part of what it checks.
 * Load failures are observed through a recording message sink instead of a real message box.
 */
#include "framework/xml_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording_message_sink.h"

using platform::xml::Node;
using platform::xml::NodeKind;
using platform::xml::NodeList;

namespace {

// The sink is declared before the document because the document keeps a reference to it, and
// members are constructed in declaration order and destroyed in reverse.
class XmlDocumentHelper : public ::testing::Test {
protected:
    void load(const std::string& xml) { ASSERT_TRUE(document.LoadXML(xml, false)); }
    // Passes an empty node as context, which stands for the whole document, so counts do not
    // depend on any node a test holds.
    std::size_t count(const std::string& xpath) {
        return document.SelectNodes(Node(), xpath, nullptr).size();
    }

    platform::RecordingMessageSink messages;
    kzlClass_XMLDocument document{messages};
};

} // namespace

TEST_F(XmlDocumentHelper, LoadingMakesTheDocumentTheCachedNode) {
    load("<boorstaat><weergavelijsten></weergavelijsten></boorstaat>");
    // A load pairs the empty XPath with the document node, so asking for "" hits the cache and no
    // empty expression is ever evaluated.
    const Node cached = document.SelectNode("", nullptr);
    EXPECT_EQ(NodeKind::Document, cached.kind());
    EXPECT_EQ("weergavelijsten", document.SelectNode("/boorstaat/*", nullptr).name());
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(XmlDocumentHelper, ShowsWhyTextIsNotWellFormed) {
    messages.script(platform::AnswerOk);
    EXPECT_FALSE(document.LoadXML("<boorstaat>\n<laag></boorstaat>", false));
    ASSERT_EQ(1u, messages.boxes().size());
    // The source line has 18 characters, 6 for the opening tag and 12 for the closing one, so
    // position 19 lies just past its end.
    EXPECT_EQ("Kon XML niet inlezen!\n\nParse Error -1072897972 'Opening and ending tag "
              "mismatch: laag line 2 and boorstaat' op regel 2, positie 19:\n<laag></boorstaat>",
              messages.boxes()[0].text);
    EXPECT_EQ(platform::Buttons::Ok, messages.boxes()[0].buttons);
    EXPECT_EQ("", document.GetXML());
}

TEST_F(XmlDocumentHelper, ValidatedLoadFailsWithoutADtd) {
    messages.script(platform::AnswerOk);
    EXPECT_FALSE(document.LoadXML("<a/>", true));
    ASSERT_EQ(1u, messages.boxes().size());
    EXPECT_NE(std::string::npos, messages.boxes()[0].text.find("Parse Error "));
}

TEST_F(XmlDocumentHelper, GetValueReadsNodesAndExpressions) {
    // The three b elements differ in their text child: the first has "een", the second only a
    // comment, the third has an element before its text.
    load("<a><b n=\"1\">een</b><b><!--c--></b><b><c>x</c>twee</b></a>");
    struct Case {
        std::string valueXPath;
        std::string contextXPath;
        std::string value;
    };
    // Paths yield the text of the first node found, so /a/b gives "een". b[3] gives "twee" and not
    // "x", since only its own text child counts. Given the document as context, count(b) is
    // evaluated on the root element a, hence 3 and not 0.
    const Case cases[] = {
        {"count(/a/b)", "", "3"},
        {"count(b)", "", "3"},
        {"sum(/a/b/@n) + 1", "", "2"},
        {"/a/b", "", "een"},
        {"/a/b[2]", "", ""},
        {"/a/b[3]", "", "twee"},
        {"@n", "/a/b[1]", "1"},
        {"text()", "/a/b[1]", "een"},
        {"c", "/a/b[3]", "x"},
        {"count(*)", "/a/b[3]", "1"},
        {"/a/z", "", ""},
        {"concat('a', \"b\")", "", "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, document.GetValue(c.valueXPath, c.contextXPath, nullptr))
            << c.valueXPath;
}

TEST_F(XmlDocumentHelper, ExpressionsLeaveTheSelectionFailureInTheErrorText) {
    load("<a><b/><b/><b/></a>");
    std::string errors;
    EXPECT_EQ("3", document.GetValue("count(/a/b)", "", &errors));
    // The value is first tried as a node selection, and that failure stays in the error text
    // although the evaluation after it succeeds. A non-empty error text thus does not mean that no
    // value was read.
    EXPECT_EQ("Code: 80004005 (Unspecified error)\nSource: xmldom\n"
              "Expression does not return a DOM node.\n\ncount(/a/b)\n",
              errors);
}

TEST_F(XmlDocumentHelper, ReportsExpressionsItCannotEvaluate) {
    load("<a><b/></a>");
    std::string errors;
    EXPECT_EQ("", document.GetValue("/a/b[", "", &errors));
    // Both attempts leave a line here: the selection failure comes first and the evaluation
    // failure last. The wording between them is not pinned down.
    EXPECT_EQ(0u, errors.find("Code: 80004005 (Unspecified error)\nSource: xmldom\n")) << errors;
    const std::string last = "Error using XPath Expression /a/b[\n";
    EXPECT_EQ(last, errors.substr(errors.size() - last.size())) << errors;
    EXPECT_EQ("", document.GetValue("/a/b[", "", nullptr));
}

TEST_F(XmlDocumentHelper, EvaluatesExpressionsWithoutRunningStylesheetContent) {
    load("<a><b/></a>");
    std::string errors;
    const std::string injected =
        "1\"/><xsl:value-of select=\"document('/etc/passwd')\"/><xsl:value-of select=\"1";
    // The expression reaches the XPath evaluator as it stands. Its quotes and tags are not turned
    // into markup, so it is merely an invalid expression and yields one error line.
    EXPECT_EQ("", document.EvaluateXPath(document.SelectNode("/a", nullptr), injected, &errors));
    EXPECT_EQ("Error using XPath Expression " + injected + "\n", errors);
    // Error lines are appended, so without this the earlier line would still precede the next one.
    errors.clear();
    EXPECT_EQ("", document.EvaluateXPath(Node(), "1+1", &errors));
    EXPECT_EQ("Error using XPath Expression 1+1\n", errors);
}

TEST_F(XmlDocumentHelper, SelectNodeKeepsTheLastXPathAndItsNode) {
    load("<a><b i=\"1\"/></a>");
    const Node first = document.SelectNode("/a/b", nullptr);
    const Node a = first.parent();
    const Node added = document.MakeNode(a, "b", true);
    // The new b now comes first in the document, so a fresh query for /a/b would give it instead
    // of the cached node.
    a.insertBefore(added, a.firstChild());
    EXPECT_EQ(first, document.SelectNode("/a/b", nullptr)) << "the same XPath is not asked again";
    // There is a single cache entry. This different XPath replaces it, which is why /a/b is really
    // queried again on the next line.
    EXPECT_EQ(added, document.SelectNode("/a/*[1]", nullptr));
    EXPECT_EQ(added, document.SelectNode("/a/b", nullptr));
}

TEST_F(XmlDocumentHelper, SelectNodeGoesOnFromTheRootOnceANodeIsMade) {
    load("<r><t/></r>");
    const Node r = document.SelectNode("/r/t", nullptr).parent();
    // With alwaysNew a second t is made to hold the c, beside the cached t that has none. The next
    // query finds c only because it starts at the document and not at the cached node.
    const Node made = document.MakeNode(r, "t/c", true);
    EXPECT_EQ(made, document.SelectNode("/r/t/c", nullptr));
}

TEST_F(XmlDocumentHelper, AFailedSelectionGivesTheDocumentAndIsNotCached) {
    load("<a><b/></a>");
    const Node b = document.SelectNode("/a/b", nullptr);
    std::string errors;
    EXPECT_EQ(NodeKind::Document, document.SelectNode("/a/b[", &errors).kind());
    EXPECT_EQ(0u, errors.find("Code: 80004005 (Unspecified error)\nSource: xmldom\n")) << errors;
    EXPECT_EQ('\n', errors.back());
    EXPECT_EQ(b, document.SelectNode("/a/b", nullptr));
    // Finding nothing is a valid result and is cached as an empty node; the second call takes it
    // from the cache.
    EXPECT_FALSE(document.SelectNode("/a/c", nullptr));
    EXPECT_FALSE(document.SelectNode("/a/c", nullptr));
}

TEST_F(XmlDocumentHelper, MakeNodeCreatesWhatIsMissingOnce) {
    load("<boorstaat/>");
    const Node logo = document.MakeNode(Node(), "/boorstaat/layout/header/@logo", false);
    ASSERT_TRUE(logo);
    EXPECT_EQ(NodeKind::Attribute, logo.kind());
    EXPECT_EQ("logo", logo.name());
    // The four are boorstaat, layout, header and the logo attribute. The document node itself is
    // not matched by //node().
    EXPECT_EQ(4u, count("//node() | //@*"));
    EXPECT_EQ(logo, document.MakeNode(Node(), "/boorstaat/layout/header/@logo", false));
    EXPECT_EQ(4u, count("//node() | //@*"));
    EXPECT_EQ("<boorstaat><layout><header logo=\"\"/></layout></boorstaat>\n", document.GetXML());
}

TEST_F(XmlDocumentHelper, MakeNodeAlwaysNewAppendsEveryStep) {
    load("<boorstaat><weergavelijsten/></boorstaat>");
    const Node lists = document.SelectNode("/boorstaat/weergavelijsten", nullptr);
    for (std::size_t made = 1; made <= 3; ++made) {
        const Node punt = document.MakeNode(lists, "punt", true);
        EXPECT_EQ(lists.lastChild(), punt);
        EXPECT_EQ(made, count("//punt"));
    }
    // The steps "." and ".." are selected even with alwaysNew, since they name existing nodes and
    // cannot be created.
    EXPECT_EQ(lists, document.MakeNode(lists.firstChild(), "..", true));
    EXPECT_EQ(lists, document.MakeNode(lists, ".", true));
}

TEST_F(XmlDocumentHelper, MakeNodeSelectsAStepWithItsPredicateBeforeMakingIt) {
    load("<boorstaat><weergavelijsten/></boorstaat>");
    const Node lists = document.SelectNode("/boorstaat/weergavelijsten", nullptr);
    const Node first = document.MakeNode(lists, "./punt[@datadefinitie = 'Boring A']", false);
    // No punt has this value yet, so the whole step selects nothing and a second punt is made
    // instead of the first being reused.
    const Node second = document.MakeNode(lists, "./punt[@datadefinitie = 'Sondering']", false);
    EXPECT_NE(first, second);
    EXPECT_EQ(first, document.MakeNode(lists, "./punt[@datadefinitie = 'Boring A']", false));
    EXPECT_EQ("<weergavelijsten><punt datadefinitie=\"Boring A\"/>"
              "<punt datadefinitie=\"Sondering\"/></weergavelijsten>",
              lists.xml());
}

TEST_F(XmlDocumentHelper, MakeNodeGivesNoneForAStepThatCannotBeMade) {
    load("<a/>");
    // An element name cannot start with a digit, so creating 1b fails after a was found and
    // nothing is added.
    EXPECT_FALSE(document.MakeNode(Node(), "/a/1b", false));
    // Here b is created before its predicate is handled. The key position() is neither selectable
    // as a node nor usable as an element name, so the call gives none while b remains.
    EXPECT_FALSE(document.MakeNode(Node(), "/a/b[position()=1]", false));
    EXPECT_EQ("<a><b/></a>\n", document.GetXML()) << "what was made before the failing step stays";
}

TEST_F(XmlDocumentHelper, CreateChildMakesPredicatesAsNodes) {
    struct Case {
        std::string step;
        std::string xml;
    };
    // The cases cover an attribute, a child element, spaces around the parts, a predicate without
    // a value, a comparison that makes nothing, and a key that is itself a path. The last uses a
    // single 0xFC byte, which is not valid UTF-8 on its own.
    const Case cases[] = {
        {"laag[@nr='3']", "<laag nr=\"3\"/>"},
        {"punt[naam='a']", "<punt><naam>a</naam></punt>"},
        {" punt [ naam = \"a b\" ] ", "<punt><naam>a b</naam></punt>"},
        {"a[b]", "<a><b/></a>"},
        {"a[@x<3]", "<a/>"},
        {"a[b/@c='1']", "<a><b c=\"1\"/></a>"},
        {"kolom[@naam='gr\xFCn']", "<kolom naam=\"gr\xFCn\"/>"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh root, otherwise firstChild() would be the node of an
        // earlier case.
        load("<r/>");
        const Node r = document.SelectNode("/r", nullptr);
        const Node made = document.CreateChild(c.step, r);
        EXPECT_EQ(r.firstChild(), made) << c.step;
        EXPECT_EQ(c.xml, made.xml()) << c.step;
    }
    load("<r/>");
    const Node r = document.SelectNode("/r", nullptr);
    EXPECT_EQ(NodeKind::Text, document.CreateChild("TEXT()", r).kind());
    EXPECT_EQ(NodeKind::Attribute, document.CreateChild("@a", r).kind());
    // The empty text node still counts as a child, so r is written with separate opening and
    // closing tags.
    EXPECT_EQ("<r a=\"\"></r>", r.xml());
}

TEST_F(XmlDocumentHelper, GetValuesGivesOneValuePerNodeOrTheExpressionValue) {
    load("<set><boring nr=\"1\"><laag>zand</laag><laag/><laag>klei</laag></boring></set>");
    using Values = std::vector<std::string>;
    // The empty laag keeps its place as an empty string, so values stay aligned with the nodes.
    EXPECT_EQ((Values{"zand", "", "klei"}), document.GetValues("laag", "/set/boring", nullptr));
    EXPECT_EQ((Values{"1"}), document.GetValues("@nr", "/set/boring", nullptr));
    EXPECT_EQ((Values{"3"}), document.GetValues("count(laag)", "/set/boring", nullptr));
    EXPECT_EQ((Values{}), document.GetValues("/set/put", "", nullptr));
    std::string errors;
    // The text "0" is not empty, so a count of nothing still gives one entry, unlike the path
    // above that selects nothing.
    EXPECT_EQ((Values{"0"}), document.GetValues("count(/set/put)", "", &errors));
    EXPECT_EQ(0u, errors.find("Code: 80004005")) << errors;
}

TEST_F(XmlDocumentHelper, InitEmptiesTheDocument) {
    load("<a/>");
    document.Init();
    EXPECT_EQ("", document.GetXML());
    EXPECT_FALSE(document.SelectNode("/a", nullptr));
}
