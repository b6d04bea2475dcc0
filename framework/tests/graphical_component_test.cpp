/*
 * Checks the base class of graphical components through a small derived class, a recording device
 * context and a DXF writer laid over such a context. Selection works in two steps:
 * DefineSelectionState derives the wanted state from a list, then ExecuteSelectionActions compares
 * it with the mark now shown, draws what is needed and updates the shown flags. Further tests
 * cover the selection rectangle, the display patterns, the object tree and the stored record. The
 * drawing tests send the same calls with DXF output on and off and count what arrives in the
 * writer and on the device context.
 */
#include "framework/dxf_writer.h"
#include "framework/graphical_component.h"
#include "platform/archive.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

using platform::DrawingCall;
using platform::Rect;

namespace {

class TestComponent : public kzlClass_GrafischeComponent {
public:
    std::string GetOmschrijving() override { return "test"; }
    void OnGeselecteerd() override { ++selectedCalls; }
    // Writes the shown flags directly, so that a test can begin from a chosen combination without
    // first drawing the mark that belongs to it.
    void show(bool selected, bool current) {
        m_bShownSelected = selected;
        m_bShownCurrent = current;
    }

    // Counts the runs of the OnGeselecteerd hook, to tell entering the selection from merely
    // staying in it.
    int selectedCalls = 0;
};

enum class Mark { none, selected, current };

// Which mark the recorded calls show: the outline in the mark's pen colour.
Mark markDrawn(const platform::RecordingDeviceContext& dc) {
    // The first rectangle in one of the two mark colours decides. Rectangles in another pen colour
    // are passed over, so other outlines do not count as a mark.
    for (const DrawingCall& call : dc.callsOf(DrawingCall::Kind::rectangle)) {
        if (call.state.pen.colour == kzlClass_GrafischeComponent::selectedMarkColour) {
            return Mark::selected;
        }
        if (call.state.pen.colour == kzlClass_GrafischeComponent::currentMarkColour) {
            return Mark::current;
        }
    }
    return Mark::none;
}

platform::DeviceCapabilities screen() {
    platform::DeviceCapabilities capabilities;
    // With 96 pixels to the inch, 2540 units of 0.01 mm are exactly 96 pixels, which the expected
    // values in the highMetric tests rest on.
    capabilities.pixelsPerInch = {96, 96};
    return capabilities;
}

} // namespace

TEST(GraphicalComponentSelection, NineRulesCompareWantedAndShownMarks) {
    // A row gives the wanted state, the marks shown beforehand, the flags expected afterwards and
    // the mark that must have been drawn. The two shown flags exclude each other: a current
    // component is also selected, yet ends with only its current mark shown.
    struct Rule {
        bool selected, current, shownSelected, shownCurrent;
        bool expectSelected, expectCurrent;
        Mark mark;
    };
    // Rules 2 and 3 draw again although the right mark is already shown, since the recording
    // starts empty and must still contain it. Rules 8 and 9 drop a flag without drawing.
    const Rule rules[] = {
        {false, false, false, false, false, false, Mark::none},   // 1
        {true, false, true, false, true, false, Mark::selected},  // 2
        {true, true, false, true, false, true, Mark::current},    // 3
        {true, false, false, false, true, false, Mark::selected}, // 4
        {true, true, false, false, false, true, Mark::current},   // 5
        {true, true, true, false, false, true, Mark::current},    // 6
        {true, false, false, true, true, false, Mark::selected},  // 7
        {false, false, true, false, false, false, Mark::none},    // 8
        {false, false, false, true, false, false, Mark::none},    // 9
    };
    int number = 0;
    for (const Rule& rule : rules) {
        ++number;
        platform::RecordingDeviceContext dc(screen());
        TestComponent component;
        TestComponent other;
        component.setBoundRect({10, 20, 110, 70});
        SelectionList selection;
        if (rule.selected) {
            selection.push_back(&component);
        }
        // A component is current when it is the sole one in the selection. A second component in
        // the list makes it selected but not current, as in rule 4.
        if (rule.selected && !rule.current) {
            selection.push_back(&other);
        }
        component.DefineSelectionState(&selection);
        // The shown flags are set after the wanted state and right before the actions, so that the
        // actions compare exactly the combination of this row.
        component.show(rule.shownSelected, rule.shownCurrent);
        component.ExecuteSelectionActions(&dc);
        EXPECT_EQ(component.IsShownSelected(), rule.expectSelected) << "rule " << number;
        EXPECT_EQ(component.IsShownCurrent(), rule.expectCurrent) << "rule " << number;
        EXPECT_EQ(markDrawn(dc), rule.mark) << "rule " << number;
        // A tracker exists exactly when a mark was drawn, so rules 1, 8 and 9 must end without
        // one.
        EXPECT_EQ(component.GetTracker() != nullptr, rule.mark != Mark::none) << "rule " << number;
    }
}

TEST(GraphicalComponentSelection, MarkLiesInDevicePixelsWithItsWidth) {
    platform::RecordingDeviceContext dc(screen());
    dc.setMapMode(platform::MapMode::highMetric);
    TestComponent component;
    // In highMetric y points up, hence the negative bottom. The bounds are 2540 by 1270 units, or
    // 96 by 48 pixels, and the mark rectangle reaches one pixel further to the right and below: 97
    // by 49.
    component.setBoundRect({0, 0, 2540, -1270});
    SelectionList selection{&component};
    component.DefineSelectionState(&selection);
    component.ExecuteSelectionActions(&dc);
    EXPECT_EQ(component.GetMarkRect(), (Rect{0, 0, 97, 49}));
    const auto outlines = dc.callsOf(DrawingCall::Kind::rectangle);
    ASSERT_FALSE(outlines.empty());
    EXPECT_EQ(outlines[0].state.pen.width, 4) << "the current mark is 4 pixels wide";
    // The outline is drawn in plain pixels, which keeps its pen width of 4 from being scaled by
    // the component's mapping. The old mapping and pen must be put back for whoever draws next.
    EXPECT_EQ(outlines[0].state.mapping.mode(), platform::MapMode::text);
    EXPECT_EQ(dc.mapMode(), platform::MapMode::highMetric) << "the mapping comes back";
    EXPECT_EQ(dc.pen(), platform::Pen{});
}

TEST(GraphicalComponentSelection,
     LeavingTheSelectionDrawsNothingAndSelectingAgainGivesTheBlueMark) {
    platform::RecordingDeviceContext dc(screen());
    TestComponent component;
    TestComponent other;
    SelectionList onlyThis{&component};
    component.DefineSelectionState(&onlyThis);
    component.ExecuteSelectionActions(&dc);
    EXPECT_TRUE(component.IsShownCurrent());
    SelectionList both{&component, &other};
    // Clearing the recording makes markDrawn look at this step alone; otherwise the red outline of
    // the step before would be found first.
    dc.clear();
    component.DefineSelectionState(&both);
    component.ExecuteSelectionActions(&dc);
    EXPECT_EQ(markDrawn(dc), Mark::selected) << "rule 7: the red mark gives way to the blue one";
    SelectionList none;
    dc.clear();
    component.DefineSelectionState(&none);
    component.ExecuteSelectionActions(&dc);
    // On leaving the selection just the flags change. Removing the mark from the picture is not
    // part of these actions, so nothing at all may be recorded.
    EXPECT_TRUE(dc.calls().empty());
    EXPECT_FALSE(component.IsShownSelected());
    EXPECT_FALSE(component.IsShownCurrent());
}

TEST(GraphicalComponentSelection, HookRunsOnlyOnEnteringTheSelection) {
    TestComponent component;
    SelectionList selection{&component};
    component.DefineSelectionState(&selection);
    // The same selection a second time is no new entry, so the count stays at 1.
    component.DefineSelectionState(&selection);
    EXPECT_EQ(component.selectedCalls, 1);
    // A null selection counts as an empty one. Leaving does not run the hook, but it makes the
    // next selection an entry again, which brings the count to 2.
    component.DefineSelectionState(nullptr);
    EXPECT_FALSE(component.IsSelected());
    EXPECT_FALSE(component.IsCurrent());
    EXPECT_EQ(component.selectedCalls, 1);
    component.DefineSelectionState(&selection);
    EXPECT_EQ(component.selectedCalls, 2);
}

TEST(GraphicalComponentSelection, PrintingDrawsNoMarkButTheFlagsChange) {
    platform::RecordingDeviceContext dc(screen());
    // Marks are an aid on the screen and must stay off paper. The shown flags still follow the
    // wanted state, as they do on a screen.
    dc.setPrinting(true);
    TestComponent component;
    SelectionList selection{&component};
    component.DefineSelectionState(&selection);
    component.ExecuteSelectionActions(&dc);
    EXPECT_TRUE(component.IsShownCurrent());
    EXPECT_TRUE(dc.calls().empty());
}

TEST(GraphicalComponent, SelectRectGrowsOutwardsAlsoWithYUp) {
    platform::RecordingDeviceContext dc(screen());
    dc.setMapMode(platform::MapMode::highMetric);
    TestComponent component;
    component.setBoundRect({1000, 2000, 3000, 0});
    // The growth of 132 units matches 5 pixels: 5 * 2540 / 96 = 132.3. With y up the top is the
    // larger value, so it goes from 2000 to 2132 and the bottom from 0 to -132; treating y as
    // pointing down would shrink the rectangle instead.
    EXPECT_EQ(component.GetSelectRect(&dc), (Rect{868, 2132, 3132, -132}));
    EXPECT_EQ(component.getBoundRect(), (Rect{1000, 2000, 3000, 0}));
}

TEST(GraphicalComponent, GlobalPatternOnlyWhenAttached) {
    TestComponent component;
    // Without an attached global pattern the request has no effect and the local one stays in use.
    component.setPaternToGlobal();
    EXPECT_FALSE(component.UsesGlobalPattern());
    kzlClass_WeergavePatroon global;
    // The draw mode is set before attaching, because attaching carries the component's mode over
    // to the global pattern. The local pattern keeps its 10 as well.
    component.SetROP2Modus(10);
    component.AttachGlobalPatern(&global);
    EXPECT_EQ(global.GetROP2Modus(), 10);
    component.setPaternToGlobal();
    EXPECT_TRUE(component.UsesGlobalPattern());
    EXPECT_EQ(component.GetLocalPattern()->GetROP2Modus(), 10);
}

TEST(GraphicalComponent, ParentRectReachesTheWholeSubtree) {
    TestComponent root, child, grandchild;
    root.AddObject(&child);
    child.AddObject(&grandchild);
    // The rectangle is passed down when it is set, so the tree is built first and the grandchild
    // gets it through its parent.
    root.SetParentRect({1, 2, 3, 4});
    EXPECT_EQ(grandchild.GetParentRect(), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(child.GetObjectId(), 1u);
    root.RemoveObject(&child);
    EXPECT_TRUE(root.GetObjectList()->IsEmpty());
}

// The selection belongs to the window: a selected, marked component writes
// the record of one shown unselected, its mark on its bounds.
TEST(GraphicalComponent, RecordRoundTripsBoundsAndDrawModeButNotTheSelection) {
    TestComponent component;
    component.setBoundRect({1, 2, 3, 4});
    component.SetROP2Modus(10);
    SelectionList selection{&component};
    component.DefineSelectionState(&selection);
    platform::RecordingDeviceContext dc(screen());
    // Marking gives the component a shown flag and a mark rectangle of its own. Neither may reach
    // the record, or the comparison of bytes at the end would fail.
    component.ExecuteSelectionActions(&dc);
    ASSERT_TRUE(component.IsShownCurrent());
    platform::Archive out = platform::Archive::storeToBuffer();
    component.Serialize(out);
    platform::Archive in = platform::Archive::loadFromBuffer(out.buffer());
    TestComponent read;
    read.Serialize(in);
    // Nothing may be left over, which shows that reading takes exactly as many bytes as writing
    // produced.
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(read.getBoundRect(), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(read.GetMarkRect(), (Rect{1, 2, 3, 4}));
    EXPECT_FALSE(read.IsSelected());
    EXPECT_FALSE(read.IsCurrent());
    EXPECT_FALSE(read.IsShownSelected());
    EXPECT_FALSE(read.IsShownCurrent());
    EXPECT_EQ(read.GetROP2Modus(), 10);

    TestComponent unselected;
    unselected.setBoundRect({1, 2, 3, 4});
    unselected.SetROP2Modus(10);
    platform::Archive plain = platform::Archive::storeToBuffer();
    unselected.Serialize(plain);
    EXPECT_EQ(plain.buffer(), out.buffer());
}

TEST(GraphicalComponentDrawing, DxfOutputReachesTheDrawingTarget) {
    platform::RecordingDeviceContext dc(screen());
    // The file name is never used, because the tests with this writer count its entities without
    // saving.
    kzlClass_DXFWriter writer("unused.dxf", dc);
    TestComponent component;
    component.SetTargetDC(&writer);
    component.SetDXF(true);
    const platform::Pen red{platform::PenStyle::solid, 1, platform::rgb(255, 0, 0)};
    component.SelectPen(red);
    component.MoveTo(0, 0);
    component.LineTo(10, 0);
    component.Rectangle({0, 10, 10, 0});
    component.FillSolidRect({0, 10, 10, 0}, platform::rgb(0, 0, 255));
    component.TextOut(0, 0, "Zand");
    component.Ellipse(0, 10, 10, 0);
    // Choosing a pen and moving add no entity; the line, rectangle, filled rectangle, text and
    // ellipse account for the five. The writer also passes calls on, which is why the device
    // context holds the red pen.
    ASSERT_EQ(writer.GetEntityCount(), 5u);
    EXPECT_EQ(dc.pen(), red);
    EXPECT_FALSE(component.IsPrinting());

    component.SetDXF(false);
    component.LineTo(20, 0);
    EXPECT_EQ(writer.GetEntityCount(), 5u) << "without DXF output the plain device context draws";
    // The first line arrived by way of the writer and the second directly, so the device context
    // has two although the writer counted one.
    EXPECT_EQ(dc.callsOf(DrawingCall::Kind::lineTo).size(), 2u);
}

TEST(GraphicalComponentDrawing, FilledDotToDxfIsThirtySixSolids) {
    platform::RecordingDeviceContext dc(screen());
    kzlClass_DXFWriter writer("unused.dxf", dc);
    TestComponent component;
    component.SetTargetDC(&writer);
    component.SetDXF(true);
    component.FillEllipse({0, 40, 40, 0});
    EXPECT_EQ(writer.GetEntityCount(), 36u);
    component.SetDXF(false);
    component.FillEllipse({0, 40, 40, 0});
    const auto ellipses = dc.callsOf(DrawingCall::Kind::ellipse);
    // One ellipse in total: the dot sent to DXF was built from solids and put no ellipse on the
    // device context. Without DXF the dot is a single ellipse with a black brush.
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].state.brush, platform::Brush::solid(platform::black));
}

TEST(GraphicalComponentDrawing, RotatedEllipseHasItsPointCounts) {
    struct Case {
        bool dxf, half;
        std::size_t lines;
    };
    // On a screen the outline is 36 short lines, or 18 for a half. For DXF it is a polygon of
    // curve handles with three legs to each half, so 6 or 3.
    for (const Case c : {Case{false, false, 36}, Case{true, false, 6}, Case{false, true, 18},
                         Case{true, true, 3}}) {
        platform::RecordingDeviceContext dc(screen());
        kzlClass_DXFWriter writer("unused.dxf", dc);
        TestComponent component;
        component.SetTargetDC(&writer);
        component.SetDXF(c.dxf);
        component.RotatedEllipse(500, 500, 100, 100, 0, c.half);
        const auto lines = dc.callsOf(DrawingCall::Kind::lineTo);
        ASSERT_EQ(lines.size(), c.lines) << c.dxf << c.half;
        // At angle 0 the outline starts at the centre plus the horizontal radius, 500 + 100 = 600.
        // A whole ellipse must also end there to be closed; a half one does not.
        EXPECT_EQ(lines.front().points[0], (platform::Point{600, 500}));
        if (!c.half) {
            EXPECT_EQ(lines.back().points[1], (platform::Point{600, 500}));
        }
        if (c.dxf && !c.half) {
            // The first handle lies at 500 + 100 * 4 / 3 = 633.3, rounded to 633.
            EXPECT_EQ(lines[0].points[1], (platform::Point{600, 633}))
                << "handle 4/3 of ry above the axis";
        }
    }
}

TEST(GraphicalComponentDrawing, RoundGoesAwayFromZeroFromOneHalf) {
    // Adding a half and cutting off would be wrong below zero: -2.5 would give -2 and -0.7 would
    // give 0 instead of -3 and -1.
    const std::pair<double, int> cases[] = {{2.5, 3}, {-2.5, -3}, {-0.7, -1}, {0.49, 0}, {7.0, 7}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(kzlClass_GrafischeComponent::Round(value), expected) << value;
    }
}
