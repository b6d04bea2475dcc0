/*
 * Checks documents from parsing to saving: which nodes a load yields, what is reported when it
 * fails, how characters are converted, and what ends up on disk. File tests work in the fixture's
 * folder, and several save and load again to compare both sides. Where a test has to give up
 * rights or cap the file size, which would hamper the tests after it, it does so in a child
 * process that reports through its exit code.
 */
#include "platform/xml/document.h"

#include <csignal>
#include <cstdlib>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/xml/error.h"
#include "platform/xml/tests/xml_test_support.h"
#include "tools/testsupport/temporary_folder.h"

using namespace platform::xml;
using namespace platform::xml::testing;

namespace {

class XmlDocumentFile : public testsupport::TemporaryFolderTest {};

// A loopback port that notices whether anyone connected to it.
class Listener {
public:
    // Non-blocking, so that contacted() can look for a connection without waiting for one.
    Listener() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The zeroed address asks for port 0, which lets the system choose a free one; getsockname
        // then reads back which it was.
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(fd_, 4) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback listener");
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { ::close(fd_); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int port() const { return port_; }
    // The kernel completes connections to a listening socket by itself and queues them, so one
    // made earlier is still found here. Each call takes one connection off the queue, so a second
    // call may answer differently.
    bool contacted() const {
        const int connection = ::accept(fd_, nullptr, nullptr);
        if (connection >= 0)
            ::close(connection);
        return connection >= 0;
    }

private:
    int fd_;
    int port_ = 0;
};

// Root may write anywhere, so the save runs in a child as an ordinary user.
void expectAccessDenied(Document& document, const std::filesystem::path& file) {
    constexpr uid_t nobody = 65534;
    // The child's exit code tells the outcome: 0 for access denied, 2 when the rights could not be
    // dropped, 3 when the save went through, 4 for another error. The group is given up before the
    // user, because after setuid the right to change it is gone.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
                std::_Exit(2);
            try {
                document.save(file);
                // _Exit runs no destructors, so the child does not clear away the folder the
                // parent still uses.
                std::_Exit(3);
            } catch (const Error& error) {
                std::_Exit(error.code() == accessDenied ? 0 : 4);
            }
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace

TEST(XmlDocument, CountsTheDeclarationAsFirstTopLevelNode) {
    struct Case {
        std::string text;
        std::vector<std::string> topLevel;
    };
    // The line break after the declaration in the second case yields no node, and the third has no
    // declaration to count.
    const Case cases[] = {
        {"<?xml version=\"1.0\"?><!--Delvo VDT: A--><root/>", {"xml", "#comment", "root"}},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root/>", {"xml", "root"}},
        {"<!--c--><root/><?pi x?>", {"#comment", "root", "pi"}},
        {"<root/>", {"root"}},
    };
    for (const auto& c : cases) {
        Document document;
        ASSERT_TRUE(document.loadXml(c.text)) << c.text;
        EXPECT_EQ(c.topLevel, namesOf(document.node().children())) << c.text;
    }
    Document document;
    ASSERT_TRUE(document.loadXml("<?xml version=\"1.0\"?><!--c--><root/>"));
    const Node declaration = document.node().firstChild();
    EXPECT_EQ(NodeKind::ProcessingInstruction, declaration.kind());
    // Index 1, because the declaration takes index 0.
    EXPECT_EQ("c", document.node().children()[1].value());
    EXPECT_EQ("root", document.documentElement().name());
}

TEST(XmlDocument, DropsWhitespaceOnlyTextOnLoad) {
    Document document;
    ASSERT_TRUE(
        document.loadXml("<a>\r\n  <b> x </b>\n\t<c/>  \n<d xml:space=\"preserve\"> </d></a>"));
    const Node a = document.documentElement();
    // The blank runs around b, c and d are gone, line breaks included.
    EXPECT_EQ((std::vector<std::string>{"b", "c", "d"}), namesOf(a.children()));
    // Text with more than blanks keeps the blanks at its ends.
    EXPECT_EQ(" x ", a.firstChild().text());
    EXPECT_EQ(" ", a.lastChild().text());
    EXPECT_EQ(1u, a.selectNodes("//text()[normalize-space()='']").size())
        << "only the text kept by xml:space";

    // Between elements too, and below them.
    ASSERT_TRUE(document.loadXml("<a xml:space=\"preserve\">\n <b/>\n <c><d/> </c></a>"));
    // The three are the blanks before b, between b and c, and after d; the last shows that c
    // inherits xml:space from a.
    EXPECT_EQ(3u, document.documentElement().selectNodes("//text()").size());
}

TEST(XmlDocument, RecordsWhyParsingFailed) {
    Document document;
    ASSERT_TRUE(document.loadXml("<ok/>"));
    EXPECT_FALSE(document.loadXml("<a>\n  <b></a>\n"));
    const ParseError& error = document.parseError();
    EXPECT_LT(error.code, 0);
    EXPECT_FALSE(error.reason.empty());
    EXPECT_EQ(2, error.line);
    EXPECT_GT(error.position, 0);
    // The whole offending line with its indentation, but without its line end.
    EXPECT_EQ("  <b></a>", error.sourceText);
    EXPECT_FALSE(document.documentElement()) << "a failed load leaves the document empty";
    EXPECT_TRUE(document.node().children().empty());

    // A load that succeeds clears the error of the one before.
    ASSERT_TRUE(document.loadXml("<ok/>"));
    EXPECT_EQ(0, document.parseError().code);
}

TEST(XmlDocument, ValidatesAgainstTheDtdInside) {
    Document document;
    ASSERT_TRUE(document.loadXml("<!DOCTYPE a [<!ELEMENT a (b)><!ELEMENT b EMPTY>]><a><b/></a>"));
    EXPECT_TRUE(document.validate());
    // Still well-formed, so the load succeeds; that a must hold b and not c matters to validate()
    // alone.
    ASSERT_TRUE(document.loadXml("<!DOCTYPE a [<!ELEMENT a (b)><!ELEMENT b EMPTY>]><a><c/></a>"));
    EXPECT_FALSE(document.validate());
    EXPECT_NE(0, document.parseError().code);
    EXPECT_FALSE(document.parseError().reason.empty());
    ASSERT_TRUE(document.loadXml("<a/>"));
    EXPECT_FALSE(document.validate()) << "nothing to validate against";
}

TEST(XmlDocument, TextsCrossAsWindows1252) {
    Document document;
    // The declaration says UTF-8, yet \xE9 stands for é: loadXml takes its text as Windows-1252
    // whatever the declaration names.
    ASSERT_TRUE(document.loadXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                 "<a n=\"caf\xE9\">\x80 &#20013;</a>"));
    const Node a = document.documentElement();
    EXPECT_EQ("caf\xE9", a.attribute("n").value());
    // A character beyond Windows-1252 is carried (text.h), and saved as it was.
    EXPECT_EQ("\x80 \x81"
              "004E2D",
              a.text());
    // 20013 is 4E2D in hexadecimal, the digits text() gave after \x81; here the character is a
    // reference again. The literal above is split because its digits would otherwise count as part
    // of the \x81 escape. The declaration comes out without its encoding.
    EXPECT_EQ("<?xml version=\"1.0\"?>\n<a n=\"caf\xE9\">\x80 &#20013;</a>\n", document.xml());
}

TEST(XmlDocument, CreatedNodesNeedValidNames) {
    Document document;
    // Each name breaks the rules differently: empty, a leading digit, a blank, a slash, angle
    // brackets. The valid names after the loop show that not everything is refused.
    for (const char* name : {"", "1a", "a b", "a/b", "<a>"}) {
        EXPECT_THROW(document.createElement(name), Error) << name;
        EXPECT_THROW(document.createAttribute(name), Error) << name;
    }
    EXPECT_EQ("laag", document.createElement("laag").name());
    EXPECT_EQ(NodeKind::Attribute, document.createAttribute("nr").kind());
}

// Each entity names the one before it ten times: a has 10 characters, b 100, and so on to h with
// 100 million, which r names ten times.
TEST(XmlDocument, LeavesEntityReferencesUnexpanded) {
    Document document;
    // Expanded, the text would be a gigabyte: the kind of the first child shows it was not.
    const bool loaded = document.loadXml(
        "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d "
        "\"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
        "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f "
        "\"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
        "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\"><!ENTITY h "
        "\"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">"
        "]><r>&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;</r>");
    // A parser that refuses the text outright passes too; the test rules out a load that expands
    // it.
    if (loaded) {
        EXPECT_EQ(NodeKind::EntityReference, document.documentElement().firstChild().kind());
    }
}

TEST_F(XmlDocumentFile, LoadsWithoutFetchingOrExpandingOutsideEntities) {
    // The word GEHEIM stands only in these two files, so finding it in the document would show
    // that one of them was read.
    folder().write("secret.txt", "GEHEIM");
    folder().write("outside.dtd", "<!ENTITY leak \"GEHEIM\">");
    // Must listen before the load, as its port goes into the addresses of the DTD and the remote
    // entity.
    const Listener network;
    const std::string url = "http://127.0.0.1:" + std::to_string(network.port());
    const auto file = folder().write(
        "borehole.xml", "<?xml version=\"1.0\"?>\n"
                        "<!DOCTYPE boring SYSTEM \"" +
                            url +
                            "/boring.dtd\" [\n"
                            "  <!ENTITY secret SYSTEM \"secret.txt\">\n"
                            "  <!ENTITY remote SYSTEM \"" +
                            url +
                            "/remote.xml\">\n"
                            "  <!ENTITY % outside SYSTEM \"outside.dtd\">\n"
                            "  %outside;\n"
                            "]>\n"
                            "<boring nr=\"1\">&secret;&remote;<naam>B1</naam></boring>\n");
    Document document;
    ASSERT_TRUE(document.load(file)) << document.parseError().reason;
    EXPECT_FALSE(network.contacted());
    // The unexpanded references add nothing to the text, which leaves the content of naam.
    EXPECT_EQ("B1", document.text());
    EXPECT_EQ(std::string::npos, document.xml().find("GEHEIM"));
    EXPECT_EQ("1", document.documentElement().attribute("nr").value());
}

TEST_F(XmlDocumentFile, ReportsAMissingFile) {
    Document document;
    EXPECT_FALSE(document.load(folder().file("missing.xml")));
    EXPECT_EQ(std::int32_t(objectNotFound), document.parseError().code);
    // Both exist without being regular files. Reading /dev/zero would not come to an end, so the
    // refusal has to come before the content is read.
    for (const std::filesystem::path& notAFile :
         {folder().path(), std::filesystem::path("/dev/zero")}) {
        EXPECT_FALSE(document.load(notAFile));
        EXPECT_EQ(std::int32_t(objectNotFound), document.parseError().code) << notAFile;
    }
}

TEST_F(XmlDocumentFile, HonoursTheFileEncodingOnLoadAndSave) {
    const auto file = folder().write(
        "latin.xml", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<a>\xE9\x80</a>\n");
    Document document;
    ASSERT_TRUE(document.load(file)) << document.parseError().reason;
    EXPECT_EQ("\xE9\x80", document.documentElement().text());
    // No encoding is passed; the one named in the loaded declaration is used again.
    document.save(file);
    const std::string saved = testsupport::TemporaryFolder::read(file);
    EXPECT_NE(std::string::npos, saved.find("encoding=\"windows-1252\"")) << saved;
    // Single bytes as in the source, where UTF-8 would need two for \xE9 and three for \x80.
    EXPECT_NE(std::string::npos, saved.find("<a>\xE9\x80</a>")) << saved;
}

TEST_F(XmlDocumentFile, KeepsWindows1252ValuesThroughUtf8) {
    Document document;
    ASSERT_TRUE(document.loadXml("<boorstaat><laag/></boorstaat>"));
    const Node laag = document.documentElement().firstChild();
    // The & and the angle brackets must be escaped in the file and come back as plain characters.
    laag.setAttribute("omschrijving", "Zand, \xE9\xE9n \x80 & <klei>");
    laag.appendChild(document.createTextNode("gr\xFCn \x93quote\x94"));
    const auto file = folder().file("boorstaat.xml");
    document.save(file);

    const std::string saved = testsupport::TemporaryFolder::read(file);
    // Without a declaration in the loaded text, the file is written as UTF-8.
    EXPECT_EQ(0u, saved.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) << saved;
    // In UTF-8 \xE9 becomes C3 A9, and \x80, the euro sign, becomes E2 82 AC.
    EXPECT_NE(std::string::npos, saved.find("\xC3\xA9\xC3\xA9n \xE2\x82\xAC")) << saved;

    Document reloaded;
    ASSERT_TRUE(reloaded.load(file)) << reloaded.parseError().reason;
    const Node again = reloaded.documentElement().firstChild();
    EXPECT_EQ("Zand, \xE9\xE9n \x80 & <klei>", again.attribute("omschrijving").value());
    EXPECT_EQ("gr\xFCn \x93quote\x94", again.text());
}

TEST_F(XmlDocumentFile, SavedContentAlwaysLoadsAgain) {
    Document document;
    ASSERT_TRUE(document.loadXml("<a/>"));
    const Node a = document.documentElement();
    // The length 7 takes in the zero byte that closes the literal, so the value ends in a
    // character XML cannot hold.
    a.setAttribute("v", std::string("x\x01\x1Fy\tz", 7));
    // Here too the length, 9, includes the closing zero byte, next to the one after p.
    a.appendChild(document.createTextNode(std::string("p\0q\x0Br\r\ns", 9)));
    document.node().insertBefore(document.createComment("Delvo VDT: a--b-"), a);
    const auto file = folder().file("a.xml");
    document.save(file);
    Document reloaded;
    ASSERT_TRUE(reloaded.load(file)) << reloaded.parseError().reason;
    // The tab survives because it is saved as a reference; a raw one in an attribute would be read
    // back as a blank.
    EXPECT_EQ("xy\tz", reloaded.documentElement().attribute("v").value());
    // A raw \r\n would come back as \n alone, since XML parsers normalize line ends, so the \r
    // must be saved as a reference.
    EXPECT_EQ("pqr\r\ns", reloaded.documentElement().text());
    // Index 1, as the saved file begins with a declaration the first document did not have.
    EXPECT_EQ("Delvo VDT: a- -b- ", reloaded.node().children()[1].value());
}

TEST_F(XmlDocumentFile, SaveReplacesTheFileWhole) {
    const auto file = folder().write("a.xml", "old");
    Document document;
    ASSERT_TRUE(document.loadXml("<?xml version=\"1.0\"?><!--c--><a/>"));
    document.save(file);
    // One declaration, now with the encoding: the document's own is not written next to the one
    // libxml2 makes. Each top-level node gets its own line.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--c-->\n<a/>\n",
              testsupport::TemporaryFolder::read(file));
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(folder().path()),
                               std::filesystem::directory_iterator()))
        << "no temporary file is left behind";
    // Declaration, comment and a: saving takes the declaration out of the tree for a while and
    // must put it back.
    EXPECT_EQ(3u, document.node().children().size()) << "the declaration node stays";
}

TEST_F(XmlDocumentFile, SavingIntoAReadOnlyFolderIsAccessDenied) {
    namespace fs = std::filesystem;
    const auto folderPath = folder().path() / "readonly";
    fs::create_directory(folderPath);
    // Opened to everyone, so that the ordinary user can reach the inner folder and the refusal
    // comes from there.
    fs::permissions(folder().path(), fs::perms::all);
    fs::permissions(folderPath, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    Document document;
    ASSERT_TRUE(document.loadXml("<a/>"));
    expectAccessDenied(document, folderPath / "a.xml");
    EXPECT_FALSE(fs::exists(folderPath / "a.xml"));
}

TEST_F(XmlDocumentFile, SavingOverAReadOnlyFileIsAccessDenied) {
    namespace fs = std::filesystem;
    // In a writable folder a rename could replace the file in spite of its read-only bits, so the
    // refusal must rest on the file's own permissions.
    fs::permissions(folder().path(), fs::perms::all);
    const auto file = folder().write("a.xml", "<old/>");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Document document;
    ASSERT_TRUE(document.loadXml("<a/>"));
    expectAccessDenied(document, file);
    EXPECT_EQ("<old/>", testsupport::TemporaryFolder::read(file));
}

TEST_F(XmlDocumentFile, SavesALargeDocumentWhole) {
    Document document;
    ASSERT_TRUE(document.loadXml("<?xml version=\"1.0\"?><a/>"));
    const Node a = document.documentElement();
    std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n";
    // Each line takes 12 bytes plus the digits, about 669,000 in all, so the content reaches the
    // file in several blocks of 256 KB and a rest. Comparing the whole text shows up any byte lost
    // or doubled between them.
    for (int i = 0; i < 40000; ++i) {
        a.appendChild(document.createElement("b")).setAttribute("i", std::to_string(i));
        expected += "  <b i=\"" + std::to_string(i) + "\"/>\n";
    }
    expected += "</a>\n";
    const auto file = folder().file("a.xml");
    document.save(file);
    EXPECT_EQ(expected, testsupport::TemporaryFolder::read(file));
}

TEST_F(XmlDocumentFile, AFailedWriteKeepsTheOldFile) {
    Document document;
    ASSERT_TRUE(document.loadXml("<a/>"));
    // Indented, each element takes a line of 7 bytes, some 280,000 in all and well over the limit
    // below.
    for (int i = 0; i < 40000; ++i)
        document.documentElement().appendChild(document.createElement("b"));
    const auto file = folder().write("a.xml", "<old/>");
    // The file may not grow beyond 100 kB: the write fails halfway.
    EXPECT_EXIT(
        {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            limit.rlim_cur = limit.rlim_max = 100 * 1024;
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                std::_Exit(2);
            try {
                // With SIGXFSZ ignored, writing past the limit returns an error instead of ending
                // the process, and save turns it into an Error.
                document.save(file);
                std::_Exit(3);
            } catch (const Error&) {
                std::_Exit(0);
            }
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ("<old/>", testsupport::TemporaryFolder::read(file));
    // The unfinished temporary file is gone as well: it is removed while the exception leaves
    // save, before the child exits.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(folder().path()),
                               std::filesystem::directory_iterator()));
}

TEST_F(XmlDocumentFile, ReadsTheLeadingNodesAsALoadedDocumentListsThem) {
    // The texts vary what comes first: a comment with a byte beyond ASCII, a DTD, a processing
    // instruction, or the root itself. The comment after the third root is the second top-level
    // node.
    const std::string texts[] = {
        "<?xml version=\"1.0\"?>\n<!--Delvo VDT: A-->\n<root><a/></root>",
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?><!--\xE9--><root/>",
        "<root><!--inside--></root><!--after-->",
        "<!DOCTYPE root [<!ELEMENT root EMPTY>]><?pi x?><root/>",
        "<root/>",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const auto file = folder().write("head.xml", text);
        Document document;
        ASSERT_TRUE(document.load(file));
        // The full load is the yardstick for the shorter reading.
        const NodeList children = document.node().children();
        std::vector<LeadingNode> nodes;
        ParseError error;
        ASSERT_TRUE(Document::readLeadingNodes(file, 2, nodes, error)) << error.reason;
        // Two nodes are asked for, but <root/> alone has just one to give.
        ASSERT_EQ(nodes.size(), std::min<std::size_t>(2, children.size()));
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(nodes[i].kind, children[i].kind()) << i;
            if (children[i].kind() == NodeKind::Comment) {
                EXPECT_EQ(nodes[i].value, children[i].value()) << i;
            }
        }
    }
}

TEST_F(XmlDocumentFile, ReadsTheLeadingNodesWithoutParsingTheRest) {
    std::string text = "<?xml version=\"1.0\"?>\n<!--naam-->\n<set>\n";
    for (int i = 0; i < 20000; ++i)
        text += "<boring nr=\"" + std::to_string(i) + "\"/>\n";
    // The cut-off tag at the end would fail a full parse, so success shows that reading stopped
    // before it.
    const auto file = folder().write("tail.xml", text + "<kapot");
    std::vector<LeadingNode> nodes;
    ParseError error;
    ASSERT_TRUE(Document::readLeadingNodes(file, 2, nodes, error)) << error.reason;
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[1].kind, NodeKind::Comment);
    EXPECT_EQ(nodes[1].value, "naam");

    // This time the damage lies within the nodes asked for: the comment is not closed. The list
    // still holds two nodes from the call before, which the failing call must clear.
    const auto head = folder().write("head.xml", "<?xml version=\"1.0\"?>\n<!--naam\n<set/>");
    EXPECT_FALSE(Document::readLeadingNodes(head, 2, nodes, error));
    EXPECT_TRUE(nodes.empty());
    EXPECT_LT(error.code, 0);
    EXPECT_FALSE(error.reason.empty());
    EXPECT_FALSE(Document::readLeadingNodes(folder().file("missing.xml"), 2, nodes, error));
    EXPECT_EQ(std::int32_t(objectNotFound), error.code);
}

TEST_F(XmlDocumentFile, LoadTellsHowMuchOfTheFileItHasRead) {
    std::string text = "<set>\n";
    for (int i = 0; i < 20000; ++i)
        text += "<boring nr=\"" + std::to_string(i) + "\"/>\n";
    const auto file = folder().write("big.xml", text + "</set>\n");
    std::vector<std::pair<std::uint64_t, std::uint64_t>> told;
    Document document;
    ASSERT_TRUE(document.load(
        file, [&told](std::uint64_t read, std::uint64_t size) { told.emplace_back(read, size); }));
    EXPECT_EQ(document.documentElement().children().size(), 20000u);
    // The file has about 409,000 bytes, so more than ten reports means steps of some 40 KB at most
    // on average.
    ASSERT_GT(told.size(), 10u) << "told in blocks, not once at the end";
    // Pairs compare by the bytes read first, so sorted means that this figure does not go back.
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    // The 7 is the length of "</set>\n", which was added for the file but not to text.
    EXPECT_EQ(told.back(),
              std::make_pair(std::uint64_t(text.size() + 7), std::uint64_t(text.size() + 7)));

    // A failing progress ends the load and reaches the caller.
    EXPECT_THROW(
        document.load(file, [](std::uint64_t, std::uint64_t) { throw std::runtime_error("x"); }),
        std::runtime_error);

    // The same damage as in RecordsWhyParsingFailed: reading a file with a progress must give the
    // same line and source text.
    const auto damaged = folder().write("damaged.xml", "<a>\n  <b></a>\n");
    EXPECT_FALSE(document.load(damaged, [](std::uint64_t, std::uint64_t) {}));
    EXPECT_EQ(2, document.parseError().line);
    EXPECT_EQ("  <b></a>", document.parseError().sourceText);
}

TEST_F(XmlDocumentFile, SaveTellsHowMuchItHasWritten) {
    std::string text = "<set>";
    // Saved with indentation this makes about 1.37 million bytes, some five blocks of 256 KB.
    for (int i = 0; i < 60000; ++i)
        text += "<boring nr=\"" + std::to_string(i) + "\"/>";
    Document document;
    ASSERT_TRUE(document.loadXml(text + "</set>"));
    const auto file = folder().file("big.xml");
    std::vector<std::uint64_t> told;
    document.save(file, [&told](std::uint64_t written) { told.push_back(written); });
    const std::string saved = testsupport::TemporaryFolder::read(file);
    ASSERT_GT(told.size(), 2u) << "told in blocks, not once at the end";
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    // The rest after the last full block is written without a report, so the last figure may stay
    // below the file's size.
    EXPECT_LE(told.back(), saved.size());

    // A failing progress ends the save and leaves the file as it was.
    EXPECT_THROW(document.save(file, [](std::uint64_t) { throw std::runtime_error("x"); }),
                 std::runtime_error);
    // The progress throws after a first block has been written, yet the file still holds the
    // earlier save.
    EXPECT_EQ(testsupport::TemporaryFolder::read(file), saved);
}
