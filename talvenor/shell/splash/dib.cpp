/*
 * Keeps a picture in two forms: the image that Paint draws, and a copy of its rows as packed bits
 * with a palette, from which GetPixel reads colours. Loading fills both, but without bitsBewaren
 * the bits stay empty and GetPixel answers geenPixel everywhere. Each load first resets the
 * object, so a failed one leaves no picture behind.
 */
#include "talvenor/shell/splash/dib.h"

#include <QPainter>

#include <algorithm>

#include "talvenor/shell/splash/splash_beeld.h"

namespace {

int DibDiepte(const QImage& beeld) {
    if (beeld.format() == QImage::Format_Mono || beeld.format() == QImage::Format_MonoLSB)
        return 1;
    return beeld.format() == QImage::Format_Indexed8 ? 8 : 24;
}

} // namespace

bool CDib::LoadFromResource(int resource, bool bitsBewaren) {
    if (resource != splashBitmap) {
        *this = CDib();
        return false;
    }
    return LoadFromImage(SplashBeeld(), bitsBewaren);
}

bool CDib::LoadFromImage(const QImage& beeld, bool bitsBewaren) {
    *this = CDib();
    if (beeld.isNull())
        return false;
    m_Beeld = beeld;
    if (!bitsBewaren)
        return true;
    m_BitsPerPixel = DibDiepte(beeld);
    // Format_Mono puts the leftmost pixel in the highest bit, which the shifts in GetPixel count
    // on; an LSB image is turned round here.
    const QImage bron = m_BitsPerPixel == 24  ? beeld.convertToFormat(QImage::Format_RGB888)
                        : m_BitsPerPixel == 1 ? beeld.convertToFormat(QImage::Format_Mono)
                                              : beeld;
    for (QRgb kleur : bron.colorTable())
        m_Palet.push_back(platform::rgb(qRed(kleur), qGreen(kleur), qBlue(kleur)));
    // Rounds up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, so the row takes 96 bits,
    // or 12 bytes.
    m_RijLengte = (m_BitsPerPixel * bron.width() + 31) / 32 * 32;
    m_LaatsteX = bron.width() - 1;
    m_LaatsteY = bron.height() - 1;
    m_Shift = 8 - m_BitsPerPixel;
    m_Bits.assign(std::size_t(bron.height()) * std::size_t(m_RijLengte / 8), 0);
    for (int y = 0; y < bron.height(); ++y) {
        // Bottom-up, as a bitmap stores its rows; 24-bit pixels blue, green, red.
        std::uint8_t* rij = m_Bits.data() + std::size_t(m_LaatsteY - y) * (m_RijLengte / 8);
        const uchar* bronRij = bron.constScanLine(y);
        if (m_BitsPerPixel == 24) {
            for (int x = 0; x < bron.width(); ++x) {
                rij[3 * x] = bronRij[3 * x + 2];
                rij[3 * x + 1] = bronRij[3 * x + 1];
                rij[3 * x + 2] = bronRij[3 * x];
            }
        } else {
            std::copy(bronRij, bronRij + (m_BitsPerPixel * bron.width() + 7) / 8, rij);
        }
    }
    return true;
}

bool CDib::Paint(QPainter& painter) const {
    if (m_Beeld.isNull())
        return false;
    painter.drawImage(0, 0, m_Beeld);
    return true;
}

std::int64_t CDib::GetPixel(int x, int y) const {
    // Without bits the last coordinates are -1, so this test also keeps an empty m_Bits from being
    // read.
    if (x < 0 || x > m_LaatsteX || y < 0 || y > m_LaatsteY)
        return geenPixel;
    const int rij = m_LaatsteY - y;
    const std::int64_t bit = std::int64_t(rij) * m_RijLengte + std::int64_t(x) * m_BitsPerPixel;
    const std::uint8_t* byte = m_Bits.data() + bit / 8;
    if (m_BitsPerPixel == 24)
        return platform::rgb(byte[2], byte[1], byte[0]);
    if (m_BitsPerPixel != 1 && m_BitsPerPixel != 4 && m_BitsPerPixel != 8)
        return geenPixel;
    // Shifts the pixel's bits to the top of the byte, then down to an index. At 1 bit per pixel, x
    // = 7 is shifted left by 7 and back by 7.
    const std::uint8_t index = std::uint8_t(std::uint8_t(*byte << (bit % 8)) >> m_Shift);
    return index < m_Palet.size() ? std::int64_t(m_Palet[index]) : geenPixel;
}

bool CDib::GetBitmapInfo(QSize& grootte) const {
    if (m_Beeld.isNull())
        return false;
    grootte = m_Beeld.size();
    return true;
}
