/*
 * Exercises loading and saving of cDLVBestand against a sample file with two boreholes. Most tests
 * copy that sample into a temporary folder, load it with a small description method, walk from
 * borehole to column group, column and layer, and compare saved output byte for byte. Other tests
 * write damaged or odd text themselves and check the result of Load, the status and the boreholes
 * left. A second group drives the delayed work copy with a hand-advanced clock. Small subclasses
 * of cBestand test the shared base behaviour without real reading or writing.
 */
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/dlv_file.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/record_status.h"
#include "delvo3/model/tests/method_text.h"

#include "platform/recording_message_sink.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace delvo3 {
namespace {

namespace fs = std::filesystem;
using testsupport::TemporaryFolder;

// Tests read this path and copy from it but save elsewhere, so it can serve as the expected bytes
// after a save.
const std::string kFixture = std::string(SUITE_TEST_DATA_DIR) + "/boringen.dlv";

// Gives each test a temporary folder and a description method read from text. A fatal failure in
// SetUp keeps the test body from running, so the tests use methode without checking it.
class DlvFile : public testsupport::TemporaryFolderTest {
protected:
    void SetUp() override {
        // The method text lands in the same folder as the data files, so a test must not use b.abm
        // for a file of its own.
        methode = test::LeesMethode(folder().file("b.abm").string(), test::Boorbeschrijving());
        ASSERT_TRUE(methode->m_bOk) << methode->m_nStatus << " " << methode->m_sFoutContext;
    }

    std::string pad(const std::string& naam) const { return folder().file(naam).string(); }

    // Copies the fixture into the folder and loads it.
    std::unique_ptr<cDLVBestand> laadFixture(const std::string& naam) {
        // copy_file without options fails when the target exists, so a test that loads the same
        // name twice has to remove the first copy.
        fs::copy_file(kFixture, folder().file(naam));
        // The file object gets a raw pointer to the method. Objects local to a test body are gone
        // before the fixture's members, so the method outlives them.
        auto bestand = std::make_unique<cDLVBestand>(pad(naam), methode.get());
        EXPECT_EQ(bestand->Load(), 1);
        EXPECT_EQ(bestand->m_nStatus, 0);
        return bestand;
    }

    std::unique_ptr<cBeschrijvingsMethode> methode;
};

TEST_F(DlvFile, ReadsEveryLevelOfTheFixture) {
    auto bestand = laadFixture("a.dlv");
    ASSERT_EQ(bestand->m_Kinderen.GetCount(), 2);
    cBoring* b1 = bestand->FindBoring("B1");
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->m_sKopGegevens, "X=1,5 DAT=01-02-2003");
    ASSERT_EQ(b1->m_Kinderen.GetCount(), 3);
    cKolomGroep* beschr = b1->FindKolomGroep("BESCHR");
    EXPECT_EQ(beschr->m_sKopGegevens, "GI=4");
    // Columns, layers and boreholes are numbered from 1.
    cKolom* kolom = beschr->GetKolom(1);
    ASSERT_EQ(kolom->GetAantalLagen(), 2);
    // Keys keep their decimals as the file holds them.
    EXPECT_EQ(kolom->GetLaag(2)->GetSleutel(), "2.50");
    EXPECT_EQ(kolom->GetLaag(2)->GetKopGegevens(), "GS=Q");
    // Compares addresses: the method declares MONSTER as linked to BESCHR, and loading must point
    // its column at the very column object read for BESCHR, not at an equal copy.
    EXPECT_EQ(b1->FindKolomGroep("MONSTER")->GetKolom(1)->GetGekoppeldeKolom(), kolom);
    cLaag* litho = b1->FindKolomGroep("LITHO")->FindKolom("K1", false)->GetLaag(1);
    EXPECT_EQ(litho->GetSleutel(), "0,5");
    EXPECT_EQ(litho->GetSubLaagGegevens(), "GS=K");
    // Windows-1252 bytes stay as they are.
    EXPECT_EQ(bestand->FindBoring("B2")->m_sKopGegevens, "DAT=32-01-2003 OPM='\xE9\xE9n laag'");
    // Filling the records during Load must not count as a change by the user.
    EXPECT_FALSE(bestand->m_bGewijzigd);
}

TEST_F(DlvFile, SavesTheFixtureByteForByte) {
    auto bestand = laadFixture("a.dlv");
    // The new name sends the save to b.dlv and already marks the file as changed, before any
    // record is touched.
    bestand->SetBestandsNaam(pad("b.dlv"));
    EXPECT_TRUE(bestand->m_bGewijzigd);
    ASSERT_EQ(bestand->Save(), 1);
    EXPECT_FALSE(bestand->m_bGewijzigd);
    EXPECT_EQ(TemporaryFolder::read(folder().file("b.dlv")), TemporaryFolder::read(kFixture));
    EXPECT_FALSE(fs::exists(folder().file("b.dlv.BAK"))) << "a new file has no backup";
}

TEST_F(DlvFile, ReadSaveReadSaveDoesNotDrift) {
    auto eerste = laadFixture("a.dlv");
    // Saving over an existing file leaves the former contents beside it under the extra extension
    // .BAK.
    ASSERT_EQ(eerste->Save(), 1);
    EXPECT_EQ(TemporaryFolder::read(folder().file("a.dlv.BAK")), TemporaryFolder::read(kFixture));
    // Destroying the object also removes its backup, so the next rounds start without one.
    eerste.reset();
    // The save left a.dlv in place, hence overwrite_existing. The following rounds start from the
    // sample's own bytes again.
    fs::copy_file(kFixture, folder().file("a.dlv"), fs::copy_options::overwrite_existing);

    cDLVBestand tweede(pad("a.dlv"), methode.get());
    ASSERT_EQ(tweede.Load(), 1);
    ASSERT_EQ(tweede.Save(), 1);
    // Reads what the second object wrote, not the sample. A space or flag added in each round
    // would therefore show up in the final comparison.
    cDLVBestand derde(pad("a.dlv"), methode.get());
    ASSERT_EQ(derde.Load(), 1);
    ASSERT_EQ(derde.Save(), 1);
    EXPECT_EQ(TemporaryFolder::read(folder().file("a.dlv")), TemporaryFolder::read(kFixture));
    EXPECT_EQ(derde.FindBoring("B1")->FindKolomGroep("BESCHR")->m_sKopGegevens, "GI=4");
}

// Follows the work copy both ways: its text has a different head from a saved file, yet loading it
// and saving under a normal name must give the sample's bytes again.
TEST_F(DlvFile, WorkCopyHasItsOwnHeadAndOnlyUncheckedFlags) {
    auto bestand = laadFixture("a.dlv");
    ASSERT_TRUE(bestand->SaveWorkFile());
    const std::string werk = TemporaryFolder::read(folder().file("a.dlv.WERK"));
    EXPECT_TRUE(werk.starts_with(
        "DELVO 3.3 werkbestand\r\n[ALGEMEEN]\r\n\t[BESCHRIJVINGSMETHODE] Boorbeschrijving\r\n"
        "[EINDE ALGEMEEN]\r\n\r\n\r\n[BOORNUMMER] B1\r\n"));
    // The work copy carries neither a version line nor a consistency flag of 1, so neither can be
    // needed to rebuild the full file from it.
    EXPECT_EQ(werk.find("[VERSIE]"), std::string::npos);
    EXPECT_EQ(werk.find("CONSISTENTIE=1"), std::string::npos);
    // Writing a work copy is no change to the file and must not raise the flag.
    EXPECT_FALSE(bestand->m_bGewijzigd);

    cDLVBestand kopie(pad("a.dlv.WERK"), methode.get());
    ASSERT_EQ(kopie.Load(), 1);
    kopie.SetBestandsNaam(pad("c.dlv"));
    ASSERT_EQ(kopie.Save(), 1);
    EXPECT_EQ(TemporaryFolder::read(folder().file("c.dlv")), TemporaryFolder::read(kFixture));
}

// A file holds Windows-1252 bytes: 0x81 before six digits is U+0081 and the
// digits, never a carried letter, and is saved as the bytes it was. A work
// copy, the program's own, keeps the letters it carries.
TEST_F(DlvFile, EveryByteReadsAsItselfAndAWorkCopyKeepsItsLetters) {
    const std::string oud = "OPM='\xE9\xE9n laag'";
    // The literals are split because a hex escape takes in every hex digit that follows it;
    // written in one piece, 81 and 000141 would form one escape that does not fit a char.
    const std::string bytes = "OPM='x\x81"
                              "000141y \x81"
                              "00DCFF'";
    std::string tekst = TemporaryFolder::read(kFixture);
    // Without this check a changed sample would make replace throw on npos instead of giving a
    // clear failure.
    ASSERT_NE(tekst.find(oud), std::string::npos);
    tekst.replace(tekst.find(oud), oud.size(), bytes);
    folder().write("a.dlv", tekst);
    cDLVBestand bestand(pad("a.dlv"), methode.get());
    ASSERT_EQ(bestand.Load(), 1);
    // In memory, 0x81 followed by six hex digits carries one letter. The file's own byte 0x81 is
    // therefore carried as 0x81 plus 000081, and the digits behind it stay plain text: 0x81 000141
    // in the file becomes 0x81 000081 000141. Saving has to turn this back into the single byte.
    EXPECT_EQ(bestand.FindBoring("B2")->m_sKopGegevens, "DAT=32-01-2003 OPM='x\x81"
                                                        "000081000141y \x81"
                                                        "00008100DCFF'");
    bestand.SetBestandsNaam(pad("b.dlv"));
    ASSERT_EQ(bestand.Save(), 1);
    EXPECT_EQ(TemporaryFolder::read(folder().file("b.dlv")), tekst);

    // The same characters that were a byte and six digits in the file are, when placed in memory,
    // one carried letter, U+0141.
    const std::string letter = "OPM='\x81"
                               "000141'";
    bestand.FindBoring("B2")->m_sKopGegevens = letter;
    ASSERT_TRUE(bestand.SaveWorkFile());
    // The work copy follows the name set last, so it is b.dlv.WERK and not a.dlv.WERK.
    cDLVBestand kopie(pad("b.dlv.WERK"), methode.get());
    ASSERT_EQ(kopie.Load(), 1);
    EXPECT_EQ(kopie.FindBoring("B2")->m_sKopGegevens, letter);
    EXPECT_EQ(kopie.FindBoring("B1")->m_sKopGegevens, "X=1,5 DAT=01-02-2003");
}

// The reader drops control characters and takes "[...]" for tags wherever
// its tag search passes; what is written must read back as the same records.
TEST_F(DlvFile, TextsThatLookLikeStructureReadBackAsText) {
    // Each row holds the key and header put in, then what must come back. Where text would pass
    // for a tag, just its opening bracket turns into "(", so "3[EINDE KOLOM]" returns as "3(EINDE
    // KOLOM]". Harmless brackets as in "3[x]" stay. An unclosed bracket is replaced at the end of
    // a key ("3[" gives "3(") but kept at the end of a header ("[a"). Tabs come back as spaces.
    const struct {
        const char* sleutel;
        const char* kop;
        const char* sleutelTerug;
        const char* kopTerug;
    } gevallen[] = {
        {".[LAAG] ", "GS=K", ".(LAAG] ", "GS=K"},
        {"3[EINDE KOLOM]", "GS=K", "3(EINDE KOLOM]", "GS=K"},
        {"3[", "GS=K", "3(", "GS=K"},
        {"3[x]", "GS=K [EINDE LAAG] [a", "3[x]", "GS=K (EINDE LAAG] [a"},
        {"3\t4", "GS=K\tOPM='a\tb'", "3 4", "GS=K OPM='a b'"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.sleutel);
        auto bestand = laadFixture("a.dlv");
        cKolom* kolom = bestand->FindBoring("B1")->FindKolomGroep("BESCHR")->GetKolom(1);
        auto laag = std::make_unique<cLaag>(geval.sleutel,
                                            kolom->GetDefinitie()->GetLaagKenmerken(), kolom);
        laag->SetKopGegevens(geval.kop);
        // release gives up the pointer; otherwise the unique_ptr would delete a layer that the
        // column still refers to.
        kolom->AddLaag(laag.release());
        bestand->SetBestandsNaam(pad("b.dlv"));
        ASSERT_EQ(bestand->Save(), 1);

        cDLVBestand terug(pad("b.dlv"), methode.get());
        ASSERT_EQ(terug.Load(), 1);
        EXPECT_EQ(terug.m_nStatus, 0);
        // Text mistaken for a tag would end a layer or column early, so the counts are checked
        // first: two boreholes, and the sample's two layers plus the added one.
        ASSERT_EQ(terug.m_Kinderen.GetCount(), 2);
        const cKolom* gelezen = terug.FindBoring("B1")->FindKolomGroep("BESCHR")->GetKolom(1);
        ASSERT_EQ(gelezen->GetAantalLagen(), 3);
        EXPECT_EQ(gelezen->GetLaag(3)->GetSleutel(), geval.sleutelTerug);
        EXPECT_EQ(gelezen->GetLaag(3)->GetKopGegevens(), geval.kopTerug);
        EXPECT_EQ(gelezen->GetLaag(2)->GetSleutel(), "2.50");
        // Clears the way for laadFixture in the next round, whose copy fails on an existing a.dlv.
        // The saved b.dlv may stay, as Save overwrites it.
        fs::remove(folder().file("a.dlv"));
    }
}

// The work copy and the backup last no longer than the object that made them; the data file itself
// stays.
TEST_F(DlvFile, DestroyingTheFileRemovesWorkCopyAndBackup) {
    auto bestand = laadFixture("a.dlv");
    ASSERT_EQ(bestand->Save(), 1);
    ASSERT_TRUE(bestand->SaveWorkFile());
    bestand.reset();
    EXPECT_FALSE(fs::exists(folder().file("a.dlv.WERK")));
    EXPECT_FALSE(fs::exists(folder().file("a.dlv.BAK")));
    EXPECT_TRUE(fs::exists(folder().file("a.dlv")));
}

// Wraps contents in the opening and closing line of a borehole, with the key on both. An empty key
// gives a borehole without a name.
std::string boring(const std::string& sleutel, const std::string& inhoud) {
    return "\r\n\r\n[BOORNUMMER] " + sleutel + "\r\n" + inhoud + "\r\n[EINDE BOORNUMMER] " +
           sleutel + "\r\n";
}

// Puts the key in the header under NR, the key code of the sample method.
std::string kop(const std::string& sleutel) {
    return "[KOPGEGEVENS] CONSISTENTIE=1 NR=" + sleutel + " X=1\r\n";
}

// Builds a group with one column and no layers; the group name doubles as the column key. An empty
// name leaves both without one.
std::string groep(const std::string& naam) {
    return "\r\n\t[KOLOMGROEP] " + naam +
           "\r\n\t\t[KOPGEGEVENS] CONSISTENTIE=1  \r\n\r\n\t\t[KOLOM] " + naam +
           "\r\n\t\t\t[KOPGEGEVENS] CONSISTENTIE=1 \r\n\t\t[EINDE KOLOM] " + naam +
           "\r\n\r\n\t[EINDE KOLOMGROEP] " + naam + "\r\n";
}

TEST_F(DlvFile, ReadingStatusesLeaveOutOnlyTheFaultyBorehole) {
    const std::string kopTekst = "DELVO 3.3 bestand\r\n\r\n[ALGEMEEN]\r\n[EINDE ALGEMEEN]\r\n";
    // The field ok is the expected result of Load and status the expected m_nStatus. A fault
    // inside a borehole drops that borehole and reading goes on, so ok stays 1 while the status
    // tells of the fault. An empty borehole key ends the reading: ok is 0 and B3 is not read,
    // though nothing is wrong with it. In "link without target", MONSTER needs a BESCHR column
    // that B1 does not have.
    const struct {
        const char* naam;
        std::string inhoud;
        int ok;
        int status;
        std::vector<std::string> boringen;
    } gevallen[] = {
        {"unknown group last",
         boring("B1", kop("B1") + groep("BESCHR")) + boring("B2", kop("B2") + groep("ONBEKEND")) +
             boring("B3", kop("B3")),
         1,
         kOnbekendeKolomGroep,
         {"B1", "B3"}},
        {"unknown group before others",
         boring("B1", kop("B1")) + boring("B2", kop("B2") + groep("ONBEKEND") + groep("BESCHR")) +
             boring("B3", kop("B3") + groep("BESCHR")),
         1,
         kOnbekendeKolomGroep,
         {"B1", "B3"}},
        {"no header line",
         boring("B1", "") + boring("B2", kop("B2") + groep("BESCHR")) +
             boring("B3", kop("B3") + groep("BESCHR")),
         1,
         kGeenKopGegevens,
         {"B2", "B3"}},
        {"empty group name",
         boring("B1", kop("B1") + groep("")) + boring("B2", kop("B2")),
         1,
         kLegeSleutel,
         {"B2"}},
        {"link without target",
         boring("B1", kop("B1") + groep("MONSTER")) + boring("B2", kop("B2")),
         1,
         kGeenGekoppeldeKolom,
         {"B2"}},
        {"empty borehole key",
         boring("B1", kop("B1")) + boring("", kop("")) + boring("B3", kop("B3")),
         0,
         kLegeSleutel,
         {"B1"}},
    };
    for (const auto& geval : gevallen) {
        const std::string naam = std::string(geval.naam) + ".dlv";
        folder().write(naam, kopTekst + geval.inhoud);
        cDLVBestand bestand(pad(naam), methode.get());
        EXPECT_EQ(bestand.Load(), geval.ok) << geval.naam;
        EXPECT_EQ(bestand.m_nStatus, geval.status) << geval.naam;
        std::vector<std::string> sleutels;
        // Collecting the keys in list order checks both which boreholes remain and that their
        // order is kept.
        for (int k = 1; k <= bestand.m_Kinderen.GetCount(); ++k) {
            sleutels.push_back(bestand.m_Kinderen.GetAt(k)->GetSleutel());
        }
        EXPECT_EQ(sleutels, geval.boringen) << geval.naam;
    }
}

TEST_F(DlvFile, MissingFileCannotBeLoaded) {
    cDLVBestand bestand(pad("weg.dlv"), methode.get());
    EXPECT_EQ(bestand.Load(), 0);
    // The status is the same one that an empty borehole key gives, so it does not by itself tell a
    // caller that the file was missing.
    EXPECT_EQ(bestand.m_nStatus, kLegeSleutel);
    EXPECT_EQ(bestand.m_Kinderen.GetCount(), 0);
}

TEST_F(DlvFile, HeaderOfAnotherKeyCodeIsCutByTheCodeWritten) {
    // The text has no version line or general section, and Load must accept it all the same. In
    // B1, BOORNR=B1 repeats the borehole key under a code other than the method's NR and is cut
    // along with the flag, leaving X=1. In B2, the value ANDERS differs from the key B2, so that
    // field stays.
    folder().write("k.dlv", "[BOORNUMMER] B1\r\n[KOPGEGEVENS] CONSISTENTIE=0 BOORNR=B1 X=1\r\n"
                            "[EINDE BOORNUMMER] B1\r\n"
                            "[BOORNUMMER] B2\r\n[KOPGEGEVENS] CONSISTENTIE=0 NR=ANDERS X=2\r\n"
                            "[EINDE BOORNUMMER] B2\r\n");
    cDLVBestand bestand(pad("k.dlv"), methode.get());
    ASSERT_EQ(bestand.Load(), 1);
    EXPECT_EQ(bestand.FindBoring("B1")->m_sKopGegevens, "X=1");
    EXPECT_EQ(bestand.FindBoring("B2")->m_sKopGegevens, "NR=ANDERS X=2") << "nothing is lost";
}

TEST_F(DlvFile, FailedSaveKeepsTheOldFileAndTheChangedFlag) {
    auto bestand = laadFixture("a.dlv");
    const std::string oud = TemporaryFolder::read(folder().file("a.dlv"));
    bestand->FindBoring("B1")->m_sKopGegevens = "X=9";
    // Set by hand so that there is a raised flag for the failed save to keep.
    bestand->m_bGewijzigd = true;
    // Removing write permission is what makes the save fail. An account that bypasses permission
    // checks, such as root, would not get that failure.
    fs::permissions(folder().file("a.dlv"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(bestand->Save(), 0);
    EXPECT_TRUE(bestand->m_bGewijzigd);
    EXPECT_EQ(TemporaryFolder::read(folder().file("a.dlv")), oud);
}

// A file cut anywhere inside a borehole is refused whole, telling where it
// ends; cut between boreholes it is a shorter file.
TEST_F(DlvFile, FileThatEndsInsideABoreholeIsRefused) {
    const std::string heel = TemporaryFolder::read(kFixture);
    // Counts boreholes opened but not yet closed at the end of the current line; it goes back to 0
    // at a closing line.
    std::size_t open = 0;
    // Starts at the first borehole, so the head is never cut. The walk relies on a newline at the
    // end of each line, the last included, because npos + 1 is 0.
    for (std::size_t regel = heel.find("[BOORNUMMER] B1"); regel < heel.size();) {
        const std::size_t einde = heel.find('\n', regel) + 1;
        const std::string_view tekst = std::string_view(heel).substr(regel, einde - regel);
        open += tekst.starts_with("[BOORNUMMER]") ? 1 : 0;
        open -= tekst.starts_with("[EINDE BOORNUMMER]") ? 1 : 0;
        // Cut behind the line, and in its middle (but for a borehole's
        // first line, which cut short names none).
        for (const std::size_t snede : {einde, regel + (einde - regel) / 2}) {
            if (snede < einde && tekst.starts_with("[BOORNUMMER]")) {
                continue;
            }
            // The count has already dropped for this line although the shortened file lacks the
            // full closing tag. Of the 23 bytes of "[EINDE BOORNUMMER] B1" with its line end, 11
            // remain: "[EINDE BOOR". The borehole must still count as broken off.
            const bool middenInEinde = snede < einde && tekst.starts_with("[EINDE BOORNUMMER]");
            const bool afgebroken = open > 0 || middenInEinde;
            const std::string naam = "cut" + std::to_string(snede) + ".dlv";
            folder().write(naam, heel.substr(0, snede));
            cDLVBestand bestand(pad(naam), methode.get());
            bestand.Load();
            EXPECT_EQ(bestand.m_nStatus, afgebroken ? kBestandAfgebroken : 0)
                << snede << ": " << tekst;
            // The place where the file ends is given exactly when the file was broken off, and is
            // empty otherwise.
            EXPECT_EQ(bestand.GetAfgebrokenIn().empty(), !afgebroken) << snede << ": " << tekst;
        }
        regel = einde;
    }
    // Cuts just before the first sub-layer, to check the wording of the place: the borehole and
    // the column group that were open.
    folder().write("litho.dlv", heel.substr(0, heel.find("[SUBLAAG]")));
    cDLVBestand bestand(pad("litho.dlv"), methode.get());
    EXPECT_EQ(bestand.Load(), 0);
    EXPECT_EQ(bestand.GetAfgebrokenIn(), "boring B1, kolomgroep LITHO");
}

// Adds a clock that moves only when a test advances it, so no test waits in real time, and a sink
// that records message boxes. As fixture members both outlive the file objects that hold pointers
// to them.
class DeferredSave : public DlvFile {
protected:
    ManualSaveClock klok;
    platform::RecordingMessageSink meldingen;
};

TEST_F(DeferredSave, WorkCopyIsWrittenTwoSecondsAfterTheRequest) {
    auto bestand = laadFixture("a.dlv");
    bestand->SetUitstel(&klok, &meldingen);
    EXPECT_EQ(bestand->StartDeferredSave(), 1);
    // One millisecond short of the delay: 1999 must write nothing, and 1999 + 1 = 2000 must.
    klok.advance(std::chrono::milliseconds(1999));
    EXPECT_FALSE(fs::exists(folder().file("a.dlv.WERK")));
    klok.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(fs::exists(folder().file("a.dlv.WERK")));
    EXPECT_FALSE(bestand->IsWerkbestandGepland());
}

TEST_F(DeferredSave, SecondRequestWritesTheWaitingCopyFirst) {
    auto bestand = laadFixture("a.dlv");
    bestand->SetUitstel(&klok, &meldingen);
    bestand->StartDeferredSave();
    klok.advance(std::chrono::milliseconds(500));
    // Changed after the first request but before its copy is written. The copy must contain X=2,
    // so it is made from the records at the moment of writing, not from a snapshot taken at the
    // request.
    bestand->FindBoring("B2")->m_sKopGegevens = "X=2";
    // The first copy is still waiting at 500 ms. The second request writes it at once and starts a
    // new wait of its own, which later picks up X=3.
    bestand->StartDeferredSave();
    const std::string eerste = TemporaryFolder::read(folder().file("a.dlv.WERK"));
    EXPECT_NE(eerste.find("NR=B2 X=2"), std::string::npos);
    bestand->FindBoring("B2")->m_sKopGegevens = "X=3";
    klok.advance(std::chrono::milliseconds(2000));
    EXPECT_NE(TemporaryFolder::read(folder().file("a.dlv.WERK")).find("NR=B2 X=3"),
              std::string::npos);
    // The first request must leave no timer behind once its copy has been written early.
    EXPECT_EQ(klok.pending(), 0u);
}

TEST_F(DeferredSave, PendingCopyIsWrittenBeforeTheFileGoesAway) {
    // Counts calls to SaveWorkFile instead of writing a file, since a real work copy would vanish
    // together with its object.
    struct TelBestand : cBestand {
        int* geschreven;
        TelBestand(const std::string& naam, int* teller)
            : cBestand(naam, nullptr), geschreven(teller) {}
        // The call has to be made here: once the base destructor runs, SaveWorkFile no longer
        // resolves to this class.
        ~TelBestand() override { FinishDeferredSave(); }
        bool SaveWorkFile() override { return ++*geschreven > 0; }
        int Load() override { return 1; }
        int Save() override { return 1; }
        void ChangeEvent(std::uint32_t, const std::string&, const std::string&) override {}
    };
    // Lives outside the inner block so that it can be read after the file object has been
    // destroyed.
    int geschreven = 0;
    {
        TelBestand bestand(pad("t.dlv"), &geschreven);
        bestand.SetUitstel(&klok, &meldingen);
        bestand.StartDeferredSave();
        EXPECT_EQ(geschreven, 0);
    }
    EXPECT_EQ(geschreven, 1);
    EXPECT_EQ(klok.pending(), 0u);
}

TEST_F(DeferredSave, FailedWorkCopyKeepsThePreviousOneAndIsReportedOnce) {
    auto bestand = laadFixture("a.dlv");
    // Scripts one answer, for the one box expected.
    meldingen.script(platform::AnswerOk);
    bestand->SetUitstel(&klok, &meldingen);
    bestand->StartDeferredSave();
    klok.advance(std::chrono::milliseconds(2000));
    const std::string vorige = TemporaryFolder::read(folder().file("a.dlv.WERK"));
    fs::permissions(folder().file("a.dlv.WERK"), fs::perms::owner_read);
    // Makes the records differ from the copy on disk, so a write that did go through would show in
    // the comparison.
    bestand->FindBoring("B2")->m_sKopGegevens = "X=4";
    // Two failures in a row on the same file; the second must not bring up another box.
    for (int keer = 0; keer < 2; ++keer) {
        bestand->StartDeferredSave();
        klok.advance(std::chrono::milliseconds(2000));
    }
    EXPECT_EQ(TemporaryFolder::read(folder().file("a.dlv.WERK")), vorige);
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_EQ(meldingen.boxes()[0].icon, platform::Icon::Warning);
    fs::permissions(folder().file("a.dlv.WERK"), fs::perms::owner_read | fs::perms::owner_write);
}

// SetUitstel is not called here, so there is no clock to wait on, and the copy must exist as soon
// as the request returns.
TEST_F(DeferredSave, WithoutSchedulerTheCopyIsWrittenAtOnce) {
    auto bestand = laadFixture("a.dlv");
    bestand->StartDeferredSave();
    EXPECT_TRUE(fs::exists(folder().file("a.dlv.WERK")));
}

TEST(DataFile, NameChangeMarksChangedAndKeysAreUnique) {
    // Supplies the bare minimum of overrides to make the base class usable; its path is never
    // opened.
    struct LeegBestand : cBestand {
        LeegBestand() : cBestand("/nergens/x.dlv", nullptr) {}
        bool SaveWorkFile() override { return true; }
        int Load() override { return 1; }
        int Save() override { return 1; }
        void ChangeEvent(std::uint32_t, const std::string&, const std::string&) override {}
    } bestand;
    EXPECT_EQ(bestand.IsUniekeBoringSleutel("B1"), 1);
    bestand.AddBoring(new cBoring("B1", nullptr));
    EXPECT_EQ(bestand.IsUniekeBoringSleutel("B1"), 0);
    // Keys are compared with regard to case, so b1 is not B1.
    EXPECT_EQ(bestand.FindBoring("b1"), nullptr);
    // Setting the name the file already has is accepted and returns 1 too.
    EXPECT_EQ(bestand.SetBestandsNaam("/nergens/x.dlv"), 1);
    EXPECT_TRUE(bestand.m_bGewijzigd);
}

} // namespace
} // namespace delvo3
