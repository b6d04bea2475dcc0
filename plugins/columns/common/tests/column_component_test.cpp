/*
 * Tests the shell around a column display through its tag-driven entry points setObj and getObj,
 * and the functions that build settings-table text. The shell holds a StubDisplay that records
 * what reaches it. A test sends tags in, then reads either the shell's answer through getObj or
 * the stub's records through GetDisplay. Some set tags only store a value that a later tag uses,
 * so their order matters.
 */
#include "framework/contracts/contract_calls.h"
#include "plugins/columns/common/column_component.h"
#include "plugins/columns/common/settings_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A display that records what the shell forwards to it.
class StubDisplay : public kzlClass_KolomWeergaveObject {
public:
    void SetObj(ContractTag tag, void*) override { tags.push_back(tag); }
    // Answers just the bounding rectangle; false goes with a cell left unwritten.
    bool GetObj(ContractTag tag, void* cell) override {
        if (tag != kolom_weergave::get_tag::boundRect)
            return false;
        kolom_cell::Write<kolom_weergave::get_tag::boundRect>(cell, platform::Rect{1, 2, 3, 4});
        return true;
    }
    // Compares addresses only, so a test picks the answer by passing the address of shown or
    // another pointer.
    bool ToontKolomData(const void* data) const override { return data == &shown; }
    std::string GetOmschrijving() override { return "stub"; }
    int ContextMenu(int x1, int y1, int x2, int y2, void* window) override {
        menu = {x1, y1, x2, y2};
        menuWindow = window;
        // 7 differs from the 0 and 1 that ToontKolomData leads to, so lastAnswer shows which call
        // set it.
        return 7;
    }

    std::vector<ContractTag> tags;
    std::vector<int> menu;
    void* menuWindow = nullptr;
    int shown = 0;
};

KolomComponentTeksten Teksten(std::optional<std::int32_t> breedte) {
    return {"Naam", "Over", "tabel", kolom_weergave::kind::analog, breedte};
}

std::string TextAnswer(IKolomWeergave& component, ContractTag tag) {
    const std::string* answer = nullptr;
    component.getObj(tag, &answer);
    return answer ? *answer : "<none>";
}

} // namespace

TEST(KolomComponent, AnswersItsTextsAndKind) {
    KolomComponent<StubDisplay> component(Teksten(2000));
    EXPECT_EQ(TextAnswer(component, kolom_weergave::get_tag::name), "Naam");
    EXPECT_EQ(TextAnswer(component, kolom_weergave::get_tag::aboutText), "Over");
    EXPECT_EQ(TextAnswer(component, kolom_weergave::get_tag::settingsTable), "tabel");
    EXPECT_EQ(TextAnswer(component, kolom_weergave::get_tag::extraSettings), "");
    EXPECT_EQ(TextAnswer(component, kolom_weergave::get_tag::description), "stub");
    std::int32_t kind = 0;
    component.getObj(kolom_weergave::get_tag::kind, &kind);
    EXPECT_EQ(kind, kolom_weergave::kind::analog);
}

TEST(KolomComponent, UnknownGetTagsLeaveTheCellAsPreset) {
    KolomComponent<StubDisplay> withoutWidth(Teksten(std::nullopt));
    for (ContractTag tag : {4, 9, 1111, 12345}) {
        // Large enough for any answer, so that only the tag decides.
        alignas(8) std::int32_t cell[4] = {-5, -5, -5, -5};
        withoutWidth.getObj(tag, cell);
        EXPECT_EQ(cell[0], -5) << tag;
    }
    // This rectangle comes from the stub, which shows that the display's own answers still get
    // through on the same component.
    platform::Rect rect;
    withoutWidth.getObj(kolom_weergave::get_tag::boundRect, &rect);
    EXPECT_EQ(rect, (platform::Rect{1, 2, 3, 4}));
}

TEST(KolomComponent, StoresTheWidthOfTags4And4001AndPassesThemOn) {
    KolomComponent<StubDisplay> component(Teksten(2000));
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::width), 2000);
    std::int32_t width = 1234;
    component.setObj(kolom_weergave::set_tag::widthSetting, &width);
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::width), 1234);
    // One recorded tag: the width was stored in the shell and also passed to the display, once.
    EXPECT_EQ(component.GetDisplay().tags, (std::vector<ContractTag>{4001}));
}

TEST(KolomComponent, RunsTheContextMenuWithThePointsAndKeepsItsAnswer) {
    KolomComponent<StubDisplay> component(Teksten(2000));
    std::int32_t first[2] = {10, 20};
    std::int32_t second[2] = {30, 40};
    int window = 0;
    component.setObj(kolom_weergave::set_tag::firstPoint, first);
    component.setObj(kolom_weergave::set_tag::secondPoint, second);
    component.setObj(kolom_weergave::set_tag::targetWindow, &window);
    // Runs the menu with the two points and the window stored by the three calls before it, so it
    // must come after them; it carries no value itself.
    component.setObj(kolom_weergave::set_tag::contextMenu, nullptr);
    EXPECT_EQ(component.GetDisplay().menu, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(component.GetDisplay().menuWindow, &window);
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::lastAnswer), 7);

    int other = 0;
    // The address of other is not that of shown, so the stub says false and lastAnswer goes from 7
    // to 0.
    component.setObj(kolom_weergave::set_tag::drawsColumnData, &other);
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::lastAnswer), 0);
    component.setObj(kolom_weergave::set_tag::drawsColumnData, &component.GetDisplay().shown);
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::lastAnswer), 1);
}

TEST(KolomComponent, SetsTheDxfAndSuppressFlagsAndIgnoresTheParameterText) {
    KolomComponent<StubDisplay> component(Teksten(2000));
    std::string parameters = "x";
    // The rows run in order on one component, and each expectation includes what earlier rows
    // left. The dxfOff row still expects suppression because the row before it turned that on.
    const struct {
        ContractTag tag;
        bool dxf;
        bool suppressed;
    } rows[] = {
        {kolom_weergave::set_tag::dxfOn, true, false},
        {kolom_weergave::set_tag::suppressDrawing, true, true},
        {kolom_weergave::set_tag::dxfOff, false, true},
        {kolom_weergave::set_tag::allowDrawing, false, false},
        {kolom_weergave::set_tag::parameters, false, false},
    };
    for (const auto& row : rows) {
        component.setObj(row.tag, &parameters);
        EXPECT_EQ(component.GetDisplay().GetDXF(), row.dxf) << row.tag;
        EXPECT_EQ(component.GetDisplay().IsTekenenOnderdrukt(), row.suppressed) << row.tag;
    }
    // No row reached the display's SetObj: the flags arrive another way, and the parameter text is
    // dropped.
    EXPECT_TRUE(component.GetDisplay().tags.empty());
}

TEST(KolomInstellingenTabel, JoinsFieldsWithTabsAndLinesWithLineFeeds) {
    const std::vector<KolomInstelling> rows{{2001, "BOOL", "TRUE", "A", "B"},
                                            {2002, "LONG", "5", "C", "D"}};
    // The flag changes only the end: both texts have one line feed between the rows, and the
    // second has one more after the D.
    EXPECT_EQ(MaakInstellingenTabel(rows, false), "2001\tBOOL\tTRUE\tA\tB\n2002\tLONG\t5\tC\tD");
    EXPECT_EQ(MaakInstellingenTabel(rows, true), "2001\tBOOL\tTRUE\tA\tB\n2002\tLONG\t5\tC\tD\n");
}

TEST(KolomInstellingenTabel, WritesListsWithCarriageReturnsAndFormFeeds) {
    EXPECT_EQ(LijstType({"STRING", "BOOL"}), "LIST\rSTRING\rBOOL");
    // The empty cell in the second row still gets the carriage return before it, which is why the
    // text ends with one.
    EXPECT_EQ(LijstRijen({{"a", "b"}, {"c", ""}}), "a\rb\fc\r");
    EXPECT_EQ(LijstNaam("Titel", {"K1", "K2"}), "Titel\rK1\rK2");
}
