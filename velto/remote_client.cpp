/*
 * Calls functions on a server by exchanging TAB-separated text over a channel. A call runs from
 * NewFunction through AddParameter to ExecuteFunction, after which the sGet methods read what came
 * back. The same parameters_ list holds the outgoing values first and the returned ones
 * afterwards. Variables passed by pointer stay registered in references_ across calls, so that
 * changes can travel both ways until ReleasePointer.
 */
#include "velto/remote_client.h"

#include <algorithm>
#include <cstdint>

#include "velto/remote_text.h"

namespace {

// The number identifies the variable in the messages, so the variable must stay alive at the same
// address while it is registered.
unsigned long long addressOf(const void* variable) {
    return reinterpret_cast<std::uintptr_t>(variable);
}

} // namespace

// This empty reply has no TAB, so ExecuteFunction turns it into an empty result.
std::string kzlClass_RAPIChannel::DoRAPICall(const std::string&) {
    return std::string();
}

kzlClass_RAPIClient::kzlClass_RAPIClient() = default;
kzlClass_RAPIClient::~kzlClass_RAPIClient() = default;

void kzlClass_RAPIClient::SetChannel(std::unique_ptr<kzlClass_RAPIChannel> channel) {
    channel_ = std::move(channel);
}

int kzlClass_RAPIClient::IsConnected() const {
    return connected_ && channel_ && channel_->IsOpen();
}

void kzlClass_RAPIClient::NewFunction(const std::string& name) {
    functionName_ = name;
    parameters_.clear();
    result_.clear();
}

void kzlClass_RAPIClient::AddParameter(const std::string& value) {
    parameters_.push_back(value);
}

void kzlClass_RAPIClient::AddParameter(void* variable, rpType type, std::size_t size) {
    // A variable already registered keeps the type and size of its first use; the ones given now
    // do not alter its reference.
    RapiReference* reference = GetRemotePointerPosition(variable);
    if (!reference) {
        references_.emplace_back(variable, type,
                                 type == rpType_Buffer ? size : sizeof(std::int32_t));
        reference = &references_.back();
        // The server starts a buffer empty and takes any other value from the
        // item, so a buffer's text reaches it as a change.
        reference->SetCopy(type == rpType_Buffer ? std::string() : reference->ValueText());
    }
    std::string value = type == rpType_Buffer ? std::string() : reference->ValueText();
    parameters_.push_back(RapiReferenceItem(addressOf(variable), type, value));
}

std::string kzlClass_RAPIClient::changedEntries() const {
    std::string text;
    for (const RapiReference& reference : references_) {
        if (!reference.IsChanged())
            continue;
        if (!text.empty())
            text += "\t";
        text += RapiChangedItem(addressOf(reference.Variable()), reference);
    }
    return text;
}

std::string kzlClass_RAPIClient::ExecuteFunction() {
    if (!IsConnected()) {
        // Dropped here too, so that the values of a failed call do not join those of the next.
        parameters_.clear();
        return std::string(rapiNotConnected);
    }
    std::string request = functionName_;
    for (const std::string& parameter : parameters_)
        request += "\t" + RapiEscape(parameter);
    // This TAB is sent even when nothing changed: function f with parameters a and b gives
    // "f\ta\tb\t".
    request += "\t" + changedEntries();
    std::string reply = channel_->DoRAPICall(request);
    parameters_.clear();
    result_.clear();
    position_ = 0;
    // A channel that closed during the call makes the reply worthless, so it is dropped and later
    // calls stop at the check above.
    if (!channel_->IsOpen()) {
        connected_ = 0;
        return std::string(rapiNotConnected);
    }
    // The first TAB ends the result: "12\tx\ty" gives "12" and the items x and y. A reply without
    // one yields an empty result, whatever its text.
    std::size_t tab = reply.find('\t');
    if (tab == std::string::npos)
        return result_;
    result_ = RapiUnescape(std::string_view(reply).substr(0, tab));
    std::string rest = reply.substr(tab + 1);
    if (!rest.empty())
        parameters_ = RapiCutItems(rest + "\t");
    // Changes are applied to the variables and taken out, so sGetParameter numbers count just the
    // remaining items. This has to precede the farewell test, which looks at the first item left.
    std::erase_if(parameters_, [this](const std::string& item) {
        if (!RapiStartsWith(item, rapiChangedPrefix, rapiChangedPrefix.size()))
            return false;
        UpdateRemotePointer(item);
        return true;
    });
    if (!parameters_.empty() &&
        RapiStartsWith(parameters_.front(), rapiFarewellPrefix, rapiFarewellPrefix.size())) {
        farewell_ = parameters_.front().substr(rapiFarewellPrefix.size());
        connected_ = 0;
    }
    return result_;
}

std::string kzlClass_RAPIClient::sGetNextParameter() {
    return position_ < parameters_.size() ? parameters_[position_++] : std::string();
}

std::string kzlClass_RAPIClient::sGetParameter(int number) const {
    // Numbers count from 1; 0 and negative numbers read the first parameter as well.
    std::size_t index = number < 1 ? 0 : std::size_t(number - 1);
    return index < parameters_.size() ? parameters_[index] : std::string();
}

RapiReference* kzlClass_RAPIClient::GetRemotePointerPosition(void* variable) {
    auto found = std::find_if(references_.begin(), references_.end(),
                              [&](const RapiReference& r) { return r.Variable() == variable; });
    return found == references_.end() ? nullptr : &*found;
}

void kzlClass_RAPIClient::UpdateRemotePointer(const std::string& item) {
    RapiItemParts parts = RapiSplitItem(item);
    for (RapiReference& reference : references_) {
        // The received address is only compared with the registered ones and never used as a
        // pointer, so an unknown address changes nothing.
        if (addressOf(reference.Variable()) == parts.address) {
            reference.Assign(parts.value);
            return;
        }
    }
}

void kzlClass_RAPIClient::ReleasePointer(void* variable) {
    if (!IsConnected())
        return;
    auto found = std::find_if(references_.begin(), references_.end(),
                              [&](const RapiReference& r) { return r.Variable() == variable; });
    if (found == references_.end())
        return;
    references_.erase(found);
    // The address comes from the argument because the erase above has made found invalid.
    channel_->DoRAPICall(std::string(rapiReleaseFunction) + "\t" + std::string(rapiReleasedPrefix) +
                         std::to_string(addressOf(variable)));
    if (!channel_->IsOpen())
        connected_ = 0;
}
