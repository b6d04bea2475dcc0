#pragma once

#include "framework/dxf/dxf_layout.h"
#include "framework/dxf/dxf_text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct DxfFile;

struct DxfPoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

// One group value of a record, with the layout directive it falls under. Kept
// small: a record holds every group of its layout.
struct DxfGroup {
    std::int16_t code = 0;
    std::int16_t rule = DXF_ALWAYS;
    std::int32_t integer = 0;
    double real = 0;
    DxfText text;

    // A text-list slot: its texts are the record's listTexts.
    bool isList() const { return rule == DXF_TEXT_LIST; }
};

// Extended data of one application: its groups in the order of its layout.
struct DxfExtendedData {
    std::string application;
    std::vector<DxfGroup> groups;
};

struct DxfEntity {
    std::uint32_t kind = 0;
    bool linetypeByLayer = true;
    bool colourByLayer = true;
    std::vector<DxfGroup> groups;
    // The texts of the layout's text-list slot, each written under its code.
    std::vector<std::string> listTexts;
    // The vertices of a POLYLINE or the attributes of an INSERT.
    std::vector<std::unique_ptr<DxfEntity>> children;
    std::vector<DxfExtendedData> extendedData;
};

// Error bits of a file context.
constexpr unsigned DXF_ERROR_NO_LAYOUT = 1;
constexpr unsigned DXF_ERROR_NO_MEMORY = 4;

// Drawing properties applied to entities in one go.
struct DxfProperties {
    std::string layer;
    std::string handle;
    std::string linetype;
    bool hasLinetype = false;
    int colour = 15;
    bool colourNegative = false;
    double elevation = 0;
    double thickness = 0;
    DxfPoint extrusion{0, 0, 0};
};

// A record of a kind with the defaults of its layout; none (and an error bit
// on the file context, when there is one) for a kind without a layout. Without
// a file context the version is 11.
std::unique_ptr<DxfEntity> dxf_new_entity(DxfFile* file, std::uint32_t kind);
std::unique_ptr<DxfEntity> dxf_new_point(DxfFile* file, DxfPoint point);
std::unique_ptr<DxfEntity> dxf_new_line(DxfFile* file, DxfPoint start, DxfPoint end);
std::unique_ptr<DxfEntity> dxf_new_circle(DxfFile* file, DxfPoint centre, double radius);
std::unique_ptr<DxfEntity> dxf_new_arc(DxfFile* file, DxfPoint centre, double radius,
                                       double startAngle, double endAngle);
std::unique_ptr<DxfEntity> dxf_new_trace(DxfFile* file, DxfPoint c1, DxfPoint c2, DxfPoint c3,
                                         DxfPoint c4);
// Three corners: the third is repeated as the fourth.
std::unique_ptr<DxfEntity> dxf_new_solid(DxfFile* file, DxfPoint c1, DxfPoint c2, DxfPoint c3);
std::unique_ptr<DxfEntity> dxf_new_solid(DxfFile* file, DxfPoint c1, DxfPoint c2, DxfPoint c3,
                                         DxfPoint c4);
std::unique_ptr<DxfEntity> dxf_new_3dface(DxfFile* file, DxfPoint c1, DxfPoint c2, DxfPoint c3,
                                          DxfPoint c4, int invisibleEdges = 0);
std::unique_ptr<DxfEntity> dxf_new_3dface(DxfFile* file, DxfPoint c1, DxfPoint c2, DxfPoint c3);
std::unique_ptr<DxfEntity> dxf_new_text(DxfFile* file, DxfPoint insertion, double height,
                                        std::string_view text, double rotation = 0,
                                        double widthFactor = 1, std::string_view style = {});
std::unique_ptr<DxfEntity> dxf_new_shape(DxfFile* file, DxfPoint insertion, double size,
                                         std::string_view name, double rotation = 0,
                                         double widthFactor = 1);
std::unique_ptr<DxfEntity> dxf_new_insert(DxfFile* file, std::string_view block, DxfPoint insertion,
                                          double scale = 1, double rotation = 0, int columns = 1,
                                          int rows = 1, double columnSpacing = 0,
                                          double rowSpacing = 0);
struct DxfAttributeText {
    DxfPoint insertion;
    double height = 0;
    std::string text;
    std::string prompt; // ATTDEF only
    std::string tag;
    int flags = 0;
    int fieldLength = 0;
    double rotation = 0;
    double widthFactor = 1;
    std::string style;
};
std::unique_ptr<DxfEntity> dxf_new_attdef(DxfFile* file, const DxfAttributeText& attribute);
std::unique_ptr<DxfEntity> dxf_new_attrib(DxfFile* file, const DxfAttributeText& attribute);
// Appends an ATTRIB to an INSERT and sets its attributes-follow flag; false when it cannot be made.
bool dxf_add_attrib(DxfFile* file, DxfEntity& insert, const DxfAttributeText& attribute);
std::unique_ptr<DxfEntity> dxf_new_vertex(DxfFile* file, DxfPoint point, double bulge = 0,
                                          int flags = 0);
std::unique_ptr<DxfEntity> dxf_new_polyline(DxfFile* file, int flags = 0, int surfaceType = 0);
// Appends a VERTEX; vertex flag 1 sets polyline flag 2, vertex flag 8 polyline flag 4.
bool dxf_add_vertex(DxfFile* file, DxfEntity& polyline, DxfPoint point, double bulge = 0,
                    int flags = 0);
struct DxfDimensionValues {
    std::string block;
    DxfPoint definition; // 10
    DxfPoint textMiddle; // 11
    DxfPoint clone;      // 12
    int type = 0;
    std::string text;
    DxfPoint points[4]; // 13 to 16
    double leaderLength = 0;
    double angle = 0;
};
std::unique_ptr<DxfEntity> dxf_new_dimension(DxfFile* file, const DxfDimensionValues& values);
std::unique_ptr<DxfEntity> dxf_new_viewport(DxfFile* file, DxfPoint centre, double width,
                                            double height, int status, int id, DxfPoint target,
                                            DxfPoint direction);
void dxf_add_frozen_layer(DxfEntity& viewport, std::string_view layer);

// The group of a code (its n-th occurrence); none when the layout lacks it.
DxfGroup* dxf_group(DxfEntity& entity, int code, int occurrence = 0);
const DxfGroup* dxf_group(const DxfEntity& entity, int code, int occurrence = 0);
bool dxf_set_real(DxfEntity& entity, int code, double value, int occurrence = 0);
bool dxf_set_integer(DxfEntity& entity, int code, std::int32_t value, int occurrence = 0);
bool dxf_set_text(DxfEntity& entity, int code, std::string_view value, int occurrence = 0);
bool dxf_set_point(DxfEntity& entity, int xCode, DxfPoint point);
DxfPoint dxf_get_point(const DxfEntity& entity, int xCode);

// Property setters; each applies to the vertices or attributes as well.
void dxf_set_layer(DxfEntity& entity, std::string_view layer);
void dxf_set_handle(DxfEntity& entity, std::string_view handle);
void dxf_set_linetype(DxfEntity& entity, std::string_view linetype);
void dxf_set_linetype_by_layer(DxfEntity& entity);
void dxf_set_thickness(DxfEntity& entity, double thickness);
// A negative number sets the colour-by-layer flag, any other clears it.
void dxf_set_color(DxfEntity& entity, int colour);
void dxf_set_color_by_layer(DxfEntity& entity);
void dxf_set_extrusion(DxfEntity& entity, DxfPoint direction);
void dxf_set_elevation(DxfEntity& entity, double elevation);
void dxf_apply_properties(DxfEntity& entity, const DxfProperties& properties);

// Groups laid out by a layout with its defaults (also for extended data).
std::vector<DxfGroup> dxf_groups_of_layout(const DxfLayout& layout);
