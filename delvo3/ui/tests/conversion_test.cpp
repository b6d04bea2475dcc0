// Converting between the file formats and naming the files made keeps what
// the user had, and asks before anything is lost or doubled.
#include "delvo3/ui/tests/typed_session.h"

#include "framework/helpers/text_helpers.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using namespace delvo3::test;

// Runs conversions on real files in the fixture's temporary folder. Answers to the file dialogs
// are queued in diensten before the call that opens the dialog.
class Conversion : public TypedValues {
protected:
    std::string Lees(const std::string& naam) const {
        return testsupport::TemporaryFolder::read((map.path() / naam).string());
    }

    std::string Pad(const std::string& naam) const { return (map.path() / naam).string(); }

    // The sample text file under the name, its borehole B38E0001.
    std::string TekstBestand(const std::string& naam) {
        // copy_file throws when the target exists, so a test can use a name once.
        const std::string pad = Pad(naam);
        fs::copy_file(std::string(SUITE_DELVO3_DATA_DIR) + "/../../delvo3/app/tests/data/b1.dlv",
                      pad);
        return pad;
    }
};

// A file whose dates lack parts: a year, a month and year, a time of day.
const std::string kOnvolledigeDatums =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--Delvo VDT: " + kMethodeNaam +
    "-->\n<set>\n"
    "<pointSurvey><borehole><identification>B38E0001</identification>"
    "<drillDate Year=\"2004\"/></borehole></pointSurvey>\n"
    "<pointSurvey><borehole><identification>B38E0002</identification>"
    "<drillDate Month=\"6\" Year=\"2005\"/></borehole></pointSurvey>\n"
    "<pointSurvey><borehole><identification>B38E0003</identification>"
    "<start Hour=\"7\" Minute=\"30\"/></borehole></pointSurvey>\n"
    "<pointSurvey><borehole><identification>B38E0004</identification>"
    "<drillDate Day=\"3\" Month=\"6\" Year=\"2005\"/></borehole></pointSurvey>\n"
    "</set>\n";

// Saves one file three times: as XML, as text with the question refused, and as text with it
// accepted. A finished save makes the new file the current one, so both text saves start from
// kopie.xml.
TEST_F(Conversion, PartialDatesStayInXmlAndTheTextFormatAsksFirst) {
    auto venster = Start();
    diensten.m_Openen.push_back({map.write("pd.xml", kOnvolledigeDatums).string()});
    venster->OnFileOpen();
    ASSERT_EQ(venster->GetOpenFileCount(), 1);

    // Another XML file keeps every date as the file held it.
    diensten.m_Opslaan.push_back(Pad("kopie.xml"));
    venster->OnFileSaveAs();
    // Kept to show further on that the refused save leaves this file untouched.
    const std::string kopie = Lees("kopie.xml");
    for (const char* deel : {R"(<drillDate Year="2004"/>)", R"(<drillDate Month="6" Year="2005"/>)",
                             R"(<start Hour="7" Minute="30"/>)"}) {
        EXPECT_NE(kopie.find(deel), std::string::npos) << deel << " in\n" << kopie;
    }

    // The text format asks, naming the boreholes; Cancel writes nothing.
    diensten.m_Opslaan.push_back(Pad("pd.dlv"));
    diensten.m_Meldingen.script(platform::AnswerCancel);
    // The nullopt stands for a save dialog left without a name.
    diensten.m_Opslaan.push_back(std::nullopt);
    venster->OnFileSaveAs();
    // One box in all: the XML save before it asked nothing.
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
    const std::string vraag = diensten.m_Meldingen.boxes()[0].text;
    // Missing parts are filled in: 2004 alone becomes 01/01/2004, June 2005 becomes 01/06/2005,
    // and a lone 7:30 gets the date 01/01/1900.
    for (const char* deel : {"'B38E0001': DAT=01/01/2004", "'B38E0002': DAT=01/06/2005",
                             "'B38E0003': STRT=01/01/1900-07:30"}) {
        EXPECT_NE(vraag.find(deel), std::string::npos) << deel << " in\n" << vraag;
    }
    // This borehole has day, month and year, so nothing is made up for it and it is not named.
    EXPECT_EQ(vraag.find("B38E0004"), std::string::npos) << vraag;
    EXPECT_EQ(diensten.m_Meldingen.boxes()[0].caption, "Delvo 3.3");
    EXPECT_FALSE(fs::exists(Pad("pd.dlv")));
    EXPECT_EQ(venster->GetCurrentFile()->GetBestandsNaam(), Pad("kopie.xml"));
    EXPECT_EQ(Lees("kopie.xml"), kopie);

    // Accepted, the text file holds the dates as they were shown.
    diensten.m_Opslaan.push_back(Pad("pd.dlv"));
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnFileSaveAs();
    ASSERT_EQ(venster->GetCurrentFile()->GetBestandsNaam(), Pad("pd.dlv"));
    EXPECT_NE(Lees("pd.dlv").find("DAT=01/01/2004"), std::string::npos);
}

// The file holds the year 2004 alone, but the user replaces it with a full date before saving as
// text. Nothing is left to fill in, so no answer is scripted and any box fails the test.
TEST_F(Conversion, ChangedPartialDateNeedsNoQuestion) {
    auto venster = Start();
    diensten.m_Openen.push_back(
        {map.write("een.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!--Delvo VDT: " +
                                  kMethodeNaam +
                                  "-->\n<set>\n<pointSurvey><borehole>"
                                  "<identification>B38E0001</identification>"
                                  "<drillDate Year=\"2004\"/></borehole>"
                                  "</pointSurvey>\n</set>\n")
             .string()});
    venster->OnFileOpen();
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    ModalScript script;
    script.act(Vul("DAT=14-12-2004"));
    venster->OnEditHeaderData();
    diensten.m_Opslaan.push_back(Pad("een.dlv"));
    venster->OnFileSaveAs();
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());
    EXPECT_NE(Lees("een.dlv").find("DAT=14/12/2004"), std::string::npos);
}

// The cases share one folder and one message sink, so they use different base names and count
// boxes from where the previous case stopped. The new extension takes the case of the old one:
// B.DLV gives B.XML.
TEST_F(Conversion, OpenedTextFileGetsAnXmlNameInItsOwnCase) {
    struct Geval {
        std::string tekst;              // the text file opened
        std::string naast;              // a file already beside it
        std::vector<std::string> vraag; // what the question says; none asked when empty
        std::string geschreven;         // the XML file written
    };
    const std::vector<Geval> gevallen{
        {"a.dlv", "", {}, "a.xml"},
        {"B.DLV", "", {}, "B.XML"},
        {"pd.dlv", "pd.xml", {"pd.xml bestaat al"}, "pd (2).xml"},
        {"qd.dlv", "QD.XML", {"QD.XML", "hoofd- en kleine letters", "qd.xml"}, "qd (2).xml"},
    };
    for (const Geval& geval : gevallen) {
        auto venster = Start();
        const std::string tekst = TekstBestand(geval.tekst);
        if (!geval.naast.empty()) {
            map.write(geval.naast, "al hier");
            // No declines the file already there, which leads to the numbered name, as in pd
            // (2).xml. This question comes before the count of boreholes read, so its answer is
            // scripted first.
            diensten.m_Meldingen.script(platform::AnswerNo);
        }
        // The conversion's count of what it read.
        diensten.m_Meldingen.script(platform::AnswerOk);
        const std::size_t voor = diensten.m_Meldingen.boxes().size();
        diensten.m_Openen.push_back({tekst});
        venster->OnFileOpen();
        ASSERT_EQ(venster->GetOpenFileCount(), 1) << geval.tekst;
        EXPECT_EQ(venster->GetCurrentFile()->GetBestandsNaam(), Pad(geval.geschreven));
        EXPECT_NE(Lees(geval.geschreven).find("B38E0001"), std::string::npos) << geval.tekst;
        // One box for the count, plus one for the question when a file was in the way.
        ASSERT_EQ(diensten.m_Meldingen.boxes().size(), voor + (geval.vraag.empty() ? 1 : 2))
            << geval.tekst << "\n"
            << Samen(Meldingen());
        // The first box of this case. Without a question it is the count message, and the loop
        // below has nothing to look for.
        const std::string vraag = Meldingen()[voor];
        for (const std::string& deel : geval.vraag) {
            EXPECT_NE(vraag.find(deel), std::string::npos) << deel << " in\n" << vraag;
        }
        if (!geval.naast.empty()) {
            EXPECT_EQ(Lees(geval.naast), "al hier");
        }
        venster->OnFileClose();
    }
    // No name was written twice in another case.
    std::vector<std::string> namen;
    for (const auto& item : fs::directory_iterator(map.path())) {
        namen.push_back(item.path().filename().string());
    }
    std::sort(namen.begin(), namen.end());
    for (std::size_t i = 1; i < namen.size(); ++i) {
        EXPECT_NE(ToUpper(namen[i - 1]), ToUpper(namen[i]))
            << namen[i - 1] << " and " << namen[i] << (namen[i] == "QD.XML" ? " (given)" : "");
    }
}

// The standard folder as the settings dialog and older files leave it; the
// dialogs open in it and the file keeps it as a folder of this system.
TEST_F(Conversion, StandardFolderJoinsNamesWithSlashes) {
    const std::string data = Pad("data");
    fs::create_directory(data);
    std::string ini = testsupport::TemporaryFolder::read(iniPad);
    // The folder is written with a closing backslash. Just the key and its blank are replaced, so
    // the check on the line's end further on needs the fixture's value to be empty; a missing key
    // would make replace throw.
    ini.replace(ini.find("[STANDAARD PAD] "), std::string("[STANDAARD PAD] ").size(),
                "[STANDAARD PAD] " + data + "\\");
    // Written before Start, so that the window begins with this folder.
    map.write("Delvo/bin/DELVO3.INI", ini);
    auto venster = Start();
    diensten.m_Methoden.push_back(kMethodeNaam);
    diensten.m_Opslaan.push_back(data + "/BORING01.xml");
    venster->OnFileNew();
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    // The proposed name has no extension; that is handed over separately.
    EXPECT_EQ(diensten.m_VoorgesteldePaden.back(), data + "/BORING01");
    EXPECT_EQ(diensten.m_Extensies.back(), "xml");
    // An empty answer opens nothing; what matters here is where the dialog starts.
    diensten.m_Openen.push_back({});
    venster->OnFileOpen();
    EXPECT_EQ(diensten.m_OpenenVanaf.back(), data + "/*.xml");
    venster->OnFileClose();
    const std::string opgeslagen = testsupport::TemporaryFolder::read(iniPad);
    const auto standaard = opgeslagen.find("[STANDAARD PAD] " + data + "/");
    ASSERT_NE(standaard, std::string::npos) << opgeslagen;
    // Counting from the key, the first line break must come right after the slash, so nothing
    // follows the folder on its line.
    EXPECT_EQ(opgeslagen.substr(standaard).find_first_of("\r\n"),
              std::string("[STANDAARD PAD] " + data + "/").size());
    EXPECT_NE(opgeslagen.find("[MRU 1] " + data + "/BORING01.xml"), std::string::npos)
        << opgeslagen;
    // No backslash may remain anywhere in the file, not just in the standard folder.
    EXPECT_EQ(opgeslagen.find('\\'), std::string::npos) << opgeslagen;
}

} // namespace
} // namespace delvo3
