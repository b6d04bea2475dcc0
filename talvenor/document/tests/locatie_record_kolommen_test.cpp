/*
 * Tests how a location record builds and updates its row of columns from definition links,
 * interpretation links and the column data of its locations. One build makes columns from scratch;
 * the other compares the existing columns with the links, keeps what still fits, and falls back on
 * the first when it cannot. Both lay the columns side by side from the record's left edge and
 * return their total width. The tests compare snapshots of the columns, check that the record's
 * child list matches its column list, and read the stub component's call log to see which columns
 * were really made anew. Links and data are owned by a test world that has to outlive the records
 * using them.
 */
#include "talvenor/document/locatie_record.h"

#include "talvenor/document/definities.h"

#include "talvenor/document/tests/locatie_record_test_world.h"
#include "talvenor/document/tests/stub_plugin_test.h"

namespace {

// y grows upwards: the record's top lies above its bottom.
const platform::Rect locatiePlaats{1000, 5000, 1000, -3000};

// One column as the tests see it: its location, its engines' column data
// with their links, and its rectangle.
struct Kolom {
    const kzlClass_Locatie* locatie;
    // One pair for each engine; a shared column has several, in the order in which they were
    // added.
    std::vector<std::pair<const kzlClass_KolomData*, const kzlClass_InterpretatieKoppeling*>>
        engines;
    platform::Rect rect;
    // Pointers compare by address, so an expected column names the very location, data and link
    // objects and not just equal ones.
    friend bool operator==(const Kolom&, const Kolom&) = default;
};

// Takes a snapshot of the columns from left to right that can be compared after a later build. The
// rectangles are copied, but the pointers still refer to live objects and may only be used while
// those exist.
std::vector<Kolom> kolommen(kzlClass_LocatieRecord& record) {
    std::vector<Kolom> result;
    for (const kzlClass_KolomWeergave* kolom : record.GetKolomLijst()) {
        Kolom k{kolom->GetLocatieRecord(), {}, kolom->getBoundRect()};
        for (const kzlClass_RorudozEngine* engine : kolom->GetRorudozEngines())
            k.engines.emplace_back(engine->GetKolomData(), engine->GetInterpretatieKoppeling());
        result.push_back(k);
    }
    return result;
}

// The record holds its columns twice, in the column list and as graphical children. Tests compare
// this with kolomPointers, so a column missing from either list, present twice or in another order
// is noticed.
std::vector<kzlClass_GrafischeComponent*> kinderen(kzlClass_LocatieRecord& record) {
    return record.GetObjectList()->GetElements();
}

// Converts the columns to the base type of the child list, so that the two can be compared
// directly.
std::vector<kzlClass_GrafischeComponent*> kolomPointers(kzlClass_LocatieRecord& record) {
    const auto& elements = record.GetKolomLijst().GetElements();
    return {elements.begin(), elements.end()};
}

class LocatieRecordKolommenTest : public StubPluginTest {
protected:
    // Without a registry as last argument, settings come only from the world's document settings
    // and the link's width.
    long BouwNieuw(kzlClass_LocatieRecord& record) {
        return record.BouwKolommenNieuw(w.koppelingen, w.docIni, nullptr);
    }
    // The updating build: it works on the columns already there and goes over to building from
    // scratch when there are none.
    long Bouw(kzlClass_LocatieRecord& record) {
        return record.BouwKolommen(w.koppelingen, w.docIni, nullptr);
    }

    // Declared in the fixture, so it outlives the records made inside the tests, whose columns
    // point into it.
    LocatieRecordWereld w;
};

TEST_F(LocatieRecordKolommenTest, BuildsOneColumnPerColumnDataAndLinkWithALegend) {
    auto& koppeling = w.Koppel(w.boringen);
    auto& lith = w.Link(koppeling, w.lithologie, &w.legenda, 900);
    // Has no legend, so its width of 400 must not turn up in the total.
    w.Link(koppeling, w.sondeerkolom, nullptr, 400);
    auto& mon = w.Link(koppeling, w.monsters, &w.legenda, 700);
    auto& b1 = w.Locatie("B1");
    auto& k1 = w.Data(b1, w.boringen);
    auto& s1 = w.Data(b1, w.sonderingen);
    auto& b2 = w.Locatie("B2");
    auto& k2 = w.Data(b2, w.boringen);
    (void)s1;

    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, locatiePlaats);
    // Two locations with 900 and 700 each make 3200.
    EXPECT_EQ(BouwNieuw(record), 3200);

    // Each column begins where the one before it ends: 1000 + 900 gives 1900, and 1900 + 700 gives
    // 2600. All the columns of a location come before those of the next, and within a location
    // they follow the order of the links.
    EXPECT_EQ(kolommen(record), (std::vector<Kolom>{
                                    {&b1, {{&k1, &lith}}, {1000, 5000, 1900, -3000}},
                                    {&b1, {{&k1, &mon}}, {1900, 5000, 2600, -3000}},
                                    {&b2, {{&k2, &lith}}, {2600, 5000, 3500, -3000}},
                                    {&b2, {{&k2, &mon}}, {3500, 5000, 4200, -3000}},
                                }))
        << "links without legend and data without definition link make no column";
    EXPECT_EQ(kinderen(record), kolomPointers(record));
    // The record was given a rectangle of no width, from 1000 to 1000; laying the columns moved
    // its right edge to 4200.
    EXPECT_EQ(record.GetBoundRect(), (platform::Rect{1000, 5000, 4200, -3000}));
    EXPECT_EQ(record.GetObjectnummer(), "B1,B2");
    EXPECT_TRUE(record.GetWeergeven());
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(LocatieRecordKolommenTest, ColumnDataOfOneKeyShareAColumnOnlyWithDifferentMembers) {
    // Both data have key 7. Members 1 and 2 end up as two engines in one column, while member 1
    // twice gives two columns with one engine each.
    const struct {
        std::int32_t lid1, lid2;
        std::vector<std::size_t> enginesPerKolom;
    } cases[] = {
        {1, 2, {2}},
        {1, 1, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lid1) + "/" + std::to_string(c.lid2));
        // A world of its own for each case, so that the column data of the first case do not count
        // in the second.
        LocatieRecordWereld wereld;
        auto& koppeling = wereld.Koppel(wereld.boringen);
        wereld.Link(koppeling, wereld.lithologie, &wereld.legenda, 900);
        auto& b1 = wereld.Locatie("B1");
        wereld.Data(b1, wereld.boringen, 7, c.lid1);
        wereld.Data(b1, wereld.boringen, 7, c.lid2);

        kzlClass_LocatieRecord record(&wereld.profielLocatie, nullptr, locatiePlaats);
        record.BouwKolommenNieuw(wereld.koppelingen, wereld.docIni, nullptr);
        std::vector<std::size_t> counts;
        for (const auto& k : kolommen(record))
            counts.push_back(k.engines.size());
        EXPECT_EQ(counts, c.enginesPerKolom);
        EXPECT_EQ(kinderen(record), kolomPointers(record)) << "a joined column is a child once";
    }
}

TEST_F(LocatieRecordKolommenTest, DataThatCanJoinNoColumnMadeInTheSameRunIsDroppedWithAWarning) {
    auto& boringen = w.Koppel(w.boringen);
    w.Link(boringen, w.lithologie, &w.legenda, 900);
    // Still has no interpretation link, so the first run makes a column for the boring data only,
    // although the sounding data were added earlier.
    auto& sonderingen = w.Koppel(w.sonderingen);
    auto& b1 = w.Locatie("B1");
    w.Data(b1, w.sonderingen, 1, 2);
    w.Data(b1, w.boringen, 1, 1);
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, locatiePlaats);
    record.SetFrameworkServices(&services);
    BouwNieuw(record);
    ASSERT_EQ(record.GetKolomLijst().GetCount(), 1u);

    // Built again over its columns: the sounding data would share the
    // existing column of its key, which this run did not make.
    w.Link(sonderingen, w.sondeerkolom, &w.legenda, 500);
    expectBoxes(1);
    BouwNieuw(record);
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{
                  "WAARSCHUWING!\nMulti-koppeling aan kolomweergave component\nis mislukt"}));
    // Building from scratch does not clear what is there: the column of the first run stays and
    // the second run adds one for the boring data. Each has a single engine, so the sounding data
    // joined neither.
    EXPECT_EQ(record.GetKolomLijst().GetCount(), 2u);
    for (const kzlClass_KolomWeergave* kolom : record.GetKolomLijst())
        EXPECT_EQ(kolom->GetAantalRorudozEngines(), 1);
}

TEST_F(LocatieRecordKolommenTest,
       WarnsAboutAnInterpretationWithoutComponentAndStillMakesTheColumn) {
    // With empty names no component can be created. Two boxes follow, one for the missing
    // specification and one for the failed creation.
    w.lithologie.SetKolomWeergave("", "");
    auto& koppeling = w.Koppel(w.boringen);
    w.Link(koppeling, w.lithologie, &w.legenda, 900);
    w.Data(w.Locatie("B1"), w.boringen);
    expectBoxes(2);

    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, locatiePlaats);
    record.SetFrameworkServices(&services);
    BouwNieuw(record);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                              "WAARSCHUWING!\nKolomweergave component niet gespecificeerd",
                              "CreateDispatch failed (constructor kzlClass_KolomWeergave)"}));
    // The column exists without a component, so code that walks the columns must expect
    // GetComponent to return null.
    ASSERT_EQ(record.GetKolomLijst().GetCount(), 1u);
    EXPECT_EQ(record.GetKolomLijst().GetElements().front()->GetComponent(), nullptr);
}

TEST_F(LocatieRecordKolommenTest, NewColumnsGetRegistryTemplateAndWidthSettingsInThatOrder) {
    kzlClass_Definities definities;
    // The registry and the document each set a different parameter, so the log shows which source
    // is applied first.
    definities.SetComponentParameter("Stubkolom", 2001, "BOOL", "TRUE", "Lijnen", "");
    w.docIni.SetComponentParameter("Stubkolom", 2002, "LONG", "5", "Aantal", "");
    auto& koppeling = w.Koppel(w.boringen);
    w.Link(koppeling, w.lithologie, &w.legenda, 900);
    w.Data(w.Locatie("B1"), w.boringen);

    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, locatiePlaats);
    record.SetDetailModus(1);
    // Drops calls from before the build, so the log compared below holds only this one column's
    // calls.
    StubCallLog().clear();
    record.BouwKolommenNieuw(w.koppelingen, w.docIni, &definities);
    // The registry's "TRUE" arrives as 1 for 2001, then the document's 5 for 2002, then the link's
    // width 900 for 4001. Only after these settings does the column get its final rectangle, from
    // 1000 to 1900, and its engine. The comparison is exact, so a call that is added, dropped or
    // moved makes it fail.
    const std::vector<std::string> expected{"setBoundRect 1000,-3000,1600,5000",
                                            "setObj 7 \"\"",
                                            "getObj 555",
                                            "setObj 998",
                                            "setObj 2001 1",
                                            "setObj 2002 5",
                                            "setObj 4001 900",
                                            "setObj 998",
                                            "getObj 4",
                                            "setBoundRect 1000,5000,1900,-3000",
                                            "setObj 3",
                                            "setObj 1 object",
                                            "AttachGlobalPatern"};
    EXPECT_EQ(StubCallLog(), expected);
}

class LocatieRecordBijwerkenTest : public LocatieRecordKolommenTest {
protected:
    // Two locations, each with boring data, and two links give four columns of 900, 700, 900 and
    // 700, together 3200.
    void SetUp() override {
        LocatieRecordKolommenTest::SetUp();
        boringen = &w.Koppel(w.boringen);
        lith = &w.Link(*boringen, w.lithologie, &w.legenda, 900);
        mon = &w.Link(*boringen, w.monsters, &w.legenda, 700);
        b1 = &w.Locatie("B1");
        k1 = &w.Data(*b1, w.boringen);
        b2 = &w.Locatie("B2");
        k2 = &w.Data(*b2, w.boringen);
    }

    // These pointers are kept while more links and data are added to the world, so the world must
    // leave its objects at the same address. They are set again for each test.
    kzlClass_DefinitieKoppeling* boringen = nullptr;
    kzlClass_InterpretatieKoppeling* lith = nullptr;
    kzlClass_InterpretatieKoppeling* mon = nullptr;
    kzlClass_Locatie* b1 = nullptr;
    kzlClass_Locatie* b2 = nullptr;
    kzlClass_KolomData* k1 = nullptr;
    kzlClass_KolomData* k2 = nullptr;
};

TEST_F(LocatieRecordBijwerkenTest, AnUpToDateRecordStaysAsItIs) {
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, locatiePlaats);
    // The record is still empty, so this call builds everything; the second call is the update
    // being tested.
    Bouw(record);
    const auto before = kolommen(record);
    const auto pointers = kolomPointers(record);
    ASSERT_EQ(before.size(), 4u);
    StubCallLog().clear();

    EXPECT_EQ(Bouw(record), 3200);
    EXPECT_EQ(kolommen(record), before);
    // Equal snapshots could also come from columns rebuilt with the same contents. Equal addresses
    // show that the columns themselves were kept.
    EXPECT_EQ(kolomPointers(record), pointers);
    EXPECT_EQ(kinderen(record), pointers);
    for (const std::string& call : StubCallLog())
        EXPECT_NE(call, "setObj 1 object") << "no engine was added";
}

TEST_F(LocatieRecordBijwerkenTest, ARecordWithOneLocationAndNoColumnsIsBuiltFromScratch) {
    // The fixture's world already has two locations, so this case needs a world of its own.
    LocatieRecordWereld wereld;
    auto& koppeling = wereld.Koppel(wereld.boringen);
    auto& link = wereld.Link(koppeling, wereld.lithologie, &wereld.legenda, 900);
    auto& b = wereld.Locatie("B");
    auto& k = wereld.Data(b, wereld.boringen);

    kzlClass_LocatieRecord record(&wereld.profielLocatie, nullptr, locatiePlaats);
    EXPECT_EQ(record.BouwKolommen(wereld.koppelingen, wereld.docIni, nullptr), 900);
    EXPECT_EQ(kolommen(record),
              (std::vector<Kolom>{{&b, {{&k, &link}}, {1000, 5000, 1900, -3000}}}));
    // Building from scratch leaves the record marked for recalculation.
    EXPECT_TRUE(record.GetHerberekenen());
}

TEST_F(LocatieRecordBijwerkenTest, ColumnsOutOfLocationOrderOrALocationWithoutColumnRebuildAll) {
    const struct {
        const char* name;
        // Spoils a freshly built record in one particular way before the update runs.
        std::function<void(kzlClass_LocatieRecord&)> damage;
    } cases[] = {
        {"location 2 before location 1",
         [](kzlClass_LocatieRecord& record) {
             auto& lijst = record.GetKolomLijst();
             kzlClass_KolomWeergave* eerste = lijst.GetElements().front();
             // Moves the first column, of location 1, to the end, behind those of location 2. The
             // child list is left alone, so the rebuild has to bring the two back in step as well.
             lijst.Add(lijst.Release(eerste));
         }},
        {"location 2 without column",
         [this](kzlClass_LocatieRecord& record) {
             // A copy of the elements, because releasing a column changes the list while the loop
             // runs.
             const auto lijst = record.GetKolomLijst().GetElements();
             for (kzlClass_KolomWeergave* kolom : lijst)
                 if (kolom->GetLocatieRecord() == b2) {
                     // Goes out of the child list first, so that list does not keep pointing at a
                     // column that has left the column list.
                     record.RemoveObject(kolom);
                     record.GetKolomLijst().Release(kolom);
                 }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, locatiePlaats);
        BouwNieuw(record);
        c.damage(record);
        // The build above has made four columns already; without clearing, its calls would be
        // counted too.
        StubCallLog().clear();

        EXPECT_EQ(Bouw(record), 3200);
        EXPECT_EQ(kolommen(record), (std::vector<Kolom>{
                                        {b1, {{k1, lith}}, {1000, 5000, 1900, -3000}},
                                        {b1, {{k1, mon}}, {1900, 5000, 2600, -3000}},
                                        {b2, {{k2, lith}}, {2600, 5000, 3500, -3000}},
                                        {b2, {{k2, mon}}, {3500, 5000, 4200, -3000}},
                                    }));
        // This call is logged once for each column made, so four means that none of the old
        // columns was reused.
        EXPECT_EQ(std::count(StubCallLog().begin(), StubCallLog().end(), "getObj 555"), 4)
            << "every column is made anew";
        EXPECT_EQ(kinderen(record), kolomPointers(record));
        EXPECT_TRUE(record.GetHerberekenen());
    }
}

TEST_F(LocatieRecordBijwerkenTest, ColumnsStandByDefinitionLinkThenColumnDataThenLink) {
    auto& sonderingen = w.Koppel(w.sonderingen);
    auto& qc = w.Link(sonderingen, w.sondeerkolom, &w.legenda, 500);
    auto& s1 = w.Data(*b1, w.sonderingen, 2);
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, locatiePlaats);
    Bouw(record);
    // Added after the first build, so the update has to fit one new column in at both locations.
    auto& qc2 = w.Link(*boringen, w.sondeerkolom, &w.legenda, 300);

    // The four boring columns take 3200, the sounding column 500, and the new link 300 at each of
    // the two locations.
    EXPECT_EQ(Bouw(record), 3200 + 500 + 600);
    // The sounding column belongs to the first location but stands last, because its definition
    // link comes after that of the borings. The columns of one location therefore need not stand
    // next to each other.
    EXPECT_EQ(kolommen(record), (std::vector<Kolom>{
                                    {b1, {{k1, lith}}, {1000, 5000, 1900, -3000}},
                                    {b1, {{k1, mon}}, {1900, 5000, 2600, -3000}},
                                    {b1, {{k1, &qc2}}, {2600, 5000, 2900, -3000}},
                                    {b2, {{k2, lith}}, {2900, 5000, 3800, -3000}},
                                    {b2, {{k2, mon}}, {3800, 5000, 4500, -3000}},
                                    {b2, {{k2, &qc2}}, {4500, 5000, 4800, -3000}},
                                    {b1, {{&s1, &qc}}, {4800, 5000, 5300, -3000}},
                                }));
    EXPECT_EQ(kinderen(record), kolomPointers(record));
}

class LocatieRecordEenLocatieTest : public LocatieRecordKolommenTest {
protected:
    // One location with two sets of data: key 1 takes the two boring links and key 2 the sounding
    // link. That makes three columns of 900, 700 and 500, together 2100.
    void SetUp() override {
        LocatieRecordKolommenTest::SetUp();
        boringen = &w.Koppel(w.boringen);
        lith = &w.Link(*boringen, w.lithologie, &w.legenda, 900);
        mon = &w.Link(*boringen, w.monsters, &w.legenda, 700);
        sonderingen = &w.Koppel(w.sonderingen);
        qc = &w.Link(*sonderingen, w.sondeerkolom, &w.legenda, 500);
        b = &w.Locatie("B");
        k = &w.Data(*b, w.boringen, 1);
        s = &w.Data(*b, w.sonderingen, 2);
    }

    kzlClass_DefinitieKoppeling* boringen = nullptr;
    kzlClass_DefinitieKoppeling* sonderingen = nullptr;
    kzlClass_InterpretatieKoppeling* lith = nullptr;
    kzlClass_InterpretatieKoppeling* mon = nullptr;
    kzlClass_InterpretatieKoppeling* qc = nullptr;
    kzlClass_Locatie* b = nullptr;
    kzlClass_KolomData* k = nullptr;
    kzlClass_KolomData* s = nullptr;
};

TEST_F(LocatieRecordEenLocatieTest, ANewLinkAddsOnlyItsColumnWhichTheLayingPutsInLinkOrder) {
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, locatiePlaats);
    Bouw(record);
    const auto oud = kolomPointers(record);
    ASSERT_EQ(oud.size(), 3u);
    // Comes last among the boring links, so its column belongs before that of the soundings, which
    // already exists and has to move to the right.
    auto& nieuw = w.Link(*boringen, w.sondeerkolom, &w.legenda, 300);
    StubCallLog().clear();

    // The earlier 2100 plus 300 for the new link.
    EXPECT_EQ(Bouw(record), 2400);
    EXPECT_EQ(kolommen(record), (std::vector<Kolom>{
                                    {b, {{k, lith}}, {1000, 5000, 1900, -3000}},
                                    {b, {{k, mon}}, {1900, 5000, 2600, -3000}},
                                    {b, {{k, &nieuw}}, {2600, 5000, 2900, -3000}},
                                    {b, {{s, qc}}, {2900, 5000, 3400, -3000}},
                                }));
    const auto nu = kolomPointers(record);
    // Without the new column at index 2, the same three objects stand in the same order, so the
    // update moved the sounding column instead of making it again.
    EXPECT_EQ((std::vector{nu[0], nu[1], nu[3]}), oud);
    EXPECT_EQ(kinderen(record), nu);
    EXPECT_EQ(std::count(StubCallLog().begin(), StubCallLog().end(), "getObj 555"), 1);
    EXPECT_EQ(std::count(StubCallLog().begin(), StubCallLog().end(), "setObj 2 0"), 1)
        << "only the new column is told to refresh";
}

TEST_F(LocatieRecordEenLocatieTest,
       ANewLinkJoinsAnEarlierColumnOfItsKeyOnlyWhenThatTakesSeveralEngines) {
    // The component of the existing column decides whether a new engine may join it. The same new
    // link gives three columns with one component and four with the other.
    const struct {
        const char* progId;
        bool samen;
    } cases[] = {{stubColumnProgId, true}, {singleEngineColumnProgId, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progId);
        // Must be set before the record is built, because the first column gets its component from
        // this interpretation.
        w.lithologie.SetKolomWeergave("Stubkolom", c.progId);
        kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, locatiePlaats);
        Bouw(record);
        ASSERT_EQ(record.GetKolomLijst().GetCount(), 3u);
        auto& nieuw = w.Link(*boringen, w.sondeerkolom, &w.legenda, 300);

        Bouw(record);
        EXPECT_EQ(record.GetKolomLijst().GetCount(), c.samen ? 3u : 4u);
        using Engines = decltype(Kolom::engines);
        const Engines verwacht = c.samen ? Engines{{k, lith}, {k, &nieuw}} : Engines{{k, lith}};
        EXPECT_EQ(kolommen(record).front().engines, verwacht);

        // Without the link again, a shared column lets go of its engine.
        std::unique_ptr<kzlClass_InterpretatieKoppeling> weg = boringen->RemoveKoppeling(&nieuw);
        // Holds the removed link alive. The record's engine still refers to it until the next
        // build lets go of it, so it may only be destroyed after that.
        ASSERT_TRUE(weg);
        Bouw(record);
        weg.reset();
        // Both cases end at three: the shared column loses an engine and stays, while the separate
        // fourth column goes altogether. The links are then as they were, ready for the next case.
        EXPECT_EQ(record.GetKolomLijst().GetCount(), 3u);
        EXPECT_EQ(kolommen(record).front().engines, (Engines{{k, lith}}));
    }
}

TEST_F(LocatieRecordEenLocatieTest, ARemovedDefinitionLinkGetsNoColumnsInAnyBuild) {
    // With the boring columns gone the sounding column moves up to the left edge: 1000 + 500 gives
    // 1500.
    const std::vector<Kolom> alleenSondering{{b, {{s, qc}}, {1000, 5000, 1500, -3000}}};
    // The flag eerstGebouwd picks the path. With columns present the build is an update, without
    // them it starts from scratch. In the last case both links are removed, no column is left, and
    // the fallback must not make new ones either.
    const struct {
        const char* naam;
        bool eerstGebouwd;
        std::vector<kzlClass_DefinitieKoppeling*> verwijderd;
        std::vector<Kolom> verwacht;
    } gevallen[] = {
        {"update: its engines and emptied columns go", true, {boringen}, alleenSondering},
        {"from scratch", false, {boringen}, alleenSondering},
        {"update that falls back on from scratch", true, {boringen, sonderingen}, {}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // The links belong to the fixture and are shared by all cases, so marks from the previous
        // case have to be taken off first.
        for (kzlClass_DefinitieKoppeling* koppeling : {boringen, sonderingen})
            koppeling->SetVerwijderd(false);
        kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, locatiePlaats);
        if (geval.eerstGebouwd) {
            Bouw(record);
            ASSERT_EQ(record.GetKolomLijst().GetCount(), 3u);
        }
        // The links stay in the list and are only marked, so each build has to look at the mark
        // itself.
        for (kzlClass_DefinitieKoppeling* koppeling : geval.verwijderd)
            koppeling->SetVerwijderd(true);

        Bouw(record);
        EXPECT_EQ(kolommen(record), geval.verwacht);
        EXPECT_EQ(kinderen(record), kolomPointers(record));
    }
}

TEST_F(LocatieRecordBijwerkenTest, AColumnWhoseLinkLeftItsDefinitionLinkLeavesTheRecord) {
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, locatiePlaats);
    Bouw(record);
    // Kept until the end of the test, because the engines of two columns still refer to this link
    // when the build starts.
    const std::unique_ptr<kzlClass_InterpretatieKoppeling> weg = boringen->RemoveKoppeling(mon);
    ASSERT_TRUE(weg);

    // Only the link of 900 is left, once for each of the two locations. The second location's
    // column closes the gap and now starts at 1900.
    EXPECT_EQ(Bouw(record), 1800);
    EXPECT_EQ(kolommen(record), (std::vector<Kolom>{
                                    {b1, {{k1, lith}}, {1000, 5000, 1900, -3000}},
                                    {b2, {{k2, lith}}, {1900, 5000, 2800, -3000}},
                                }));
    EXPECT_EQ(kinderen(record), kolomPointers(record));
}

TEST_F(LocatieRecordBijwerkenTest, HeeftKolomMatchesKeyAndOptionallyMember) {
    // A second key at the same location, with a member that differs from that of the data under
    // key 1.
    w.Data(*b1, w.boringen, 3, 8);
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, locatiePlaats);
    BouwNieuw(record);
    // A member of -1 matches any member of the key. Key 3 with member 1 fails although both
    // numbers occur, because they must belong to the same column data. Key 2 does not occur, so
    // even -1 finds nothing.
    const struct {
        std::int32_t sleutel, lid;
        bool heeft;
    } cases[] = {{1, 1, true}, {1, -1, true}, {3, 8, true}, {3, 1, false}, {2, -1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(record.HeeftKolom(c.sleutel, c.lid), c.heeft) << c.sleutel << "/" << c.lid;
}

} // namespace
