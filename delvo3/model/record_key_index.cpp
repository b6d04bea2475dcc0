/*
 * Keeps two maps in step: the nodes filed under each key, and for each node handle the key it was
 * filed under. Update first calls Remove, which finds the old key by the handle, so a caller
 * passes only the node and its present key. Find reads the first map alone and does not look at
 * the built flag.
 */
#include "delvo3/model/record_key_index.h"

#include <algorithm>

namespace delvo3 {

namespace xml = platform::xml;

void RecordKeyIndex::Build(
    const std::vector<std::pair<xml::Node, std::optional<std::string>>>& records) {
    Clear();
    m_bGebouwd = true;
    for (const auto& [record, sleutel] : records) {
        Update(record, sleutel);
    }
}

void RecordKeyIndex::Clear() {
    m_bGebouwd = false;
    m_NodesPerSleutel.clear();
    m_SleutelPerNode.clear();
}

std::optional<std::vector<xml::Node>> RecordKeyIndex::Find(const std::string& sleutel) const {
    const auto plek = m_NodesPerSleutel.find(sleutel);
    if (plek == m_NodesPerSleutel.end()) {
        return std::vector<xml::Node>();
    }
    if (plek->second.size() > 1) {
        return std::nullopt;
    }
    return plek->second;
}

void RecordKeyIndex::Update(const xml::Node& record, const std::optional<std::string>& sleutel) {
    Remove(record);
    if (!sleutel) {
        return;
    }
    m_NodesPerSleutel[*sleutel].push_back(record);
    m_SleutelPerNode[record.handle()] = *sleutel;
}

void RecordKeyIndex::Remove(const xml::Node& record) {
    const auto plek = m_SleutelPerNode.find(record.handle());
    if (plek == m_SleutelPerNode.end()) {
        return;
    }
    auto& nodes = m_NodesPerSleutel[plek->second];
    std::erase(nodes, record);
    if (nodes.empty()) {
        // The key is read through plek, so the entry that plek points at has to be erased last.
        m_NodesPerSleutel.erase(plek->second);
    }
    m_SleutelPerNode.erase(plek);
}

} // namespace delvo3
