/*
 * Tests column data: their stored record, their link to a definition in a registry, the optional
 * component that answers for them, and the attribute values they own. The fixture stores and loads
 * through in-memory archives and supplies a registry that logs its lookups and a sink that records
 * message boxes. Records of older versions are put together byte by byte, so that reading them
 * does not depend on the present writer. Storing and loading both take the registry from the
 * contexts, which therefore have to be set before Serialize. The last test leaves the column data
 * aside and allocates attribute values in large numbers.
 */
#include "framework/kolom_data.h"

#include "framework/data_definition_lookup.h"
#include "framework/framework_services.h"
#include "platform/archive.h"
#include "platform/components/component_loader.h"
#include "platform/recording_message_sink.h"
#include "tools/testsupport/archive_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace archive_bytes;
using Calls = std::vector<std::string>;

constexpr const char* stubKolomData = "Stub.KolomData.1";
constexpr const char* missingDatabase =
    "Er is een andere of gewijzigde database in gebruik.\nHerstel de ontbrekende data.";

// The definitions registry as column data see it. Definitions are opaque to
// them, so the registry hands out the addresses of slots of its own.
class TestRegistry : public kzlClass_Object, public DataDefinitionLookup {
public:
    // The slots are plain integers, so a result may be compared but not used as a real definition.
    // Valid indices are 0 to 2.
    kzlClass_Datadefinitie* Definition(int index) {
        return reinterpret_cast<kzlClass_Datadefinitie*>(&storage[std::size_t(index)]);
    }

    std::string GetDatadefinitieNaam(const kzlClass_Datadefinitie& definition) const override {
        // Searches backwards from address to key. A definition that is not registered gives an
        // empty name.
        for (const auto& [key, known] : byKey)
            if (known == &definition)
                return key;
        return {};
    }
    std::string GetDatabaseVersie() const override { return "1.80"; }
    kzlClass_Datadefinitie* ZoekDatadefinitie(const std::string& name,
                                              const std::string& databaseVersion) override {
        // Lookups are logged before they are answered, so failed ones show up too, and their order
        // can be checked.
        calls.push_back("Zoek " + name + " " + databaseVersion);
        const auto found = byKey.find(name);
        return found == byKey.end() ? nullptr : found->second;
    }
    kzlClass_Datadefinitie* ZoekDatadefinitieOfHerstel(const std::string& name) override {
        calls.push_back("Herstel " + name);
        // Repairs have a map of their own, so a test can let the normal lookup fail and still
        // choose whether the repair succeeds.
        const auto found = repairs.find(name);
        return found == repairs.end() ? nullptr : found->second;
    }
    const FrameworkServices* GetFrameworkServices() const override { return services; }

    std::map<std::string, kzlClass_Datadefinitie*> byKey;
    std::map<std::string, kzlClass_Datadefinitie*> repairs;
    Calls calls;
    const FrameworkServices* services = nullptr;

private:
    std::array<int, 3> storage{};
};

class KolomDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ComponentLoader::setProcessRegistry(FRAMEWORK_STUB_REGISTRY);
        services.messages = &messages;
        // Slots 0 and 1 are known from the start; slot 2 stays unregistered so that a repaired
        // definition can be told apart from them.
        registry.byKey["SBB5 LITHOLOGIE"] = registry.Definition(0);
        registry.byKey["SONDERING"] = registry.Definition(1);
    }

    Bytes store(kzlClass_KolomData& data) {
        // The context supplies the key and the database version of a definition, without which
        // storing one throws.
        data.SetContexts(&registry, nullptr);
        auto archive = platform::Archive::storeToBuffer();
        data.Serialize(archive);
        return archive.buffer();
    }
    void load(kzlClass_KolomData& data, const Bytes& bytes, kzlClass_Object* context) {
        // The context may be null, which loads the data as if there were no registry.
        data.SetContexts(context, nullptr);
        auto archive = platform::Archive::loadFromBuffer(bytes);
        data.Serialize(archive);
        EXPECT_EQ(archive.remaining(), 0u);
    }

    // A version 2 record (no column member, no database version) with the
    // definition key when one is given.
    static Bytes olderRecord(const std::string& version, const char* definitionKey) {
        // In order: the object's version and id 3, an empty list of values without a name, the
        // record's version, no component, kind 1, and five texts from ProgID to header data. Then
        // come the numbers 10 to 13, the column number 14 unless the version is exactly VERSION=2,
        // and a flag that says whether a definition key follows.
        return text("VERSION=1") + dword(3) + dword(0) + text("") + text(version) + dword(0) +
               Bytes{1} + text("") + text("SONDERINGCURVES") + text("") + text("BSTR") + text("") +
               dword(10) + dword(11) + dword(12) + dword(13) +
               (version == "VERSION=2" ? Bytes{} : dword(14)) +
               (definitionKey ? dword(1) + text(definitionKey) : dword(0));
    }

    platform::RecordingMessageSink messages;
    FrameworkServices services;
    TestRegistry registry;
};

TEST_F(KolomDataTest, StartsEmptyOfKindOneAndMakesAttributeValues) {
    kzlClass_KolomData data;
    EXPECT_EQ(data.GetDataSoort(), 1);
    EXPECT_FALSE(data.HeeftComponent());
    EXPECT_EQ(data.GetNaam(), "");
    EXPECT_EQ(data.GetKolomType(), 0);
    EXPECT_EQ(data.GetKolomNummer(), 0);
    EXPECT_EQ(data.GetDataDefinitie(), nullptr);
    EXPECT_EQ(data.GetAantalAttributen(), 0u);
    EXPECT_EQ(data.GetAttribuutWaarden().GetNextId(), 1u);

    // The element type decides what is made while loading: the type of the attribute values gives
    // a value with code 0, another type an object that is not an attribute value.
    auto made = data.CreateElement(kzlClass_AttribuutWaarde::elementType);
    auto* waarde = dynamic_cast<kzlClass_AttribuutWaarde*>(made.get());
    ASSERT_NE(waarde, nullptr);
    EXPECT_EQ(waarde->GetCode(), 0);
    auto other = data.CreateElement(kzlClass_KolomData::elementType);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(dynamic_cast<kzlClass_AttribuutWaarde*>(other.get()), nullptr);
}

TEST_F(KolomDataTest, WritesItsRecordAndReadsItBackWithItsDefinition) {
    kzlClass_KolomData data("BORING", "BSTR", false, "");
    // The identifier is part of the record and must come back as 7.
    data.SetObjectId(7);
    data.SetComponentNaam("Boorbeschrijving");
    data.SetKolomKopTekst("BNR=3");
    data.SetDataSoort(2);
    data.SetMaaiveld(120);
    data.SetGeprojecteerdMaaiveld(115);
    data.SetZichtbareOnderdiepte(8000);
    data.SetKolomType(1);
    data.SetKolomNummer(2);
    data.SetDatadefinitie(registry.Definition(0));
    auto layer = std::make_unique<kzlClass_AttribuutWaarde>(1500, std::string("Zs1"));
    layer->SetDataType("BSTR");
    data.AddAttribuut(std::move(layer));

    // Numbers are stored low byte first, and short texts as a length byte and their characters. So
    // 1500, hexadecimal 05DC, becomes DC 05, and 8000, hexadecimal 1F40, becomes 40 1F. Spelling
    // out the bytes guards the file format; a round trip alone would also pass if writer and
    // reader changed together.
    const Bytes expected =
        Bytes{0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '1', 0x07, 0, 0, 0} +
        // One attribute value (no root part): its version, code 1500, type
        // and text; then the list's empty name.
        Bytes{0x01, 0,    0, 0, 0x09, 'V', 'E', 'R', 'S', 'I',  'O', 'N', '=', '1',
              0xDC, 0x05, 0, 0, 0x04, 'B', 'S', 'T', 'R', 0x03, 'Z', 's', '1', 0x00} +
        Bytes{0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '4'} +
        // No component, kind 2, then ProgID, name, description, value type, header data.
        Bytes{0, 0, 0, 0, 0x02, 0x00} + text("BORING") + text("Boorbeschrijving") + text("BSTR") +
        text("BNR=3") +
        Bytes{0x78, 0, 0, 0, 0x73, 0, 0, 0, 0x40, 0x1F, 0, 0, 0x01, 0, 0, 0, 0x02, 0, 0, 0} +
        Bytes{0x01, 0, 0, 0} + text("SBB5 LITHOLOGIE") + text("1.80");
    const Bytes bytes = store(data);
    EXPECT_EQ(bytes, expected);

    kzlClass_KolomData read;
    load(read, bytes, &registry);
    EXPECT_EQ(read.GetObjectId(), 7u);
    EXPECT_EQ(read.GetNaam(), "BORING");
    EXPECT_EQ(read.GetComponentNaam(), "Boorbeschrijving");
    EXPECT_EQ(read.GetDataType(), "BSTR");
    EXPECT_EQ(read.GetKopgegevens(), "BNR=3");
    EXPECT_EQ(read.GetDataSoort(), 2);
    EXPECT_EQ(read.GetMaaiveld(), 120);
    EXPECT_EQ(read.GetGeprojecteerdMaaiveld(), 115);
    EXPECT_EQ(read.GetZichtbareOnderdiepte(), 8000);
    EXPECT_EQ(read.GetKolomType(), 1);
    EXPECT_EQ(read.GetKolomNummer(), 2);
    EXPECT_EQ(read.GetDataDefinitie(), registry.Definition(0));
    EXPECT_EQ(read.GetAttribuutTekst(1500), "Zs1");
    // One lookup, with the key and the database version from the record. It succeeds, so no repair
    // is tried and no warning appears.
    EXPECT_EQ(registry.calls, (Calls{"Zoek SBB5 LITHOLOGIE 1.80"}));
    EXPECT_TRUE(messages.boxes().empty());
    // Storing the copy again must give the same bytes, which also covers members that are not
    // compared above.
    EXPECT_EQ(store(read), bytes);
}

TEST_F(KolomDataTest, AVersionTwoRecordHasNoMemberAndLooksUpUnderDatabaseOne) {
    kzlClass_KolomData data;
    // The record has no column number, so this 9 must survive the load.
    data.SetKolomNummer(9);
    load(data, olderRecord("VERSION=2", "SONDERING"), &registry);
    EXPECT_EQ(data.GetNaam(), "SONDERINGCURVES");
    EXPECT_EQ(data.GetZichtbareOnderdiepte(), 12);
    EXPECT_EQ(data.GetKolomType(), 13);
    EXPECT_EQ(data.GetKolomNummer(), 9);
    EXPECT_EQ(data.GetDataDefinitie(), registry.Definition(1));
    // The record does not name its database version, and the lookup then takes version 1.
    EXPECT_EQ(registry.calls, (Calls{"Zoek SONDERING 1"}));
}

TEST_F(KolomDataTest, AVersionWrittenInLowerCaseIsAccepted) {
    kzlClass_KolomData data;
    load(data, olderRecord("version=3", nullptr), &registry);
    EXPECT_EQ(data.GetKolomType(), 13);
    // From version 3 on the column number is in the record. The definition flag is 0 here, so the
    // registry is not asked at all.
    EXPECT_EQ(data.GetKolomNummer(), 14);
    EXPECT_EQ(data.GetDataDefinitie(), nullptr);
    EXPECT_TRUE(registry.calls.empty());
}

TEST_F(KolomDataTest, AnUnknownVersionStopsTheLoad) {
    kzlClass_KolomData data;
    // Version 4 is what the writer produces, so 5 is the first one unknown to the reader.
    auto archive = platform::Archive::loadFromBuffer(olderRecord("VERSION=5", nullptr));
    try {
        data.Serialize(archive);
        FAIL() << "a record of an unknown version was read";
    } catch (const platform::ArchiveError& error) {
        // The exception is caught by hand because its text matters too, not just its type.
        EXPECT_STREQ(error.what(), "Bestand is niet van de juiste versie");
    }
}

TEST_F(KolomDataTest, AMissingDefinitionIsRepairedOrReportedOnce) {
    struct Case {
        const char* name;
        bool withRegistry;
        bool repaired;
        Calls calls;
        bool warned;
    };
    // The normal lookup comes first and the repair only after it has failed. Without a registry
    // neither can be tried, and the warning follows at once.
    const std::vector<Case> cases = {
        {"repaired", true, true, {"Zoek OUDE DEFINITIE 1", "Herstel OUDE DEFINITIE"}, false},
        {"not repaired", true, false, {"Zoek OUDE DEFINITIE 1", "Herstel OUDE DEFINITIE"}, true},
        {"no registry", false, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The registry is shared by the cases, so the log and the repairs of the previous case
        // have to go.
        registry.calls.clear();
        registry.repairs.clear();
        if (c.repaired)
            registry.repairs["OUDE DEFINITIE"] = registry.Definition(2);
        platform::RecordingMessageSink sink;
        // An answer is scripted only where a box is expected.
        if (c.warned)
            sink.script(platform::AnswerOk);
        // Read under the registry the warning goes to the registry's
        // services, else to those set on the column data.
        FrameworkServices warnings;
        warnings.messages = &sink;
        registry.services = &warnings;

        kzlClass_KolomData data;
        if (!c.withRegistry)
            data.SetFrameworkServices(&warnings);
        // A definition from before the load may not remain: afterwards there is the repaired one
        // or none.
        data.SetDatadefinitie(registry.Definition(0));
        load(data, olderRecord("VERSION=3", "OUDE DEFINITIE"),
             c.withRegistry ? &registry : nullptr);
        EXPECT_EQ(data.GetDataDefinitie(), c.repaired ? registry.Definition(2) : nullptr);
        EXPECT_EQ(registry.calls, c.calls);
        ASSERT_EQ(sink.boxes().size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(sink.boxes()[0].text, missingDatabase);
            EXPECT_EQ(sink.boxes()[0].icon, platform::Icon::Warning);
        }
    }
}

TEST_F(KolomDataTest, ADefinitionCannotBeStoredWithoutTheRegistry) {
    // The record holds the definition's key, which only the registry can give. With no contexts
    // set there is nothing to write for it, and storing stops with an ArchiveError.
    kzlClass_KolomData data;
    data.SetDatadefinitie(registry.Definition(0));
    auto archive = platform::Archive::storeToBuffer();
    EXPECT_THROW(data.Serialize(archive), platform::ArchiveError);
}

TEST_F(KolomDataTest, TheComponentAnswersForNameAndDescription) {
    kzlClass_KolomData data("lagen", "BSTR", true, stubKolomData, &services);
    ASSERT_NE(data.GetComponent(), nullptr);
    EXPECT_TRUE(data.HeeftComponent());
    EXPECT_EQ(data.GetNaam(), "STUB-NAAM");
    EXPECT_EQ(data.GetComponentNaam(), "Omschrijving van de stub");
    // With a component present these calls leave the stored texts as they were: the copy read back
    // below still has the name lagen and an empty description.
    data.SetNaam("anders");
    data.SetComponentNaam("anders");
    EXPECT_TRUE(messages.boxes().empty());

    // Reading does not make the component again: the stored texts answer.
    kzlClass_KolomData read;
    load(read, store(data), &registry);
    EXPECT_TRUE(read.HeeftComponent());
    EXPECT_EQ(read.GetProgId(), stubKolomData);
    EXPECT_EQ(read.GetComponent(), nullptr);
    EXPECT_EQ(read.GetNaam(), "lagen");
    EXPECT_EQ(read.GetComponentNaam(), "");
}

TEST_F(KolomDataTest, AComponentThatCannotBeMadeLeavesTheStoredTexts) {
    messages.script(platform::AnswerOk);
    kzlClass_KolomData data("lagen", "BSTR", true, "Stub.OnbekendeKolomData.1", &services);
    EXPECT_EQ(data.GetComponent(), nullptr);
    // The flag tells that the data were set up with a component, not that one could be made, so it
    // stays true beside a null pointer. Callers have to test the pointer before using it.
    EXPECT_TRUE(data.HeeftComponent());
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, "CreateDispatch failed (constructor kzlClass_KolomData)");
    EXPECT_EQ(data.GetNaam(), "lagen");
    // Without a component the name can be changed. The setter turns it into capitals, whereas the
    // constructor kept lagen as it was given.
    data.SetNaam("Monsters");
    EXPECT_EQ(data.GetNaam(), "MONSTERS");
}

TEST_F(KolomDataTest, MarksEveryHeaderItemOutsideQuotesForTheColumnHeading) {
    // Spaces separate the items except between single or double quotes, so 'x y' stays in one
    // piece. An item gets a space and the marker in front of it, and an empty header still gives
    // one bare marker.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"A=1 B='x y'", " kolomkop:A=1 kolomkop:B='x y'"},
        {"", " kolomkop:"},
        {"BNR=\"B 12\" X=3", " kolomkop:BNR=\"B 12\" kolomkop:X=3"},
    };
    for (const auto& [header, heading] : cases) {
        kzlClass_KolomData data;
        data.SetKolomKopTekst(header);
        EXPECT_EQ(data.GetKolomKopTekst(), heading) << header;
    }
}

TEST_F(KolomDataTest, AnAttributeTextIsThatOfTheFirstValueWithTheCode) {
    kzlClass_KolomData data;
    auto add = [&data](std::int32_t code, kzlClass_AttribuutWaarde::Waarde value,
                       const char* dataType) {
        auto waarde = std::make_unique<kzlClass_AttribuutWaarde>(code, std::move(value));
        waarde->SetDataType(dataType);
        data.AddAttribuut(std::move(waarde));
    };
    // The first value with code 100 is a number and has no text, so the answer is empty; the
    // search does not go on to the later text with the same code.
    add(100, 4.5, "double");
    add(100, std::string("tweede"), "BSTR");
    add(200, std::string("zand"), "BSTR");
    add(200, std::string("klei"), "BSTR");
    EXPECT_EQ(data.GetAttribuutTekst(100), "");
    EXPECT_EQ(data.GetAttribuutTekst(200), "zand");
    EXPECT_EQ(data.GetAttribuutTekst(300), "");
    // Values with equal codes are kept side by side and do not replace each other.
    EXPECT_EQ(data.GetAantalAttributen(), 4u);
}

int liveValues = 0;

// Counts itself in and out, so that a test can see when the column data delete a value.
class CountedWaarde : public kzlClass_AttribuutWaarde {
public:
    CountedWaarde() { ++liveValues; }
    ~CountedWaarde() override { --liveValues; }
};

TEST_F(KolomDataTest, OwnsItsValuesUntilOneIsTakenOut) {
    // The counter is global and outlives a test, so it starts again from zero here.
    liveValues = 0;
    // Declared outside the block so that the value taken out can outlive the column data.
    std::unique_ptr<kzlClass_AttribuutWaarde> taken;
    {
        kzlClass_KolomData data;
        for (int i = 0; i < 3; ++i)
            data.AddAttribuut(std::make_unique<CountedWaarde>());
        kzlClass_AttribuutWaarde* second = data.GetAttribuutWaarden().GetElements()[1];
        // Identifiers are given out from 1 in order of adding, so the second value has 2.
        EXPECT_EQ(second->GetObjectId(), 2u);
        taken = data.RemoveAttribuut(second);
        ASSERT_TRUE(taken);
        // The pointer is still valid because taken now owns the value. Since it is no longer in
        // the list, a second removal gives back nothing.
        EXPECT_FALSE(data.RemoveAttribuut(second));
        EXPECT_EQ(data.GetAantalAttributen(), 2u);
        // Two values are in the list and one is in taken, so none has been deleted yet. The end of
        // the block deletes the two and leaves 1.
        EXPECT_EQ(liveValues, 3);
    }
    EXPECT_EQ(liveValues, 1);
}

// Values come from shared blocks: freed places are given out again, and a
// larger derived value still gets room of its own.
TEST(AttribuutWaardeBlokken, ValuesByTheTensOfThousandsKeepTheirOwnPlaces) {
    struct GroteWaarde : kzlClass_AttribuutWaarde {
        std::array<double, 32> extra{};
    };
    std::vector<std::unique_ptr<kzlClass_AttribuutWaarde>> waarden;
    // The text contains the index, so a value whose place was overwritten by another shows up in
    // the comparison.
    const auto tekst = [](int i) { return "waarde nummer " + std::to_string(i) + " van de reeks"; };
    for (int i = 0; i < 40000; ++i)
        waarden.push_back(std::make_unique<kzlClass_AttribuutWaarde>(i, tekst(i)));
    // Giving up the even places leaves 20000 gaps between values in use. The next loop fills them
    // with 4000 large values, at the multiples of ten, and 16000 ordinary ones.
    for (int i = 0; i < 40000; i += 2)
        waarden[std::size_t(i)].reset();
    for (int i = 0; i < 40000; i += 2) {
        if (i % 10 == 0) {
            auto groot = std::make_unique<GroteWaarde>();
            groot->SetCode(i);
            groot->SetWaarde(tekst(i));
            // The whole array is filled so that its last element can be checked below; too little
            // room for a large value would let a neighbour write over that end.
            groot->extra.fill(i);
            waarden[std::size_t(i)] = std::move(groot);
        } else {
            waarden[std::size_t(i)] = std::make_unique<kzlClass_AttribuutWaarde>(i, tekst(i));
        }
    }
    // All values are alive at once, so 40000 different addresses mean that no place was given out
    // twice.
    std::set<const void*> plaatsen;
    for (int i = 0; i < 40000; ++i) {
        const kzlClass_AttribuutWaarde& waarde = *waarden[std::size_t(i)];
        ASSERT_EQ(waarde.GetCode(), i);
        ASSERT_EQ(std::get<std::string>(waarde.GetWaarde()), tekst(i));
        if (const auto* groot = dynamic_cast<const GroteWaarde*>(&waarde)) {
            ASSERT_EQ(groot->extra.back(), i);
        }
        plaatsen.insert(&waarde);
    }
    EXPECT_EQ(plaatsen.size(), 40000u);
}

} // namespace
