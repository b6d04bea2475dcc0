/*
 * Checks a DXF file in two unconnected ways. ezdxfCheck leaves both reading and comparing to a
 * Python script in a child process and passes on its exit code, whereas dxflibCounts parses in
 * this process and returns the tallies that Counter gathers from the parser's callbacks, for the
 * caller to compare.
 */
#include "framework/dxf/tests/support/independent_readers.h"

#include "platform/process.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

namespace independent_readers {

namespace {

// A kind that never occurs has no key at all rather than a zero, since operator[] creates the
// entry at its first callback.
class Counter : public DL_CreationAdapter {
public:
    std::map<std::string, int> counts;

    void addLine(const DL_LineData&) override { ++counts["LINE"]; }
    void addText(const DL_TextData&) override { ++counts["TEXT"]; }
    void addSolid(const DL_SolidData&) override { ++counts["SOLID"]; }
    void add3dFace(const DL_3dFaceData&) override { ++counts["3DFACE"]; }
    void addCircle(const DL_CircleData&) override { ++counts["CIRCLE"]; }
    void addArc(const DL_ArcData&) override { ++counts["ARC"]; }
    void addPoint(const DL_PointData&) override { ++counts["POINT"]; }
    void addPolyline(const DL_PolylineData&) override { ++counts["POLYLINE"]; }
    void addVertex(const DL_VertexData&) override { ++counts["VERTEX"]; }
    void addInsert(const DL_InsertData&) override { ++counts["INSERT"]; }
    void addBlock(const DL_BlockData&) override { ++counts["BLOCK"]; }
    void addTrace(const DL_TraceData&) override { ++counts["TRACE"]; }
};

} // namespace

int ezdxfCheck(const std::filesystem::path& file,
               const std::map<std::string, int>& expectedCounts) {
    platform::Command command{PYTHON_FOR_EZDXF, {EZDXF_CHECK_SCRIPT, file.string()}, {}};
    for (const auto& [kind, count] : expectedCounts) {
        // Each expectation becomes one argument after the file name, such as LINE=3.
        command.arguments.push_back(kind + "=" + std::to_string(count));
    }
    return platform::run(command);
}

std::map<std::string, int> dxflibCounts(const std::filesystem::path& file) {
    Counter counter;
    DL_Dxf reader;
    if (!reader.in(file.string(), &counter)) {
        // This key is none of Counter's kinds, so a failed read cannot pass for an empty drawing.
        return {{"unreadable", 1}};
    }
    return counter.counts;
}

} // namespace independent_readers
