/*
 * Carries out one request at a time: splits its text into a function name and items, applies the
 * items that change, release or introduce mirrored variables, then calls OnExecute and turns the
 * outcome into a reply. Mirrors outlive a request and are found by the client's address, while the
 * parameters, their set marks and the read position belong to the current one. An overriding
 * OnExecute reads items through the parameter getters, reaches mirrors through GetRemotePointer,
 * and answers through SetResult, SetParameter or a changed mirror.
 */
#include "velto/remote_server.h"

#include <algorithm>
#include <cstdint>

#include "platform/text.h"
#include "velto/remote_text.h"

namespace {

constexpr const char* refused = "-1";

std::size_t storageSize(rpType type) {
    return type == rpType_Buffer ? rapiBufferSize : sizeof(std::int64_t);
}

} // namespace

// The reference points into this object's own text or storage, so it is declared after both, and
// mirrors are held by unique_ptr so that a growing list does not move them. A buffer gets
// rapiBufferSize, 8191 / 2 * 7 + 1 + 1 = 28667 bytes, whatever the size of the client's own.
kzlClass_RAPIServer::Mirror::Mirror(unsigned long long address, rpType type)
    : clientAddress(address), storage(storageSize(type), '\0'),
      reference(type == rpType_String ? static_cast<void*>(&text)
                                      : static_cast<void*>(storage.data()),
                type, storage.size()) {}

kzlClass_RAPIServer::kzlClass_RAPIServer() = default;
kzlClass_RAPIServer::~kzlClass_RAPIServer() = default;

kzlClass_RAPIServer::Mirror* kzlClass_RAPIServer::find(unsigned long long clientAddress) {
    auto found = std::find_if(mirrors_.begin(), mirrors_.end(), [&](const auto& mirror) {
        return mirror->clientAddress == clientAddress;
    });
    return found == mirrors_.end() ? nullptr : found->get();
}

bool kzlClass_RAPIServer::mirror(const std::string& item) {
    RapiItemParts parts = RapiSplitItem(item);
    // A known address keeps its present type and value; the ones in this item are ignored, as new
    // values arrive in changed items.
    if (find(parts.address))
        return true;
    if (mirrors_.size() >= maximumReferences_)
        return false;
    auto made = std::make_unique<Mirror>(parts.address, parts.type);
    if (!made->reference.Holds(parts.value))
        return false;
    mirrors_.push_back(std::move(made));
    mirrors_.back()->reference.Assign(parts.value);
    return true;
}

void kzlClass_RAPIServer::release(unsigned long long clientAddress) {
    // The hook runs before the erase, while the storage still exists. An address that is not
    // mirrored does nothing.
    if (Mirror* found = find(clientAddress))
        OnReleasePointer(found->reference.Variable());
    std::erase_if(mirrors_,
                  [&](const auto& mirror) { return mirror->clientAddress == clientAddress; });
}

std::size_t kzlClass_RAPIServer::MirroredBytes() const {
    std::size_t bytes = 0;
    for (const auto& mirror : mirrors_)
        bytes += sizeof(Mirror) + mirror->storage.capacity() + mirror->text.capacity() +
                 mirror->reference.CopyBytes();
    return bytes;
}

bool kzlClass_RAPIServer::holdMirrors(const std::vector<unsigned long long>& touched) {
    if (!holdMirrors_ || holdMirrors_(MirroredBytes()))
        return true;
    for (unsigned long long clientAddress : touched)
        release(clientAddress);
    // Reports the lower total once the touched mirrors are gone; the request fails whatever the
    // answer.
    holdMirrors_(MirroredBytes());
    return false;
}

bool kzlClass_RAPIServer::UpdateRemotePointer(const std::string& item) {
    RapiItemParts parts = RapiSplitItem(item);
    Mirror* found = find(parts.address);
    // The length is checked before anything is written, so a refused value leaves the mirror as it
    // was. A change for an address that is not mirrored is ignored and counts as success.
    if (found && !found->reference.Holds(parts.value))
        return false;
    if (found)
        found->reference.Assign(parts.value);
    return true;
}

std::string kzlClass_RAPIServer::ExecuteFunction(std::string request) {
    functionName_.clear();
    result_.clear();
    parameters_.clear();
    // The request is cut as if it ended in one more TAB, without a copy of it.
    const std::size_t tab = std::min(request.find('\t'), request.size());
    functionName_ = RapiUnescape(std::string_view(request).substr(0, tab));
    std::vector<std::string> items;
    if (tab < request.size()) {
        // For "F\ta\tb" the rest is "a\tb": RapiCutItems gets "a\t", and the tail "b" is added
        // separately. "F\t" gives one empty item, "F" none.
        const std::string_view rest = std::string_view(request).substr(tab + 1);
        const std::size_t last = rest.rfind('\t');
        if (last != std::string_view::npos)
            items = RapiCutItems(rest.substr(0, last + 1));
        items.push_back(RapiUnescape(rest.substr(last == std::string_view::npos ? 0 : last + 1)));
    }
    // Frees the request's memory before the function runs; the items are copies, and the views
    // into the request are done with.
    std::string().swap(request);
    bool accepted = true;
    std::vector<unsigned long long> touched;
    for (std::string& item : items) {
        if (RapiStartsWith(item, rapiChangedPrefix, rapiChangedPrefix.size())) {
            // A value cut to its variable is refused rather than used.
            accepted = UpdateRemotePointer(item) && accepted;
            touched.push_back(RapiSplitItem(item).address);
        } else if (RapiStartsWith(item, rapiReleasedPrefix, rapiReleasedPrefix.size())) {
            release(RapiSplitItem(item + ":").address);
        } else {
            if (RapiStartsWith(item, rapiReferencePrefix, rapiReferencePrefix.size())) {
                const unsigned long long address = RapiSplitItem(item).address;
                // Looked up before mirror() adds it, so that a refusal of memory drops a new
                // mirror but not one kept from an earlier request.
                if (!find(address))
                    touched.push_back(address);
                // The call stands before "&& accepted" so that it still runs when an earlier item
                // was refused.
                accepted = mirror(item) && accepted;
            }
            parameters_.push_back(std::move(item));
        }
    }
    std::vector<std::string>().swap(items);
    set_.assign(parameters_.size(), false);
    accepted = holdMirrors(touched) && accepted;
    position_ = 0;
    if (!accepted)
        result_ = refused;
    else if (platform::toUpper(functionName_) != "RAPI-RELEASEPOINTER")
        OnExecute();
    // With result "0" and three items of which the function set the second to "x", the reply is
    // "0\t\tx\t\t", followed by the changed entries.
    std::string reply = RapiEscape(result_);
    for (std::size_t index = 0; index < parameters_.size(); ++index) {
        reply += '\t';
        if (set_[index])
            reply += RapiEscape(parameters_[index]);
        // Checked for each item as well as at the end, so that an oversized reply stops growing
        // early. The function has already run by then.
        if (reply.size() > maximumReply_)
            return std::string(refused) + "\t";
    }
    parameters_.clear();
    reply += "\t" + changedEntries();
    return reply.size() > maximumReply_ ? std::string(refused) + "\t" : reply;
}

std::string kzlClass_RAPIServer::changedEntries() const {
    std::string text;
    for (const auto& mirror : mirrors_) {
        // Building an entry does not record the value as exchanged; the mirror counts as changed
        // until Assign or SetCopy does so.
        if (!mirror->reference.IsChanged())
            continue;
        if (!text.empty())
            text += "\t";
        text += RapiChangedItem(mirror->clientAddress, mirror->reference);
    }
    return text;
}

std::string kzlClass_RAPIServer::sGetNextParameter() {
    // Past the last item this gives "", which the numeric getters read as 0.
    return position_ < parameters_.size() ? parameters_[position_++] : std::string();
}

int kzlClass_RAPIServer::iGetNextParameter() {
    return int(RapiNumber(sGetNextParameter()));
}

long kzlClass_RAPIServer::lGetNextParameter() {
    return long(RapiNumber(sGetNextParameter()));
}

std::string kzlClass_RAPIServer::sGetParameter(int number) const {
    // Items count from 1. A lower number gives the first item, whereas SetParameter ignores it.
    std::size_t index = number < 1 ? 0 : std::size_t(number - 1);
    return index < parameters_.size() ? parameters_[index] : std::string();
}

int kzlClass_RAPIServer::iGetParameter(int number) const {
    return int(RapiNumber(sGetParameter(number)));
}

long kzlClass_RAPIServer::lGetParameter(int number) const {
    return long(RapiNumber(sGetParameter(number)));
}

const std::string& kzlClass_RAPIServer::ParameterText(int number) const {
    // Static, so that the reference returned for a missing item stays valid; a reference to a real
    // item lasts only until parameters_ is cleared.
    static const std::string none;
    std::size_t index = number < 1 ? 0 : std::size_t(number - 1);
    return index < parameters_.size() ? parameters_[index] : none;
}

void kzlClass_RAPIServer::SetParameter(int number, const std::string& value) {
    if (number >= 1 && std::size_t(number) <= parameters_.size()) {
        parameters_[std::size_t(number - 1)] = value;
        set_[std::size_t(number - 1)] = true;
    }
}

void kzlClass_RAPIServer::SetParameter(int number, long value) {
    SetParameter(number, std::to_string(value));
}

void* kzlClass_RAPIServer::GetRemotePointer(const std::string& item, RapiReference** reference) {
    // The client's address serves only as a key for find and is not dereferenced; the pointer
    // returned leads to the server's own storage.
    Mirror* found = RapiStartsWith(item, rapiReferencePrefix, rapiReferencePrefix.size())
                        ? find(RapiSplitItem(item).address)
                        : nullptr;
    if (reference)
        *reference = found ? &found->reference : nullptr;
    return found ? found->reference.Variable() : nullptr;
}
