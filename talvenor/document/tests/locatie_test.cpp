/*
 * Checks how a location is stored as a binary record, how its header lines are recorded and looked
 * up, and how its levels reach its column data. The tests that need a filled location load it from
 * version4Record, whose bytes are built from levels and the two header line constants, so expected
 * values go back to those three places. Reading and writing run through Load and Store, and a
 * location whose column data refer to definitions needs its contexts before Load.
 */
#include "talvenor/document/locatie.h"

#include <gtest/gtest.h>

#include <array>

#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/tests/test_definition_lookup.h"
#include "tools/testsupport/archive_bytes.h"

namespace {

using namespace archive_bytes;

// The tab parts the definition's name from its header text. The name and the quoted value both
// hold a space, so a split on spaces would cut either one in two.
const std::string lithologieRegel = "SBB5 LITHOLOGIE\tKOLOMGROEP=1 NAAM=\"a b\"";
const std::string sonderingRegel = "SONDERING\tCONUS=10";

// Six DWORDs: x, y, ground level, projected ground level, absolute and visible end depth.
Bytes levels() {
    // The casts keep the two's complement bits of the negative levels: -1200 goes in as 0xFFFFFB50
    // and must read back as -1200.
    return dword(155000) + dword(463000) + dword(std::uint32_t(-1200)) +
           dword(std::uint32_t(-1300)) + dword(12000) + dword(9000);
}

// A location record of version 4 without column data, with two header lines.
Bytes version4Record() {
    // The order is fixed: object id 5, the empty column data list, the version, the header text,
    // six levels, the id, then a count with its low byte first and that number of header lines.
    // Adding a line here means raising the 0x02 as well.
    return root(5) + emptyList() + text("VERSION=4") + text("BNR=B12 CS=RD") + levels() +
           text("B12") + Bytes{0x02, 0x00} + text(lithologieRegel) + text(sonderingRegel);
}

TEST(Locatie, ReadsAndWritesItsVersion4RecordByteForByte) {
    kzlClass_Locatie locatie;
    Load(locatie, version4Record());
    EXPECT_EQ(locatie.GetObjectId(), 5u);
    EXPECT_EQ(locatie.GetId(), "B12");
    EXPECT_EQ(locatie.GetKopgegevens(), "BNR=B12 CS=RD");
    EXPECT_EQ(locatie.GetX(), 155000);
    EXPECT_EQ(locatie.GetY(), 463000);
    EXPECT_EQ(locatie.GetMaaiveld(), -1200);
    EXPECT_EQ(locatie.GetGeprojecteerdMaaiveld(), -1300);
    EXPECT_EQ(locatie.GetAbsoluteOnderdiepte(), 12000);
    EXPECT_EQ(locatie.GetZichtbareOnderdiepte(), 9000);
    EXPECT_EQ(locatie.GetKolomGroepRegels(),
              (std::vector<std::string>{lithologieRegel, sonderingRegel}));
    // Writing must give back the bytes just read, so a field that is read but not written, or
    // written in another place, shows up even without a getter check above.
    EXPECT_EQ(Store(locatie), version4Record());
}

TEST(Locatie, OlderRecordsReadWithoutWhatTheirVersionLacks) {
    const struct {
        const char* version;
        bool withId;
        const char* id;
    } cases[] = {
        {"VERSION=2", false, ""},
        {"VERSION=3", true, "B7"},
        // Versions are compared exactly.
        {"version=3", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        kzlClass_Locatie locatie;
        // The bytes stop where the version's fields stop. A reader that asked for an id in version
        // 2, or for header lines in version 3, would run past the end. The lower-case "version=3"
        // must therefore be read like a record without an id.
        Load(locatie, root(2) + emptyList() + text(c.version) + text("BNR=B7") + levels() +
                          (c.withId ? text(c.id) : Bytes{}));
        EXPECT_EQ(locatie.GetId(), c.id);
        EXPECT_EQ(locatie.GetKopgegevens(), "BNR=B7");
        EXPECT_EQ(locatie.GetZichtbareOnderdiepte(), 9000);
        EXPECT_TRUE(locatie.GetKolomGroepRegels().empty());
    }
}

TEST(Locatie, ACutShortRecordFailsWithAnArchiveError) {
    Bytes record = version4Record();
    // Three bytes less cuts into the last header line, which has 18 characters, so the count
    // before it still promises two lines.
    record.resize(record.size() - 3);
    kzlClass_Locatie locatie;
    EXPECT_THROW(Load(locatie, record), platform::ArchiveError);
}

TEST(Locatie, ItsColumnDataFindTheirDefinitionThroughTheLocationsContext) {
    TestDefinitionLookup registry;
    kzlClass_Datadefinitie* sondering = registry.Add("Sondering");
    kzlClass_Locatie locatie;
    locatie.SetContexts(&registry, nullptr);
    auto kolomData = std::make_unique<kzlClass_KolomData>("CONUS", "BSTR", false, "");
    kolomData->SetDatadefinitie(sondering);
    locatie.GetKolomDataLijst().Add(std::move(kolomData));
    const Bytes stored = Store(locatie);

    kzlClass_Locatie gelezen;
    // The contexts must be in place before Load, because the column data look their definition up
    // while being read.
    gelezen.SetContexts(&registry, nullptr);
    Load(gelezen, stored);
    ASSERT_EQ(gelezen.GetKolomDataLijst().GetCount(), 1u);
    const kzlClass_KolomData* read = gelezen.GetKolomDataLijst().GetElements().front();
    EXPECT_EQ(read->GetObjectId(), 1u);
    // Compares pointers: the column data must refer to the registry's own definition, not to an
    // equal one.
    EXPECT_EQ(read->GetDataDefinitie(), sondering);
}

TEST(Locatie, TheCoordinateSystemIsTheValueOfTheCsItem) {
    // The key must match a whole item, so "XCS=RD" does not count as CS. A missing item gives
    // "NONE", while "CS=" without a value gives the empty text, so callers can tell the two apart.
    const struct {
        const char* kopgegevens;
        const char* systeem;
    } cases[] = {
        {"BNR=1 CS=RD X=3", "RD"},
        {"CS=ETRS89", "ETRS89"},
        {"BNR=1 X=3", "NONE"},
        {"XCS=RD", "NONE"},
        {"", "NONE"},
        {"BNR=1 CS=", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kopgegevens);
        kzlClass_Locatie locatie;
        locatie.SetKopgegevens(c.kopgegevens);
        EXPECT_EQ(locatie.GetCoordinaatSysteem(), c.systeem);
    }
}

TEST(Locatie, TheHeaderTextOfADefinitionIsMarkedForTheColumnGroup) {
    kzlClass_Locatie locatie;
    Load(locatie, version4Record());
    // Names match without regard to case or surrounding spaces. The mark goes before each item,
    // and the space inside the quotes of NAAM does not begin a new one. An unknown or empty name
    // gives the empty text.
    const struct {
        const char* sleutel;
        const char* tekst;
    } cases[] = {
        {"SBB5 LITHOLOGIE", " kolomgroep:KOLOMGROEP=1 kolomgroep:NAAM=\"a b\""},
        {"  sbb5 Lithologie ", " kolomgroep:KOLOMGROEP=1 kolomgroep:NAAM=\"a b\""},
        {"sondering", " kolomgroep:CONUS=10"},
        {"ONBEKEND", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sleutel);
        EXPECT_EQ(locatie.GetKolomGroepTekst(c.sleutel), c.tekst);
    }
}

TEST(Locatie, RecordsAHeaderLineForEachDefinitionOtherThanTheFirstColumnDatas) {
    kzlClass_Datadefinitie lithologie;
    lithologie.SetNaam("Sbb5 Lithologie");
    kzlClass_Datadefinitie sondering;
    sondering.SetNaam("SONDERING");
    kzlClass_Datadefinitie* const geen = nullptr;
    // The first column data's definition is the yardstick. With lithologie, lithologie, sondering
    // the second equals the first and adds no line, so "kop 2" is missing. With lithologie,
    // sondering, sondering the third equals only its predecessor and still adds "kop 3". One
    // without a definition adds no line. Names are recorded in capitals.
    const struct {
        const char* name;
        std::vector<kzlClass_Datadefinitie*> definities;
        std::vector<std::string> regels;
    } cases[] = {
        {"one definition twice, then another",
         {&lithologie, &lithologie, &sondering},
         {"SBB5 LITHOLOGIE\tkop 1", "SONDERING\tkop 3"}},
        {"a first column data without definition", {geen, &sondering, geen}, {"SONDERING\tkop 2"}},
        {"later ones compare with the first, not the previous",
         {&lithologie, &sondering, &sondering},
         {"SBB5 LITHOLOGIE\tkop 1", "SONDERING\tkop 2", "SONDERING\tkop 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kzlClass_Locatie locatie;
        for (std::size_t i = 0; i < c.definities.size(); ++i) {
            auto kolomData = std::make_unique<kzlClass_KolomData>();
            kolomData->SetDatadefinitie(c.definities[i]);
            locatie.AddKolomGroepTekst(std::move(kolomData), "kop " + std::to_string(i + 1));
        }
        EXPECT_EQ(locatie.GetKolomGroepRegels(), c.regels);
        // The column data join the list even when no header line was recorded for them.
        EXPECT_EQ(locatie.GetKolomDataLijst().GetCount(), c.definities.size());
    }
}

TEST(Locatie, AddedColumnDataAreNumberedAndTakeTheLocationsProjectedLevels) {
    kzlClass_Locatie locatie;
    locatie.SetGeprojecteerdMaaiveld(-300, false);
    locatie.SetZichtbareOnderdiepte(5000);
    locatie.AddKolomGroepTekst(std::make_unique<kzlClass_KolomData>(), "");
    // The list owns the column data; the returned pointer only refers to it. The second one is
    // checked because its number, 2, shows that counting goes on.
    kzlClass_KolomData* tweede =
        locatie.AddKolomGroepTekst(std::make_unique<kzlClass_KolomData>(), "");
    EXPECT_EQ(tweede->GetObjectId(), 2u);
    EXPECT_EQ(tweede->GetGeprojecteerdMaaiveld(), -300);
    EXPECT_EQ(tweede->GetZichtbareOnderdiepte(), 5000);
    EXPECT_EQ(locatie.GetKolomDataLijst().GetElements().back(), tweede);
}

TEST(Locatie, LevelsArePassedOnToItsColumnDataWhenAsked) {
    kzlClass_Locatie locatie;
    kzlClass_KolomData* kolomData =
        locatie.GetKolomDataLijst().Add(std::make_unique<kzlClass_KolomData>());

    // The flag decides whether the column data follow: with false they stay at their starting 0,
    // while the location itself takes the value. SetZichtbareOnderdiepte has no flag and passes
    // its value on.
    locatie.SetMaaiveld(-500, false);
    EXPECT_EQ(kolomData->GetMaaiveld(), 0);
    locatie.SetMaaiveld(-600, true);
    EXPECT_EQ(kolomData->GetMaaiveld(), -600);
    locatie.SetGeprojecteerdMaaiveld(-700, false);
    EXPECT_EQ(kolomData->GetGeprojecteerdMaaiveld(), 0);
    locatie.SetGeprojecteerdMaaiveld(-800, true);
    EXPECT_EQ(kolomData->GetGeprojecteerdMaaiveld(), -800);
    locatie.SetZichtbareOnderdiepte(4000);
    EXPECT_EQ(kolomData->GetZichtbareOnderdiepte(), 4000);
    EXPECT_EQ(locatie.GetMaaiveld(), -600);
    EXPECT_EQ(locatie.GetGeprojecteerdMaaiveld(), -800);
}

TEST(Locatie, EmptyingItLeavesANewLocationThatNumbersItsColumnDataAnew) {
    kzlClass_Locatie locatie;
    Load(locatie, version4Record());
    kzlClass_Datadefinitie definitie;
    locatie.SetDataDefinitie(&definitie);
    locatie.GetKolomDataLijst().Add(std::make_unique<kzlClass_KolomData>());
    locatie.GetKolomDataLijst().Add(std::make_unique<kzlClass_KolomData>());

    locatie.Leegmaken();
    EXPECT_EQ(locatie.GetId(), "");
    EXPECT_EQ(locatie.GetKopgegevens(), "");
    const std::array<std::int32_t, 6> numbers = {locatie.GetX(),
                                                 locatie.GetY(),
                                                 locatie.GetMaaiveld(),
                                                 locatie.GetGeprojecteerdMaaiveld(),
                                                 locatie.GetAbsoluteOnderdiepte(),
                                                 locatie.GetZichtbareOnderdiepte()};
    EXPECT_EQ(numbers, (std::array<std::int32_t, 6>{}));
    EXPECT_EQ(locatie.GetDataDefinitie(), nullptr);
    EXPECT_TRUE(locatie.GetKolomGroepRegels().empty());
    EXPECT_TRUE(locatie.GetKolomDataLijst().IsEmpty());
    // Two column data were added before the emptying, so numbering that simply went on would give
    // 3 here.
    kzlClass_KolomData* kolomData =
        locatie.GetKolomDataLijst().Add(std::make_unique<kzlClass_KolomData>());
    EXPECT_EQ(kolomData->GetObjectId(), 1u);
}

} // namespace
