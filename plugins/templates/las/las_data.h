#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One row of a LAS data section: views of its value texts, valid while the
// data section lives and takes no rows.
class kzlClass_LASRij {
public:
    // The values, each followed by a NUL (a LAS line holding a NUL is refused).
    explicit kzlClass_LASRij(std::string_view waarden) : m_waarden(waarden) {}
    // The same, held by the row itself.
    explicit kzlClass_LASRij(std::string waarden)
        : m_eigen(std::move(waarden)), m_eigenaar(true), m_waarden(m_eigen) {}
    kzlClass_LASRij(const kzlClass_LASRij& ander)
        : m_eigen(ander.m_eigen), m_eigenaar(ander.m_eigenaar),
          m_waarden(m_eigenaar ? std::string_view(m_eigen) : ander.m_waarden) {}
    kzlClass_LASRij& operator=(const kzlClass_LASRij& ander) {
        m_eigen = ander.m_eigen;
        m_eigenaar = ander.m_eigenaar;
        m_waarden = m_eigenaar ? std::string_view(m_eigen) : ander.m_waarden;
        return *this;
    }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        explicit const_iterator(std::string_view rest) : m_rest(rest) {}
        std::string_view operator*() const { return m_rest.substr(0, m_rest.find('\0')); }
        const_iterator& operator++() {
            m_rest.remove_prefix(m_rest.find('\0') + 1);
            return *this;
        }
        const_iterator operator++(int) {
            auto vorige = *this;
            ++*this;
            return vorige;
        }
        bool operator==(const const_iterator& ander) const {
            return m_rest.size() == ander.m_rest.size();
        }

    private:
        std::string_view m_rest;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;

    const_iterator begin() const { return const_iterator(m_waarden); }
    const_iterator end() const { return const_iterator(m_waarden.substr(m_waarden.size())); }
    std::size_t size() const;
    bool empty() const { return m_waarden.empty(); }
    // The value; the caller keeps the index below size().
    std::string_view operator[](std::size_t index) const;

    friend bool operator==(const kzlClass_LASRij& a, const kzlClass_LASRij& b) {
        return a.m_waarden == b.m_waarden;
    }
    friend bool operator==(const kzlClass_LASRij& rij, const std::vector<std::string>& waarden);

private:
    std::string m_eigen;
    bool m_eigenaar = false;
    std::string_view m_waarden;
};

class kzlClass_LASData;

// The rows of a LAS data section, in file order, as views.
class kzlClass_LASRijen {
public:
    explicit kzlClass_LASRijen(const kzlClass_LASData& data) : m_data(&data) {}

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = kzlClass_LASRij;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = kzlClass_LASRij;

        const_iterator() = default;
        const_iterator(const kzlClass_LASData* data, std::size_t rij) : m_data(data), m_rij(rij) {}
        // A view of the row, valid until the iterator moves on.
        kzlClass_LASRij operator*() const;
        const_iterator& operator++() {
            ++m_rij;
            return *this;
        }
        const_iterator operator++(int) {
            auto vorige = *this;
            ++m_rij;
            return vorige;
        }
        bool operator==(const const_iterator& ander) const { return m_rij == ander.m_rij; }

    private:
        const kzlClass_LASData* m_data = nullptr;
        std::size_t m_rij = 0;
        // The row's values as text, when they are stored packed.
        mutable std::string m_tekst;
    };
    using iterator = const_iterator;
    using value_type = kzlClass_LASRij;

    const_iterator begin() const { return {m_data, 0}; }
    const_iterator end() const { return {m_data, size()}; }
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    kzlClass_LASRij operator[](std::size_t rij) const;
    kzlClass_LASRij front() const { return (*this)[0]; }

    friend bool operator==(const kzlClass_LASRijen& a, const kzlClass_LASRijen& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    friend bool operator==(const kzlClass_LASRijen& rijen,
                           const std::vector<std::vector<std::string>>& waarden);

private:
    const kzlClass_LASData* m_data;
};

// The data section of a LAS file: the column names and the rows of value
// texts, in file order. The values of every row are kept in one text, so that
// a large file is held at most once: a row of numbers only (digits, signs,
// points and exponents) in half a byte per character, any other row as it
// stands.
class kzlClass_LASData {
public:
    const std::vector<std::string>& GetKolomNamen() const { return m_kolomNamen; }
    void SetKolomNamen(std::vector<std::string> namen) { m_kolomNamen = std::move(namen); }

    int GetAantalRijen() const { return static_cast<int>(m_rijBegin.size()); }
    kzlClass_LASRijen GetRijen() const { return kzlClass_LASRijen(*this); }
    // The row, holding its values.
    kzlClass_LASRij GetRij(std::size_t rij) const;
    // The row's values, each followed by a NUL: a view of the data section, or
    // of tekst when they had to be unpacked into it.
    std::string_view Waarden(std::size_t rij, std::string& tekst) const;

    // Starts a new row, to which AddWaarde adds the values in order; EindRij
    // ends it.
    void BeginRij();
    void AddWaarde(std::string_view waarde);
    // Adds the values from at up to end, split at runs of blanks and tabs,
    // while the row is packed and each value packs: at and the character
    // before end are no blank. Returns where it stopped, end or the start of
    // a value for AddWaarde; waarden counts the values added.
    const char* VerpakWaarden(const char* at, const char* end, std::size_t& waarden);
    void EindRij();
    // Adds the line from at as a row, when it holds only numbers that pack
    // between blanks and tabs and a line end (CR or LF) closes it before end;
    // end and the three bytes behind it must be NULs. Returns that line end,
    // and how many values the row has (none, and no row, for a blank line);
    // end, adding nothing, when the line may go on beyond it; nullptr,
    // adding nothing, for any other line. codes is room the call may use.
    const char* VerpakRegel(const char* at, const char* end, std::size_t& waarden,
                            std::vector<unsigned char>& codes);
    // Room for the values of a file of this many bytes: they never take more;
    // its first row tells how many rows to make room for.
    void Reserveer(std::size_t bytes);

private:
    // Adds the value packed; false, adding nothing, when it has no codes.
    bool Verpak(std::string_view waarde);
    void PakUit(std::size_t begin, std::size_t einde, std::string& tekst) const;

    std::vector<std::string> m_kolomNamen;
    std::string m_waarden;
    // Where each row starts in m_waarden; a row kept as text is marked.
    std::vector<std::size_t> m_rijBegin;
    // Whether the row being read is packed so far, and whether its last
    // byte has half of it left.
    bool m_verpakt = false;
    bool m_halveByte = false;
    // The row being read as text would be this long.
    std::size_t m_rijLengte = 0;
    // The file's size, when room was made for it.
    std::size_t m_bytes = 0;
};
