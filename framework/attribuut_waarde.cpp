#include "framework/attribuut_waarde.h"

#include "framework/helpers/conversion_helpers.h"
#include "platform/archive.h"
#include "platform/large_pages.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

constexpr int attribuutVersion = 1;
constexpr int shownDecimals = 3;
constexpr const char* unknownTypeText = "<unknown datatype>";

enum class Storage { none, text, real, integer, character };

Storage StorageOf(std::string_view dataType) {
    if (dataType == attribuut_type::text)
        return Storage::text;
    if (dataType == attribuut_type::real)
        return Storage::real;
    if (dataType == attribuut_type::unsignedLong || dataType == attribuut_type::signedLong ||
        dataType == attribuut_type::longInteger || dataType == attribuut_type::integer)
        return Storage::integer;
    if (dataType == attribuut_type::character)
        return Storage::character;
    return Storage::none;
}

// The data type texts by number, each kept once and never freed: 0 is the
// empty text, 1 to 7 the known types, found without a lock; any other text
// gets the next free number as it is first set.
constexpr std::size_t aantalTypen = std::size_t(1) << 16;
constexpr std::size_t aantalBekend = 8;

const std::array<std::string, aantalBekend>& BekendeTypen() {
    static const auto* bekend =
        new std::array<std::string, aantalBekend>{std::string(),
                                                  std::string(attribuut_type::text),
                                                  std::string(attribuut_type::real),
                                                  std::string(attribuut_type::unsignedLong),
                                                  std::string(attribuut_type::signedLong),
                                                  std::string(attribuut_type::longInteger),
                                                  std::string(attribuut_type::integer),
                                                  std::string(attribuut_type::character)};
    return *bekend;
}

// Zero until set: it takes no memory for the numbers not used.
std::array<std::atomic<const std::string*>, aantalTypen> andereTypen;

std::uint16_t TypeNummer(std::string_view dataType) {
    const auto& bekend = BekendeTypen();
    for (std::size_t nummer = 0; nummer < aantalBekend; ++nummer)
        if (bekend[nummer] == dataType)
            return std::uint16_t(nummer);
    static auto* slot = new std::mutex;
    static auto* nummers = new std::map<std::string, std::uint16_t, std::less<>>;
    const std::lock_guard<std::mutex> vast(*slot);
    const auto gevonden = nummers->find(dataType);
    if (gevonden != nummers->end())
        return gevonden->second;
    const std::size_t nummer = aantalBekend + nummers->size();
    if (nummer >= aantalTypen)
        throw std::length_error("te veel verschillende datatypen");
    const auto nieuw = nummers->emplace(dataType, std::uint16_t(nummer)).first;
    andereTypen[nummer].store(&nieuw->first, std::memory_order_release);
    return std::uint16_t(nummer);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool eigenBlokken = false; // the sanitizer checks each value on its own
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool eigenBlokken = false;
#else
constexpr bool eigenBlokken = true;
#endif
#else
constexpr bool eigenBlokken = true;
#endif

// A lock held for a few instructions, by one thread nearly always: taking it
// costs one exchange and giving it back a plain store.
class KorteSlot {
public:
    void lock() {
        while (m_Bezet.exchange(true, std::memory_order_acquire))
            std::this_thread::yield();
    }
    void unlock() { m_Bezet.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_Bezet{false};
};

// Set when the thread's run of places is gone, as the thread ends.
thread_local bool reeksWeg = false;

// Places of one size in blocks of 2 MiB that the kernel may back with huge
// pages, so that a large sounding does not fault in its values page by page.
// Freed places are kept for the next values; the blocks stay. Each thread
// takes a run of places at a time, so that threads making values side by
// side seldom wait for one another; what a thread leaves of its run when it
// ends is kept as freed.
class Blokken {
public:
    static_assert(sizeof(void*) != 8 || sizeof(kzlClass_AttribuutWaarde) <= 72,
                  "a value grew: a sounding holds hundreds of thousands of them");
    // Only values live here: their own alignment is enough.
    static constexpr std::size_t plaats =
        (sizeof(kzlClass_AttribuutWaarde) + alignof(kzlClass_AttribuutWaarde) - 1) /
        alignof(kzlClass_AttribuutWaarde) * alignof(kzlClass_AttribuutWaarde);

    // The places of a thread's run not yet taken.
    struct Reeks {
        char* volgende = nullptr;
        char* eind = nullptr;
        ~Reeks();
    };

    void* Neem() {
        Reeks* reeks = nullptr;
        if (!reeksWeg) {
            thread_local Reeks eigen;
            reeks = &eigen;
            if (reeks->volgende != reeks->eind) {
                void* waarde = reeks->volgende;
                reeks->volgende += plaats;
                return waarde;
            }
        }
        const std::lock_guard<KorteSlot> slot(m_Slot);
        if (m_pVrij) {
            void* waarde = m_pVrij;
            m_pVrij = *static_cast<void**>(waarde);
            return waarde;
        }
        if (m_Volgende + plaats > m_Eind)
            NieuwBlok();
        const std::size_t aantal =
            reeks ? std::min(plaatsenPerReeks, std::size_t(m_Eind - m_Volgende) / plaats) : 1;
        void* waarde = m_Volgende;
        m_Volgende += aantal * plaats;
        if (reeks) {
            reeks->volgende = static_cast<char*>(waarde) + plaats;
            reeks->eind = m_Volgende;
        }
        return waarde;
    }

    void Geef(void* waarde) {
        const std::lock_guard<KorteSlot> slot(m_Slot);
        *static_cast<void**>(waarde) = m_pVrij;
        m_pVrij = waarde;
    }

private:
    static constexpr std::size_t blok = std::size_t(2) << 20;
    static constexpr std::size_t plaatsenPerReeks = 512;

    void NieuwBlok() {
        void* begin = std::aligned_alloc(blok, blok);
        if (!begin)
            throw std::bad_alloc();
        platform::preferLargePages(begin, blok);
        m_Blokken.push_back(begin);
        m_Volgende = static_cast<char*>(begin);
        m_Eind = m_Volgende + blok;
    }

    KorteSlot m_Slot;
    void* m_pVrij = nullptr;
    char* m_Volgende = nullptr;
    char* m_Eind = nullptr;
    std::vector<void*> m_Blokken;
};

// Never destroyed: values may outlive every other static.
Blokken& WaardeBlokken() {
    static Blokken* blokken = new Blokken;
    return *blokken;
}

Blokken::Reeks::~Reeks() {
    reeksWeg = true;
    for (; volgende != eind; volgende += plaats)
        WaardeBlokken().Geef(volgende);
}

} // namespace

void* kzlClass_AttribuutWaarde::operator new(std::size_t size) {
    if (!eigenBlokken || size > Blokken::plaats)
        return ::operator new(size);
    return WaardeBlokken().Neem();
}

void kzlClass_AttribuutWaarde::operator delete(void* waarde, std::size_t size) noexcept {
    if (!waarde)
        return;
    if (!eigenBlokken || size > Blokken::plaats)
        ::operator delete(waarde);
    else
        WaardeBlokken().Geef(waarde);
}

kzlClass_AttribuutWaarde::kzlClass_AttribuutWaarde(std::int32_t code, Waarde waarde)
    : m_Waarde(std::move(waarde)), m_Type(0), m_Code(code) {}

const std::string& kzlClass_AttribuutWaarde::GetDataType() const {
    if (m_Type < aantalBekend)
        return BekendeTypen()[m_Type];
    return *andereTypen[m_Type].load(std::memory_order_acquire);
}

void kzlClass_AttribuutWaarde::SetDataType(std::string_view dataType) {
    m_Type = TypeNummer(dataType);
}

std::optional<std::string_view> kzlClass_AttribuutWaarde::GetTekst() const {
    if (const auto* tekst = std::get_if<std::string>(&m_Waarde))
        return *tekst;
    if (const auto* gedeeld = std::get_if<GedeeldeTekst>(&m_Waarde))
        return gedeeld->view();
    return std::nullopt;
}

std::string kzlClass_AttribuutWaarde::GetWaardeTekst() const {
    switch (StorageOf(GetDataType())) {
    case Storage::real:
        return DoubleToStr(Held<double>(), shownDecimals);
    case Storage::text:
        return std::string(GetTekst().value_or(std::string_view()));
    default:
        return unknownTypeText;
    }
}

void kzlClass_AttribuutWaarde::Serialize(platform::Archive& archive) {
    if (archive.isStoring()) {
        archive << VersionRecord(attribuutVersion) << m_Code << std::string_view(GetDataType());
        StoreValue(archive);
        return;
    }
    std::string version;
    std::string dataType;
    archive >> version >> m_Code >> dataType;
    SetDataType(dataType);
    LoadValue(archive);
}

void kzlClass_AttribuutWaarde::StoreValue(platform::Archive& archive) const {
    switch (StorageOf(GetDataType())) {
    case Storage::text:
        archive << GetTekst().value_or(std::string_view());
        break;
    case Storage::real:
        archive << Held<double>();
        break;
    case Storage::integer:
        archive << Held<std::int32_t>();
        break;
    case Storage::character:
        archive << std::uint8_t(Held<char>());
        break;
    case Storage::none:
        break;
    }
}

void kzlClass_AttribuutWaarde::LoadValue(platform::Archive& archive) {
    switch (StorageOf(GetDataType())) {
    case Storage::text: {
        std::string text;
        archive >> text;
        m_Waarde = std::move(text);
        break;
    }
    case Storage::real: {
        double real = 0;
        archive >> real;
        m_Waarde = real;
        break;
    }
    case Storage::integer: {
        std::int32_t integer = 0;
        archive >> integer;
        m_Waarde = integer;
        break;
    }
    case Storage::character: {
        std::uint8_t character = 0;
        archive >> character;
        m_Waarde = char(character);
        break;
    }
    case Storage::none:
        break;
    }
}
