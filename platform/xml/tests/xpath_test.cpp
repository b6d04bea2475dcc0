/*
 * Checks evaluate, selectNodes and selectSingleNode on nodes, along with Path, which runs a path
 * read once, and ChildNames, which can rule a path out without running it. Expected results are
 * written out or, for plain paths, obtained by a second route through the XPath engine. Some tests
 * repeat expressions, mix failing with good ones or switch between documents, so that nothing left
 * over from one evaluation can change the next.
 */
#include "platform/xml/node.h"

#include <gtest/gtest.h>

#include "platform/xml/document.h"
#include "platform/xml/error.h"
#include "platform/xml/path.h"
#include "platform/xml/tests/xml_test_support.h"

using namespace platform::xml;
using namespace platform::xml::testing;

TEST(XmlXPath, EvaluatesExpressionsThatGiveNoNodeSet) {
    const Document document = loaded("<a><b n=\"1.5\"/><b n=\"2\"/><b n=\"x\"/></a>");
    const Node top = document.node();
    struct Case {
        const char* expression;
        const char* value;
    };
    // number(@n) = @n drops the x, which becomes NaN and equals nothing, so the sum is 1.5 + 2 =
    // 3.5. A node-set result is reduced to the text of its first node, so /a/b/@n gives 1.5.
    // count(b) is 0 because the context is the document, whose only child is a.
    const Case cases[] = {
        {"count(/a/b)", "3"},
        {"sum(/a/b[number(@n) = @n]/@n)", "3.5"},
        {"count(b)", "0"},
        {"/a/b/@n", "1.5"},
        {"string(/a/b[2]/@n)", "2"},
        {"1 div 0", "Infinity"},
        {"/a/b[3]/@n * 2", "NaN"},
        {"count(/a/b) > 2", "true"},
        {"-1 div 0", "-Infinity"},
        {"-0", "0"},
        // Numbers are written out in full, in as many digits as tell them apart.
        {"123456789012", "123456789012"},
        {"0.000001", "0.000001"},
        {"-1000000 * 1000000 * 1000000 * 1000", "-1000000000000000000000"},
        {"1 div 3", "0.3333333333333333"},
        {"0.1 + 0.2", "0.30000000000000004"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, top.evaluate(c.expression)) << c.expression;
    EXPECT_EQ("3", document.documentElement().evaluate("count(b)"));
}

TEST(XmlXPath, SelectsASnapshotInDocumentOrder) {
    const Document document = loaded("<a><b i=\"0\"><c/></b><b i=\"1\"/><c/></a>");
    const Node a = document.documentElement();
    // The union comes back in document order, not in the order of its parts: the first b's i, its
    // c, the second b, that b's i, then the last c.
    const NodeList nodes = document.node().selectNodes("//c | /a/b[2] | //b/@i");
    ASSERT_EQ(5u, nodes.size());
    EXPECT_EQ("i", nodes[0].name());
    EXPECT_EQ("c", nodes[1].name());
    EXPECT_EQ(nodes[1].parent(), a.firstChild());
    EXPECT_EQ("b", nodes[2].name());
    EXPECT_EQ("i", nodes[3].name());
    EXPECT_EQ(a.lastChild(), nodes[4]);

    const NodeList bs = a.selectNodes("b");
    a.removeChild(bs[0]);
    EXPECT_EQ(2u, bs.size());
    EXPECT_EQ("0", bs[0].attribute("i").value());
}

TEST(XmlXPath, SelectsFromTheContextNode) {
    const Document document = loaded("<a><b k=\"1\"><c>x</c></b><b k=\"2\"/></a>");
    const Node second = document.documentElement().lastChild();
    EXPECT_EQ("2", second.selectSingleNode("@k").value());
    EXPECT_EQ(second, second.selectSingleNode("@k").selectSingleNode(".."));
    EXPECT_EQ("x", second.selectSingleNode("../b[@k='1']/c/text()").value());
    EXPECT_FALSE(second.selectSingleNode("c"));
    EXPECT_EQ("x", second.selectSingleNode("/a/b/c").text()) << "a leading / is the root";
}

TEST(XmlXPath, RejectsExpressionsItCannotUse) {
    const Document document = loaded("<a><b/></a>");
    const Node top = document.node();
    // The first three are broken syntax; unknown(1) and $v are well formed and fail because no
    // such function or variable exists. The same error code is expected for all.
    const char* bad[] = {"/a/b[", "count(", "a/b/", "unknown(1)", "$v"};
    for (const char* expression : bad) {
        try {
            top.selectNodes(expression);
            ADD_FAILURE() << expression;
        } catch (const Error& error) {
            EXPECT_EQ(unspecifiedFailure, error.code());
            EXPECT_NE(std::string::npos, error.description().find(expression)) << expression;
        }
        EXPECT_THROW(top.evaluate(expression), Error) << expression;
        // Construction and selection stand in one expression, so the check holds whichever of the
        // two throws.
        EXPECT_THROW(Path(expression).select(top), Error) << expression;
        EXPECT_THROW(Path(expression).selectFirst(top), Error) << expression;
    }
    try {
        top.selectSingleNode("count(/a/b)");
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_EQ("Expression does not return a DOM node.\n\ncount(/a/b)", error.description());
    }
}

TEST(XmlXPath, EachEvaluationStartsAfreshInItsOwnDocument) {
    const Document first = loaded("<a><b/><b/></a>");
    const Document second = loaded("<a><b/></a>");
    // Each round fails once on the syntax and once on the result type, ahead of the good calls
    // that must still work.
    for (int i = 0; i < 3; ++i) {
        EXPECT_THROW(first.documentElement().selectNodes("b["), Error);
        EXPECT_THROW(first.documentElement().selectNodes("count(b)"), Error);
    }
    EXPECT_EQ(2u, first.documentElement().selectNodes("b").size());
    // The same text asked of two documents must give 1 and then 2, so no result or root may carry
    // over.
    EXPECT_EQ("1", second.node().evaluate("count(/a/b)"));
    EXPECT_EQ("2", first.node().evaluate("count(/a/b)"));
    EXPECT_EQ("1", second.documentElement().evaluate("count(b[position() = last()])"));
}

TEST(XmlXPath, PlainChildPathsSelectWhatTheEngineSelects) {
    // "./" before a path leaves it to the XPath engine; the plain path alone
    // is walked by hand and must give the same nodes in the same order.
    const Document document = loaded(
        "<r xmlns:p=\"urn:p\"><a x=\"1\" p:x=\"2\" y=\"3\"><b>t1</b><![CDATA[c]]><b/>t2<p:b/>"
        "<!--k--></a><a x=\"4\"><b><b>t3</b></b></a><q xmlns=\"urn:d\"><a/></q>"
        "<a.b-c_1/><A/></r>");
    const Node root = document.documentElement();
    const Node firstA = root.firstChild();
    // Attribute and text nodes are contexts too. They have no children in XPath, although libxml2
    // keeps an attribute's value in a text node below it, so text() must select nothing there.
    const Node contexts[] = {document.node(), root, firstA, firstA.attribute("x"),
                             firstA.firstChild().firstChild()};
    // An unprefixed name means no namespace: b must skip p:b, and q must not match the q in urn:d.
    // A differs from a, and text() takes in the CDATA section.
    const char* paths[] = {"r",    "a",        "a/b",     "r/a/b",    "a/@x",  "@x",
                           "a/@p", "a/text()", "text()",  "b/text()", "a/b/b", "a/b/b/text()",
                           "q",    "q/a",      "a.b-c_1", "A",        "b",     "r/a/b/b/text()",
                           "x"};
    for (const Node& context : contexts)
        for (const char* path : paths) {
            EXPECT_EQ(context.selectNodes(std::string("./") + path), context.selectNodes(path))
                << path << " from " << context.name();
            EXPECT_EQ(context.selectSingleNode(std::string("./") + path),
                      context.selectSingleNode(path))
                << path << " from " << context.name();
            // A path read once selects the same, plain or not.
            for (const std::string& text : {std::string(path), std::string("./") + path}) {
                const Path once(text);
                EXPECT_EQ(once.select(context), context.selectNodes(text))
                    << text << " from " << context.name();
                EXPECT_EQ(once.selectFirst(context), context.selectSingleNode(text))
                    << text << " from " << context.name();
                // Ruling a node out by its children's names is never wrong.
                if (!once.mayMatch(ChildNames(context))) {
                    // Only a false answer is tested; true merely means that the path has to be
                    // run.
                    EXPECT_TRUE(context.selectNodes(text).empty())
                        << text << " from " << context.name();
                }
            }
        }
}

TEST(XmlXPath, ChildNamesRuleOutOnlyPathsThatSelectNothing) {
    const Document document = loaded("<r xmlns:p=\"urn:p\"><a x=\"1\"><b/></a><p:c/>t</r>");
    const Node root = document.documentElement();
    const ChildNames names(root);
    struct Case {
        const char* path;
        bool mayMatch;
    };
    // The answer is true wherever the children's names do not decide: @x and ./b pass though r has
    // neither. zz/text() fails on its first step, and c fails since that child is p:c.
    const Case cases[] = {
        {"a/b", true}, {"a/@x", true},   {"b", false},  {"c", false}, {"zz/text()", false},
        {"@x", true},  {"text()", true}, {"./b", true}, {"*", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.mayMatch, Path(c.path).mayMatch(names)) << c.path;
    // A node without element children, or no node at all, rules out what it must.
    EXPECT_FALSE(Path("a").mayMatch(ChildNames(root.firstChild().firstChild())));
    // An attribute and an empty ChildNames rule nothing out, unlike the childless element b above.
    EXPECT_TRUE(Path("a").mayMatch(ChildNames(root.firstChild().attribute("x"))));
    EXPECT_TRUE(Path("a").mayMatch(ChildNames()));
}

TEST(XmlXPath, ManyDifferentExpressionsKeepTheirOwnResults) {
    const Document document = loaded("<a><b i=\"1\"/><b i=\"2\"/><b i=\"3\"/></a>");
    const Node a = document.documentElement();
    // For i = 4 the expression is b[2]/@i + 4, which gives 2 + 4 = 6. No two values of i give the
    // same sum, so a result taken from another expression cannot pass. The second round asks for
    // the same 1200 texts again.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 1200; ++i)
            ASSERT_EQ(std::to_string(i % 3 + 1 + i),
                      a.evaluate("b[" + std::to_string(i % 3 + 1) + "]/@i + " + std::to_string(i)))
                << round << " " << i;
}
