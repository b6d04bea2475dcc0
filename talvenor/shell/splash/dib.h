#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

#include "platform/colour.h"

class QPainter;

// A device-independent bitmap as the splash window needs it: the picture to
// paint and the pixel colours read from the bitmap's own rows (bottom-up,
// each row padded to 32 bits, 1, 4, 8 or 24 bits per pixel).
class CDib {
public:
    // The answer of GetPixel outside the picture or for a colour it cannot give.
    static constexpr std::int64_t geenPixel = -1;
    // The bitmap resources of the program.
    static constexpr int splashBitmap = 163;

    // The picture of a bitmap resource; false for an unknown resource.
    bool LoadFromResource(int resource, bool bitsBewaren);
    // The picture of an image: indexed images keep their palette and depth
    // (1 or 8 bits), all others become 24 bits per pixel.
    bool LoadFromImage(const QImage& beeld, bool bitsBewaren);

    // Draws the picture at 0, 0; false without one.
    bool Paint(QPainter& painter) const;
    // The colour of a pixel (y down from the top) as 0x00BBGGRR, or geenPixel.
    std::int64_t GetPixel(int x, int y) const;
    // The picture's size; false without one.
    bool GetBitmapInfo(QSize& grootte) const;
    bool IsGeladen() const { return !m_Beeld.isNull(); }

private:
    QImage m_Beeld;
    std::vector<std::uint8_t> m_Bits;
    std::vector<platform::Colour> m_Palet;
    int m_RijLengte = 0; // bits
    int m_LaatsteX = -1;
    int m_LaatsteY = -1;
    int m_BitsPerPixel = 0;
    int m_Shift = 0;
};
