/*
 * Runs the same checks on ListBox and ComboBox, so that both keep one contract for order,
 * searching, item values and selection. Each typed test builds its box either sorted or in
 * insertion order, fills it, and reads it back by index. Indexes outside the list are part of the
 * contract: reads give an empty string or 0, deletes do nothing, and -1 stands for no item. A last
 * test, for ListBox alone, takes a screenshot of a sorted list with a selection.
 */
#include "platform/ui/item_box.h"

#include "platform/ui/testing/widget_test.h"

using namespace platform::ui;

template <class Box> class ItemBoxTest : public platform::ui::testing::WidgetTest {};

using Boxes = ::testing::Types<ListBox, ComboBox>;
TYPED_TEST_SUITE(ItemBoxTest, Boxes);

template <class Box> std::vector<std::string> stringsOf(const Box& box) {
    std::vector<std::string> strings;
    for (int i = 0; i < box.count(); ++i)
        strings.push_back(box.string(i));
    return strings;
}

TYPED_TEST(ItemBoxTest, SortsIgnoringCaseAndAccents) {
    TypeParam box(ItemOrder::Sorted);
    // The bytes C9 and E9 are accented e's in Windows-1252. With accents ignored that word
    // compares as "een", so it belongs between "Banaan" and "emmer" and not after "Zand".
    for (const char* text : {"Banaan", "peer", "appel", "\xC9\xE9n", "Zand", "emmer", "Appel"})
        box.addString(text);
    EXPECT_EQ(stringsOf(box), (std::vector<std::string>{"appel", "Appel", "Banaan", "\xC9\xE9n",
                                                        "emmer", "peer", "Zand"}));
}

TYPED_TEST(ItemBoxTest, KeepsInsertionOrderUnlessSorted) {
    TypeParam box;
    box.addString("Banaan");
    box.addString("appel");
    EXPECT_EQ(box.insertString(0, "kers"), 0);
    // Index -1 appends: three items are present, so the new one lands at 3, the index returned.
    EXPECT_EQ(box.insertString(-1, "druif"), 3);
    EXPECT_EQ(stringsOf(box), (std::vector<std::string>{"kers", "Banaan", "appel", "druif"}));
    box.deleteString(1);
    // There is no item 7, so the list must stay as it is.
    box.deleteString(7);
    EXPECT_EQ(stringsOf(box), (std::vector<std::string>{"kers", "appel", "druif"}));
    EXPECT_EQ(box.string(7), "");
}

TYPED_TEST(ItemBoxTest, FindsByPrefixFromAnIndexAndWraps) {
    TypeParam box(ItemOrder::Sorted);
    for (const char* text : {"appel", "Banaan", "bananenschil", "kers", "Bes"})
        box.addString(text);
    // appel, Banaan, bananenschil, Bes, kers
    struct Case {
        // The search begins at the item after this one, so -1 begins at the top.
        int after;
        const char* prefix;
        int expected;
    };
    // From 1, "ban" first meets item 2; from 2 it passes 3, 4 and 0 and wraps round to 1. A start
    // beyond the end, such as 99, still finds its item, and an empty prefix matches the first item
    // looked at.
    const Case cases[] = {
        {-1, "ban", 1}, {1, "ban", 2}, {2, "ban", 1},   {-1, "B", 1}, {3, "b", 1},
        {-1, "x", -1},  {4, "APP", 0}, {99, "kers", 4}, {-1, "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box.findString(c.after, c.prefix), c.expected) << c.after << " " << c.prefix;
}

TYPED_TEST(ItemBoxTest, FindsExactIgnoringCaseAndWraps) {
    TypeParam box;
    for (const char* text : {"Klei", "zand", "klei", "Veen"})
        box.addString(text);
    EXPECT_EQ(box.findStringExact(-1, "KLEI"), 0);
    EXPECT_EQ(box.findStringExact(0, "klei"), 2);
    // Starting after 2 the search tries "Veen", then wraps to "Klei" at 0.
    EXPECT_EQ(box.findStringExact(2, "klei"), 0);
    EXPECT_EQ(box.findStringExact(-1, "kle"), -1);
}

TYPED_TEST(ItemBoxTest, KeepsItemDataWithItsItemAndSelectsByPrefix) {
    TypeParam box(ItemOrder::Sorted);
    int marker = 0;
    box.setItemValue(box.addString("veen"), 30);
    // "klei" sorts before "veen" and pushes it from 0 to 1, so the 30 set earlier must move along
    // with its item. The value is wide enough to carry a pointer.
    box.setItemValue(box.addString("klei"), reinterpret_cast<std::intptr_t>(&marker));
    box.addString("zand");
    EXPECT_EQ(box.selection(), -1);
    EXPECT_EQ(box.itemValue(1), 30);
    EXPECT_EQ(reinterpret_cast<int*>(box.itemValue(0)), &marker);
    EXPECT_EQ(box.itemValue(2), 0);
    EXPECT_EQ(box.itemValue(9), 0);

    EXPECT_EQ(box.selectString(-1, "ZA"), 2);
    EXPECT_EQ(box.selection(), 2);
    // A search that finds nothing returns -1 and leaves the earlier selection in place.
    EXPECT_EQ(box.selectString(-1, "grind"), -1);
    EXPECT_EQ(box.selection(), 2);
    box.setSelection(-1);
    EXPECT_EQ(box.selection(), -1);
}

class ListBoxTest : public platform::ui::testing::WidgetTest {};

TEST_F(ListBoxTest, Screenshot) {
    ListBox list(ItemOrder::Sorted);
    for (const char* text : {"Banaan", "appel", "kers", "\xC9\xE9n"})
        list.addString(text);
    list.selectString(-1, "ban");
    list.resize(200, 120);
    list.show();
    saveScreenshot(list, "list_box_sorted");
}
