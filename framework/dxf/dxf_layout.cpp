/*
 * Describes, for the entity kinds and the two format versions handled here, which DXF group codes
 * an entity has and in what order. The code lists are written as short parts mixed with DXF_
 * markers; join strings a shared part and a part for the kind together and closes the result with
 * DXF_END. The joined layouts go into a map by kind and version, built at the first lookup and
 * only read afterwards, so the pointers and references handed out stay good until the program
 * ends. Block headers have their own pair of layouts outside that map. A separate table turns
 * kinds into their names in the file and back.
 */
#include "framework/dxf/dxf_layout.h"

#include <array>
#include <map>
#include <utility>

namespace {

// The name views a string literal, so a view handed out from the table never dangles.
struct KindName {
    std::uint32_t kind;
    std::string_view name;
};

// The lookups in both directions scan this one table and stop at the first match, so a kind and a
// name may each stand here only once. The size is spelled out: an eighteenth entry does not
// compile until the 17 is raised.
constexpr std::array<KindName, 17> kindNames{{
    {DXF_POINT, "POINT"},
    {DXF_VERTEX, "VERTEX"},
    {DXF_LINE, "LINE"},
    {DXF_CIRCLE, "CIRCLE"},
    {DXF_ARC, "ARC"},
    {DXF_TRACE, "TRACE"},
    {DXF_SOLID, "SOLID"},
    {DXF_POLYLINE, "POLYLINE"},
    {DXF_3DLINE, "3DLINE"},
    {DXF_3DFACE, "3DFACE"},
    {DXF_TEXT, "TEXT"},
    {DXF_SHAPE, "SHAPE"},
    {DXF_INSERT, "INSERT"},
    {DXF_ATTDEF, "ATTDEF"},
    {DXF_ATTRIB, "ATTRIB"},
    {DXF_DIMENSION, "DIMENSION"},
    {DXF_VIEWPORT, "VIEWPORT"},
}};

// Copies the parts one after the other, so the order in the braces is the order of the codes in
// the layout. Each part begins with a marker of its own, which keeps its first codes from falling
// under whatever marker the part before it ended with; a new part should do the same.
DxfLayout join(std::initializer_list<DxfLayout> parts) {
    DxfLayout layout;
    for (const DxfLayout& part : parts) {
        layout.insert(layout.end(), part.begin(), part.end());
    }
    // The end marker is added here and nowhere else, so the parts must not hold it themselves. For
    // a version 11 LINE, the 11 items of common11 and the 7 of line give 18, and this makes 19.
    layout.push_back(DXF_END);
    return layout;
}

// The codes entities share: layer, handle, linetype, thickness, colour and extrusion direction.
// Code 67, the paper space flag, is the one item that common10 lacks.
const DxfLayout common11{DXF_LAYER_TEXT, 8, 5, DXF_SKIP_ZERO, 6, 39, 62, 67, 210, 220, 230};
const DxfLayout common10{DXF_LAYER_TEXT, 8, 5, DXF_SKIP_ZERO, 6, 39, 62, 210, 220, 230};

// Serves both LINE and 3DLINE, so a change here reaches both kinds in both versions.
const DxfLayout line{DXF_ALWAYS, 10, 20, 30, 11, 21, 31};
// The angle 50 comes after a skip-zero marker, unlike the 50 of arc, where a start angle of 0 is
// as meaningful as another.
const DxfLayout point{DXF_ALWAYS, 10, 20, 30, DXF_SKIP_ZERO, 50};
const DxfLayout circle{DXF_ALWAYS, 10, 20, 30, 40};
const DxfLayout arc{DXF_ALWAYS, 10, 20, 30, 40, 50, 51};
// The four corners of TRACE and SOLID; face repeats them and adds the edge flags in 70.
const DxfLayout quad{DXF_ALWAYS, 10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33};
const DxfLayout face{DXF_ALWAYS, 10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33, DXF_SKIP_ZERO, 70};
// Differs from text10 by code 73 and by the padding marker ahead of the second point. Here 73 is
// the vertical justification, while in the ATTDEF and ATTRIB lists 73 is the field length and 74
// the vertical justification, so the tails of these lists cannot be shared.
const DxfLayout text11{DXF_ALWAYS,
                       10,
                       20,
                       30,
                       40,
                       1,
                       DXF_SKIP_ZERO,
                       50,
                       DXF_SKIP_ONE,
                       41,
                       DXF_SKIP_ZERO,
                       51,
                       DXF_STYLE_TEXT,
                       7,
                       DXF_SKIP_ZERO,
                       71,
                       72,
                       73,
                       DXF_PADDING,
                       DXF_ALWAYS,
                       11,
                       21,
                       31};
const DxfLayout text10{DXF_ALWAYS,
                       10,
                       20,
                       30,
                       40,
                       1,
                       DXF_SKIP_ZERO,
                       50,
                       DXF_SKIP_ONE,
                       41,
                       DXF_SKIP_ZERO,
                       51,
                       DXF_STYLE_TEXT,
                       7,
                       DXF_SKIP_ZERO,
                       71,
                       72,
                       DXF_ALWAYS,
                       11,
                       21,
                       31};
const DxfLayout shape{DXF_ALWAYS,    10, 20, 30, 40, 2, DXF_SKIP_ZERO, 50, DXF_SKIP_ONE, 41,
                      DXF_SKIP_ZERO, 51};
// The skipped values match what DXF takes for a missing group: 1 for the scales 41 to 43 and the
// counts 70 and 71, 0 for the rotation 50 and the spacings 44 and 45. Swapping the markers would
// drop values that matter, such as a scale of 0 in place of 1. The list closes with a reserved
// item and a list slot, as the POLYLINE lists do; these are the two kinds that a sequence of
// ATTRIB or VERTEX records can follow.
const DxfLayout insert11{DXF_SKIP_ZERO,
                         66,
                         DXF_ALWAYS,
                         2,
                         DXF_PADDING,
                         10,
                         20,
                         30,
                         DXF_SKIP_ONE,
                         41,
                         42,
                         43,
                         DXF_SKIP_ZERO,
                         50,
                         DXF_SKIP_ONE,
                         70,
                         71,
                         DXF_SKIP_ZERO,
                         44,
                         45,
                         DXF_RESERVED,
                         DXF_LIST_SLOT};
// Same codes in the same order as insert11; the padding marker after the block name is the sole
// difference.
const DxfLayout insert10{DXF_SKIP_ZERO,
                         66,
                         DXF_ALWAYS,
                         2,
                         10,
                         20,
                         30,
                         DXF_SKIP_ONE,
                         41,
                         42,
                         43,
                         DXF_SKIP_ZERO,
                         50,
                         DXF_SKIP_ONE,
                         70,
                         71,
                         DXF_SKIP_ZERO,
                         44,
                         45,
                         DXF_RESERVED,
                         DXF_LIST_SLOT};
// Holds the default text in 1, the prompt in 3 and the tag in 2. The second point has no
// DXF_ALWAYS ahead of it, unlike in text11.
const DxfLayout attdef11{DXF_ALWAYS,
                         10,
                         20,
                         30,
                         40,
                         1,
                         3,
                         2,
                         70,
                         DXF_SKIP_ZERO,
                         73,
                         50,
                         DXF_SKIP_ONE,
                         41,
                         DXF_SKIP_ZERO,
                         51,
                         DXF_STYLE_TEXT,
                         7,
                         71,
                         72,
                         74,
                         DXF_PADDING,
                         11,
                         21,
                         31};
// As attdef11 without code 74 and the padding marker.
const DxfLayout attdef10{DXF_ALWAYS,
                         10,
                         20,
                         30,
                         40,
                         1,
                         3,
                         2,
                         70,
                         DXF_SKIP_ZERO,
                         73,
                         50,
                         DXF_SKIP_ONE,
                         41,
                         DXF_SKIP_ZERO,
                         51,
                         DXF_STYLE_TEXT,
                         7,
                         71,
                         72,
                         11,
                         21,
                         31};
// As attdef11 without the prompt in 3, since an attribute carries only its value and tag. A change
// to the shared codes has to be made in both lists.
const DxfLayout attrib11{DXF_ALWAYS,
                         10,
                         20,
                         30,
                         40,
                         1,
                         2,
                         70,
                         DXF_SKIP_ZERO,
                         73,
                         50,
                         DXF_SKIP_ONE,
                         41,
                         DXF_SKIP_ZERO,
                         51,
                         DXF_STYLE_TEXT,
                         7,
                         71,
                         72,
                         74,
                         DXF_PADDING,
                         11,
                         21,
                         31};
const DxfLayout attrib10{DXF_ALWAYS,
                         10,
                         20,
                         30,
                         40,
                         1,
                         2,
                         70,
                         DXF_SKIP_ZERO,
                         73,
                         50,
                         DXF_SKIP_ONE,
                         41,
                         DXF_SKIP_ZERO,
                         51,
                         DXF_STYLE_TEXT,
                         7,
                         71,
                         72,
                         11,
                         21,
                         31};
// A width of 0 is a real width, so -1 rather than 0 marks 40 and 41 as not given. The vertex
// indices 71 to 74 of a polyface mesh are missing from vertex10.
const DxfLayout vertex11{DXF_ALWAYS,
                         10,
                         20,
                         30,
                         DXF_ALWAYS_TOO,
                         DXF_SKIP_MINUS_ONE,
                         40,
                         41,
                         DXF_SKIP_ZERO,
                         42,
                         70,
                         DXF_PADDING,
                         71,
                         72,
                         73,
                         74,
                         50};
const DxfLayout vertex10{DXF_ALWAYS,    10, 20, 30, DXF_ALWAYS_TOO, DXF_SKIP_MINUS_ONE, 40, 41,
                         DXF_SKIP_ZERO, 42, 70, 50};
// Code 66 leads the list, ahead of the point, as it does for INSERT. The default widths 40 and 41
// use -1 for not given, as in the vertex lists.
const DxfLayout polyline11{DXF_SKIP_ZERO,
                           66,
                           DXF_PADDING,
                           DXF_ALWAYS,
                           10,
                           20,
                           30,
                           70,
                           DXF_PADDING,
                           DXF_ALWAYS_TOO,
                           DXF_SKIP_MINUS_ONE,
                           40,
                           41,
                           DXF_SKIP_ZERO,
                           DXF_NO_EFFECT,
                           71,
                           72,
                           73,
                           74,
                           75,
                           DXF_RESERVED,
                           DXF_LIST_SLOT};
const DxfLayout polyline10{DXF_SKIP_ZERO,
                           66,
                           DXF_ALWAYS,
                           10,
                           20,
                           30,
                           70,
                           DXF_ALWAYS_TOO,
                           DXF_SKIP_MINUS_ONE,
                           40,
                           41,
                           DXF_SKIP_ZERO,
                           DXF_NO_EFFECT,
                           71,
                           72,
                           73,
                           74,
                           75,
                           DXF_RESERVED,
                           DXF_LIST_SLOT};
// A definition point goes out whole: readers refuse a point missing its Y or Z.
const DxfLayout dimension11{DXF_ALWAYS,
                            2,
                            DXF_SKIP_ZERO,
                            3,
                            DXF_ALWAYS,
                            10,
                            20,
                            30,
                            11,
                            21,
                            31,
                            12,
                            22,
                            32,
                            DXF_SKIP_ZERO,
                            70,
                            1,
                            DXF_PADDING,
                            DXF_ALWAYS,
                            13,
                            23,
                            33,
                            14,
                            24,
                            34,
                            15,
                            25,
                            35,
                            16,
                            26,
                            36,
                            DXF_SKIP_ZERO,
                            40,
                            50,
                            51,
                            52,
                            53};
// Lacks codes 3, 52 and 53 of dimension11, and sets the skip-zero marker ahead of 51 alone, so 70,
// 1, 40 and 50 stand under DXF_ALWAYS here.
const DxfLayout dimension10{
    DXF_ALWAYS, 2,  10, 20, 30, 11, 21, 31, 12, 22, 32, 70, 1,  13,
    23,         33, 14, 24, 34, 15, 25, 35, 16, 26, 36, 40, 50, DXF_SKIP_ZERO,
    51};
// The 6 is a count and not the linetype code: six codes follow it, and they are exactly those that
// occur more than once in viewport. A further code that comes to repeat there needs adding here,
// with the count raised.
const DxfLayout viewportHead{DXF_REPEATED_CODES, 6, 1002, 1010, 1020, 1030, 1040, 1070};
// Codes repeat heavily (1040 stands here fourteen times), so a value is told apart by its place
// among those of the same code; inserting or moving one shifts the meaning of the later ones. The
// first two 1002 groups open nested braces of the extended data and the last two close them, so
// they have to stay paired.
const DxfLayout viewport{
    DXF_ALWAYS, 10,          20,   30,   40,   41,   69,   68,   1001, 1000, 1002,
    1070,       DXF_PADDING, 1010, 1020, 1030, 1010, 1020, 1030, 1040, 1040, 1040,
    1040,       1040,        1040, 1040, 1070, 1070, 1070, 1070, 1070, 1070, 1070,
    1070,       1040,        1040, 1040, 1040, 1040, 1040, 1040, 1070, 1002, DXF_TEXT_LIST,
    1003,       DXF_ALWAYS,  1002, 1002};
// What follows the common codes in a block header: name, flags and base point, and in version 11
// also codes 3 and 1.
const DxfLayout blockRest11{DXF_ALWAYS, 2, 70, 3, DXF_PADDING, 10, 20, 30, 1};
const DxfLayout blockRest10{DXF_ALWAYS, 2, 70, 10, 20, 30};

using LayoutKey = std::pair<std::uint32_t, int>;

// The local static is filled once, even when several threads make the first call together. A
// lookup must not run from another file's static initialiser, because the part lists above may not
// be built by then. Should a key be listed twice, just one of the entries stays, without an error.
// VIEWPORT has an entry for version 11 only.
const std::map<LayoutKey, DxfLayout>& layouts() {
    static const std::map<LayoutKey, DxfLayout> all{
        {{DXF_LINE, 11}, join({common11, line})},
        {{DXF_3DLINE, 11}, join({common11, line})},
        {{DXF_POINT, 11}, join({common11, point})},
        {{DXF_CIRCLE, 11}, join({common11, circle})},
        {{DXF_ARC, 11}, join({common11, arc})},
        {{DXF_TRACE, 11}, join({common11, quad})},
        {{DXF_SOLID, 11}, join({common11, quad})},
        {{DXF_3DFACE, 11}, join({common11, face})},
        {{DXF_TEXT, 11}, join({common11, text11})},
        {{DXF_SHAPE, 11}, join({common11, shape})},
        {{DXF_INSERT, 11}, join({common11, insert11})},
        {{DXF_ATTDEF, 11}, join({common11, attdef11})},
        {{DXF_ATTRIB, 11}, join({common11, attrib11})},
        {{DXF_VERTEX, 11}, join({common11, vertex11})},
        {{DXF_POLYLINE, 11}, join({common11, polyline11})},
        {{DXF_DIMENSION, 11}, join({common11, dimension11})},
        {{DXF_VIEWPORT, 11}, join({viewportHead, common11, viewport})},
        {{DXF_LINE, 10}, join({common10, line})},
        {{DXF_3DLINE, 10}, join({common10, line})},
        {{DXF_POINT, 10}, join({common10, point})},
        {{DXF_CIRCLE, 10}, join({common10, circle})},
        {{DXF_ARC, 10}, join({common10, arc})},
        {{DXF_TRACE, 10}, join({common10, quad})},
        {{DXF_SOLID, 10}, join({common11, quad})},
        {{DXF_3DFACE, 10}, join({common10, face})},
        {{DXF_TEXT, 10}, join({common10, text10})},
        {{DXF_SHAPE, 10}, join({common10, shape})},
        {{DXF_INSERT, 10}, join({common10, insert10})},
        {{DXF_ATTDEF, 10}, join({common10, attdef10})},
        {{DXF_ATTRIB, 10}, join({common10, attrib10})},
        {{DXF_VERTEX, 10}, join({common10, vertex10})},
        {{DXF_POLYLINE, 10}, join({common10, polyline10})},
        {{DXF_DIMENSION, 10}, join({common10, dimension10})},
    };
    return all;
}

} // namespace

// Code 1071 is the extended data code for a 32-bit integer; the other integer codes count as
// short. So 1070 gives true and 1071 false.
bool dxf_is_short_integer(int code) {
    return dxf_value_type(code) == DxfValueType::integer && code != 1071;
}

std::string_view dxf_kind_name(std::uint32_t kind) {
    for (const KindName& entry : kindNames) {
        // An exact comparison, so a value combining several kinds does not match on one of them.
        if (entry.kind == kind) {
            return entry.name;
        }
    }
    // An empty view means that the kind has no name here.
    return {};
}

// The match is exact, with no trimming or change of case: "LINE" is found, "Line" is not. Records
// that are not kinds in the table, such as SEQEND, give 0, so a caller has to test for 0 before
// using the result as a kind.
std::uint32_t dxf_kind_from_name(std::string_view name) {
    for (const KindName& entry : kindNames) {
        if (entry.name == name) {
            return entry.kind;
        }
    }
    return 0;
}

// The result is null for a pair without an entry, such as VIEWPORT in version 10 or a version
// other than 10 and 11, so it needs a check before use. The layout belongs to the map and must not
// be freed.
const DxfLayout* dxf_layout(std::uint32_t kind, int version) {
    const auto found = layouts().find({kind, version});
    return found == layouts().end() ? nullptr : &found->second;
}

// Unlike dxf_layout this cannot fail: a version other than DXF_VERSION_10 gets the version 11
// layout. Both layouts are built at the first call, whichever is asked for.
const DxfLayout& dxf_block_layout(int version) {
    static const DxfLayout block11 = join({common11, blockRest11});
    static const DxfLayout block10 = join({common10, blockRest10});
    return version == DXF_VERSION_10 ? block10 : block11;
}
