/*
 * Runs ODBC work on a server: each operation becomes a named function call with its arguments,
 * sent through remoteClient_, and the reply carries the return code. SetRemoteExecute has to come
 * first, since remoteCall answers SQL_ERROR while there is no client. Bound parameters and columns
 * are kept per statement in remoteBindings_, and the client is given the addresses of their text
 * buffers and indicators. sendRemoteValues moves caller values into those buffers,
 * receiveRemoteValues moves them back, and ReleaseBoundColumns ends a statement's bindings.
 */
#include "velto/odbc_api_wrapper.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "velto/remote_socket_client.h"
#include "velto/remote_text.h"
#include "velto/remote_value.h"

namespace {

// Shared by all wrappers of the process and read at each SetRemoteExecute, so a change affects
// later connections and not those already open.
RemoteClientFactory remoteClientFactory;

} // namespace

void SetRemoteClientFactory(RemoteClientFactory factory) {
    remoteClientFactory = std::move(factory);
}

namespace {

// A wait of zero or less becomes -1, a positive one its milliseconds: 15 seconds give 15000, 0
// gives -1.
std::chrono::milliseconds socketWait(std::chrono::seconds wait) {
    return wait.count() > 0 ? std::chrono::milliseconds(wait) : std::chrono::milliseconds(-1);
}

} // namespace

// Gives 1 only when no error text arose, from the client or from here. New errors are added below
// what *errors already holds, and errors may be null.
int kzlClass_ODBCAPIWrapper::SetRemoteExecute(const std::string& host, long port, int messageBox,
                                              std::string* errors,
                                              const ConnectionTimeouts& timeouts) {
    remote_ = 1;
    remoteHost_ = host;
    remotePort_ = port;
    // The old client goes before the bindings, because it was given addresses that lie inside
    // them.
    remoteClient_.reset();
    boundColumns_.clear();
    remoteBindings_.clear();
    serverVersion_.clear();
    std::string connectErrors;
    if (remoteClientFactory)
        remoteClient_ = remoteClientFactory(host, port, messageBox, &connectErrors);
    else
        remoteClient_ = std::make_unique<kzlClass_RAPISocketClient>(
            host, port, messageBox, &connectErrors,
            RapiTimeouts(socketWait(timeouts.login), socketWait(timeouts.query)));
    // First exchange on the new connection. The test below comes after it, so a link lost while
    // asking the version also counts as a failed connect.
    if (remoteClient_ && remoteClient_->IsConnected()) {
        remoteClient_->NewFunction("VeltoServerGetVersion");
        serverVersion_ = remoteClient_->ExecuteFunction();
    }
    if (!remoteClient_ || !remoteClient_->IsConnected()) {
        const std::string reason = remoteClient_ ? remoteClient_->FailureReason() : "";
        // A text the client gave itself takes precedence. Otherwise host "db1", port 5000 and
        // reason "timeout" give "Kon geen connectie maken met db1:5000: timeout", and a farewell
        // of the server follows in either case.
        if (connectErrors.empty())
            connectErrors = "Kon geen connectie maken met " + host + ":" + std::to_string(port) +
                            (reason.empty() ? "" : ": " + reason);
        if (remoteClient_ && !remoteClient_->Farewell().empty())
            connectErrors += ": " + remoteClient_->Farewell();
    }
    if (errors && !connectErrors.empty()) {
        if (!errors->empty())
            *errors += "\n";
        *errors += connectErrors;
    }
    return connectErrors.empty() ? 1 : 0;
}

// Arguments go out in the order given, and that order fixes the numbers by which remoteItem reads
// them back. An argument with a variable is passed by address, type and size, the others as plain
// text.
SQLRETURN kzlClass_ODBCAPIWrapper::remoteCall(const char* function,
                                              const std::vector<RemoteArgument>& arguments) {
    if (!remoteClient_)
        return SQL_ERROR;
    remoteClient_->NewFunction(function);
    for (const RemoteArgument& argument : arguments) {
        if (argument.variable)
            remoteClient_->AddParameter(argument.variable, argument.type, argument.size);
        else
            remoteClient_->AddParameter(argument.text);
    }
    std::string result = remoteClient_->ExecuteFunction();
    // A server that is gone, or a reply without a result, is no success.
    if (!remoteClient_->IsConnected() || result.empty())
        return SQL_ERROR;
    return SQLRETURN(RapiNumber(result));
}

std::string kzlClass_ODBCAPIWrapper::remoteItem(int number) const {
    return remoteClient_ ? remoteClient_->sGetParameter(number) : std::string();
}

// Sends the handle as item 1 and the texts from item 2 on, then reads each text back from its own
// number. A null text is sent empty and still takes its number: with texts a, null, b, the last is
// read from item 4.
SQLRETURN kzlClass_ODBCAPIWrapper::remoteTexts(const char* function, SQLHANDLE statement,
                                               std::initializer_list<std::string*> texts) {
    std::vector<RemoteArgument> arguments{RemoteHandleText(statement)};
    for (std::string* text : texts)
        arguments.emplace_back(text ? *text : std::string());
    SQLRETURN result = remoteCall(function, arguments);
    // Only a missing or lost link skips the reading back; after an error code from the server the
    // texts are still overwritten.
    if (!remoteClient_ || !remoteClient_->IsConnected())
        return result;
    int number = 2;
    for (std::string* text : texts) {
        if (text)
            *text = remoteItem(number);
        ++number;
    }
    return result;
}

void kzlClass_ODBCAPIWrapper::AddBoundColumn(SQLHANDLE statement, void* pointer) {
    boundColumns_[statement].push_back(pointer);
}

void kzlClass_ODBCAPIWrapper::ReleaseBoundColumns(SQLHANDLE statement) {
    auto found = boundColumns_.find(statement);
    if (found != boundColumns_.end()) {
        // Moved out first, since erasing the map entry would destroy the list that the loop walks,
        // newest address first.
        std::vector<void*> pointers = std::move(found->second);
        boundColumns_.erase(found);
        for (auto pointer = pointers.rbegin(); pointer != pointers.rend(); ++pointer)
            if (remoteClient_)
                remoteClient_->ReleasePointer(*pointer);
    }
    // Erased last: the addresses released above lie inside these bindings, and this frees them.
    remoteBindings_.erase(statement);
}

// Finds the binding or makes an empty one; column 1 and parameter 1 of a statement are separate
// entries. Each is held by its own pointer, so its buffer keeps its address when the vector grows,
// which the client's registered addresses depend on.
kzlClass_ODBCAPIWrapper::RemoteBinding&
kzlClass_ODBCAPIWrapper::remoteBinding(SQLHANDLE statement, bool column, SQLUSMALLINT number) {
    RemoteBindings& bindings = remoteBindings_[statement];
    auto found = std::find_if(bindings.begin(), bindings.end(), [&](const auto& binding) {
        return binding->column == column && binding->number == number;
    });
    if (found != bindings.end())
        return **found;
    bindings.push_back(std::make_unique<RemoteBinding>());
    bindings.back()->column = column;
    bindings.back()->number = number;
    return *bindings.back();
}

// The caller must have filled in valueType and callerLength, as they decide the length announced.
// For SQL_C_CHAR a callerLength of 0 becomes 1 and one above rapiBoundLength is lowered to it;
// other types announce rapiBoundLength itself.
SQLRETURN kzlClass_ODBCAPIWrapper::remoteBind(const char* function, SQLHANDLE statement,
                                              RemoteBinding& binding,
                                              std::initializer_list<RemoteArgument> before,
                                              std::initializer_list<RemoteArgument> between) {
    // Every value travels as text; the server binds it as character data.
    SQLLEN length = binding.valueType == SQL_C_CHAR
                        ? std::clamp<SQLLEN>(binding.callerLength, 1, SQLLEN(rapiBoundLength))
                        : SQLLEN(rapiBoundLength);
    // Recorded before the call, so a bind that the server refuses is still released with the
    // statement.
    AddBoundColumn(statement, binding.text);
    AddBoundColumn(statement, &binding.indicator);
    std::vector<RemoteArgument> arguments(before);
    arguments.emplace_back(std::to_string(SQL_C_CHAR));
    arguments.insert(arguments.end(), between);
    arguments.emplace_back(binding.text, rpType_Buffer, sizeof(binding.text));
    arguments.emplace_back(std::to_string(length));
    arguments.emplace_back(&binding.indicator, rpType_Int);
    return remoteCall(function, arguments);
}

// Fills the buffers from the caller's memory, so it belongs before the execution that uses them.
// It stops with false at the first text over its limit, when earlier parameters have already been
// filled.
bool kzlClass_ODBCAPIWrapper::sendRemoteValues(SQLHANDLE statement) {
    auto bindings = remoteBindings_.find(statement);
    if (bindings == remoteBindings_.end())
        return true;
    for (auto& binding : bindings->second) {
        if (binding->column || binding->direction == SQL_PARAM_OUTPUT)
            continue;
        // Without an indicator the value counts as present and zero-terminated.
        SQLLEN given = binding->callerIndicator ? *binding->callerIndicator : SQL_NTS;
        std::string text;
        if (given != SQL_NULL_DATA)
            text = binding->valueType == SQL_C_CHAR
                       ? std::string(
                             BoundInputText(static_cast<const char*>(binding->callerBuffer), given))
                       : RemoteValueText(binding->valueType, binding->callerBuffer,
                                         binding->callerLength);
        // The server's copy of a bound value holds the carried form of
        // every text within its limit.
        if (!withinTextLimit(statement, binding->number, TextToDriver(text), rapiStoredTextBytes))
            return false;
        SetRemoteValue(SQL_C_CHAR, binding->text, SQLLEN(sizeof(binding->text)), text);
        // The caller's length has done its work in choosing the text, so only null or SQL_NTS is
        // passed on. A null value travels as an empty text marked SQL_NULL_DATA.
        binding->indicator = given == SQL_NULL_DATA ? SQL_NULL_DATA : SQL_NTS;
    }
    return true;
}

// Takes either the columns or the output parameters of a statement, and tells whether at least one
// text was cut. A cut does not stop the loop, so the remaining values still arrive.
bool kzlClass_ODBCAPIWrapper::receiveRemoteValues(SQLHANDLE statement, bool columns) {
    auto bindings = remoteBindings_.find(statement);
    if (bindings == remoteBindings_.end())
        return false;
    bool anyCut = false;
    for (auto& binding : bindings->second) {
        if (binding->column != columns || (!columns && binding->direction == SQL_PARAM_INPUT))
            continue;
        SQLLEN length = SQL_NULL_DATA;
        // For a null the caller's buffer stays as it was; only its indicator tells.
        if (binding->indicator != SQL_NULL_DATA) {
            length = SetRemoteValue(
                binding->valueType, binding->callerBuffer, binding->callerLength,
                std::string_view(binding->text, strnlen(binding->text, sizeof(binding->text))));
            // The server tells a text it cut by its whole length, as ODBC does.
            if (binding->valueType == SQL_C_CHAR &&
                (binding->indicator == SQL_NO_TOTAL || binding->indicator > length)) {
                // If 9 bytes were stored and the server reports 25, the caller gets 25 and can see
                // how much room the whole text needs.
                length = binding->indicator;
                anyCut = true;
            }
        }
        if (binding->callerIndicator)
            *binding->callerIndicator = length;
    }
    return anyCut;
}
