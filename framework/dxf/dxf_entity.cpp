/*
 * Builds DXF entities in memory as lists of groups and fills in their values by group code.
 * dxf_new_entity takes the layout for the entity kind and file version, dxf_groups_of_layout turns
 * it into groups with starting values, and the other constructors then set values through the
 * dxf_set functions. The layout alone decides which groups exist: setting a code it lacks changes
 * nothing and returns false. Property setters also reach the children present at that moment, so
 * attributes and vertices must be added before the properties are applied.
 */
#include "framework/dxf/dxf_entity.h"

#include "framework/dxf/dxf_file.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

constexpr int colourNotSet = 15;

// Without a file the layouts of DXF_VERSION_11 are used, so entities can be built on their own;
// setError then records nothing and a null result is the only sign of failure.
int versionOf(const DxfFile* file) {
    return file ? file->version : DXF_VERSION_11;
}

// Bits are added and earlier ones stay, so one check after building many entities still shows
// every kind of error met.
void setError(DxfFile* file, unsigned bit) {
    if (file) {
        file->errors |= bit;
    }
}

// Directives share one closed range of numbers, from DXF_PADDING up to DXF_END; a value outside it
// is a group code.
bool isDirective(int value) {
    return value <= DXF_END && value >= DXF_PADDING;
}

// Goes one level deep: children of children are not visited.
template <class Apply> void forEntityAndChildren(DxfEntity& entity, Apply apply) {
    apply(entity);
    for (auto& child : entity.children) {
        apply(*child);
    }
}

// Gives corner number i, counted from 0, the codes 10+i, 20+i and 30+i, so the third corner lands
// in 12, 22 and 32. A null entity passes through, which lets constructors hand over the result of
// dxf_new_entity unchecked.
std::unique_ptr<DxfEntity> withCorners(std::unique_ptr<DxfEntity> entity,
                                       std::initializer_list<DxfPoint> corners) {
    if (!entity) {
        return entity;
    }
    int xCode = 10;
    for (const DxfPoint& corner : corners) {
        dxf_set_point(*entity, xCode++, corner);
    }
    return entity;
}

// Shared by ATTDEF and ATTRIB; a code that one of the two layouts lacks is skipped by its setter.
void setAttributeText(DxfEntity& entity, const DxfAttributeText& attribute) {
    dxf_set_point(entity, 10, attribute.insertion);
    dxf_set_real(entity, 40, attribute.height);
    dxf_set_text(entity, 1, attribute.text);
    dxf_set_text(entity, 3, attribute.prompt);
    dxf_set_text(entity, 2, attribute.tag);
    dxf_set_integer(entity, 70, attribute.flags);
    dxf_set_integer(entity, 73, attribute.fieldLength);
    dxf_set_real(entity, 50, attribute.rotation);
    dxf_set_real(entity, 41, attribute.widthFactor);
    dxf_set_text(entity, 7,
                 attribute.style.empty() ? std::string_view("STANDARD") : attribute.style);
}

} // namespace

std::vector<DxfGroup> dxf_groups_of_layout(const DxfLayout& layout) {
    std::size_t first = 0;
    // A layout may open with a marker, a count and that many codes, which are no groups of their
    // own. With a count of 3 the groups start at index 5. The minimum with the size below keeps a
    // cut-off layout from running past its end and yields no groups.
    if (!layout.empty() && layout[0] == DXF_REPEATED_CODES) {
        first = 2 + static_cast<std::size_t>(layout.size() > 1 ? layout[1] : 0);
    }
    const auto begin = layout.begin() + static_cast<std::ptrdiff_t>(std::min(first, layout.size()));
    const auto end = std::find(begin, layout.end(), DXF_END);
    std::vector<DxfGroup> groups;
    groups.reserve(static_cast<std::size_t>(
        std::count_if(begin, end, [](int value) { return !isDirective(value); })));
    // A rule holds for all codes after it until the next rule: after DXF_SKIP_ZERO, 39,
    // DXF_ALWAYS, 10, 20 the group 39 gets the first rule and 10 and 20 the second.
    int rule = DXF_ALWAYS;
    for (auto i = begin; i != end; ++i) {
        const int value = *i;
        if (isDirective(value)) {
            if (value == DXF_SKIP_ZERO || value == DXF_SKIP_ONE || value == DXF_ALWAYS ||
                value == DXF_ALWAYS_TOO || value == DXF_LAYER_TEXT || value == DXF_STYLE_TEXT ||
                value == DXF_SKIP_MINUS_ONE || value == DXF_TEXT_LIST) {
                rule = value;
            }
            // Other directives, such as padding, add no group and leave the current rule in force.
            continue;
        }
        DxfGroup& group = groups.emplace_back();
        group.code = value;
        group.rule = rule;
        // The starting value equals the value the rule names, in both number forms, because the
        // layout does not tell here whether the code is a real or an integer.
        if (rule == DXF_SKIP_ONE) {
            group.real = 1.0;
            group.integer = 1;
        } else if (rule == DXF_SKIP_MINUS_ONE) {
            group.real = -1.0;
            group.integer = -1;
        }
        // Comes after the rule values on purpose: a colour group starts at colourNotSet under
        // whichever rule it stands.
        if (value == 62) {
            group.integer = colourNotSet;
        }
    }
    return groups;
}

// Returns null when the kind has no layout for the version or memory runs out, with a different
// error bit for each.
std::unique_ptr<DxfEntity> dxf_new_entity(DxfFile* file, std::uint32_t kind) {
    const DxfLayout* layout = dxf_layout(kind, versionOf(file));
    if (!layout) {
        setError(file, DXF_ERROR_NO_LAYOUT);
        return nullptr;
    }
    try {
        auto entity = std::make_unique<DxfEntity>();
        entity->kind = kind;
        entity->groups = dxf_groups_of_layout(*layout);
        // A polyline announces following vertices from the start, even while it has none; an
        // insert gets its 66 only with its first attribute, in dxf_add_attrib.
        if (kind == DXF_POLYLINE) {
            dxf_set_integer(*entity, 66, 1);
        }
        return entity;
    } catch (const std::bad_alloc&) {
        setError(file, DXF_ERROR_NO_MEMORY);
        return nullptr;
    }
}

std::unique_ptr<DxfEntity> dxf_new_point(DxfFile* file, DxfPoint point) {
    return withCorners(dxf_new_entity(file, DXF_POINT), {point});
}

std::unique_ptr<DxfEntity> dxf_new_line(DxfFile* file, DxfPoint start, DxfPoint end) {
    return withCorners(dxf_new_entity(file, DXF_LINE), {start, end});
}

std::unique_ptr<DxfEntity> dxf_new_circle(DxfFile* file, DxfPoint centre, double radius) {
    auto entity = withCorners(dxf_new_entity(file, DXF_CIRCLE), {centre});
    if (entity) {
        dxf_set_real(*entity, 40, radius);
    }
    return entity;
}

std::unique_ptr<DxfEntity> dxf_new_arc(DxfFile* file, DxfPoint centre, double radius,
                                       double startAngle, double endAngle) {
    auto entity = withCorners(dxf_new_entity(file, DXF_ARC), {centre});
    if (entity) {
        dxf_set_real(*entity, 40, radius);
        dxf_set_real(*entity, 50, startAngle);
        dxf_set_real(*entity, 51, endAngle);
    }
    return entity;
}

std::unique_ptr<DxfEntity> dxf_new_trace(DxfFile* file, DxfPoint c1, DxfPoint c2, DxfPoint c3,
                                         DxfPoint c4) {
    return withCorners(dxf_new_entity(file, DXF_TRACE), {c1, c2, c3, c4});
}

// A triangle is a four-cornered solid whose fourth corner repeats the third, so 13, 23 and 33
// equal 12, 22 and 32.
std::unique_ptr<DxfEntity> dxf_new_solid(DxfFile* file, DxfPoint c1, DxfPoint c2, DxfPoint c3) {
    return dxf_new_solid(file, c1, c2, c3, c3);
}

std::unique_ptr<DxfEntity> dxf_new_solid(DxfFile* file, DxfPoint c1, DxfPoint c2, DxfPoint c3,
                                         DxfPoint c4) {
    return withCorners(dxf_new_entity(file, DXF_SOLID), {c1, c2, c3, c4});
}

std::unique_ptr<DxfEntity> dxf_new_3dface(DxfFile* file, DxfPoint c1, DxfPoint c2, DxfPoint c3,
                                          DxfPoint c4, int invisibleEdges) {
    auto entity = withCorners(dxf_new_entity(file, DXF_3DFACE), {c1, c2, c3, c4});
    if (entity) {
        dxf_set_integer(*entity, 70, invisibleEdges);
    }
    return entity;
}

std::unique_ptr<DxfEntity> dxf_new_3dface(DxfFile* file, DxfPoint c1, DxfPoint c2, DxfPoint c3) {
    return dxf_new_3dface(file, c1, c2, c3, c3);
}

std::unique_ptr<DxfEntity> dxf_new_text(DxfFile* file, DxfPoint insertion, double height,
                                        std::string_view text, double rotation, double widthFactor,
                                        std::string_view style) {
    auto entity = withCorners(dxf_new_entity(file, DXF_TEXT), {insertion});
    if (entity) {
        dxf_set_real(*entity, 40, height);
        dxf_set_text(*entity, 1, text);
        dxf_set_real(*entity, 50, rotation);
        dxf_set_real(*entity, 41, widthFactor);
        // An empty style name becomes STANDARD, as it does for attributes.
        dxf_set_text(*entity, 7, style.empty() ? std::string_view("STANDARD") : style);
    }
    return entity;
}

std::unique_ptr<DxfEntity> dxf_new_shape(DxfFile* file, DxfPoint insertion, double size,
                                         std::string_view name, double rotation,
                                         double widthFactor) {
    auto entity = withCorners(dxf_new_entity(file, DXF_SHAPE), {insertion});
    if (entity) {
        dxf_set_real(*entity, 40, size);
        dxf_set_text(*entity, 2, name);
        dxf_set_real(*entity, 50, rotation);
        dxf_set_real(*entity, 41, widthFactor);
    }
    return entity;
}

std::unique_ptr<DxfEntity> dxf_new_insert(DxfFile* file, std::string_view block, DxfPoint insertion,
                                          double scale, double rotation, int columns, int rows,
                                          double columnSpacing, double rowSpacing) {
    auto entity = withCorners(dxf_new_entity(file, DXF_INSERT), {insertion});
    if (entity) {
        dxf_set_text(*entity, 2, block);
        // One scale serves all three axes, so an insert made here is never stretched in one
        // direction.
        for (int code : {41, 42, 43}) {
            dxf_set_real(*entity, code, scale);
        }
        dxf_set_real(*entity, 50, rotation);
        dxf_set_integer(*entity, 70, columns);
        dxf_set_integer(*entity, 71, rows);
        dxf_set_real(*entity, 44, columnSpacing);
        dxf_set_real(*entity, 45, rowSpacing);
    }
    return entity;
}

std::unique_ptr<DxfEntity> dxf_new_attdef(DxfFile* file, const DxfAttributeText& attribute) {
    auto entity = dxf_new_entity(file, DXF_ATTDEF);
    if (entity) {
        setAttributeText(*entity, attribute);
    }
    return entity;
}

std::unique_ptr<DxfEntity> dxf_new_attrib(DxfFile* file, const DxfAttributeText& attribute) {
    auto entity = dxf_new_entity(file, DXF_ATTRIB);
    if (entity) {
        setAttributeText(*entity, attribute);
    }
    return entity;
}

// The attribute is made before the kind is tested, so a missing ATTRIB layout sets its error bit
// even if the entity is no insert. On failure the insert stays unchanged and the new attribute is
// dropped.
bool dxf_add_attrib(DxfFile* file, DxfEntity& insert, const DxfAttributeText& attribute) {
    auto attrib = dxf_new_attrib(file, attribute);
    if (!attrib || insert.kind != DXF_INSERT) {
        return false;
    }
    insert.children.push_back(std::move(attrib));
    dxf_set_integer(insert, 66, 1);
    return true;
}

std::unique_ptr<DxfEntity> dxf_new_vertex(DxfFile* file, DxfPoint point, double bulge, int flags) {
    auto entity = withCorners(dxf_new_entity(file, DXF_VERTEX), {point});
    if (entity) {
        dxf_set_real(*entity, 42, bulge);
        dxf_set_integer(*entity, 70, flags);
    }
    return entity;
}

std::unique_ptr<DxfEntity> dxf_new_polyline(DxfFile* file, int flags, int surfaceType) {
    auto entity = dxf_new_entity(file, DXF_POLYLINE);
    if (entity) {
        dxf_set_integer(*entity, 70, flags);
        dxf_set_integer(*entity, 75, surfaceType);
    }
    return entity;
}

// Takes ownership of the new vertex only when the entity is a polyline with a flags group;
// otherwise nothing is changed and the vertex is dropped.
bool dxf_add_vertex(DxfFile* file, DxfEntity& polyline, DxfPoint point, double bulge, int flags) {
    auto vertex = dxf_new_vertex(file, point, bulge, flags);
    DxfGroup* polylineFlags = dxf_group(polyline, 70);
    if (!vertex || polyline.kind != DXF_POLYLINE || !polylineFlags) {
        return false;
    }
    // Vertex bits carry over to the polyline's flags: 1 raises 2, and 8 raises 4. A vertex with
    // flags 9 turns polyline flags 1 into 7. Bits are only added, so one such vertex is enough and
    // later ones do not undo it.
    if (flags & 1) {
        polylineFlags->integer |= 2;
    }
    if (flags & 8) {
        polylineFlags->integer |= 4;
    }
    polyline.children.push_back(std::move(vertex));
    return true;
}

std::unique_ptr<DxfEntity> dxf_new_dimension(DxfFile* file, const DxfDimensionValues& values) {
    // The order of this list fixes the codes: definition 10, text middle 11, clone 12, and the
    // four points 13 to 16. Swapping two entries swaps their meaning in the drawing.
    auto entity = withCorners(dxf_new_entity(file, DXF_DIMENSION),
                              {values.definition, values.textMiddle, values.clone, values.points[0],
                               values.points[1], values.points[2], values.points[3]});
    if (entity) {
        dxf_set_text(*entity, 2, values.block);
        dxf_set_integer(*entity, 70, values.type);
        dxf_set_text(*entity, 1, values.text);
        dxf_set_real(*entity, 40, values.leaderLength);
        dxf_set_real(*entity, 50, values.angle);
    }
    return entity;
}

std::unique_ptr<DxfEntity> dxf_new_viewport(DxfFile* file, DxfPoint centre, double width,
                                            double height, int status, int id, DxfPoint target,
                                            DxfPoint direction) {
    auto entity = withCorners(dxf_new_entity(file, DXF_VIEWPORT), {centre});
    if (!entity) {
        return entity;
    }
    dxf_set_real(*entity, 40, width);
    dxf_set_real(*entity, 41, height);
    dxf_set_integer(*entity, 69, status);
    dxf_set_integer(*entity, 68, id);
    dxf_set_text(*entity, 1001, "ACAD");
    dxf_set_text(*entity, 1000, "MVIEW");
    // From here codes repeat within the entity, so each call names the occurrence, counted from 0
    // in layout order. The four 1002 groups become two opening and then two closing braces, which
    // must stay balanced.
    dxf_set_text(*entity, 1002, "{", 0);
    dxf_set_integer(*entity, 1070, 16, 0);
    for (int i = 0; i < 3; ++i) {
        // Target and direction share the codes 1010, 1020 and 1030: the target fills the first
        // occurrence and the direction the second.
        dxf_set_real(*entity, 1010 + 10 * i, i == 0 ? target.x : i == 1 ? target.y : target.z, 0);
        dxf_set_real(*entity, 1010 + 10 * i,
                     i == 0   ? direction.x
                     : i == 1 ? direction.y
                              : direction.z,
                     1);
    }
    dxf_set_text(*entity, 1002, "{", 1);
    dxf_set_text(*entity, 1002, "}", 2);
    dxf_set_text(*entity, 1002, "}", 3);
    return entity;
}

// The names are kept apart from the groups, in listTexts. A viewport whose layout has no list
// group silently ignores the layer.
void dxf_add_frozen_layer(DxfEntity& viewport, std::string_view layer) {
    if (std::any_of(viewport.groups.begin(), viewport.groups.end(),
                    [](const DxfGroup& group) { return group.isList(); })) {
        viewport.listTexts.emplace_back(layer);
    }
}

DxfGroup* dxf_group(DxfEntity& entity, int code, int occurrence) {
    for (DxfGroup& group : entity.groups) {
        // The counter goes down only on a matching code, because the code is tested first;
        // occurrence 2 thus finds the third match. The pointer refers into entity.groups and is
        // invalid once that vector grows or is replaced.
        if (group.code == code && occurrence-- == 0) {
            return &group;
        }
    }
    return nullptr;
}

const DxfGroup* dxf_group(const DxfEntity& entity, int code, int occurrence) {
    // The cast only shares the search above, which changes nothing; the result is handed out as
    // const again.
    return dxf_group(const_cast<DxfEntity&>(entity), code, occurrence);
}

// Writes the real form only; the group's integer and text stay as they were. The integer and text
// setters likewise touch just their own form.
bool dxf_set_real(DxfEntity& entity, int code, double value, int occurrence) {
    DxfGroup* group = dxf_group(entity, code, occurrence);
    if (!group) {
        return false;
    }
    group->real = value;
    return true;
}

bool dxf_set_integer(DxfEntity& entity, int code, std::int32_t value, int occurrence) {
    DxfGroup* group = dxf_group(entity, code, occurrence);
    if (!group) {
        return false;
    }
    group->integer = value;
    return true;
}

bool dxf_set_text(DxfEntity& entity, int code, std::string_view value, int occurrence) {
    DxfGroup* group = dxf_group(entity, code, occurrence);
    if (!group) {
        return false;
    }
    group->text = value;
    return true;
}

// Sets whichever of the three coordinates exist and returns true only when all do. For code 210
// these are 210, 220 and 230; in a layout without 230 the other two are still written and the
// result is false.
bool dxf_set_point(DxfEntity& entity, int xCode, DxfPoint point) {
    // The first group of each of the three codes, found in one pass.
    DxfGroup* x = nullptr;
    DxfGroup* y = nullptr;
    DxfGroup* z = nullptr;
    for (DxfGroup& group : entity.groups) {
        if (!x && group.code == xCode) {
            x = &group;
        } else if (!y && group.code == xCode + 10) {
            y = &group;
        } else if (!z && group.code == xCode + 20) {
            z = &group;
        }
        if (x && y && z) {
            break;
        }
    }
    for (auto [group, value] :
         {std::pair{x, point.x}, std::pair{y, point.y}, std::pair{z, point.z}}) {
        if (group) {
            group->real = value;
        }
    }
    return x && y && z;
}

// A coordinate whose group is missing keeps the value a new DxfPoint has.
DxfPoint dxf_get_point(const DxfEntity& entity, int xCode) {
    DxfPoint point;
    if (const DxfGroup* x = dxf_group(entity, xCode)) {
        point.x = x->real;
    }
    if (const DxfGroup* y = dxf_group(entity, xCode + 10)) {
        point.y = y->real;
    }
    if (const DxfGroup* z = dxf_group(entity, xCode + 20)) {
        point.z = z->real;
    }
    return point;
}

void dxf_set_layer(DxfEntity& entity, std::string_view layer) {
    forEntityAndChildren(entity, [&](DxfEntity& e) { dxf_set_text(e, 8, layer); });
}

void dxf_set_handle(DxfEntity& entity, std::string_view handle) {
    forEntityAndChildren(entity, [&](DxfEntity& e) { dxf_set_text(e, 5, handle); });
}

void dxf_set_linetype(DxfEntity& entity, std::string_view linetype) {
    forEntityAndChildren(entity, [&](DxfEntity& e) {
        dxf_set_text(e, 6, linetype);
        // An explicit linetype ends by-layer. The reverse, dxf_set_linetype_by_layer, sets only
        // the flag and leaves the stored name in group 6.
        e.linetypeByLayer = false;
    });
}

void dxf_set_linetype_by_layer(DxfEntity& entity) {
    forEntityAndChildren(entity, [](DxfEntity& e) { e.linetypeByLayer = true; });
}

void dxf_set_thickness(DxfEntity& entity, double thickness) {
    forEntityAndChildren(entity, [&](DxfEntity& e) { dxf_set_real(e, 39, thickness); });
}

void dxf_set_color(DxfEntity& entity, int colour) {
    forEntityAndChildren(entity, [&](DxfEntity& e) {
        dxf_set_integer(e, 62, colour);
        // A negative colour is stored as it is and also means by-layer; zero or more switches
        // by-layer off again.
        e.colourByLayer = colour < 0;
    });
}

void dxf_set_color_by_layer(DxfEntity& entity) {
    forEntityAndChildren(entity, [](DxfEntity& e) { e.colourByLayer = true; });
}

void dxf_set_extrusion(DxfEntity& entity, DxfPoint direction) {
    forEntityAndChildren(entity, [&](DxfEntity& e) { dxf_set_point(e, 210, direction); });
}

// Gives every z coordinate of a flat entity the same height, in the entity and its children.
void dxf_set_elevation(DxfEntity& entity, double elevation) {
    forEntityAndChildren(entity, [&](DxfEntity& e) {
        // These kinds have a z of their own for each point, which one height would flatten, so
        // they are left alone.
        if (e.kind == DXF_POINT || e.kind == DXF_LINE || e.kind == DXF_3DLINE ||
            e.kind == DXF_3DFACE) {
            return;
        }
        if (e.kind == DXF_DIMENSION) {
            // A dimension takes the height in these three codes only; the z values of its other
            // points stay.
            for (int code : {31, 32, 36}) {
                dxf_set_real(e, code, elevation);
            }
            return;
        }
        // The work is done in the condition, which stops at the first missing code: with groups 30
        // to 33, four are set and 34 ends the loop.
        for (int code = 30; code <= 36 && dxf_set_real(e, code, elevation); ++code) {
        }
    });
}

// Call once, after the children are added: the elevation is added to the current z, so a second
// call raises the entity again.
void dxf_apply_properties(DxfEntity& entity, const DxfProperties& properties) {
    dxf_set_layer(entity, properties.layer);
    dxf_set_handle(entity, properties.handle);
    if (properties.hasLinetype) {
        dxf_set_linetype(entity, properties.linetype);
    } else {
        dxf_set_linetype_by_layer(entity);
    }
    dxf_set_color(entity, properties.colour);
    // Must follow dxf_set_color, which sets the flag from the sign: colour 3 with colourNegative
    // first clears by-layer and then sets it here, keeping 3 in the group.
    if (properties.colourNegative) {
        dxf_set_color_by_layer(entity);
    }
    dxf_set_thickness(entity, properties.thickness);
    const DxfPoint& e = properties.extrusion;
    // A zero vector gives no direction and stands for no extrusion; the groups keep their present
    // values.
    if (e.x != 0 || e.y != 0 || e.z != 0) {
        dxf_set_extrusion(entity, e);
    }
    const DxfGroup* z = dxf_group(entity, 30);
    // The entity's own first z is the base: z 2 with elevation 3 gives 5, for the other corners
    // and the children too, whatever z they had. Without a group 30 the base is 0.
    dxf_set_elevation(entity, (z ? z->real : 0) + properties.elevation);
}
