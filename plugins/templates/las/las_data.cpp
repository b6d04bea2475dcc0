#include "plugins/templates/las/las_data.h"

#include "platform/large_pages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>

namespace {

// A packed row holds each value's characters as codes of four bits, each
// value closed by kEinde; a last half byte left over is kEinde too. Two
// kEinde in a row are thus only that filler: a value of no characters is
// never packed.
constexpr char kTekens[] = "0123456789.-+eE";
constexpr unsigned char kEinde = 15;
constexpr unsigned char kGeenCode = 0xFF;
// A blank or tab: no code either, but it ends a value split at blanks.
constexpr unsigned char kTussen = 0xFE;
// A CR or LF: ends a line.
constexpr unsigned char kRegelEinde = 0xFD;
// Marks a row kept as text in its start.
constexpr std::size_t kTekstRij = std::size_t{1} << (sizeof(std::size_t) * 8 - 1);

constexpr std::array<unsigned char, 256> maakCodes() {
    std::array<unsigned char, 256> codes{};
    for (auto& code : codes)
        code = kGeenCode;
    codes[' '] = kTussen;
    codes['\t'] = kTussen;
    codes['\r'] = kRegelEinde;
    codes['\n'] = kRegelEinde;
    for (unsigned char i = 0; i < kEinde; ++i)
        codes[static_cast<unsigned char>(kTekens[i])] = i;
    return codes;
}
constexpr std::array<unsigned char, 256> kCodes = maakCodes();

} // namespace

std::size_t kzlClass_LASRij::size() const {
    return static_cast<std::size_t>(std::count(m_waarden.begin(), m_waarden.end(), '\0'));
}

std::string_view kzlClass_LASRij::operator[](std::size_t index) const {
    auto waarde = begin();
    std::advance(waarde, index);
    return *waarde;
}

bool operator==(const kzlClass_LASRij& rij, const std::vector<std::string>& waarden) {
    return rij.size() == waarden.size() && std::equal(rij.begin(), rij.end(), waarden.begin());
}

kzlClass_LASRij kzlClass_LASRijen::const_iterator::operator*() const {
    return kzlClass_LASRij(m_data->Waarden(m_rij, m_tekst));
}

std::size_t kzlClass_LASRijen::size() const {
    return static_cast<std::size_t>(m_data->GetAantalRijen());
}

kzlClass_LASRij kzlClass_LASRijen::operator[](std::size_t rij) const {
    return m_data->GetRij(rij);
}

bool operator==(const kzlClass_LASRijen& rijen,
                const std::vector<std::vector<std::string>>& waarden) {
    return rijen.size() == waarden.size() &&
           std::equal(rijen.begin(), rijen.end(), waarden.begin(),
                      [](const kzlClass_LASRij& rij, const std::vector<std::string>& verwacht) {
                          return rij == verwacht;
                      });
}

kzlClass_LASRij kzlClass_LASData::GetRij(std::size_t rij) const {
    std::string tekst;
    return kzlClass_LASRij(std::string(Waarden(rij, tekst)));
}

std::string_view kzlClass_LASData::Waarden(std::size_t rij, std::string& tekst) const {
    const std::size_t begin = m_rijBegin[rij] & ~kTekstRij;
    const std::size_t einde =
        rij + 1 < m_rijBegin.size() ? m_rijBegin[rij + 1] & ~kTekstRij : m_waarden.size();
    if (m_rijBegin[rij] & kTekstRij)
        return std::string_view(m_waarden).substr(begin, einde - begin);
    PakUit(begin, einde, tekst);
    return tekst;
}

void kzlClass_LASData::PakUit(std::size_t begin, std::size_t einde, std::string& tekst) const {
    tekst.clear();
    unsigned char vorige = 0;
    for (std::size_t at = begin; at < einde; ++at) {
        const auto byte = static_cast<unsigned char>(m_waarden[at]);
        for (const unsigned char code :
             {static_cast<unsigned char>(byte >> 4), static_cast<unsigned char>(byte & 0xF)}) {
            if (code != kEinde)
                tekst += kTekens[code];
            else if (vorige != kEinde)
                tekst += '\0';
            vorige = code;
        }
    }
}

void kzlClass_LASData::BeginRij() {
    m_rijBegin.push_back(m_waarden.size());
    m_verpakt = true;
    m_halveByte = false;
}

void kzlClass_LASData::AddWaarde(std::string_view waarde) {
    m_rijLengte += waarde.size() + 1;
    if (m_verpakt && !Verpak(waarde)) {
        // The row so far as text, and the rest of it too.
        if (m_halveByte)
            m_waarden.back() =
                static_cast<char>(static_cast<unsigned char>(m_waarden.back()) | kEinde);
        std::string tekst;
        PakUit(m_rijBegin.back(), m_waarden.size(), tekst);
        m_waarden.resize(m_rijBegin.back());
        m_waarden += tekst;
        m_rijBegin.back() |= kTekstRij;
        m_verpakt = false;
    }
    if (!m_verpakt) {
        m_waarden.append(waarde);
        m_waarden += '\0';
    }
}

void kzlClass_LASData::EindRij() {
    if (m_verpakt && m_halveByte)
        m_waarden.back() = static_cast<char>(static_cast<unsigned char>(m_waarden.back()) | kEinde);
    m_halveByte = false;
    // The rows of a file are about as long as its first: room for as many as
    // it holds of those, never more than it can hold.
    if (m_rijBegin.size() == 1 && m_bytes > 0) {
        try {
            m_rijBegin.reserve(m_bytes / std::max<std::size_t>(m_rijLengte, 2));
            platform::preferLargePages(m_rijBegin.data(),
                                       m_rijBegin.capacity() * sizeof(std::size_t));
        } catch (const std::bad_alloc&) {
            // The rows take their room as they come.
        }
    }
    m_rijLengte = 0;
}

bool kzlClass_LASData::Verpak(std::string_view waarde) {
    unsigned char fout = waarde.empty() ? kGeenCode : 0;
    for (const char teken : waarde)
        fout |= kCodes[static_cast<unsigned char>(teken)];
    if (fout & 0xF0)
        return false;
    const auto code = [waarde](std::size_t at) {
        return kCodes[static_cast<unsigned char>(waarde[at])];
    };
    const std::size_t tekens = waarde.size();
    std::size_t at = 0;
    if (m_halveByte)
        m_waarden.back() =
            static_cast<char>(static_cast<unsigned char>(m_waarden.back()) | code(at++));
    // The codes left and the closing one, two to a byte, written in place.
    const std::size_t oud = m_waarden.size();
    m_waarden.resize(oud + (tekens - at + 2) / 2);
    char* uit = m_waarden.data() + oud;
    for (; at + 1 < tekens; at += 2)
        *uit++ = static_cast<char>(code(at) << 4 | code(at + 1));
    m_halveByte = at == tekens;
    *uit = static_cast<char>(m_halveByte ? kEinde << 4 : code(at) << 4 | kEinde);
    return true;
}

const char* kzlClass_LASData::VerpakWaarden(const char* at, const char* const end,
                                            std::size_t& waarden) {
    if (!m_verpakt || at == end)
        return at;
    const auto code = [](char teken) { return kCodes[static_cast<unsigned char>(teken)]; };
    // A value of n characters takes n + 1 codes, and a blank at least stands
    // between two values: never more bytes than half the text and one.
    const std::size_t oud = m_waarden.size();
    m_waarden.resize(oud + static_cast<std::size_t>(end - at) / 2 + 2);
    auto* const begin = reinterpret_cast<unsigned char*>(m_waarden.data());
    unsigned char* uit = begin + oud;
    bool halveByte = m_halveByte;
    const auto zet = [&uit, &halveByte](unsigned char waarde) {
        if (halveByte)
            uit[-1] = static_cast<unsigned char>(uit[-1] | waarde);
        else
            *uit++ = static_cast<unsigned char>(waarde << 4);
        halveByte = !halveByte;
    };
    while (at != end) {
        const char* const waardeBegin = at;
        unsigned char* const uitBegin = uit;
        const bool halveBegin = halveByte;
        unsigned char teken = 0;
        for (;;) {
            if (!halveByte) {
                // Two codes to a byte while they come.
                for (; end - at >= 2; at += 2) {
                    const unsigned char eerste = code(at[0]);
                    const unsigned char tweede = code(at[1]);
                    if ((eerste | tweede) & 0xF0)
                        break;
                    *uit++ = static_cast<unsigned char>(eerste << 4 | tweede);
                }
            }
            teken = at == end ? kTussen : code(*at);
            if (teken >= kEinde)
                break;
            zet(teken);
            ++at;
        }
        if (teken != kTussen) {
            // A character without a code: the value goes to AddWaarde.
            uit = uitBegin;
            halveByte = halveBegin;
            if (halveByte)
                uit[-1] &= 0xF0;
            at = waardeBegin;
            break;
        }
        zet(kEinde);
        ++waarden;
        m_rijLengte += static_cast<std::size_t>(at - waardeBegin) + 1;
        while (at != end && code(*at) == kTussen)
            ++at;
    }
    m_waarden.resize(static_cast<std::size_t>(uit - begin));
    m_halveByte = halveByte;
    return at;
}

const char* kzlClass_LASData::VerpakRegel(const char* at, const char* end, std::size_t& waarden,
                                          std::vector<unsigned char>& codes) {
    const auto code = [](const char* teken) { return kCodes[static_cast<unsigned char>(*teken)]; };
    // A code a byte first: a value of n characters takes n + 1, so the line
    // takes no more than its characters and one. The NUL at end stops every
    // loop.
    if (const auto ruimte = static_cast<std::size_t>(end - at) + 2; codes.size() < ruimte)
        codes.resize(ruimte);
    unsigned char* uit = codes.data();
    std::size_t aantal = 0;
    unsigned char soort = code(at);
    for (;;) {
        while (soort == kTussen)
            soort = code(++at);
        if (soort >= kEinde)
            break;
        // A value. Four characters at a time while they all have codes.
        for (;;) {
            const unsigned char tweede = code(at + 1);
            const unsigned char derde = code(at + 2);
            const unsigned char vierde = code(at + 3);
            if ((soort | tweede | derde | vierde) & 0xF0)
                break;
            uit[0] = soort;
            uit[1] = tweede;
            uit[2] = derde;
            uit[3] = vierde;
            uit += 4;
            at += 4;
            soort = code(at);
        }
        while (soort < kEinde) {
            *uit++ = soort;
            soort = code(++at);
        }
        *uit++ = kEinde;
        ++aantal;
        if (soort != kTussen)
            break;
    }
    if (at == end)
        return end;
    if (soort != kRegelEinde)
        return nullptr;
    waarden = aantal;
    if (aantal == 0)
        return at;
    std::size_t lengte = static_cast<std::size_t>(uit - codes.data());
    m_rijLengte = lengte;
    if (lengte % 2 != 0) {
        *uit = kEinde;
        ++lengte;
    }
    const std::size_t oud = m_waarden.size();
    m_rijBegin.push_back(oud);
    m_waarden.resize(oud + lengte / 2);
    char* const doel = m_waarden.data() + oud;
    const unsigned char* const bron = codes.data();
    for (std::size_t byte = 0; byte < lengte / 2; ++byte)
        doel[byte] = static_cast<char>(bron[2 * byte] << 4 | bron[2 * byte + 1]);
    m_verpakt = true;
    m_halveByte = false;
    EindRij();
    return at;
}

void kzlClass_LASData::Reserveer(std::size_t bytes) {
    m_bytes = bytes;
    m_waarden.reserve(bytes);
    platform::preferLargePages(m_waarden.data(), m_waarden.capacity());
}
