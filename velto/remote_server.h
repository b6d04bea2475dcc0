#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "velto/remote_reference.h"

// The server side of the remote API: parses one request, keeps a mirror of
// every variable the client passes by reference, lets OnExecute carry out the
// function and builds the reply. A server program derives from it.
class kzlClass_RAPIServer {
public:
    kzlClass_RAPIServer();
    virtual ~kzlClass_RAPIServer();
    kzlClass_RAPIServer(const kzlClass_RAPIServer&) = delete;
    kzlClass_RAPIServer& operator=(const kzlClass_RAPIServer&) = delete;

    // The reply gives the result and the items the function set; the others
    // go back empty, so a long input is not sent back to its client.
    std::string ExecuteFunction(std::string request);

    // A request that would mirror more variables than this fails with the
    // result "-1" and is not carried out.
    void SetMaximumReferences(std::size_t maximum) { maximumReferences_ = maximum; }
    // A reply that would grow longer than this is replaced by the result
    // "-1" alone.
    void SetMaximumReply(std::size_t maximum) { maximumReply_ = maximum; }
    std::size_t ReferenceCount() const { return mirrors_.size(); }
    // Mirrors take their memory through hold, told their bytes whenever a
    // request may have changed them. When it refuses, the request fails with
    // the result "-1", and the variables it mirrored or changed are released.
    void SetMirrorMemory(std::function<bool(std::size_t)> hold) { holdMirrors_ = std::move(hold); }
    // What the mirrors take: storage, texts and the values as exchanged.
    std::size_t MirroredBytes() const;

    int ParameterCount() const { return int(parameters_.size()); }
    std::string sGetNextParameter();
    int iGetNextParameter();
    long lGetNextParameter();
    std::string sGetParameter(int number) const;
    // Item n itself, without a copy; "" when there is none.
    const std::string& ParameterText(int number) const;
    int iGetParameter(int number) const;
    long lGetParameter(int number) const;
    void SetParameter(int number, const std::string& value);
    void SetParameter(int number, long value);

    // The server's storage of a by-reference item ("RAPI-RP:<address>:..."),
    // null when unknown; its entry goes to reference when that is not null.
    void* GetRemotePointer(const std::string& item, RapiReference** reference = nullptr);

protected:
    virtual void OnExecute() {}
    // A mirrored variable is about to be freed at the client's request.
    virtual void OnReleasePointer(void* /*storage*/) {}

    const std::string& FunctionName() const { return functionName_; }
    void SetResult(const std::string& result) { result_ = result; }

    // False when the value is longer than the variable holds: it is not kept.
    bool UpdateRemotePointer(const std::string& item);

private:
    // A variable of the client's and the server's own storage of it. Numbers
    // are stored 8 bytes wide, so a driver may write a length into them.
    struct Mirror {
        Mirror(unsigned long long address, rpType type);
        unsigned long long clientAddress;
        std::vector<char> storage;
        std::string text;
        RapiReference reference;
    };

    Mirror* find(unsigned long long clientAddress);
    // False when the item would mirror one variable too many.
    bool mirror(const std::string& item);
    void release(unsigned long long clientAddress);
    // False when the mirrors' memory was refused; those touched then go.
    bool holdMirrors(const std::vector<unsigned long long>& touched);
    std::string changedEntries() const;

    std::string functionName_;
    std::vector<std::string> parameters_;
    // Which items the function set.
    std::vector<bool> set_;
    std::string result_;
    std::vector<std::unique_ptr<Mirror>> mirrors_;
    std::size_t position_ = 0;
    std::size_t maximumReferences_ = 1000;
    std::size_t maximumReply_ = std::string::npos;
    std::function<bool(std::size_t)> holdMirrors_;
};
