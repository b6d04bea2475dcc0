#pragma once

#include "framework/object.h"
#include "framework/object_list.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// The data type texts of attribute values, as the import templates set them
// and the stored records carry them.
namespace attribuut_type {
inline constexpr std::string_view text = "BSTR";
inline constexpr std::string_view real = "double";
inline constexpr std::string_view unsignedLong = "unsigned long int";
inline constexpr std::string_view signedLong = "signed long int";
inline constexpr std::string_view longInteger = "long";
inline constexpr std::string_view integer = "int";
inline constexpr std::string_view character = "char";
} // namespace attribuut_type

// A text in a block that many values share: a sounding's scan texts are
// written one after the other into one block instead of one allocation each.
class GedeeldeTekst {
public:
    GedeeldeTekst(std::shared_ptr<const std::string> blok, std::size_t begin, std::size_t lengte)
        : m_pBlok(std::move(blok)), m_Begin(begin), m_Lengte(lengte) {}

    std::string_view view() const { return std::string_view(*m_pBlok).substr(m_Begin, m_Lengte); }
    friend bool operator==(const GedeeldeTekst& a, const GedeeldeTekst& b) {
        return a.view() == b.view();
    }

private:
    std::shared_ptr<const std::string> m_pBlok;
    std::size_t m_Begin;
    std::size_t m_Lengte;
};

// One typed value of a column data: a layer's text, a reading, a count, under
// the code of the attribute (for layered data the layer's lower boundary, for
// readings the depth in millimetres). The data type text says how the value
// is shown and stored; its record carries no identity of its own.
class kzlClass_AttribuutWaarde : public kzlClass_Object {
public:
    // Its element type in a column data's list.
    static constexpr long elementType = 60;

    // The four integer types share one 32-bit value ("unsigned long int" as
    // its bit pattern). A text is held on its own or in a shared block.
    using Waarde =
        std::variant<std::monostate, std::string, double, std::int32_t, char, GedeeldeTekst>;

    explicit kzlClass_AttribuutWaarde(std::int32_t code = 0, Waarde waarde = {});

    // A sounding holds values by the hundred thousand for each curve: they
    // come from large blocks, not from one heap allocation each.
    static void* operator new(std::size_t size);
    static void operator delete(void* waarde, std::size_t size) noexcept;

    // "VERSION=1", the code, the data type, then the value as the type says;
    // a type of no known kind stores no value. Reading such a type reads no
    // value and leaves the one held.
    void Serialize(platform::Archive& archive) override;

    std::int32_t GetCode() const { return m_Code; }
    void SetCode(std::int32_t code) { m_Code = code; }
    const std::string& GetDataType() const;
    // Values share one copy of each data type text; a program sees at most
    // 65536 different ones (std::length_error after that).
    void SetDataType(std::string_view dataType);
    const Waarde& GetWaarde() const { return m_Waarde; }
    void SetWaarde(Waarde waarde) { m_Waarde = std::move(waarde); }
    // The text the value holds, on its own or in a shared block; none when it
    // holds no text.
    std::optional<std::string_view> GetTekst() const;

    // "double" with 3 decimals, "BSTR" as it is, any other type
    // "<unknown datatype>".
    std::string GetWaardeTekst() const;

private:
    // The value of the kind the data type asks for; a value of another kind
    // counts as that kind's zero, so a record always has its type's size.
    template <class Value> Value Held() const {
        const Value* held = std::get_if<Value>(&m_Waarde);
        return held ? *held : Value();
    }
    void StoreValue(platform::Archive& archive) const;
    void LoadValue(platform::Archive& archive);

    // Values come by the hundred thousand: the data type is the number of a
    // shared text, and it and the code sit in the value's tail padding.
    [[no_unique_address]] Waarde m_Waarde;
    std::uint16_t m_Type;
    std::int32_t m_Code;
};

using kzlClass_AttribuutWaardeLijst = kzlClass_ObjectLijst<kzlClass_AttribuutWaarde>;
