#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

// The text of a group. An empty text holds no storage: most text groups of a
// record stay empty, and a drawing holds many records.
class DxfText {
public:
    DxfText() = default;
    DxfText(std::string_view text) { *this = text; }
    DxfText(const DxfText& other) : DxfText(other.view()) {}
    DxfText(DxfText&&) noexcept = default;
    DxfText& operator=(const DxfText& other) { return *this = other.view(); }
    DxfText& operator=(DxfText&&) noexcept = default;
    DxfText& operator=(std::string_view text);

    bool empty() const { return !m_text; }
    std::string_view view() const {
        return m_text ? std::string_view(*m_text) : std::string_view();
    }
    operator std::string_view() const { return view(); }

    friend bool operator==(const DxfText& text, std::string_view other) {
        return text.view() == other;
    }
    friend std::ostream& operator<<(std::ostream& stream, const DxfText& text) {
        return stream << text.view();
    }

private:
    std::unique_ptr<std::string> m_text;
};
