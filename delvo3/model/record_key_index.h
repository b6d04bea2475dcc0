#pragma once

#include "platform/xml/node.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace delvo3 {

// The record nodes of one level by their key text, so that a key change finds
// its record without searching every record node. A key that several nodes
// share is not answered: the caller then searches the document as before.
class RecordKeyIndex {
public:
    bool IsBuilt() const { return m_bGebouwd; }
    // Every record node with its key text; a node without key is left out.
    void
    Build(const std::vector<std::pair<platform::xml::Node, std::optional<std::string>>>& records);
    void Clear();

    // The nodes with the key: none, the one node, or nullopt when several
    // nodes have it.
    std::optional<std::vector<platform::xml::Node>> Find(const std::string& sleutel) const;
    // Files the node under its key now; nullopt takes it out.
    void Update(const platform::xml::Node& record, const std::optional<std::string>& sleutel);

private:
    void Remove(const platform::xml::Node& record);

    bool m_bGebouwd = false;
    std::unordered_map<std::string, std::vector<platform::xml::Node>> m_NodesPerSleutel;
    std::unordered_map<const void*, std::string> m_SleutelPerNode;
};

} // namespace delvo3
