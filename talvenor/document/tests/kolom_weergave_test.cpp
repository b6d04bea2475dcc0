/*
 * Checks a profile column that passes its work to a plugin component. Settings, engines, patterns,
 * clicks, drawing and storage become numbered calls that the stub component writes to a shared
 * log; the tests take that log and compare it in full, so the order of the calls is fixed as well.
 * A mute component and one that cannot be created show what the column falls back on. The column
 * refers to engines owned elsewhere, and the archive tests store them by id and look them up again
 * in a document list.
 */
#include "talvenor/document/kolom_weergave.h"

#include "framework/dxf_writer.h"
#include "framework/kolom_data.h"
#include "framework/object_reference_list.h"
#include "platform/archive.h"
#include "platform/recording_device_context.h"
#include "talvenor/document/tests/stub_plugin_test.h"

namespace {

using Calls = std::vector<std::string>;
using platform::Archive;

// y grows upwards in the profile: top 5000, bottom 0.
const platform::Rect columnRect{100, 5000, 2100, 0};

class KolomWeergaveTest : public StubPluginTest {
protected:
    // A null parameter gives the bare program id, while an empty string still adds the semicolon,
    // so both spellings of "no parameters" can be tried.
    static std::string registered(const char* parameters = nullptr) {
        return parameters ? std::string(stubColumnProgId) + ";" + parameters : stubColumnProgId;
    }
    // Taking the calls also empties the log, so each comparison covers just the calls since the
    // previous one. A test that skips this after construction would also see the creation calls.
    static Calls takeCalls() {
        Calls calls = StubCallLog();
        StubCallLog().clear();
        return calls;
    }
    // The contexts are set before storing. The returned buffer is a copy that outlives the local
    // archive.
    static Archive::Bytes stored(kzlClass_KolomWeergave& column, kzlClass_Object* engines) {
        column.SetContexts(engines, nullptr);
        Archive out = Archive::storeToBuffer();
        column.Serialize(out);
        return out.buffer();
    }
};

// The rectangle goes first, then the parameters, and last the question for the kind. The
// constructor exchanges top and bottom: 5000 and 0 come in, 0 and 5000 are kept and sent.
TEST_F(KolomWeergaveTest, CreationSetsTheRectangleAndParametersAndAsksTheKind) {
    kzlClass_KolomWeergave column(columnRect, registered("kleur=rood;breed"), &services);
    ASSERT_TRUE(column.GetComponent()) << column.GetFoutmelding();
    EXPECT_EQ(takeCalls(), (Calls{"setBoundRect 100,0,2100,5000", "setObj 7 \"kleur=rood;breed\"",
                                  "getObj 555"}));
    EXPECT_EQ(column.GetSoort(), kolom_weergave::kind::analog);
    EXPECT_EQ(column.getBoundRect(), (platform::Rect{100, 0, 2100, 5000}));
    EXPECT_TRUE(messages.boxes().empty());
}

// Later semicolons belong to the parameters, so "a;b" stays whole. A bare id and an id with a
// trailing semicolon both give empty parameters.
TEST_F(KolomWeergaveTest, TheRegisteredTextSplitsAtTheFirstSemicolon) {
    const struct {
        std::string text, progId, parameters;
    } cases[] = {
        {stubColumnProgId, stubColumnProgId, ""},
        {registered(""), stubColumnProgId, ""},
        {registered("a;b"), stubColumnProgId, "a;b"},
        {"Stub.KolomWeergave;x", "Stub.KolomWeergave", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        kzlClass_KolomWeergave column(columnRect, c.text, &services);
        EXPECT_TRUE(column.GetComponent());
        EXPECT_EQ(column.GetProgId(), c.progId);
        EXPECT_EQ(column.GetParameters(), c.parameters);
    }
}

// The width setting is sent between switching detail mode on (998) and off (997), and before the
// rectangle. The log pins this sequence, so a reordering inside the column shows up here.
TEST_F(KolomWeergaveTest, TheHostDrivesAColumnInTheOrderOfColumnBuilding) {
    kzlClass_KolomWeergave column(columnRect, registered(), &services);
    takeCalls();
    kzlClass_RorudozEngine engine;
    kzlClass_WeergavePatroon global;
    int profile = 0;

    column.SetDetailModus(true);
    column.SetInstellingen({"\t4001\tLONG\t1500\t"});
    column.SetDetailModus(false);
    column.setBoundRect({100, 5000, 1600, 0});
    // The address of an int stands in for a profile. That works because the stub logs merely that
    // it got an object; nothing may read through this pointer.
    column.SetProfiel(reinterpret_cast<kzlClass_Profiel*>(&profile));
    column.AddRorudozEngine(&engine, false);
    column.AttachGlobalPatern(&global);
    // 0x102 arrives as 258, and passing the status on is followed by question 8 to the component.
    column.SetStatus(0x102);
    EXPECT_EQ(takeCalls(),
              (Calls{"setObj 998", "setObj 4001 1500", "setObj 997", "setBoundRect 100,5000,1600,0",
                     "setObj 3 object", "setObj 1 object", "AttachGlobalPatern", "setObj 2 258",
                     "getObj 8"}));
    EXPECT_EQ(column.getBoundRect(), (platform::Rect{100, 5000, 1600, 0}));
    EXPECT_EQ(column.GetGlobalPattern(), &global);
}

// The component's own rectangle follows its width setting: left 100 and width 700 give right 800.
// An answer is taken only when left and right are both nonzero, so a column that really starts at
// 0 keeps the rectangle it had.
TEST_F(KolomWeergaveTest, TakesTheComponentsRectangleOnlyWithLeftAndRight) {
    kzlClass_KolomWeergave column(columnRect, registered(), &services);
    column.SetInstellingen({"\t4001\tLONG\t700\t"});
    column.LeesBoundRect();
    EXPECT_EQ(column.getBoundRect(), (platform::Rect{100, 0, 800, 5000}));

    column.setBoundRect({0, 5000, 2000, 0});
    column.SetInstellingen({"\t4001\tLONG\t900\t"});
    column.LeesBoundRect();
    EXPECT_EQ(column.getBoundRect(), (platform::Rect{0, 5000, 2000, 0}))
        << "an answer with left 0 keeps the rectangle";

    kzlClass_KolomWeergave mute(columnRect, muteColumnProgId, &services);
    mute.LeesBoundRect();
    EXPECT_EQ(mute.getBoundRect(), (platform::Rect{100, 0, 2100, 5000}))
        << "a component that writes nothing leaves the zeroed answer, which is not taken";
}

// Fields are separated by tabs: the setting number is the second, the type the third and the value
// the fourth. Types are compared without regard to case or surrounding spaces, and unsupported
// types such as DOUBLE send nothing.
TEST_F(KolomWeergaveTest, SettingsLinesAreSentByTheirType) {
    // An empty BOOL, LONG or LIST value is not sent, but an empty STRING is, since it can clear a
    // text. LIST is recognised by how the type begins, so LISTING matches too. The marks #TAB# and
    // #ENTER# are decoded for the DD_ types and left as they are in a LIST. Where a DD_STRING
    // value has real tabs, the last two fields of the line are cut off.
    const struct {
        std::string line;
        Calls sent;
    } cases[] = {
        {"x\t2001\tBOOL\ttrue", {"setObj 2001 1"}},
        {"x\t2001\tbool\t1", {"setObj 2001 1"}},
        {"x\t2001\t BOOL \tTRUE\t", {"setObj 2001 1"}},
        {"x\t2001\tBOOL\tja", {"setObj 2001 0"}},
        {"x\t2001\tBOOL\t", {}},
        {"x\t2002\tLONG\t-42", {"setObj 2002 -42"}},
        {"x\t2002\tLONG\t", {}},
        {"x\t2003\tSTRING\t", {"setObj 2003 \"\""}},
        {"x\t2003\tSTRING\tProfiel A-A'", {"setObj 2003 \"Profiel A-A'\""}},
        {"x\t2004\tLIST\rSTRING\rBOOL\ta\rTRUE#TAB#", {"setObj 2004 \"a\rTRUE#TAB#\""}},
        {"x\t2004\tLISTING\tb", {"setObj 2004 \"b\""}},
        {"x\t2004\tLIST\t", {}},
        {"x\t2005\tDD_STRING\tZAND#TAB#geel#ENTER#KLEI#TAB#grijs",
         {"setObj 2005 \"ZAND\tgeel\nKLEI\tgrijs\""}},
        // A value stored with "#T#" and "#N#" holds tabs of its own.
        {"x\t2005\tDD_STRING\tZAND\tgeel\nKLEI\tgrijs\tKoppelingen\tLijst",
         {"setObj 2005 \"ZAND\tgeel\nKLEI\tgrijs\""}},
        {"x\t2006\tdd_file\t", {"setObj 2006 \"\""}},
        {"x\t2006\tDD_FILE\tSBB5#TAB#c:\\legenda.txt", {"setObj 2006 \"SBB5\tc:\\legenda.txt\""}},
        {"x\t2007\tDOUBLE\t1.5", {}},
        {"x\t2007\tLOGFONT\tArial", {}},
    };
    kzlClass_KolomWeergave column(columnRect, registered(), &services);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Clearing before every line keeps the creation calls and the previous case out of the
        // comparison.
        takeCalls();
        column.SetInstellingen({c.line});
        EXPECT_EQ(takeCalls(), c.sent);
    }
}

// Each getter puts its own question to the component. GetObjectList is called twice, hence 777
// twice; the base class version is named explicitly and asks the component nothing.
TEST_F(KolomWeergaveTest, ReadsItsSettingsDescriptionAndObjectsFromTheComponent) {
    kzlClass_KolomWeergave column(columnRect, registered(), &services);
    takeCalls();
    EXPECT_EQ(column.GetInstellingenTabel(), stubColumnSettings);
    EXPECT_EQ(column.GetExtraInstellingen(), "");
    EXPECT_EQ(column.GetOmschrijving(), stubColumnDescription);
    EXPECT_EQ(column.IsGeldig(), 1);
    EXPECT_NE(column.GetObjectList(), nullptr);
    EXPECT_NE(column.GetObjectList(), column.kzlClass_GrafischeComponent::GetObjectList());
    EXPECT_EQ(takeCalls(), (Calls{"getObj 2000", "getObj 3000", "getObj 666", "getObj 9",
                                  "getObj 777", "getObj 777"}));

    // A component that leaves its answers unset results in empty texts, zeros and the base class's
    // object list.
    kzlClass_KolomWeergave mute(columnRect, muteColumnProgId, &services);
    EXPECT_EQ(mute.GetObjectList(), mute.kzlClass_GrafischeComponent::GetObjectList());
    EXPECT_EQ(mute.GetInstellingenTabel(), "");
    EXPECT_EQ(mute.GetOmschrijving(), "");
    EXPECT_EQ(mute.IsGeldig(), 0);
    EXPECT_EQ(mute.GetSoort(), 0);
}

TEST_F(KolomWeergaveTest, DrawsThroughTheComponentWithItsDxfFlag) {
    kzlClass_KolomWeergave column(columnRect, registered(), &services);
    // The constructor leaves top below bottom, and a column in that state is not drawn, so the
    // rectangle must be set the right way up first.
    column.setBoundRect({100, 5000, 2100, 0});
    platform::RecordingDeviceContext dc;
    takeCalls();
    column.Draw(&dc, nullptr);
    column.SetDXF(true);
    column.Draw(&dc, nullptr);
    // The flag is sent again before every draw, 6888700 for off and 6888701 for on, so the
    // component need not remember it from an earlier draw.
    EXPECT_EQ(takeCalls(), (Calls{"setObj 6888700", "Draw", "setObj 6888701", "Draw"}));
}

// The rectangle is still the one from the constructor, top 0 and bottom 5000. Draw returns before
// it looks at the selection list, although the column is in it.
TEST_F(KolomWeergaveTest, AColumnWithItsBottomAboveItsTopDrawsNothing) {
    kzlClass_KolomWeergave column(columnRect, registered(), &services);
    platform::RecordingDeviceContext dc;
    takeCalls();
    const SelectionList selection{&column};
    column.Draw(&dc, &selection);
    EXPECT_EQ(takeCalls(), Calls{});
    EXPECT_FALSE(column.IsSelected()) << "not even the selection state changes";
}

// Both coordinate pairs and the window are handed over before the click itself is triggered with
// 123. The answer to question 0 decides whether the click counts as handled.
TEST_F(KolomWeergaveTest, ARightClickGoesToTheComponent) {
    kzlClass_KolomWeergave column(columnRect, registered(), &services);
    int window = 0;
    takeCalls();
    EXPECT_TRUE(column.ContextMenu(10, 20, 30, 40, &window));
    EXPECT_EQ(takeCalls(), (Calls{"setObj 120 10,20", "setObj 121 30,40", "setObj 122 object",
                                  "setObj 123", "getObj 0"}));

    kzlClass_KolomWeergave mute(columnRect, muteColumnProgId, &services);
    EXPECT_FALSE(mute.ContextMenu(10, 20, 30, 40, &window))
        << "a component that does not answer did not handle the click";
}

// Switching the flag on and off uses two separate numbers, 6888702 and 6888703, instead of one
// number with a value.
TEST_F(KolomWeergaveTest, ModesMovesAndPatternsReachTheComponent) {
    kzlClass_KolomWeergave column(columnRect, registered(), &services);
    kzlClass_WeergavePatroon global;
    takeCalls();
    column.Move({5, -7});
    column.SetVlag6888702(true);
    column.SetVlag6888702(false);
    column.setPaternToGlobal();
    EXPECT_EQ(takeCalls(),
              (Calls{"Move 5,-7", "setObj 6888702", "setObj 6888703", "setPaternToGlobal"}));
    // The column moves its own copy of the rectangle along with the component's: 100 + 5 = 105 and
    // 5000 - 7 = 4993.
    EXPECT_EQ(column.getBoundRect(), (platform::Rect{105, -7, 2105, 4993}));
    EXPECT_FALSE(column.UsesGlobalPattern()) << "with a component only the component switches";
}

// Creation fails with one message, after which every call must do without a component. The program
// id is kept, so the column can still say what it was meant to show.
TEST_F(KolomWeergaveTest, AColumnWhoseComponentCannotBeMadeDoesNothing) {
    expectBoxes(1);
    kzlClass_KolomWeergave column(columnRect, "Onbekend.KolomWeergave.1;p", &services);
    EXPECT_EQ(boxTexts(), Calls{"CreateDispatch failed (constructor kzlClass_KolomWeergave)"});
    EXPECT_FALSE(column.GetComponent());
    EXPECT_EQ(column.GetProgId(), "Onbekend.KolomWeergave.1");
    kzlClass_WeergavePatroon global;
    column.AttachGlobalPatern(&global);
    column.setPaternToGlobal();
    column.SetInstellingen({"x\t2003\tSTRING\ttekst"});
    column.SetStatus(1);
    column.SetDetailModus(true);
    EXPECT_TRUE(column.UsesGlobalPattern()) << "without a component the column switches itself";
    EXPECT_EQ(column.IsGeldig(), 0);
    EXPECT_EQ(column.GetOmschrijving(), "");
    EXPECT_EQ(column.GetInstellingenTabel(), "");
    EXPECT_FALSE(column.ContextMenu(1, 2, 3, 4, nullptr));
    EXPECT_EQ(column.GetObjectList(), column.kzlClass_GrafischeComponent::GetObjectList());
    EXPECT_EQ(StubCallLog(), Calls{});
}

// The second argument chooses between appending and starting over: adding c without it drops a and
// b. The column holds bare pointers, so the engines must stay alive as long as they are listed.
TEST_F(KolomWeergaveTest, IteratesItsEnginesAndWrapsToTheFirst) {
    kzlClass_KolomWeergave column(columnRect, registered(), &services);
    kzlClass_RorudozEngine a, b, c;
    EXPECT_TRUE(column.IsEngineEinde());
    EXPECT_EQ(column.GetNextRorudozEngine(), nullptr);

    column.AddRorudozEngine(&a, false);
    column.AddRorudozEngine(&b, true);
    column.AddRorudozEngine(&c, false);
    EXPECT_EQ(column.GetAantalRorudozEngines(), 1) << "without append the engines are replaced";
    column.AddRorudozEngine(&a, true);
    column.AddRorudozEngine(&b, true);

    // The iterator has to be reset before a walk, and the end must be tested before each step.
    // GetNextRorudozEngine does not return null past the end of a filled list but hands out the
    // first engine again, so a loop waiting for null would never finish.
    column.ResetEngineIterator();
    std::vector<kzlClass_RorudozEngine*> seen;
    while (!column.IsEngineEinde())
        seen.push_back(column.GetNextRorudozEngine());
    EXPECT_EQ(seen, (std::vector<kzlClass_RorudozEngine*>{&c, &a, &b}));
    EXPECT_EQ(column.GetNextRorudozEngine(), &c) << "past the end the first engine comes back";
    EXPECT_TRUE(column.IsEngineEinde());

    takeCalls();
    column.RemoveRorudozEngine(&a);
    // Removing an engine that is no longer listed changes nothing in the column, but the component
    // is told about it again.
    column.RemoveRorudozEngine(&a);
    EXPECT_EQ(column.GetAantalRorudozEngines(), 2);
    EXPECT_EQ(takeCalls(), (Calls{"setObj 5 object", "setObj 5 object"}));
}

// The engines are added in reverse order on purpose. If the column numbered them itself, the two
// ids would be exchanged and stored references would point to the wrong engine.
TEST_F(KolomWeergaveTest, EnginesKeepTheIdsOfTheListThatOwnsThem) {
    kzlClass_RorudozEngineLijst owned(nullptr, kzlClass_RorudozEngine::elementType);
    kzlClass_RorudozEngine* first = owned.Add(std::make_unique<kzlClass_RorudozEngine>());
    kzlClass_RorudozEngine* second = owned.Add(std::make_unique<kzlClass_RorudozEngine>());
    kzlClass_KolomWeergave column(columnRect, registered(), &services);
    column.AddRorudozEngine(second, false);
    column.AddRorudozEngine(first, true);
    EXPECT_EQ(first->GetObjectId(), 1u);
    EXPECT_EQ(second->GetObjectId(), 2u);
}

// The two questions look at different engines. GetDataInterpretatie takes the column type of the
// first engine alone, and 0 if that engine has no data; HeeftInterpretatie searches the column
// numbers of all engines.
TEST_F(KolomWeergaveTest, ItsKeyIsThatOfTheFirstEnginesColumnData) {
    kzlClass_KolomData lithologie, filter1, filter2;
    lithologie.SetKolomType(1);
    filter1.SetKolomType(3);
    filter1.SetKolomNummer(1);
    filter2.SetKolomType(3);
    filter2.SetKolomNummer(2);
    kzlClass_RorudozEngine withoutData, first, second;
    first.SetKolomData(&filter1);
    second.SetKolomData(&filter2);

    kzlClass_KolomWeergave column;
    EXPECT_EQ(column.GetDataInterpretatie(), 0) << "without engines";
    EXPECT_FALSE(column.HeeftInterpretatie(0));
    column.AddRorudozEngine(&withoutData, false);
    EXPECT_EQ(column.GetDataInterpretatie(), 0) << "an engine without column data";
    EXPECT_FALSE(column.HeeftInterpretatie(0));

    // Not appending replaces the engine without data, so the one holding type 3 and number 1 is
    // now in front.
    column.AddRorudozEngine(&first, false);
    column.AddRorudozEngine(&withoutData, true);
    column.AddRorudozEngine(&second, true);
    EXPECT_EQ(column.GetDataInterpretatie(), 3);
    EXPECT_TRUE(column.HeeftInterpretatie(1));
    EXPECT_TRUE(column.HeeftInterpretatie(2)) << "any engine's member counts";
    EXPECT_FALSE(column.HeeftInterpretatie(3));

    // What remains is an engine without data followed by one with type 1, whose number was never
    // set. The type therefore reads 0, while number 0 is found through the second engine.
    second.SetKolomData(&lithologie);
    column.RemoveRorudozEngine(&first);
    EXPECT_EQ(column.GetDataInterpretatie(), 0) << "the first engine now has no column data";
    EXPECT_FALSE(column.HeeftInterpretatie(2));
    EXPECT_TRUE(column.HeeftInterpretatie(0));
}

class KolomWeergaveArchive : public KolomWeergaveTest {
protected:
    void SetUp() override {
        KolomWeergaveTest::SetUp();
        // Adding to an empty list hands out the ids 1, 2 and 3, by which the tests look the
        // engines up.
        for (int i = 0; i < 3; ++i)
            engines.Add(std::make_unique<kzlClass_RorudozEngine>());
    }
    kzlClass_RorudozEngine* engine(std::uint32_t id) { return engines.Find(id); }

    kzlClass_RorudozEngineLijst engines{nullptr, kzlClass_RorudozEngine::elementType};
};

// The component writes its own data after the column's, and both must come back unchanged. Engines
// 3 and 1 are added in that order to show that their order survives as well.
TEST_F(KolomWeergaveArchive, TheComponentsPayloadPassesThroughUnchanged) {
    kzlClass_KolomWeergave column(columnRect, registered("p"), &services);
    column.SetNaam("Lithologie");
    column.SetInstellingen({"\t4001\tLONG\t1234\t", "x\t2003\tSTRING\tZs1"});
    column.AddRorudozEngine(engine(3), false);
    column.AddRorudozEngine(engine(1), true);
    takeCalls();
    const Archive::Bytes first = stored(column, &engines);
    EXPECT_EQ(takeCalls(), (Calls{"setObj 6 object", "setObj 10", "Serialize store"}));

    // The column's own record, then the component's: "VERSION=1", width 1234, key "Zs1".
    Archive::Bytes tail = {9,   'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '2', 2, 10, 'L', 'i',
                           't', 'h', 'o', 'l', 'o', 'g', 'i', 'e', 1,   0,   0, 0,  20};
    for (char ch : std::string(stubColumnProgId))
        tail.push_back(std::uint8_t(ch));
    // In 32-bit little-endian numbers: engines present, count 2, ids 3 and 1, component data
    // present. What follows is the component's own, where D2 04 00 00 is 0x4D2, or 1234. No length
    // precedes that part.
    const Archive::Bytes rest = {1,   0,   0,   0,   2,    0, 0, 0, 3,   0,   0,   0,   1,
                                 0,   0,   0,   1,   0,    0, 0, 9, 'V', 'E', 'R', 'S', 'I',
                                 'O', 'N', '=', '1', 0xD2, 4, 0, 0, 3,   'Z', 's', '1'};
    tail.insert(tail.end(), rest.begin(), rest.end());
    ASSERT_GE(first.size(), tail.size());
    EXPECT_EQ(Archive::Bytes(first.end() - tail.size(), first.end()), tail);

    kzlClass_KolomWeergave read;
    // The document list must be set before loading, because the record holds engine ids and not
    // engines.
    read.SetContexts(&engines, nullptr);
    Archive in = Archive::loadFromBuffer(first);
    read.Serialize(in);
    EXPECT_EQ(in.remaining(), 0u);
    // The component gets its engines before it loads its own data, so that data may rely on them.
    EXPECT_EQ(takeCalls(), (Calls{"setObj 1 object", "setObj 1 object", "setObj 6 object",
                                  "setObj 10", "Serialize load"}));
    EXPECT_EQ(read.GetNaam(), "Lithologie");
    EXPECT_EQ(read.GetSoort(), kolom_weergave::kind::analog);
    EXPECT_EQ(read.GetProgId(), stubColumnProgId);
    EXPECT_EQ(read.GetAantalRorudozEngines(), 2);
    read.ResetEngineIterator();
    EXPECT_EQ(read.GetNextRorudozEngine(), engine(3));
    EXPECT_EQ(read.GetNextRorudozEngine(), engine(1));
    // Storing the loaded column again must give the same bytes, which also covers fields that have
    // no getter here.
    EXPECT_EQ(stored(read, &engines), first);
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(KolomWeergaveArchive, EnginesMissingFromTheDocumentAreSkipped) {
    kzlClass_KolomWeergave column(columnRect, registered(), &services);
    column.AddRorudozEngine(engine(2), false);
    column.AddRorudozEngine(engine(3), true);
    const Archive::Bytes bytes = stored(column, &engines);

    kzlClass_ObjectVerwijzingLijst<kzlClass_RorudozEngine> fewer;
    // Keeping ids must be switched on before adding: the record refers to engine 3 by that id, not
    // by its place in this shorter list.
    fewer.SetKeepIds(true);
    fewer.Add(engine(3));
    kzlClass_KolomWeergave read;
    read.SetContexts(&fewer, nullptr);
    Archive in = Archive::loadFromBuffer(bytes);
    read.Serialize(in);
    // The id of missing engine 2 is still read past, so the data behind it is found at the right
    // position.
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(read.GetAantalRorudozEngines(), 1);
}

TEST_F(KolomWeergaveArchive, AColumnWithoutComponentOrEnginesReadsBackAsSuch) {
    expectBoxes(1);
    kzlClass_KolomWeergave column(columnRect, "Onbekend.KolomWeergave.1", &services);
    const Archive::Bytes bytes = stored(column, &engines);
    // Without component, engines and component data: three DWORDs 0.
    const Archive::Bytes flags(12, 0);
    ASSERT_GE(bytes.size(), flags.size());
    EXPECT_EQ(Archive::Bytes(bytes.end() - flags.size(), bytes.end()), flags);

    // Files hold the engine block as DWORD 0; an engine flag with a count of 0 reads the same.
    const Archive::Bytes head(bytes.begin(), bytes.end() - 8);
    const Archive::Bytes engineBlocks[] = {{0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}};
    for (const Archive::Bytes& block : engineBlocks) {
        Archive::Bytes file = head;
        file.insert(file.end(), block.begin(), block.end());
        file.insert(file.end(), {0, 0, 0, 0});
        kzlClass_KolomWeergave read;
        Archive in = Archive::loadFromBuffer(file);
        read.Serialize(in);
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_FALSE(read.GetComponent());
        EXPECT_EQ(read.GetAantalRorudozEngines(), 0);
        read.ResetEngineIterator();
        EXPECT_TRUE(read.IsEngineEinde());
        // Either form is written back in the short one, a single DWORD 0.
        EXPECT_EQ(stored(read, &engines), bytes);
    }
}

TEST_F(KolomWeergaveArchive, ADocumentNamingAnUnknownComponentStopsLoadingWithItsName) {
    kzlClass_KolomWeergave column(columnRect, registered(), &services);
    Archive::Bytes bytes = stored(column, &engines);
    // The same record naming a column component of equal length that nobody registered.
    const std::string known = stubColumnProgId;
    const std::string unknown = "Stub.OnbekendKolom.1";
    // The text is overwritten in place and its stored length is not touched, so only a name of
    // equal length leaves the rest of the record readable.
    ASSERT_EQ(known.size(), unknown.size());
    const auto at = std::search(bytes.begin(), bytes.end(), known.begin(), known.end());
    ASSERT_NE(at, bytes.end());
    std::copy(unknown.begin(), unknown.end(), at);

    kzlClass_KolomWeergave read;
    read.SetContexts(&engines, nullptr);
    Archive in = Archive::loadFromBuffer(bytes);
    // The component's data has no length of its own in the record, so without the component it
    // cannot be skipped and everything after it would be misread. Loading therefore has to stop
    // with an error that names the component.
    try {
        read.Serialize(in);
        FAIL() << "reading went on past data it cannot interpret";
    } catch (const platform::ArchiveError& error) {
        EXPECT_NE(std::string(error.what()).find("\"Stub.OnbekendKolom.1\""), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(messages.boxes().empty()) << "the document load shows the one message";
}

} // namespace
