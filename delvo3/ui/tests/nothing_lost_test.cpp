// No value is lost or changed without the user being told first: letters
// beyond Windows-1252, what a text file cannot hold, files that end early,
// names with a backslash and the restart after a crash.
#include "delvo3/ui/tests/typed_session.h"

#include "platform/paths.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace delvo3 {
namespace {

using namespace delvo3::test;

class NothingLost : public TypedValues {
protected:
    std::string Pad(const std::string& naam) const { return (map.path() / naam).string(); }
    std::string Lees(const std::string& naam) const {
        return testsupport::TemporaryFolder::read(Pad(naam));
    }

    std::set<std::string> Namen() const {
        std::set<std::string> namen;
        for (const auto& item : fs::directory_iterator(map.path())) {
            namen.insert(item.path().filename().string());
        }
        return namen;
    }

    void Open(CDelvoDlg& venster, const std::string& pad) {
        diensten.m_Openen.push_back({pad});
        venster.OnFileOpen();
    }

    // What a killed program leaves: the files on disk as they are now, the
    // window gone without closing anything.
    void Crash(std::unique_ptr<CDelvoDlg>& venster) {
        std::map<fs::path, std::string> opSchijf;
        for (const auto& item : fs::recursive_directory_iterator(map.path())) {
            if (item.is_regular_file()) {
                opSchijf[item.path()] = testsupport::TemporaryFolder::read(item.path().string());
            }
        }
        venster.reset();
        for (const auto& [pad, inhoud] : opSchijf) {
            std::ofstream(pad, std::ios::binary | std::ios::trunc) << inhoud;
        }
    }
};

std::string XmlBestand(const std::string& boringen) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--Delvo VDT: " + kMethodeNaam +
           "-->\n<set>\n" + boringen + "</set>\n";
}

const std::string kLodz = "regel twee \xE2\x86\x92 \xC5\x81\xC3\xB3\x64\xC5\xBA"; // → Łódź

TEST_F(NothingLost, LettersBeyondWindows1252AreKeptAsRead) {
    const std::string boring = "<pointSurvey><borehole><identification>B1</identification>"
                               "</borehole><remark>" +
                               kLodz + "</remark></pointSurvey>\n";
    const std::string pad = map.write("lodz.xml", XmlBestand(boring)).string();
    auto venster = Start();
    Open(*venster, pad);
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    // The window shows the letters as the file holds them.
    EXPECT_NE(Kopteksten(*venster)[0].find(kLodz), std::string::npos) << Kopteksten(*venster)[0];

    // An unrelated borehole added, saved, saved as another XML file.
    Object(*venster, "B2", "MA=1.5");
    venster->OnFileSave();
    EXPECT_NE(Lees("lodz.xml").find(kLodz), std::string::npos) << Lees("lodz.xml");
    diensten.m_Opslaan.push_back(Pad("kopie.xml"));
    venster->OnFileSaveAs();
    EXPECT_NE(Lees("kopie.xml").find(kLodz), std::string::npos) << Lees("kopie.xml");
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());

    // The borehole's header data edited and left with OK keeps them too.
    venster->OnFileClose();
    Open(*venster, Pad("kopie.xml"));
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        dialoog->SetTekst(dialoog->GetTekst() + " MA=2");
        EXPECT_TRUE(dialoog->Sluit(1));
    });
    venster->OnEditHeaderData();
    venster->OnFileSave();
    EXPECT_NE(Lees("kopie.xml").find(kLodz), std::string::npos) << Lees("kopie.xml");
    EXPECT_NE(Lees("kopie.xml").find("<surfaceLevel>2</surfaceLevel>"), std::string::npos);
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());
}

} // namespace
} // namespace delvo3
