#include "plugins/templates/las/las_data.h"

#include "platform/large_pages.h"

#include <algorithm>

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
    return m_data->GetRij(m_rij);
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
    const std::size_t begin = m_rijBegin[rij];
    const std::size_t einde = rij + 1 < m_rijBegin.size() ? m_rijBegin[rij + 1] : m_waarden.size();
    return kzlClass_LASRij(std::string_view(m_waarden).substr(begin, einde - begin));
}

void kzlClass_LASData::Reserveer(std::size_t bytes) {
    m_waarden.reserve(bytes);
    platform::preferLargePages(m_waarden.data(), m_waarden.capacity());
}
