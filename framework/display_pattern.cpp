/*
 * Keeps the settings of one display pattern, puts them on a device context and stores them in an
 * archive. The flag m_bHasComponent splits most paths in two: with it, rectangle and stored data
 * go to the component made from m_Key; without it, the pattern works from its own fields. The flag
 * tells what the pattern is meant to be, not whether the component exists, so the pointer is
 * tested separately. BeginDraw and EndDraw enclose the drawing and share m_bDrawing and the
 * replaced pen.
 */
#include "framework/display_pattern.h"

#include "framework/contracts/contract_calls.h"
#include "framework/drawing_log.h"
#include "framework/framework_messages.h"
#include "platform/archive.h"

namespace {

constexpr int patternVersion = 1;

platform::LogicalFont defaultFont() {
    platform::LogicalFont font;
    font.height = 10;
    font.width = 10;
    font.weight = platform::LogicalFont::normalWeight;
    font.setFaceName("Arial");
    return font;
}

void storeFont(platform::Archive& archive, const platform::LogicalFont& font) {
    archive << font.height << font.width << font.escapement << font.orientation << font.weight;
    archive << font.italic << font.underline << font.strikeOut << font.charSet << font.outPrecision
            << font.clipPrecision << font.quality << font.pitchAndFamily;
    archive << std::string_view(font.faceName());
}

// Reads in the exact order of storeFont; a field added or moved in one must change the same way in
// the other, or everything stored after it is misread.
void loadFont(platform::Archive& archive, platform::LogicalFont& font) {
    archive >> font.height >> font.width >> font.escapement >> font.orientation >> font.weight;
    archive >> font.italic >> font.underline >> font.strikeOut >> font.charSet >>
        font.outPrecision >> font.clipPrecision >> font.quality >> font.pitchAndFamily;
    std::string face;
    archive >> face;
    font.setFaceName(face);
}

} // namespace

kzlClass_WeergavePatroon::kzlClass_WeergavePatroon() : m_LogFont(defaultFont()) {}

kzlClass_WeergavePatroon::kzlClass_WeergavePatroon(bool create, const std::string& keyOrProgId,
                                                   const FrameworkServices* services)
    : m_LogFont(defaultFont()), m_Key(keyOrProgId), m_pFrameworkServices(services) {
    if (create) {
        // Set before the attempt and kept when it fails: the pattern then stays a wrapper without
        // a component, and BeginDraw does not fall back to a plain pen and brush.
        m_bHasComponent = true;
        CreateComponent();
        if (!m_pComponent) {
            ShowFrameworkMessage(m_pFrameworkServices,
                                 "CreateDispatch failed (constructor kzlClass_WeergavePatroon)");
        }
    }
}

kzlClass_WeergavePatroon::~kzlClass_WeergavePatroon() = default;

void kzlClass_WeergavePatroon::ReportDrawingProblem(const std::string& text) {
    m_DrawingProblems.Report(m_pFrameworkServices, text);
}

void kzlClass_WeergavePatroon::CreateComponent() {
    std::string error;
    m_pComponent = CreateWeergavePatroonComponent(m_Key, error);
}

void kzlClass_WeergavePatroon::SetFont(const platform::LogicalFont* font) {
    if (font) {
        m_LogFont = *font;
    }
}

void kzlClass_WeergavePatroon::setRect(const platform::Rect& rect) {
    if (m_bHasComponent) {
        // A wrapper whose component could not be made drops the rectangle; m_Rect serves plain
        // patterns only.
        if (m_pComponent) {
            m_pComponent->setRect(rect);
        }
        return;
    }
    m_Rect = rect;
}

void kzlClass_WeergavePatroon::setKey(const std::string& key) {
    // m_Key keeps the ProgID, since Serialize needs that text to make the component again.
    if (m_pComponent) {
        m_pComponent->setKey(key);
    }
}

void kzlClass_WeergavePatroon::setName(const std::string& name) {
    if (m_pComponent) {
        m_pComponent->setName(name);
    }
}

std::string kzlClass_WeergavePatroon::getName() const {
    return m_pComponent ? m_pComponent->getName() : std::string(noComponentName);
}

void kzlClass_WeergavePatroon::BeginDraw(platform::DeviceContext* dc, const SelectionList*) {
    if (m_bDrawing || !dc) {
        return;
    }
    // Marked before the component test, so a wrapper also counts as drawing until EndDraw, though
    // its device context is left untouched.
    m_bDrawing = 1;
    if (m_bHasComponent) {
        return;
    }
    dc->setRasterOperation(static_cast<platform::RasterOperation>(m_DrawMode));
    if (const auto pen = platform::Pen::create(m_PenStyle, m_LineWidth, m_LineColour)) {
        m_SelectedPen = dc->selectPen(*pen);
    } else {
        ReportDrawingProblem("Pen creation failed drawing a pattern");
    }
    // noHatch (15) becomes the null brush; another value is passed on unchanged as the stock
    // object, so the default 5 goes out as 5.
    m_SelectedBrush =
        dc->selectStockObject(m_Brush == noHatch ? platform::stock::nullBrush : m_Brush);
    dc->setBackgroundMode(platform::BackgroundMode::opaque);
    if (dc->setBackgroundColour(m_BackgroundColour) == platform::invalidColour) {
        ReportDrawingProblem("Kan achtergrondkleur niet instellen");
    }
    dc->setTextColour(m_TextColour);
}

void kzlClass_WeergavePatroon::EndDraw(platform::DeviceContext* dc, const SelectionList*) {
    if (!m_bDrawing) {
        return;
    }
    m_bDrawing = 0;
    // Without a device context the pen cannot be selected back, but the state is still cleared, so
    // a next BeginDraw does its work.
    if (!m_bHasComponent && m_SelectedPen && dc) {
        dc->selectPen(*m_SelectedPen);
    }
    m_SelectedPen.reset();
    m_SelectedBrush.reset();
}

void kzlClass_WeergavePatroon::Serialize(platform::Archive& archive) {
    kzlClass_Object::Serialize(archive);
    if (archive.isStoring()) {
        // The flag goes before the data because loading picks its branch from it. Rectangle, text,
        // draw mode and DXF flag are not stored and keep their current values on loading.
        archive << VersionRecord(patternVersion) << std::uint32_t(m_bHasComponent ? 1 : 0)
                << std::string_view(m_Key);
        if (m_bHasComponent) {
            if (m_pComponent) {
                m_pComponent->Serialize(archive);
            }
            return;
        }
        storeFont(archive, m_LogFont);
        archive << m_PenStyle << m_LineWidth << m_LineColour << m_Brush << m_BackgroundColour
                << m_TextColour;
        return;
    }
    std::string version;
    std::uint32_t hasComponent = 0;
    archive >> version >> hasComponent >> m_Key;
    m_bHasComponent = hasComponent != 0;
    if (m_bHasComponent) {
        m_pComponent.reset();
        std::string error;
        m_pComponent = CreateWeergavePatroonComponent(m_Key, error);
        if (!m_pComponent) {
            // Its stored data follow without a length: nothing after them can be found.
            ThrowUnreadableComponent(m_Key, error);
        }
        m_pComponent->Serialize(archive);
        return;
    }
    // A pattern that wrapped a component before loading becomes a plain one here.
    m_pComponent.reset();
    loadFont(archive, m_LogFont);
    archive >> m_PenStyle >> m_LineWidth >> m_LineColour >> m_Brush >> m_BackgroundColour >>
        m_TextColour;
}
