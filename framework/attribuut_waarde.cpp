#include "framework/attribuut_waarde.h"

#include "framework/helpers/conversion_helpers.h"
#include "platform/archive.h"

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

} // namespace

kzlClass_AttribuutWaarde::kzlClass_AttribuutWaarde(std::int32_t code, Waarde waarde)
    : m_Code(code), m_Waarde(std::move(waarde)) {}

std::string kzlClass_AttribuutWaarde::GetWaardeTekst() const {
    switch (StorageOf(m_DataType)) {
    case Storage::real:
        return DoubleToStr(Held<double>(), shownDecimals);
    case Storage::text:
        return Held<std::string>();
    default:
        return unknownTypeText;
    }
}

void kzlClass_AttribuutWaarde::Serialize(platform::Archive& archive) {
    if (archive.isStoring()) {
        archive << VersionRecord(attribuutVersion) << m_Code << std::string_view(m_DataType);
        StoreValue(archive);
        return;
    }
    std::string version;
    archive >> version >> m_Code >> m_DataType;
    LoadValue(archive);
}

void kzlClass_AttribuutWaarde::StoreValue(platform::Archive& archive) const {
    switch (StorageOf(m_DataType)) {
    case Storage::text:
        archive << std::string_view(Held<std::string>());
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
    switch (StorageOf(m_DataType)) {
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
