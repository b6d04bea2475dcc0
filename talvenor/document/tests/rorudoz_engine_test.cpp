/*
 * Checks the bytes a kzlClass_RorudozEngine writes and what it finds again when they are read. The
 * record holds ids for the column data and the interpretation link and a key for the legend, so
 * reading has to look each of them up: the column data in the engine's location, the link through
 * the definition links of the profile, the legend in the registry. The fixture supplies these
 * three, and the tests compare the pointers found with the objects it made.
 */
#include "talvenor/document/rorudoz_engine.h"

#include "framework/kolom_data.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/tests/registry_fixture.h"

namespace {

using namespace archive_bytes;

// The profile as the engines' records see it: the registry and the
// definition links.
class ProfielContext : public kzlClass_Object, public RorudozEngineContext {
public:
    explicit ProfielContext(kzlClass_Definities* definities) : m_pDefinities(definities) {}
    kzlClass_Definities* GetDefinities() const override { return m_pDefinities; }
    kzlClass_ObjectLijst<kzlClass_DefinitieKoppeling>& GetKoppelingen() const override {
        return *m_pKoppelingen;
    }

private:
    kzlClass_Definities* m_pDefinities;
    // Held through a pointer so that the const GetKoppelingen can still hand out a list that
    // callers may change.
    std::unique_ptr<kzlClass_ObjectLijst<kzlClass_DefinitieKoppeling>> m_pKoppelingen =
        std::make_unique<kzlClass_ObjectLijst<kzlClass_DefinitieKoppeling>>(
            nullptr, kzlClass_DefinitieKoppeling::elementType);
};

// A location with column data 1 (definition "Boring"), 2 (definition
// "Sondering") and 3 (no definition); the profile links "Boring" twice, its
// first link with two interpretation links.
class RorudozEngineRecordTest : public RegistryTest {
protected:
    // The base goes first, since it gives the registry its message sink, repair user and database
    // version.
    void SetUp() override {
        RegistryTest::SetUp();
        boring = AddDefinitie("Boring", 1);
        sondering = AddDefinitie("Sondering", 1);
        sbb5 = AddRorudoz("Sbb5", 1);
        // The order matters: column data get the ids 1, 2 and 3 as they are added. The cast gives
        // the null pointer the type of the other two, without which the braced list has no single
        // element type.
        for (kzlClass_Datadefinitie* definitie :
             {boring, sondering, static_cast<kzlClass_Datadefinitie*>(nullptr)}) {
            auto data = std::make_unique<kzlClass_KolomData>();
            data->SetDatadefinitie(definitie);
            locatie.GetKolomDataLijst().Add(std::move(data));
        }
        kzlClass_DefinitieKoppeling* eerste = AddDefinitieKoppeling(boring);
        for (int i = 0; i < 2; ++i)
            eerste->GetInterpretatieKoppelingen().Add(
                std::make_unique<kzlClass_InterpretatieKoppeling>());
        AddDefinitieKoppeling(boring)->GetInterpretatieKoppelingen().Add(
            std::make_unique<kzlClass_InterpretatieKoppeling>());
    }

    // The list takes ownership; the returned pointer stays usable for as long as the profile keeps
    // the link.
    kzlClass_DefinitieKoppeling* AddDefinitieKoppeling(kzlClass_Datadefinitie* definitie) {
        auto koppeling = std::make_unique<kzlClass_DefinitieKoppeling>(definitie);
        kzlClass_DefinitieKoppeling* added = koppeling.get();
        profiel.GetKoppelingen().Add(std::move(koppeling));
        return added;
    }
    kzlClass_KolomData* KolomData(std::uint32_t id) { return locatie.GetKolomDataLijst().Find(id); }
    // Both arguments are positions from 0, whereas the stored ids count from 1: Link(0, 1) is the
    // second link of the first definition link and is written as id 2.
    kzlClass_InterpretatieKoppeling* Link(std::size_t definitie, std::size_t link) {
        return profiel.GetKoppelingen()
            .GetElements()[definitie]
            ->GetInterpretatieKoppelingen()
            .GetElements()[link];
    }
    // The location must be set before the read, because the bytes hold no more than the id of the
    // column data in it. The profile goes along as context and gives access to the links and the
    // registry.
    std::unique_ptr<kzlClass_RorudozEngine> ReadEngine(const Bytes& bytes) {
        auto engine = std::make_unique<kzlClass_RorudozEngine>();
        engine->SetLocatie(&locatie);
        Read(*engine, bytes, &profiel);
        return engine;
    }

    kzlClass_Datadefinitie* boring = nullptr;
    kzlClass_Datadefinitie* sondering = nullptr;
    kzlClass_Rorudoz* sbb5 = nullptr;
    kzlClass_Locatie locatie;
    ProfielContext profiel{&definities};
};

TEST_F(RorudozEngineRecordTest, AColumnDataOnlyEngineStoresItsColumnDataAndNothingMore) {
    kzlClass_RorudozEngine engine;
    engine.SetObjectId(5);
    engine.SetKolomData(KolomData(2));
    engine.SetAlleenKolomData(true);
    engine.SetRorudoz(sbb5);
    // First the root record with object id 5, then the engine's own version text, the flag 1 for
    // column data only and column data id 2. Nothing follows for the legend, although one was set,
    // so it reads back as null.
    const Bytes expected = Bytes{0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '1', 5, 0, 0, 0} +
                           Bytes{0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '2'} +
                           Bytes{1, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(Write(engine, &profiel), expected);

    const auto gelezen = ReadEngine(expected);
    EXPECT_TRUE(gelezen->IsAlleenKolomData());
    EXPECT_EQ(gelezen->GetKolomData(), KolomData(2));
    EXPECT_EQ(gelezen->GetInterpretatieKoppeling(), nullptr);
    EXPECT_EQ(gelezen->GetRorudoz(), nullptr);
}

TEST_F(RorudozEngineRecordTest, StoresTheIdsOfItsColumnDataAndLinkAndItsOwnLegendByKey) {
    // Here the flag is 0, so the record goes on after column data id 1 with link id 2 and the
    // legend part, which is the tail of each case.
    const Bytes kop = Bytes{0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '1', 0, 0, 0, 0} +
                      Bytes{0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '2'} +
                      Bytes{0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
    // The legend part starts with 0 for none or 1 for a key that follows. The key is the
    // upper-case name and the text "1.80", which equals the registry's database version and not
    // the legend's own version 1.
    const struct {
        const char* geval;
        kzlClass_Rorudoz* rorudoz;
        Bytes staart;
    } cases[] = {{"without a legend", nullptr, Bytes{0, 0, 0, 0}},
                 {"with a legend", sbb5,
                  Bytes{1, 0, 0, 0, 0x04, 'S', 'B', 'B', '5', 0x04, '1', '.', '8', '0'}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.geval);
        kzlClass_RorudozEngine engine;
        engine.SetKolomData(KolomData(1));
        engine.SetInterpretatieKoppeling(Link(0, 1));
        engine.SetRorudoz(c.rorudoz);
        EXPECT_EQ(Write(engine, &profiel), kop + c.staart);

        const auto gelezen = ReadEngine(kop + c.staart);
        EXPECT_FALSE(gelezen->IsAlleenKolomData());
        EXPECT_EQ(gelezen->GetKolomData(), KolomData(1));
        EXPECT_EQ(gelezen->GetInterpretatieKoppeling(), Link(0, 1));
        EXPECT_EQ(gelezen->GetRorudoz(), c.rorudoz);
    }
    EXPECT_TRUE(messages.boxes().empty());
}

// A record with flag 0 and no legend, so that the tests vary just the two ids that decide which
// link is found.
Bytes EngineRecord(std::uint32_t kolomData, std::uint32_t koppeling) {
    return root(0) + text("VERSION=2") + dword(0) + dword(kolomData) + dword(koppeling) + dword(0);
}

TEST_F(RorudozEngineRecordTest, FindsItsLinkInTheFirstDefinitionLinkOfItsColumnDatasDefinition) {
    // The search goes from column data id to its definition, from there to the profile's first
    // link for that definition, and then to the interpretation link with the id. The cases break
    // off at different steps: 9 finds no column data, 2 leads to "Sondering", which has no link
    // yet, and 3 is not among the links of "Boring". Each gives null without a message.
    const struct {
        const char* geval;
        std::uint32_t kolomData;
        std::uint32_t koppeling;
        bool gevonden;
    } cases[] = {{"the first link of Boring", 1, 1, true},
                 {"an id no link of Boring has", 1, 3, false},
                 {"a definition the profile does not link", 2, 1, false},
                 {"column data the location does not have", 9, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.geval);
        const auto gelezen = ReadEngine(EngineRecord(c.kolomData, c.koppeling));
        EXPECT_EQ(gelezen->GetInterpretatieKoppeling(), c.gevonden ? Link(0, 0) : nullptr);
    }
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(RorudozEngineRecordTest, ADefinitionLinkWithoutInterpretationLinksGivesNoLink) {
    // Now "Sondering" has a definition link, but an empty one, so column data 2 gets one step
    // further than before and still ends at null in silence.
    AddDefinitieKoppeling(sondering);
    AddDefinitieKoppeling(nullptr);
    EXPECT_EQ(ReadEngine(EngineRecord(2, 1))->GetInterpretatieKoppeling(), nullptr);
    EXPECT_TRUE(messages.boxes().empty());

    // Column data 3 has no definition, which is reported in a box, even though the profile has a
    // link without a definition too. The OK that answers the box is laid ready before the read.
    ExpectBoxes(1);
    EXPECT_EQ(ReadEngine(EngineRecord(3, 1))->GetInterpretatieKoppeling(), nullptr);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, "Datadefinitie niet gevonden!");
    EXPECT_EQ(messages.boxes()[0].icon, platform::Icon::None);
}

TEST_F(RorudozEngineRecordTest, ALegendKeyTheRegistryNoLongerHasReadsAsNoLegendWithoutAMessage) {
    kzlClass_Rorudoz* oud = AddRorudoz("Lithostratigrafie 1975", 1);
    kzlClass_Rorudoz* nieuw = AddRorudoz("Lithostratigrafie", 1);
    // A version 2 record holds name and version text, a version 1 record the name alone. The same
    // name therefore leads to different legends: with "1.80" to "Lithostratigrafie", from the
    // older record to "Lithostratigrafie 1975".
    const struct {
        const char* versie;
        Bytes rorudoz;
        kzlClass_Rorudoz* gevonden;
    } cases[] = {{"VERSION=2", text("WEG") + text("1.80"), nullptr},
                 {"VERSION=2", text("LITHOSTRATIGRAFIE") + text("1.80"), nieuw},
                 {"VERSION=1", text("LITHOSTRATIGRAFIE"), oud}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.versie);
        const auto gelezen = ReadEngine(root(0) + text(c.versie) + dword(0) + dword(1) + dword(1) +
                                        dword(1) + c.rorudoz);
        EXPECT_EQ(gelezen->GetRorudoz(), c.gevonden);
    }
    EXPECT_TRUE(messages.boxes().empty());
    // An unknown legend key does not lead to a question to the repair user either; the engine is
    // simply left without a legend.
    EXPECT_TRUE(repair.vragen.empty());
}

} // namespace
