/*
 * Checks how nodes read, change and move, by parsing a short text, working on the tree through
 * Node handles and comparing names, values or the written XML afterwards. Refused calls go through
 * codeOf, which turns the thrown Error into a number to compare. Handles taken before a change are
 * used again after it, so the tests also hold the rule that a node keeps its identity and content
 * while it is moved, replaced or taken out.
 */
#include "platform/xml/node.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/xml/document.h"
#include "platform/xml/error.h"
#include "platform/xml/tests/xml_test_support.h"

using namespace platform::xml;
using namespace platform::xml::testing;

namespace {

// Gives 0 when the call returns normally, so a test that expects an error code also fails when
// nothing is thrown. Exceptions of other types pass through.
std::uint32_t codeOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& error) {
        return error.code();
    }
    return 0;
}

} // namespace

TEST(XmlNode, GivesKindAndValueOfEachNode) {
    const Document document =
        loaded("<?xml version=\"1.0\"?><r a=\"1\">t<!--c--><?p d?><![CDATA[<x>]]><e/></r>");
    const Node r = document.documentElement();
    struct Case {
        Node node;
        NodeKind kind;
        std::string name;
        std::optional<std::string> value;
    };
    // The XML declaration counts as a processing instruction called xml and is the document's
    // first child. Elements and the document have no value at all, which std::nullopt keeps apart
    // from an empty one.
    const Case cases[] = {
        {document.node(), NodeKind::Document, "#document", std::nullopt},
        {document.node().firstChild(), NodeKind::ProcessingInstruction, "xml", "version=\"1.0\""},
        {r, NodeKind::Element, "r", std::nullopt},
        {r.attribute("a"), NodeKind::Attribute, "a", "1"},
        {r.children()[0], NodeKind::Text, "#text", "t"},
        {r.children()[1], NodeKind::Comment, "#comment", "c"},
        {r.children()[2], NodeKind::ProcessingInstruction, "p", "d"},
        {r.children()[3], NodeKind::CData, "#cdata-section", "<x>"},
        {r.children()[4], NodeKind::Element, "e", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.kind, c.node.kind()) << c.name;
        EXPECT_EQ(c.name, c.node.name());
        EXPECT_EQ(c.value, c.node.value()) << c.name;
    }
}

TEST(XmlNode, SettingAValueOnAnElementIsAnError) {
    const Document document = loaded("<r a=\"1\">t</r>");
    const Node r = document.documentElement();
    EXPECT_EQ(unspecifiedFailure, codeOf([&] { r.setValue("x"); }));
    EXPECT_EQ(unspecifiedFailure, codeOf([&] { document.node().setValue("x"); }));
    // An empty Node is told apart from a node of the wrong kind.
    EXPECT_EQ(invalidPointer, codeOf([&] { Node().setValue("x"); }));
    r.attribute("a").setValue("a&b<c");
    // setValue takes plain text, not markup, so the five characters are stored as they stand and
    // xml() escapes the ampersand once more.
    r.firstChild().setValue("&amp;");
    EXPECT_EQ("a&b<c", r.attribute("a").value());
    EXPECT_EQ("&amp;", r.text());
    EXPECT_EQ("<r a=\"a&amp;b&lt;c\">&amp;amp;</r>", r.xml());
}

TEST(XmlNode, SetTextReplacesTheChildrenOfAnElement) {
    const Document document = loaded("<r><a>x</a><b/>y</r>");
    const Node r = document.documentElement();
    const Node a = r.firstChild();
    EXPECT_EQ("xy", r.text());
    r.setText("z");
    EXPECT_EQ("z", r.text());
    ASSERT_EQ(1u, r.children().size());
    EXPECT_EQ(NodeKind::Text, r.firstChild().kind());
    EXPECT_EQ("x", a.text()) << "a removed child stays usable";
    EXPECT_FALSE(a.parent());
}

TEST(XmlNode, AppendAndInsertMoveANodeThatStandsInTheTree) {
    const Document document = loaded("<r><a/><b/><c/></r>");
    const Node r = document.documentElement();
    // The list keeps its own order while the tree changes, so 0, 1 and 2 mean a, b and c
    // throughout.
    const NodeList children = r.children();
    r.appendChild(children[0]);
    EXPECT_EQ((std::vector<std::string>{"b", "c", "a"}), namesOf(r.children()));
    r.insertBefore(children[2], r.firstChild());
    EXPECT_EQ((std::vector<std::string>{"c", "b", "a"}), namesOf(r.children()));
    // A node inserted before itself stays where it is.
    r.insertBefore(children[1], children[1]);
    EXPECT_EQ((std::vector<std::string>{"c", "b", "a"}), namesOf(r.children()));
    children[1].appendChild(children[0]);
    EXPECT_EQ((std::vector<std::string>{"c", "b"}), namesOf(r.children()));
    EXPECT_EQ(children[1], children[0].parent());
    // By now a stands under b, so it is no child of r and cannot mark a place there.
    EXPECT_EQ(invalidArgument, codeOf([&] { r.insertBefore(children[2], children[0]); }));
}

TEST(XmlNode, RemovedNodesCanBePlacedAgain) {
    const Document document = loaded("<r><a k=\"1\"><b/></a></r>");
    const Node r = document.documentElement();
    const Node a = r.removeChild(r.firstChild());
    EXPECT_TRUE(r.children().empty());
    EXPECT_EQ("1", a.attribute("k").value());
    r.appendChild(a);
    EXPECT_EQ("<r><a k=\"1\"><b/></a></r>", r.xml());
    // b is a grandchild of r, and removeChild accepts only direct children.
    EXPECT_EQ(invalidArgument, codeOf([&] { r.removeChild(a.firstChild()); }));
}

TEST(XmlNode, AdjacentTextNodesStaySeparate) {
    const Document document = loaded("<r>a</r>");
    const Node r = document.documentElement();
    const Node first = r.firstChild();
    // libxml2's own xmlAddChild would merge the new text into its neighbour and free it; here two
    // nodes must remain, each with its own value.
    const Node second = r.appendChild(document.createTextNode("b"));
    ASSERT_EQ(2u, r.children().size());
    second.setValue("c");
    EXPECT_EQ("a", first.value());
    EXPECT_EQ("ac", r.text());
}

TEST(XmlNode, KeepsTheTreeShapeOfADocument) {
    const Document document = loaded("<r><a/></r>");
    const Node top = document.node();
    const Node r = document.documentElement();
    EXPECT_EQ(unspecifiedFailure, codeOf([&] { top.appendChild(document.createElement("x")); }));
    EXPECT_EQ(unspecifiedFailure, codeOf([&] { top.appendChild(document.createTextNode("x")); }));
    // Placing r under its own child, or under itself as in the next check, would close the tree
    // into a loop.
    EXPECT_EQ(unspecifiedFailure, codeOf([&] { r.firstChild().appendChild(r); }));
    EXPECT_EQ(unspecifiedFailure, codeOf([&] { r.appendChild(r); }));
    EXPECT_EQ(unspecifiedFailure, codeOf([&] { r.appendChild(document.createAttribute("x")); }));
    EXPECT_EQ(unspecifiedFailure, codeOf([&] { top.setText("x"); }));
    const Document other = loaded("<o/>");
    EXPECT_EQ(unspecifiedFailure, codeOf([&] { r.appendChild(other.documentElement()); }));
    top.insertBefore(document.createComment("Delvo VDT: A"), r);
    EXPECT_EQ((std::vector<std::string>{"#comment", "r"}), namesOf(top.children()));
}

TEST(XmlNode, SetAttributeNodeReplacesOneOfTheSameName) {
    const Document document = loaded("<r a=\"1\" b=\"2\"/>");
    const Node r = document.documentElement();
    const Node old = r.attribute("a");
    const Node added = document.createAttribute("a");
    added.setValue("3");
    // The replaced node is handed back with its value, and the new one goes to the end rather than
    // into the old place, which gives b, a.
    EXPECT_EQ(old, r.setAttributeNode(added));
    EXPECT_EQ((std::vector<std::string>{"b", "a"}), namesOf(r.attributes()));
    EXPECT_EQ("3", r.attribute("a").value());
    EXPECT_EQ("1", old.value());
    // Nothing was replaced, so the returned Node is empty.
    EXPECT_FALSE(r.setAttributeNode(document.createAttribute("c")));
    EXPECT_EQ("", r.attribute("c").value());

    const Node b = r.removeAttributeNode(r.attribute("b"));
    EXPECT_EQ((std::vector<std::string>{"a", "c"}), namesOf(r.attributes()));
    r.setAttributeNode(b);
    EXPECT_EQ("<r a=\"3\" c=\"\" b=\"2\"/>", r.xml());
    r.setAttribute("a", "4");
    EXPECT_EQ("4", added.value()) << "setAttribute keeps the attribute node";
    EXPECT_EQ(unspecifiedFailure, codeOf([&] { r.setAttribute("1x", "v"); }));
}
