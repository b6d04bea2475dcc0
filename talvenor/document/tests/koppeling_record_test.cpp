/*
 * Pins down the archive bytes of two kinds of link, one from an interpretation to a legend and one
 * from a definition to its list of such links. Objects are written and compared with expected
 * bytes, and hand-built records are read into objects whose pointers, width and changed flag are
 * then checked. Reading resolves stored names against the records the fixture put in `definities`.
 * A name that finds nothing goes to `repair` for a choice, and a warning box follows when that
 * gives none. The definition record embeds complete interpretation link records, so both halves of
 * the tests share one builder.
 */
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/tests/registry_fixture.h"

namespace {

using namespace archive_bytes;

// Expected when an interpretation or a definition stays unresolved; a missing legend has its own
// text below.
const std::string herstelMelding =
    "Er is een andere of gewijzigde database in gebruik.\nHerstel de ontbrekende data.";
const std::string rorudozMelding = "Er is een andere of gewijzigde database in gebruik.\nEen "
                                   "correcte werking kan niet worden gegarandeerd in deze versie.";

// A definition "Boring" (version 5) with the interpretation "Lithologie"
// (version 7) and the legend "Sbb5" (version 4); ids as the loader numbered them.
class KoppelingRecordTest : public RegistryTest {
protected:
    // The fillers "Dummy", "Kleur", "Kleuren" and "Kleuren 2" go in first, so that "Boring" and
    // "Lithologie" get id 2 and "Sbb5" id 3. The expected bytes depend on this order; another
    // record added ahead of these would shift the ids.
    void SetUp() override {
        RegistryTest::SetUp();
        AddDefinitie("Dummy", 1);
        boring = AddDefinitie("Boring", 5);
        AddInterpretatie(*boring, "Kleur", 1);
        lithologie = AddInterpretatie(*boring, "Lithologie", 7);
        AddRorudoz("Kleuren", 1);
        AddRorudoz("Kleuren 2", 1);
        sbb5 = AddRorudoz("Sbb5", 4);
    }

    // An interpretation link record of version 3 in database version "1.80".
    static Bytes LinkRecord(const std::string& interpretatie,
                            const std::string& interpretatieVersie, const std::string& rorudoz,
                            const std::string& rorudozVersie) {
        // The ids 2 and 3 are fixed whatever names are passed in. A record with an unknown name
        // therefore still carries the id of an existing record, which shows that reading goes by
        // name.
        return root(1) + text("VERSION=3") + text("1.80") + text(interpretatie) + dword(2) +
               text(interpretatieVersie) + text(rorudoz) + dword(3) + text(rorudozVersie) +
               dword(1200);
    }

    kzlClass_Datadefinitie* boring = nullptr;
    kzlClass_Datainterpretatie* lithologie = nullptr;
    kzlClass_Rorudoz* sbb5 = nullptr;
};

TEST_F(KoppelingRecordTest, AnInterpretationLinkStoresNamesIdsVersionsAndWidth) {
    kzlClass_InterpretatieKoppeling koppeling(lithologie, sbb5, 1200);
    koppeling.SetObjectId(1);
    // Spelled out byte by byte, so the layout is checked without the text and number helpers. A
    // text is a length byte and its characters, 0x0A for the ten letters of LITHOLOGIE. Numbers
    // take four bytes, lowest first: 1200 is 0x04B0 and becomes B0 04 00 00. Names are stored in
    // capitals although the records were added in mixed case.
    const Bytes expected =
        Bytes{0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '1', 1, 0, 0, 0} +
        Bytes{0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '3'} + Bytes{0x04, '1', '.', '8', '0'} +
        Bytes{0x0A, 'L', 'I', 'T', 'H', 'O', 'L', 'O', 'G', 'I', 'E'} +
        Bytes{0x02, 0, 0, 0, 0x01, '7'} +
        Bytes{0x04, 'S', 'B', 'B', '5', 0x03, 0, 0, 0, 0x01, '4'} + Bytes{0xB0, 0x04, 0, 0};
    EXPECT_EQ(Write(koppeling, &definities), expected);

    // Starts without interpretation or legend, so both pointers can only come from the names in
    // the bytes. The stored versions 7 and 4 equal those in the registry, which keeps the changed
    // flag off.
    kzlClass_InterpretatieKoppeling gelezen;
    Read(gelezen, expected, &definities);
    EXPECT_EQ(gelezen.GetDatainterpretatie(), lithologie);
    EXPECT_EQ(gelezen.GetRorudoz(), sbb5);
    EXPECT_EQ(gelezen.GetKolomBreedte(), 1200);
    EXPECT_EQ(gelezen.GetObjectId(), 1u);
    EXPECT_FALSE(gelezen.IsVeranderd());
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_TRUE(repair.vragen.empty());
}

TEST_F(KoppelingRecordTest, OlderInterpretationLinksNameRecordsOfDatabaseVersionOne) {
    // Versions 3 and 2 are the ones the old records store, so a link that finds these two under
    // their new names does not count as changed.
    kzlClass_Datainterpretatie* stratigrafie = AddInterpretatie(*boring, "Lithostratigrafie", 3);
    kzlClass_Rorudoz* stratigrafieRorudoz = AddRorudoz("Lithostratigrafie", 2);
    // Before 1.71 these were the names of today's "Lithostratigrafie".
    const Bytes namen = text("NIEUWE LITHOSTRATIGRAFIE") + dword(9) + text("3") +
                        text("NIEUWE LITHOSTRATIGRAFIE RORUDOZ") + dword(8) + text("2");
    // Neither old layout holds a database version. VERSION=1 also lacks the width, and the link
    // then gets 800; VERSION=2 ends with the width, here 650.
    const struct {
        const char* versie;
        Bytes rest;
        long breedte;
    } cases[] = {{"VERSION=1", {}, 800}, {"VERSION=2", dword(650), 650}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.versie);
        kzlClass_InterpretatieKoppeling gelezen;
        Read(gelezen, root(4) + text(c.versie) + namen + c.rest, &definities);
        EXPECT_EQ(gelezen.GetDatainterpretatie(), stratigrafie);
        EXPECT_EQ(gelezen.GetRorudoz(), stratigrafieRorudoz);
        EXPECT_EQ(gelezen.GetKolomBreedte(), c.breedte);
        EXPECT_FALSE(gelezen.IsVeranderd());
    }
}

TEST_F(KoppelingRecordTest, ANewerRecordInTheDatabaseMarksTheLinkAndItsDefinitionLinkChanged) {
    // The registry has interpretation version 7 and legend version 4. A stored 6 or 3 differs from
    // that, and one difference is enough to mark the link.
    const struct {
        const char* geval;
        const char* interpretatieVersie;
        const char* rorudozVersie;
        bool veranderd;
    } cases[] = {{"both as stored", "7", "4", false},
                 {"newer interpretation", "6", "4", true},
                 {"newer legend", "7", "3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.geval);
        const Bytes link = LinkRecord("LITHOLOGIE", c.interpretatieVersie, "SBB5", c.rorudozVersie);
        kzlClass_InterpretatieKoppeling gelezen;
        Read(gelezen, link, &definities);
        EXPECT_EQ(gelezen.IsVeranderd(), c.veranderd);

        // The definition itself is stored with its current version 5.
        kzlClass_DefinitieKoppeling definitie;
        // After the version come a flag 1, the name, id and version of the definition, the
        // database version, the number of links, the links themselves and an empty text. The
        // definition's own version 5 matches the registry, so a changed flag here can only come up
        // from the embedded link.
        Read(definitie,
             root(1) + text("VERSION=2") + dword(1) + text("BORING") + dword(2) + text("5") +
                 text("1.80") + dword(1) + link + text(""),
             &definities);
        EXPECT_EQ(definitie.GetDataDefinitie(), boring);
        EXPECT_EQ(definitie.IsVeranderd(), c.veranderd);
    }
}

TEST_F(KoppelingRecordTest, MissingRecordsAreReportedAndTheLinkReadsOnWithoutThem) {
    ExpectBoxes(2);
    kzlClass_InterpretatieKoppeling gelezen;
    // The width is stored after both names, so reading 1200 proves that a failed lookup does not
    // stop the record or shift the bytes that follow.
    Read(gelezen, LinkRecord("VERDWENEN", "1", "WEG", "1"), &definities);
    EXPECT_EQ(gelezen.GetDatainterpretatie(), nullptr);
    EXPECT_EQ(gelezen.GetRorudoz(), nullptr);
    EXPECT_EQ(gelezen.GetKolomBreedte(), 1200);
    // With no record found there is no version to compare, so a missing record does not count as a
    // change.
    EXPECT_FALSE(gelezen.IsVeranderd());
    // Each question holds the kind of record and the name as stored, the interpretation before the
    // legend, and the boxes come in the same order.
    EXPECT_EQ(repair.vragen,
              (std::vector<std::string>{"datainterpretatie VERDWENEN", "rorudoz WEG"}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{herstelMelding, rorudozMelding}));
    for (const platform::MessageBox& box : messages.boxes())
        EXPECT_EQ(box.icon, platform::Icon::Warning);
}

TEST_F(KoppelingRecordTest, TheRepairChoiceStandsInAndIsComparedByItsOwnVersion) {
    // The names LITHO and SBB-5 are not in the registry, so these two preset choices are what the
    // link gets. Because a choice exists, no box appears.
    repair.datainterpretatie = lithologie;
    repair.rorudoz = sbb5;
    kzlClass_InterpretatieKoppeling gelezen;
    // Stored version 7 equals that of the chosen interpretation, which leaves the legend to
    // decide. Its version 4 is lower than the stored 9 and still marks the link, so a version that
    // differs in either direction counts as changed.
    Read(gelezen, LinkRecord("LITHO", "7", "SBB-5", "9"), &definities);
    EXPECT_EQ(gelezen.GetDatainterpretatie(), lithologie);
    EXPECT_EQ(gelezen.GetRorudoz(), sbb5);
    EXPECT_TRUE(gelezen.IsVeranderd()) << "the chosen legend has version 4, not 9";
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(KoppelingRecordTest, ALinkWithoutInterpretationOrLegendCanBeSavedAndReadAgain) {
    kzlClass_InterpretatieKoppeling koppeling(nullptr, nullptr, 900);
    const Bytes bytes = Write(koppeling, &definities);
    // A null pointer is written as an empty name, id 0 and an empty version, so the record keeps
    // the same fields in the same order. The root holds 0 because no object id was set.
    EXPECT_EQ(bytes, root(0) + text("VERSION=3") + text("1.80") + text("") + dword(0) + text("") +
                         text("") + dword(0) + text("") + dword(900));
    // Filled with other values on purpose: reading has to replace both pointers by null and 800 by
    // 900. An empty name means no link, so it raises neither a question nor a box.
    kzlClass_InterpretatieKoppeling gelezen(lithologie, sbb5, 800);
    Read(gelezen, bytes, &definities);
    EXPECT_EQ(gelezen.GetDatainterpretatie(), nullptr);
    EXPECT_EQ(gelezen.GetRorudoz(), nullptr);
    EXPECT_EQ(gelezen.GetKolomBreedte(), 900);
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_TRUE(repair.vragen.empty());
}

TEST_F(KoppelingRecordTest, ADefinitionLinkWithoutDefinitionStoresOnlyAZeroFlag) {
    kzlClass_DefinitieKoppeling koppeling;
    koppeling.SetObjectId(3);
    // The four zero bytes after VERSION=2 are the flag, and the record ends there: no name,
    // database version or list of links follows.
    const Bytes expected = Bytes{0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '1', 3, 0, 0, 0} +
                           Bytes{0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '2', 0, 0, 0, 0};
    EXPECT_EQ(Write(koppeling, &definities), expected);

    kzlClass_DefinitieKoppeling gelezen;
    Read(gelezen, expected, &definities);
    EXPECT_EQ(gelezen.GetDataDefinitie(), nullptr);
    EXPECT_TRUE(gelezen.GetInterpretatieKoppelingen().IsEmpty());
    EXPECT_FALSE(gelezen.IsVeranderd());
}

TEST_F(KoppelingRecordTest, ADefinitionLinkStoresItsDefinitionAndItsInterpretationLinks) {
    kzlClass_DefinitieKoppeling koppeling(boring);
    koppeling.SetObjectId(3);
    // The list takes ownership of the link and numbers it. No object id is set here, yet the
    // expected record starts with id 1, where a link outside a list writes 0.
    koppeling.GetInterpretatieKoppelingen().Add(
        std::make_unique<kzlClass_InterpretatieKoppeling>(lithologie, sbb5, 1200));
    const Bytes expected = root(3) + text("VERSION=2") + Bytes{1, 0, 0, 0} +
                           Bytes{0x06, 'B', 'O', 'R', 'I', 'N', 'G', 0x02, 0, 0, 0, 0x01, '5'} +
                           text("1.80") + Bytes{1, 0, 0, 0} +
                           LinkRecord("LITHOLOGIE", "7", "SBB5", "4") + Bytes{0x00};
    EXPECT_EQ(Write(koppeling, &definities), expected);

    kzlClass_DefinitieKoppeling gelezen;
    Read(gelezen, expected, &definities);
    EXPECT_EQ(gelezen.GetDataDefinitie(), boring);
    ASSERT_EQ(gelezen.GetInterpretatieKoppelingen().GetCount(), 1u);
    // The link is looked up by its pair of interpretation and legend. The count asserted above has
    // to hold first, since the result is used without a null check.
    EXPECT_EQ(gelezen.ZoekKoppeling(lithologie, sbb5)->GetKolomBreedte(), 1200);
    EXPECT_FALSE(gelezen.IsVeranderd());
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(KoppelingRecordTest, ADefinitionLinkNamesOldDatabaseRecordsUnlessItStoredItsVersion) {
    kzlClass_Datadefinitie* oud = AddDefinitie("Sbb5 lithostratigrafie 1975", 1);
    kzlClass_Datadefinitie* nieuw = AddDefinitie("Sbb5 lithostratigrafie", 1);
    // The same name, id and version serve every case, so only the database version decides which
    // of the two records is found.
    const Bytes naam = text("SBB5 LITHOSTRATIGRAFIE") + dword(7) + text("1");
    // A record from database 1.70, or a VERSION=1 record that holds no database version, means the
    // "1975" definition by this name. For 1.80 the name is taken literally. The version text may
    // be in lower case, and "1,8" with a comma counts as 1.80.
    const struct {
        const char* versie;
        Bytes databaseVersie;
        kzlClass_Datadefinitie* gevonden;
    } cases[] = {{"VERSION=2", text("1.80"), nieuw},
                 {"version=2", text("1,8"), nieuw},
                 {"VERSION=2", text("1.70"), oud},
                 {"VERSION=1", {}, oud}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.versie);
        kzlClass_DefinitieKoppeling gelezen;
        Read(gelezen,
             root(1) + text(c.versie) + dword(1) + naam + c.databaseVersie + dword(0) + text(""),
             &definities);
        EXPECT_EQ(gelezen.GetDataDefinitie(), c.gevonden);
    }
}

TEST_F(KoppelingRecordTest, AMissingDefinitionWarnsReadsItsLinksAndIsNotMarkedChanged) {
    ExpectBoxes(1);
    kzlClass_DefinitieKoppeling gelezen;
    // The embedded link stores version 1 for "Lithologie", which is at version 7, so that link is
    // changed. The flag does not rise to the definition link here, because its own definition was
    // not found.
    Read(gelezen,
         root(1) + text("VERSION=2") + dword(1) + text("SONDERING") + dword(2) + text("5") +
             text("1.80") + dword(1) + LinkRecord("LITHOLOGIE", "1", "SBB5", "4") + text(""),
         &definities);
    EXPECT_EQ(gelezen.GetDataDefinitie(), nullptr);
    ASSERT_EQ(gelezen.GetInterpretatieKoppelingen().GetCount(), 1u);
    EXPECT_TRUE(gelezen.GetInterpretatieKoppelingen().GetElements()[0]->IsVeranderd());
    EXPECT_FALSE(gelezen.IsVeranderd());
    EXPECT_EQ(repair.vragen, std::vector<std::string>{"datadefinitie SONDERING"});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{herstelMelding});
}

TEST_F(KoppelingRecordTest, ANewerDefinitionCountsOnlyForALinkWithInterpretationLinks) {
    // Stores version 4 where the registry has "Boring" at 5, so the definition differs in both
    // cases and only the list behind it varies.
    const Bytes kop = root(1) + text("VERSION=2") + dword(1) + text("BORING") + dword(2) +
                      text("4") + text("1.80");
    const struct {
        const char* geval;
        Bytes lijst;
        bool veranderd;
    } cases[] = {{"no interpretation links", dword(0) + text(""), false},
                 {"an unchanged interpretation link",
                  dword(1) + LinkRecord("LITHOLOGIE", "7", "SBB5", "4") + text(""), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.geval);
        kzlClass_DefinitieKoppeling gelezen;
        Read(gelezen, kop + c.lijst, &definities);
        EXPECT_EQ(gelezen.GetDataDefinitie(), boring);
        EXPECT_EQ(gelezen.IsVeranderd(), c.veranderd);
    }
}

} // namespace
