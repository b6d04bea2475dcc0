#pragma once

#include <string>
#include <utility>
#include <vector>

// The data section of a LAS file: the column names and the rows of value
// texts, in file order.
class kzlClass_LASData {
public:
    const std::vector<std::string>& GetKolomNamen() const { return m_kolomNamen; }
    void SetKolomNamen(std::vector<std::string> namen) { m_kolomNamen = std::move(namen); }

    int GetAantalRijen() const { return static_cast<int>(m_rijen.size()); }
    const std::vector<std::vector<std::string>>& GetRijen() const { return m_rijen; }
    void AddRij(std::vector<std::string> rij) { m_rijen.push_back(std::move(rij)); }

private:
    std::vector<std::string> m_kolomNamen;
    std::vector<std::vector<std::string>> m_rijen;
};
