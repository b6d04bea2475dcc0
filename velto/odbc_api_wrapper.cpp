/*
 * Carries ODBC calls either straight to the local driver or, when remote_ is set, to a server as a
 * named call with text arguments. Local text is converted on the way, since the driver works in
 * UTF-8 and the callers do not. Bound texts therefore pass through buffers of this class, filled
 * by sendParameters before a statement runs and emptied by receiveTexts after a run or a fetch. A
 * cut or refused text is reported through ownDiagnostics_, which the next run, fetch or read of
 * that statement clears and APIGetDiagRec hands out ahead of the driver's records.
 */
#include "velto/odbc_api_wrapper.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/carried_text.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "velto/connection_watchdog.h"
#include "velto/recordset_member.h"
#include "velto/remote_text.h"
#include "velto/remote_value.h"

namespace {

// A first size and not a limit: askWholeText grows its buffer from here.
constexpr SQLSMALLINT textBufferSize = 1024;
constexpr SQLINTEGER infoBufferSize = 1000;
// APIGetData reads once into a buffer of this size, so it gives at most 99 bytes and the
// terminating zero.
constexpr SQLLEN dataBufferSize = 100;
// APIGetText reads in pieces of this size and joins them, so it sets no limit on the value.
constexpr SQLLEN textPieceSize = 8192;
// A Windows-1252 character takes at most three bytes in UTF-8.
constexpr SQLLEN utf8Growth = 3;
constexpr const char* diagnosticUnreadable = "Fout bij opvragen foutmelding";

// The ODBC state for a failed communication link, given when the remote server can no longer be
// asked for a diagnostic.
constexpr const char* notConnectedState = "08S01";
// What ODBC says of a text cut to its buffer.
constexpr const char* cutState = "01004";
// Serves both for a value cut on its way out, which is a warning, and, with the reason added, for
// a value refused on its way in, which is an error.
constexpr const char* cutMessage = "Velto: String data, right truncated";
// What ODBC says of a value that does not fit where it goes.
constexpr const char* tooLongState = "22001";

// Letters, not bytes, as a character column counts them.
size_t lettersOfUtf8(std::string_view utf8) {
    // Continuation bytes in UTF-8 have the form 10xxxxxx and are not counted: "é" is the bytes C3
    // A9 and counts as one letter.
    return size_t(
        std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string number(long long value) {
    return std::to_string(value);
}

std::string flag(int isText) {
    return isText ? "TRUE" : "FALSE";
}

std::string fromDriver(const char* text, size_t length) {
    return TextFromDriver(std::string_view(text, length));
}

// Reads up to the first zero, or to the end of the buffer when there is none.
std::string fromDriver(const std::vector<char>& buffer) {
    return fromDriver(buffer.data(), strnlen(buffer.data(), buffer.size()));
}

// The largest buffer a driver call with a 16-bit length can be given.
constexpr size_t largestTextBuffer = 32767;

// A text asked of the driver, asked again with room while the answer fills
// its buffer: a driver tells the whole length (SQL_SUCCESS_WITH_INFO, 01004),
// or cuts the text without a word. ask(buffer, size, &whole) makes the call.
// What is still cut in the largest buffer comes back as
// SQL_SUCCESS_WITH_INFO, never as whole.
template <typename Ask>
SQLRETURN askWholeText(size_t size, std::string* text, Ask ask, bool* stillCut = nullptr) {
    std::vector<char> buffer;
    // With 1024 bytes and a text of 1500 the first answer is cut, so the next size is max(2048,
    // 1501) = 2048 and the text fits. The call may thus be made several times and must give the
    // same answer each time; a call that connects or moves on to a next record cannot go through
    // here.
    for (;;) {
        buffer.assign(size, '\0');
        long long whole = -1;
        SQLRETURN result = ask(buffer.data(), size, &whole);
        const size_t got = strnlen(buffer.data(), buffer.size());
        // A silent cut shows only as a full buffer, so 1023 bytes in a buffer of 1024 count as
        // cut. A text of just that length costs one more call.
        const bool cut =
            SQL_SUCCEEDED(result) && ((whole >= 0 && size_t(whole) >= size) || got + 1 >= size);
        if (!cut || size >= largestTextBuffer) {
            *text = fromDriver(buffer.data(), got);
            // Tells a real cut apart from a driver that returned SQL_SUCCESS_WITH_INFO for some
            // other reason.
            if (stillCut)
                *stillCut = cut;
            return cut ? SQLRETURN(SQL_SUCCESS_WITH_INFO) : result;
        }
        size = std::min(largestTextBuffer, std::max(size * 2, size_t(std::max(whole, 0LL)) + 1));
    }
}

// A text buffer for the driver holding the caller's text in UTF-8.
std::vector<char> toDriver(const std::string& text, size_t minimumSize) {
    std::string utf8 = TextToDriver(text);
    // One byte more than the text at least, so that a terminating zero follows it even with a
    // minimumSize of 1.
    std::vector<char> buffer(std::max(minimumSize, utf8.size() + 1), '\0');
    std::copy(utf8.begin(), utf8.end(), buffer.begin());
    return buffer;
}

SQLCHAR* bytes(std::vector<char>& buffer) {
    return reinterpret_cast<SQLCHAR*>(buffer.data());
}

// Catalogue arguments: an empty text matches everything. (An empty string would
// name the empty schema, which finds nothing on servers that have schemas.)
struct CatalogueArgument {
    // A null text is treated like an empty one. pointer() leads into buffer, so the object has to
    // live until the driver call is over.
    explicit CatalogueArgument(std::string* text)
        : text(text), buffer(toDriver(text ? *text : std::string(), textBufferSize)) {}
    SQLCHAR* pointer() { return text && !text->empty() ? bytes(buffer) : nullptr; }
    SQLSMALLINT length() const { return text && !text->empty() ? SQL_NTS : 0; }
    // Writes only to a text that was sent, so a null or empty argument stays as the caller had it.
    void copyBack() {
        if (text && !text->empty())
            *text = fromDriver(buffer);
    }
    std::string* text;
    std::vector<char> buffer;
};

} // namespace

// Turns the driver's UTF-8 into the text form the callers use, without losing bytes. ASCII is the
// same in both and is returned at once; other text is converted and then converted back as a
// check, and when the two differ the raw bytes are carried instead.
std::string TextFromDriver(std::string_view utf8) {
    if (platform::isAscii(utf8))
        return std::string(utf8);
    std::string text = platform::utf8ToCarriedWindows1252(utf8);
    // Bytes that are no UTF-8 (a SQLite value may hold any) are carried too.
    if (platform::toSystemBytes(text) != utf8)
        text = platform::pathTextFromSystemBytes(utf8);
    return text;
}

std::string TextToDriver(std::string_view text) {
    return platform::toSystemBytes(text);
}

// The text of a bound input value. An indicator of 0 or more is an upper bound, and an earlier
// zero still ends the text: "abc" in a field of 5 gives 3 bytes. A negative one, such as SQL_NTS,
// reads to the terminating zero, which must then be there. SQL_NULL_DATA is negative too, so
// callers handle it first.
std::string_view BoundInputText(const char* buffer, SQLLEN indicator) {
    return std::string_view(buffer, indicator >= 0 ? strnlen(buffer, size_t(indicator))
                                                   : std::strlen(buffer));
}

kzlClass_ODBCAPIWrapper::kzlClass_ODBCAPIWrapper() = default;
kzlClass_ODBCAPIWrapper::~kzlClass_ODBCAPIWrapper() = default;

// Goes back to the local driver and drops what belongs to the remote session: its client, its
// bindings and the diagnostics kept under its statement handles.
void kzlClass_ODBCAPIWrapper::SetLocalExecute() {
    remote_ = 0;
    remoteHost_.clear();
    serverVersion_.clear();
    remotePort_ = 0;
    remoteClient_.reset();
    boundColumns_.clear();
    remoteBindings_.clear();
    ownDiagnostics_.clear();
}

int kzlClass_ODBCAPIWrapper::GetRemoteExecute(std::string* host, long* port,
                                              std::string* serverVersion) const {
    if (host)
        *host = remoteHost_;
    if (port)
        *port = remotePort_;
    if (serverVersion)
        *serverVersion = serverVersion_;
    return remote_;
}

SQLRETURN kzlClass_ODBCAPIWrapper::APIAllocHandle(SQLSMALLINT handleType, SQLHANDLE input,
                                                  SQLHANDLE* output) {
    // remoteItem counts the arguments from 1 in the order they were sent, as they stand after the
    // call. The blank third argument only holds the place in which the new handle comes back.
    if (remote_) {
        SQLRETURN result =
            remoteCall("APIAllocHandle", {number(handleType), RemoteHandleText(input), " "});
        *output = RemoteHandle(remoteItem(3));
        return result;
    }
    SQLRETURN result = SQLAllocHandle(handleType, input, output);
    // Ties the new statement to its connection: the query timeout is given to the watchdog for a
    // connection, while a run or fetch is guarded by its statement.
    if (SQL_SUCCEEDED(result) && handleType == SQL_HANDLE_STMT)
        connection_watchdog::StatementOf(*output, input);
    return result;
}

// Own diagnostics go first, because a driver may hand out the same handle value again and an old
// record would then be reported for a new statement.
SQLRETURN kzlClass_ODBCAPIWrapper::APIFreeHandle(SQLSMALLINT handleType, SQLHANDLE handle) {
    if (handleType == SQL_HANDLE_STMT)
        ownDiagnostics_.erase(handle);
    if (remote_) {
        if (handleType == SQL_HANDLE_STMT)
            ReleaseBoundColumns(handle);
        return remoteCall("APIFreeHandle", {number(handleType), RemoteHandleText(handle)});
    }
    // The driver holds pointers into the text bindings' buffers until the statement is freed, so
    // those are erased after this call and not before it.
    SQLRETURN result = SQLFreeHandle(handleType, handle);
    if (handleType == SQL_HANDLE_STMT)
        textBindings_.erase(handle);
    if (SQL_SUCCEEDED(result))
        connection_watchdog::Forget(handle);
    return result;
}

// Connects with a connection text and gives back the completed one. Both texts may be null. In
// remote mode the server's version of the incoming text also replaces the caller's.
SQLRETURN kzlClass_ODBCAPIWrapper::APIDriverConnect(SQLHANDLE connection, SQLHWND window,
                                                    std::string* in, std::string* out,
                                                    SQLUSMALLINT completion) {
    if (remote_) {
        SQLRETURN result =
            remoteCall("APIDriverConnect",
                       {RemoteHandleText(connection), RemoteHandleText(window),
                        in ? *in : std::string(), out ? *out : std::string(), number(completion)});
        if (in)
            *in = remoteItem(3);
        if (out)
            *out = remoteItem(4);
        return result;
    }
    // A path in it names a file by the system's bytes.
    const std::string inBytes = platform::toSystemBytes(in ? *in : std::string());
    std::vector<char> inBuffer(inBytes.begin(), inBytes.end());
    inBuffer.push_back('\0');
    // Connecting cannot be asked again, so the answer gets all the room there is.
    std::vector<char> outBuffer(largestTextBuffer, '\0');
    SQLSMALLINT outLength = 0;
    SQLRETURN result =
        SQLDriverConnect(connection, window, bytes(inBuffer), SQL_NTS, bytes(outBuffer),
                         SQLSMALLINT(outBuffer.size()), &outLength, completion);
    if (out)
        *out = platform::pathTextFromSystemBytes(
            std::string_view(outBuffer.data(), strnlen(outBuffer.data(), outBuffer.size())));
    // Remembers whether the driver can read a bound column again with SQLGetData; receiveTexts
    // needs this to learn the length of a value that was cut. When the driver does not answer it
    // stays 0, which means no rereading. One value is kept per wrapper, set by the latest connect.
    getDataExtensions_ = 0;
    if (SQL_SUCCEEDED(result) &&
        !SQL_SUCCEEDED(SQLGetInfo(connection, SQL_GETDATA_EXTENSIONS, &getDataExtensions_,
                                  sizeof getDataExtensions_, nullptr)))
        getDataExtensions_ = 0;
    return result;
}

SQLRETURN kzlClass_ODBCAPIWrapper::APIDisconnect(SQLHANDLE connection) {
    if (remote_)
        return remoteCall("APIDisconnect", {RemoteHandleText(connection)});
    connection_watchdog::Forget(connection);
    return SQLDisconnect(connection);
}

// value points to a std::string when isText is set, and otherwise to the number to fill. In remote
// mode that number is a 16-bit word and its present content is sent along, so it must have been
// given a value before the call.
SQLRETURN kzlClass_ODBCAPIWrapper::APIGetInfo(SQLHANDLE connection, SQLUSMALLINT infoType,
                                              void* value, int isText) {
    if (remote_) {
        auto* text = static_cast<std::string*>(value);
        auto* word = static_cast<SQLUSMALLINT*>(value);
        SQLRETURN result = remoteCall("APIGetInfo", {RemoteHandleText(connection), number(infoType),
                                                     isText ? *text : number(*word), flag(isText)});
        if (isText)
            *text = remoteItem(3);
        else
            *word = SQLUSMALLINT(RapiNumber(remoteItem(3)));
        return result;
    }
    if (!isText)
        return SQLGetInfo(connection, infoType, value, 0, nullptr);
    return askWholeText(infoBufferSize, static_cast<std::string*>(value),
                        [&](char* buffer, size_t size, long long* whole) {
                            SQLSMALLINT length = 0;
                            SQLRETURN asked = SQLGetInfo(connection, infoType, buffer,
                                                         SQLSMALLINT(size), &length);
                            *whole = length;
                            return asked;
                        });
}

// A number is passed in the pointer itself, as ODBC does it: value is then not an address, and a
// timeout of 30 seconds arrives as the pointer value 30. Only with isText does it point to a
// std::string.
SQLRETURN kzlClass_ODBCAPIWrapper::APISetConnectAttr(SQLHANDLE connection, SQLINTEGER attribute,
                                                     void* value, int isText) {
    if (remote_)
        return remoteCall("APISetConnectAttr",
                          {RemoteHandleText(connection), number(attribute),
                           isText ? *static_cast<std::string*>(value)
                                  : number(reinterpret_cast<std::intptr_t>(value)),
                           flag(isText)});
    if (!isText) {
        SQLRETURN result = SQLSetConnectAttr(connection, attribute, value, 0);
        // The watchdog follows the timeout only once the driver has accepted it, so the two do not
        // drift apart.
        if (SQL_SUCCEEDED(result) && attribute == SQL_ATTR_QUERY_TIMEOUT)
            connection_watchdog::SetQueryTimeout(
                connection, std::chrono::seconds(reinterpret_cast<std::intptr_t>(value)));
        return result;
    }
    std::vector<char> buffer = toDriver(*static_cast<std::string*>(value), 1);
    return SQLSetConnectAttr(connection, attribute, buffer.data(), SQL_NTS);
}

// Works like APIGetInfo, except that the remote number is a 32-bit word here.
SQLRETURN kzlClass_ODBCAPIWrapper::APIGetConnectAttr(SQLHANDLE connection, SQLINTEGER attribute,
                                                     void* value, int isText) {
    if (remote_) {
        auto* text = static_cast<std::string*>(value);
        auto* word = static_cast<SQLUINTEGER*>(value);
        SQLRETURN result =
            remoteCall("APIGetConnectAttr", {RemoteHandleText(connection), number(attribute),
                                             isText ? *text : number(*word), flag(isText)});
        if (isText)
            *text = remoteItem(3);
        else
            *word = SQLUINTEGER(RapiNumber(remoteItem(3)));
        return result;
    }
    if (!isText)
        return SQLGetConnectAttr(connection, attribute, value, 0, nullptr);
    return askWholeText(infoBufferSize, static_cast<std::string*>(value),
                        [&](char* buffer, size_t size, long long* whole) {
                            SQLINTEGER length = 0;
                            SQLRETURN asked = SQLGetConnectAttr(connection, attribute, buffer,
                                                                SQLINTEGER(size), &length);
                            *whole = length;
                            return asked;
                        });
}

// A number again travels in the pointer value, as in APISetConnectAttr.
SQLRETURN kzlClass_ODBCAPIWrapper::APISetEnvAttr(SQLHANDLE environment, SQLINTEGER attribute,
                                                 void* value, int isText) {
    if (remote_)
        return remoteCall("APISetEnvAttr", {RemoteHandleText(environment), number(attribute),
                                            isText ? *static_cast<std::string*>(value)
                                                   : number(reinterpret_cast<std::intptr_t>(value)),
                                            flag(isText)});
    if (!isText)
        return SQLSetEnvAttr(environment, attribute, value, 0);
    std::vector<char> buffer = toDriver(*static_cast<std::string*>(value), 1);
    return SQLSetEnvAttr(environment, attribute, buffer.data(), SQL_NTS);
}

// Each call gives one data source; direction says whether to start at the first or move to the
// next. Both texts must be given, as they are written without a null test.
SQLRETURN kzlClass_ODBCAPIWrapper::APIDataSources(SQLHANDLE environment, SQLUSMALLINT direction,
                                                  std::string* name, std::string* description) {
    if (remote_) {
        SQLRETURN result = remoteCall("APIDataSources", {RemoteHandleText(environment),
                                                         number(direction), *name, *description});
        *name = remoteItem(3);
        *description = remoteItem(4);
        return result;
    }
    // Asking again would move on to the next data source, so the answers
    // get all the room there is at once.
    std::vector<char> nameBuffer(largestTextBuffer, '\0');
    std::vector<char> descriptionBuffer(largestTextBuffer, '\0');
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    SQLRETURN result = SQLDataSources(
        environment, direction, bytes(nameBuffer), SQLSMALLINT(nameBuffer.size()), &nameLength,
        bytes(descriptionBuffer), SQLSMALLINT(descriptionBuffer.size()), &descriptionLength);
    *name = fromDriver(nameBuffer);
    *description = fromDriver(descriptionBuffer);
    // A name or description that did not fit is reported as SQL_SUCCESS_WITH_INFO even if the
    // driver called it a plain success.
    if (result == SQL_SUCCESS && (size_t(nameLength) >= nameBuffer.size() ||
                                  size_t(descriptionLength) >= descriptionBuffer.size()))
        result = SQL_SUCCESS_WITH_INFO;
    return result;
}

// Opens the list of tables as a result set on the statement, to be read with APIFetch. The four
// arguments are search values and may be null; the local objects a to d keep the converted texts
// alive during the call. The other catalogue methods work the same way.
SQLRETURN kzlClass_ODBCAPIWrapper::APITables(SQLHANDLE statement, std::string* catalog,
                                             std::string* schema, std::string* table,
                                             std::string* tableType) {
    if (remote_)
        return remoteTexts("APITables", statement, {catalog, schema, table, tableType});
    CatalogueArgument a(catalog), b(schema), c(table), d(tableType);
    SQLRETURN result = SQLTables(statement, a.pointer(), a.length(), b.pointer(), b.length(),
                                 c.pointer(), c.length(), d.pointer(), d.length());
    for (CatalogueArgument* argument : {&a, &b, &c, &d})
        argument->copyBack();
    return result;
}

SQLRETURN kzlClass_ODBCAPIWrapper::APIColumns(SQLHANDLE statement, std::string* catalog,
                                              std::string* schema, std::string* table,
                                              std::string* column) {
    if (remote_)
        return remoteTexts("APIColumns", statement, {catalog, schema, table, column});
    CatalogueArgument a(catalog), b(schema), c(table), d(column);
    SQLRETURN result = SQLColumns(statement, a.pointer(), a.length(), b.pointer(), b.length(),
                                  c.pointer(), c.length(), d.pointer(), d.length());
    for (CatalogueArgument* argument : {&a, &b, &c, &d})
        argument->copyBack();
    return result;
}

// ODBC requires a table name here. An empty one is sent as a null pointer, which for this call
// does not mean every table.
SQLRETURN kzlClass_ODBCAPIWrapper::APIPrimaryKeys(SQLHANDLE statement, std::string* catalog,
                                                  std::string* schema, std::string* table) {
    if (remote_)
        return remoteTexts("APIPrimaryKeys", statement, {catalog, schema, table});
    CatalogueArgument a(catalog), b(schema), c(table);
    SQLRETURN result = SQLPrimaryKeys(statement, a.pointer(), a.length(), b.pointer(), b.length(),
                                      c.pointer(), c.length());
    for (CatalogueArgument* argument : {&a, &b, &c})
        argument->copyBack();
    return result;
}

// ODBC needs at least one of the two tables. With just pkTable filled in it lists the foreign keys
// that refer to that table; with just fkTable it lists the keys that table has itself.
SQLRETURN kzlClass_ODBCAPIWrapper::APIForeignKeys(SQLHANDLE statement, std::string* pkCatalog,
                                                  std::string* pkSchema, std::string* pkTable,
                                                  std::string* fkCatalog, std::string* fkSchema,
                                                  std::string* fkTable) {
    if (remote_)
        return remoteTexts("APIForeignKeys", statement,
                           {pkCatalog, pkSchema, pkTable, fkCatalog, fkSchema, fkTable});
    CatalogueArgument a(pkCatalog), b(pkSchema), c(pkTable), d(fkCatalog), e(fkSchema), f(fkTable);
    SQLRETURN result = SQLForeignKeys(statement, a.pointer(), a.length(), b.pointer(), b.length(),
                                      c.pointer(), c.length(), d.pointer(), d.length(), e.pointer(),
                                      e.length(), f.pointer(), f.length());
    for (CatalogueArgument* argument : {&a, &b, &c, &d, &e, &f})
        argument->copyBack();
    return result;
}

SQLRETURN kzlClass_ODBCAPIWrapper::APIProcedures(SQLHANDLE statement, std::string* catalog,
                                                 std::string* schema, std::string* procedure) {
    if (remote_)
        return remoteTexts("APIProcedures", statement, {catalog, schema, procedure});
    CatalogueArgument a(catalog), b(schema), c(procedure);
    SQLRETURN result = SQLProcedures(statement, a.pointer(), a.length(), b.pointer(), b.length(),
                                     c.pointer(), c.length());
    for (CatalogueArgument* argument : {&a, &b, &c})
        argument->copyBack();
    return result;
}

SQLRETURN kzlClass_ODBCAPIWrapper::APIProcedureColumns(SQLHANDLE statement, std::string* catalog,
                                                       std::string* schema, std::string* procedure,
                                                       std::string* column) {
    if (remote_)
        return remoteTexts("APIProcedureColumns", statement, {catalog, schema, procedure, column});
    CatalogueArgument a(catalog), b(schema), c(procedure), d(column);
    SQLRETURN result =
        SQLProcedureColumns(statement, a.pointer(), a.length(), b.pointer(), b.length(),
                            c.pointer(), c.length(), d.pointer(), d.length());
    for (CatalogueArgument* argument : {&a, &b, &c, &d})
        argument->copyBack();
    return result;
}

// Runs a statement with its bound parameters. The caller's values are read now and not at binding,
// and output parameters are written back before this returns. A value that cannot be sent gives
// SQL_ERROR without running the statement.
SQLRETURN kzlClass_ODBCAPIWrapper::APIExecDirect(SQLHANDLE statement, const std::string& text) {
    ownDiagnostics_.erase(statement);
    if (remote_) {
        if (!sendRemoteValues(statement))
            return SQL_ERROR;
        SQLRETURN result = remoteCall("APIExecDirect", {RemoteHandleText(statement), text});
        // The order of the tests matters: the values are received for any successful result, and
        // only then does a plain SQL_SUCCESS turn into a warning about a cut.
        if (SQL_SUCCEEDED(result) && receiveRemoteValues(statement, false) &&
            result == SQL_SUCCESS) {
            noteCut(statement);
            result = SQL_SUCCESS_WITH_INFO;
        }
        return result;
    }
    std::vector<char> buffer = toDriver(text, 1);
    if (!sendParameters(statement))
        return SQL_ERROR;
    // Watches until the end of the method, so it covers the run as well as the receiving of output
    // parameters.
    const connection_watchdog::Guard watched(statement);
    SQLRETURN result = SQLExecDirect(statement, bytes(buffer), SQL_NTS);
    // SQL_NO_DATA, which ODBC gives for an update or delete that touched no rows, is not a success
    // here and leaves the caller's output buffers as they were.
    if (SQL_SUCCEEDED(result) && receiveTexts(statement, false)) {
        noteCut(statement);
        result = SQL_SUCCESS_WITH_INFO;
    }
    return result;
}

// handleType says whether handle is one connection or a whole environment, and completion whether
// to commit or roll back.
SQLRETURN kzlClass_ODBCAPIWrapper::APIEndTran(SQLSMALLINT handleType, SQLHANDLE handle,
                                              SQLSMALLINT completion) {
    if (remote_)
        return remoteCall("APIEndTran",
                          {number(handleType), RemoteHandleText(handle), number(completion)});
    const connection_watchdog::Guard watched(handle);
    return SQLEndTran(handleType, handle, completion);
}

SQLRETURN kzlClass_ODBCAPIWrapper::APINumResultCols(SQLHANDLE statement, SQLSMALLINT* count) {
    if (remote_) {
        SQLRETURN result = remoteCall("APINumResultCols", {RemoteHandleText(statement), " "});
        *count = SQLSMALLINT(RapiNumber(remoteItem(2)));
        return result;
    }
    return SQLNumResultCols(statement, count);
}

// Tells the name and type of a result column, counted from 1. Each output may be null; in remote
// mode blanks hold the places in which the five answers come back.
SQLRETURN kzlClass_ODBCAPIWrapper::APIDescribeCol(SQLHANDLE statement, SQLSMALLINT column,
                                                  std::string* name, SQLSMALLINT* dataType,
                                                  SQLULEN* columnSize, SQLSMALLINT* decimals,
                                                  SQLSMALLINT* nullable) {
    if (remote_) {
        SQLRETURN result = remoteCall("APIDescribeCol", {RemoteHandleText(statement),
                                                         number(column), " ", " ", " ", " ", " "});
        if (name)
            *name = remoteItem(3);
        if (dataType)
            *dataType = SQLSMALLINT(RapiNumber(remoteItem(4)));
        if (columnSize)
            *columnSize = SQLULEN(RapiNumber(remoteItem(5)));
        if (decimals)
            *decimals = SQLSMALLINT(RapiNumber(remoteItem(6)));
        if (nullable)
            *nullable = SQLSMALLINT(RapiNumber(remoteItem(7)));
        return result;
    }
    ownDiagnostics_.erase(statement);
    std::string described;
    bool stillCut = false;
    // Describing a column does not move the cursor, so it can be repeated with a larger buffer;
    // the numbers are then simply written again with the same values.
    SQLRETURN result = askWholeText(
        textBufferSize, &described,
        [&](char* buffer, size_t size, long long* whole) {
            SQLSMALLINT length = 0;
            SQLRETURN asked = SQLDescribeCol(statement, column, reinterpret_cast<SQLCHAR*>(buffer),
                                             SQLSMALLINT(size), &length, dataType, columnSize,
                                             decimals, nullable);
            *whole = length;
            return asked;
        },
        &stillCut);
    if (stillCut)
        noteCut(statement);
    if (name)
        *name = described;
    return result;
}

// Finds the binding of a column or parameter, or makes one. Columns and parameters are numbered
// apart, so column 1 and parameter 1 of a statement are two bindings.
kzlClass_ODBCAPIWrapper::TextBinding&
kzlClass_ODBCAPIWrapper::textBinding(SQLHANDLE statement, bool column, SQLUSMALLINT number) {
    Bindings& bindings = textBindings_[statement];
    auto found = std::find_if(bindings.begin(), bindings.end(), [&](const auto& binding) {
        return binding->column == column && binding->number == number;
    });
    if (found != bindings.end())
        return **found;
    // Each binding is allocated by itself because the driver keeps the address of its indicator.
    // Stored directly in the vector, it would move when a later binding makes the vector grow.
    bindings.push_back(std::make_unique<TextBinding>());
    bindings.back()->column = column;
    bindings.back()->number = number;
    return *bindings.back();
}

// Needed when a column or parameter is bound anew without conversion: a binding left behind would
// make receiveTexts or sendParameters still use the old caller's buffer.
void kzlClass_ODBCAPIWrapper::dropTextBinding(SQLHANDLE statement, bool column,
                                              SQLUSMALLINT number) {
    auto bindings = textBindings_.find(statement);
    if (bindings == textBindings_.end())
        return;
    std::erase_if(bindings->second, [&](const auto& binding) {
        return binding->column == column && binding->number == number;
    });
}

// Binds a result column. The caller's buffer and indicator are remembered by address and filled at
// each APIFetch, so both must live until the column is bound anew or the statement is freed.
SQLRETURN kzlClass_ODBCAPIWrapper::APIBindCol(SQLHANDLE statement, SQLUSMALLINT column,
                                              SQLSMALLINT targetType, void* buffer,
                                              SQLLEN bufferLength, SQLLEN* indicator) {
    if (remote_) {
        // Remotely a value type must be one that can be sent as text, and a buffer is required;
        // otherwise the server is not called at all.
        if (!IsRemoteValueType(targetType) || !buffer || bufferLength < 0)
            return SQL_ERROR;
        RemoteBinding& binding = remoteBinding(statement, true, column);
        binding.valueType = targetType;
        binding.callerBuffer = buffer;
        binding.callerLength = bufferLength;
        binding.callerIndicator = indicator;
        return remoteBind("APIBindCol", statement, binding,
                          {RemoteHandleText(statement), number(column)}, {});
    }
    // What is no text needs no conversion, so the driver writes straight to the caller. A null
    // buffer comes here as well, which in ODBC releases the column.
    if (targetType != SQL_C_CHAR || !buffer || bufferLength <= 0) {
        dropTextBinding(statement, true, column);
        return SQLBindCol(statement, column, targetType, buffer, bufferLength, indicator);
    }
    TextBinding& binding = textBinding(statement, true, column);
    binding.callerBuffer = static_cast<char*>(buffer);
    binding.callerLength = bufferLength;
    binding.callerIndicator = indicator;
    // A caller's buffer of 20 gets one of 20 * 3 + 1 = 61 bytes here, so that text which fits once
    // converted is not cut before that.
    binding.buffer.assign(bufferLength * utf8Growth + 1, '\0');
    return SQLBindCol(statement, column, SQL_C_CHAR, binding.buffer.data(),
                      SQLLEN(binding.buffer.size()), &binding.indicator);
}

// Binds a parameter. Text goes through a buffer of this class, other types straight from the
// caller's memory. Either way the caller's buffer and indicator must still be valid when the
// statement runs.
SQLRETURN kzlClass_ODBCAPIWrapper::APIBindParameter(SQLHANDLE statement, SQLUSMALLINT number,
                                                    SQLSMALLINT direction, SQLSMALLINT valueType,
                                                    SQLSMALLINT parameterType, SQLULEN columnSize,
                                                    SQLSMALLINT decimals, void* buffer,
                                                    SQLLEN bufferLength, SQLLEN* indicator) {
    if (remote_) {
        if (!IsRemoteValueType(valueType) || !buffer || bufferLength < 0)
            return SQL_ERROR;
        RemoteBinding& binding = remoteBinding(statement, false, number);
        binding.direction = direction;
        binding.valueType = valueType;
        binding.callerBuffer = buffer;
        binding.callerLength = bufferLength;
        binding.callerIndicator = indicator;
        // The argument called number hides the function of that name, hence the leading colons.
        return remoteBind("APIBindParameter", statement, binding,
                          {RemoteHandleText(statement), ::number(number), ::number(direction)},
                          {::number(parameterType), ::number(static_cast<long long>(columnSize)),
                           ::number(decimals)});
    }
    if (valueType != SQL_C_CHAR || !buffer) {
        dropTextBinding(statement, false, number);
        return SQLBindParameter(statement, number, direction, valueType, parameterType, columnSize,
                                decimals, buffer, bufferLength, indicator);
    }
    // The caller's value is read at execution, so it is converted there.
    TextBinding& binding = textBinding(statement, false, number);
    // Type, size and decimals are kept because sendParameters has to repeat the whole binding when
    // a value outgrows its buffer.
    binding.direction = direction;
    binding.parameterType = parameterType;
    binding.columnSize = columnSize;
    binding.decimals = decimals;
    binding.callerBuffer = static_cast<char*>(buffer);
    // A length of 0 may be given for an input text; at least 1 keeps the sizes below positive.
    binding.callerLength = std::max<SQLLEN>(bufferLength, 1);
    binding.callerIndicator = indicator;
    // The indicator is read here already, so it must hold a value at binding. With a buffer length
    // of 10 and an indicator of 25 the room becomes 25 * 3 + 1 = 76 bytes; a negative indicator
    // such as SQL_NTS loses to the buffer length.
    SQLLEN callerBytes = std::max<SQLLEN>(binding.callerLength, indicator ? *indicator : 0);
    binding.buffer.assign(callerBytes * utf8Growth + 1, '\0');
    return SQLBindParameter(statement, number, direction, SQL_C_CHAR, parameterType, columnSize,
                            decimals, binding.buffer.data(), SQLLEN(binding.buffer.size()),
                            &binding.indicator);
}

// Copies the callers' parameter texts, converted, into the buffers the driver reads. False means
// that the statement must not run; for a refused text the reason is then in ownDiagnostics_. A
// statement without text bindings has nothing to copy and gives true.
bool kzlClass_ODBCAPIWrapper::sendParameters(SQLHANDLE statement) {
    auto bindings = textBindings_.find(statement);
    if (bindings == textBindings_.end())
        return true;
    for (auto& binding : bindings->second) {
        if (binding->column || binding->direction == SQL_PARAM_OUTPUT)
            continue;
        // Without an indicator the text is taken to end at its zero, as in ODBC.
        SQLLEN given = binding->callerIndicator ? *binding->callerIndicator : SQL_NTS;
        if (given == SQL_NULL_DATA) {
            binding->indicator = SQL_NULL_DATA;
            continue;
        }
        const std::string utf8 = TextToDriver(BoundInputText(binding->callerBuffer, given));
        // The column size counts letters, so 15 times "é" is 30 bytes but still fits a column of
        // 20, while 21 letters are refused. A size of 0 and types that are no text are not
        // checked.
        if (binding->columnSize > 0 &&
            SQLToVeltoDataType(binding->parameterType) == ColumnType_Text &&
            lettersOfUtf8(utf8) > binding->columnSize) {
            refuseText(statement, "parameter " + number(binding->number) + " telt " +
                                      number(SQLLEN(lettersOfUtf8(utf8))) + " tekens, de kolom " +
                                      number(SQLLEN(binding->columnSize)));
            return false;
        }
        // This limit counts bytes, not letters, and 0 switches it off.
        if (boundTextLimit_ > 0 &&
            !withinTextLimit(statement, binding->number, utf8, boundTextLimit_))
            return false;
        // A value grown since it was bound is bound again, with room for it.
        if (utf8.size() >= binding->buffer.size()) {
            // assign may move the buffer, and the driver still knows the old address and size, so
            // it must be bound again. A buffer of 61 bytes takes up to 60 before this happens, as
            // one is kept for the zero.
            binding->buffer.assign(utf8.size() + 1, '\0');
            if (!SQL_SUCCEEDED(SQLBindParameter(
                    statement, binding->number, binding->direction, SQL_C_CHAR,
                    binding->parameterType, binding->columnSize, binding->decimals,
                    binding->buffer.data(), SQLLEN(binding->buffer.size()), &binding->indicator)))
                return false;
        }
        // Wipes what an earlier, longer value left behind, so that the new text is followed by
        // zeros.
        std::fill(binding->buffer.begin(), binding->buffer.end(), '\0');
        std::copy(utf8.begin(), utf8.end(), binding->buffer.begin());
        binding->indicator = SQLLEN(utf8.size());
    }
    return true;
}

// Keeps one record for the statement, replacing an earlier one. The reason goes behind the
// standard text, as in "parameter 2 telt 21 tekens, de kolom 20".
void kzlClass_ODBCAPIWrapper::refuseText(SQLHANDLE statement, const std::string& why) {
    ownDiagnostics_[statement] = OdbcError{tooLongState, 0, std::string(cutMessage) + ": " + why};
}

// A text of exactly the limit still passes. The refusal names letters as well as bytes, since
// accented text has more bytes than the user sees letters.
bool kzlClass_ODBCAPIWrapper::withinTextLimit(SQLHANDLE statement, SQLUSMALLINT parameter,
                                              const std::string& utf8, std::size_t limit) {
    if (utf8.size() <= limit)
        return true;
    refuseText(statement, "parameter " + number(parameter) + " telt " +
                              number(SQLLEN(lettersOfUtf8(utf8))) + " tekens (" +
                              number(SQLLEN(utf8.size())) + " bytes), velto-server neemt er " +
                              number(SQLLEN(limit)) + " bytes");
    return false;
}

// Hands texts from the driver's side to the callers' buffers: with columns set the fetched row,
// without it the output parameters after a run. Returns true when at least one text did not reach
// its caller whole, which the callers turn into a warning.
bool kzlClass_ODBCAPIWrapper::receiveTexts(SQLHANDLE statement, bool columns) {
    auto bindings = textBindings_.find(statement);
    if (bindings == textBindings_.end())
        return false;
    bool anyCut = false;
    for (auto& binding : bindings->second) {
        if (binding->column != columns || (!columns && binding->direction == SQL_PARAM_INPUT))
            continue;
        // A null is told through the indicator alone; the caller's buffer keeps what it held.
        if (binding->indicator == SQL_NULL_DATA) {
            if (binding->callerIndicator)
                *binding->callerIndicator = SQL_NULL_DATA;
            continue;
        }
        std::string text = fromDriver(binding->buffer);
        // A value longer than our buffer was cut by the driver: its whole
        // length is known only from the value read again whole.
        SQLLEN whole = SQLLEN(text.size());
        // With 61 bytes here and an indicator of 100 the driver has cut the value. A column is
        // then read again whole if the driver allows that for bound columns; otherwise, and for
        // parameters, the length stays unknown as SQL_NO_TOTAL.
        if (binding->indicator == SQL_NO_TOTAL ||
            binding->indicator >= SQLLEN(binding->buffer.size())) {
            std::string again;
            SQLLEN againIndicator = SQL_NULL_DATA;
            whole = binding->column && (getDataExtensions_ & SQL_GD_BOUND) != 0 &&
                            SQL_SUCCEEDED(
                                APIGetText(statement, binding->number, &again, &againIndicator))
                        ? SQLLEN(again.size())
                        : SQL_NO_TOTAL;
        }
        // Room for the terminating zero, except in a one-character buffer.
        size_t room = binding->callerLength > 1 ? size_t(binding->callerLength - 1) : 1;
        // Cuts between characters and never inside one, so length can be smaller than the room
        // there is.
        size_t length = platform::wholeCharactersWithin(text, room);
        std::memcpy(binding->callerBuffer, text.data(), length);
        // A one-character buffer holding "J" is full and gets no terminating zero; holding an
        // empty text it does get one.
        if (length < size_t(binding->callerLength))
            binding->callerBuffer[length] = '\0';
        // A cut value is told as ODBC tells it: by its whole length.
        const bool cut = whole == SQL_NO_TOTAL || whole > SQLLEN(length);
        anyCut = anyCut || cut;
        // A text of 30 letters in a buffer of 20 gives 19 letters, a zero and an indicator of 30,
        // from which the caller can tell what is missing.
        if (binding->callerIndicator)
            *binding->callerIndicator = cut ? whole : SQLLEN(length);
    }
    return anyCut;
}

// Makes the cut available as the statement's first diagnostic, with native code 0 because no
// driver reported it.
void kzlClass_ODBCAPIWrapper::noteCut(SQLHANDLE statement) {
    ownDiagnostics_[statement] = OdbcError{cutState, 0, cutMessage};
}

// Moves to the next row and fills the bound columns. At the end of the rows SQL_NO_DATA is
// returned and the callers' text buffers keep the last row.
SQLRETURN kzlClass_ODBCAPIWrapper::APIFetch(SQLHANDLE statement) {
    if (remote_) {
        ownDiagnostics_.erase(statement);
        SQLRETURN result = remoteCall("APIFetch", {RemoteHandleText(statement)});
        if (SQL_SUCCEEDED(result) && receiveRemoteValues(statement, true) &&
            result == SQL_SUCCESS) {
            noteCut(statement);
            result = SQL_SUCCESS_WITH_INFO;
        }
        return result;
    }
    ownDiagnostics_.erase(statement);
    const connection_watchdog::Guard watched(statement);
    SQLRETURN result = SQLFetch(statement);
    if (SQL_SUCCEEDED(result) && receiveTexts(statement, true)) {
        // Noted only after receiveTexts, because reading a cut value again goes through
        // APIGetText, which clears the statement's own diagnostics.
        noteCut(statement);
        result = SQL_SUCCESS_WITH_INFO;
    }
    return result;
}

// This method, APIBindColumnBlock and APISetPos work on the local driver only and give SQL_ERROR
// in remote mode, so a caller needs another way to read there.
SQLRETURN kzlClass_ODBCAPIWrapper::APISetStmtAttr(SQLHANDLE statement, SQLINTEGER attribute,
                                                  SQLPOINTER value) {
    if (remote_)
        return SQL_ERROR;
    return SQLSetStmtAttr(statement, attribute, value, 0);
}

// Binds a column for reading many rows per fetch: values holds width bytes for each row and
// indicators one entry per row. The driver writes there directly, so the texts arrive in its own
// encoding and are not converted here.
SQLRETURN kzlClass_ODBCAPIWrapper::APIBindColumnBlock(SQLHANDLE statement, SQLUSMALLINT column,
                                                      char* values, SQLLEN width,
                                                      SQLLEN* indicators) {
    if (remote_)
        return SQL_ERROR;
    // Otherwise receiveTexts would go on filling the buffer of an earlier text binding at each
    // fetch.
    dropTextBinding(statement, true, column);
    return SQLBindCol(statement, column, SQL_C_CHAR, values, width, indicators);
}

// Makes one row of the fetched block, counted from 1, the current one, so that SQLGetData reads
// from it. No lock is changed.
SQLRETURN kzlClass_ODBCAPIWrapper::APISetPos(SQLHANDLE statement, SQLSETPOSIROW row) {
    if (remote_)
        return SQL_ERROR;
    return SQLSetPos(statement, row, SQL_POSITION, SQL_LOCK_NO_CHANGE);
}

// Reads one diagnostic record, counted from 1. The three outputs may be null. Callers can go on
// with higher numbers until SQL_NO_DATA.
SQLRETURN kzlClass_ODBCAPIWrapper::APIGetDiagRec(SQLSMALLINT handleType, SQLHANDLE handle,
                                                 SQLSMALLINT record, std::string* state,
                                                 SQLINTEGER* nativeError, std::string* message) {
    // A record of ours comes before the driver's.
    if (const auto own = ownDiagnostics_.find(handle);
        handleType == SQL_HANDLE_STMT && own != ownDiagnostics_.end()) {
        // The map is searched by handle alone, so the handle type is tested as well: own records
        // exist for statements only.
        if (record == 1) {
            if (state)
                *state = own->second.state;
            if (nativeError)
                *nativeError = own->second.nativeCode;
            if (message)
                *message = own->second.message;
            return SQL_SUCCESS;
        }
        // Our record takes number 1, so the caller's record 2 is the first one of the driver or
        // server.
        if (record > 1)
            --record;
    }
    if (remote_) {
        // A server that is gone leaves a diagnostic of its own.
        if (!remoteClient_ || !remoteClient_->IsConnected()) {
            if (state)
                *state = notConnectedState;
            if (nativeError)
                *nativeError = 0;
            // With the server's reason when it ended the connection.
            if (message)
                *message = std::string(rapiNotConnected) +
                           (remoteClient_ && !remoteClient_->Farewell().empty()
                                ? " " + remoteClient_->Farewell()
                                : std::string());
            // Just one such record exists; saying SQL_NO_DATA for the next one lets a loop over
            // the records end.
            return record == 1 ? SQL_SUCCESS : SQL_NO_DATA;
        }
        SQLRETURN result =
            remoteCall("APIGetDiagRec", {number(handleType), RemoteHandleText(handle),
                                         number(record), " ", " ", " "});
        if (state)
            *state = remoteItem(4);
        if (nativeError)
            *nativeError = SQLINTEGER(RapiNumber(remoteItem(5)));
        if (message)
            *message = remoteItem(6);
        return result;
    }
    std::vector<char> stateBuffer(textBufferSize, '\0');
    SQLINTEGER native = 0;
    std::string text;
    // Reading a diagnostic record does not use it up, so the same number can be asked again with
    // more room.
    SQLRETURN result =
        askWholeText(textBufferSize, &text, [&](char* buffer, size_t size, long long* whole) {
            SQLSMALLINT length = 0;
            SQLRETURN asked =
                SQLGetDiagRec(handleType, handle, record, bytes(stateBuffer), &native,
                              reinterpret_cast<SQLCHAR*>(buffer), SQLSMALLINT(size), &length);
            *whole = length;
            return asked;
        });
    if (state)
        *state = fromDriver(stateBuffer);
    if (nativeError)
        *nativeError = native;
    if (message)
        *message = text;
    return result;
}

// Reads a short value in one call. A longer one comes back cut, with SQL_SUCCESS_WITH_INFO, and a
// null or a failed read gives an empty text, so a caller that must tell these apart uses
// APIGetText.
SQLRETURN kzlClass_ODBCAPIWrapper::APIGetData(SQLHANDLE statement, SQLUSMALLINT column,
                                              std::string* value) {
    ownDiagnostics_.erase(statement);
    if (remote_) {
        SQLRETURN result =
            remoteCall("APIGetData", {RemoteHandleText(statement), number(column), " "});
        if (value)
            *value = remoteItem(3);
        return result;
    }
    std::vector<char> buffer(dataBufferSize, '\0');
    SQLLEN indicator = 0;
    SQLRETURN result =
        SQLGetData(statement, column, SQL_C_CHAR, buffer.data(), dataBufferSize, &indicator);
    if (value)
        *value = SQL_SUCCEEDED(result) && indicator != SQL_NULL_DATA ? fromDriver(buffer) : "";
    return result;
}

// Reads a value whole, whatever its length up to maximumLength. Afterwards a null has the
// indicator SQL_NULL_DATA and an empty text has 0. value is filled only at the end, so after a
// failure it is empty instead of half read. Both value and indicator must be given.
SQLRETURN kzlClass_ODBCAPIWrapper::APIGetText(SQLHANDLE statement, SQLUSMALLINT column,
                                              std::string* value, SQLLEN* indicator,
                                              std::size_t maximumLength) {
    ownDiagnostics_.erase(statement);
    value->clear();
    *indicator = SQL_NULL_DATA;
    if (remote_) {
        SQLRETURN result =
            remoteCall("APIGetText", {RemoteHandleText(statement), number(column), " ", " "});
        if (SQL_SUCCEEDED(result) && RapiNumber(remoteItem(4)) != SQL_NULL_DATA) {
            *value = remoteItem(3);
            *indicator = SQLLEN(value->size());
        }
        return result;
    }
    // Not cleared: the driver ends each piece with a zero, so only the first
    // byte needs one in case a driver writes nothing.
    std::array<char, textPieceSize> buffer;
    std::string utf8;
    SQLRETURN result = SQL_SUCCESS;
    for (;;) {
        SQLLEN length = 0;
        buffer[0] = '\0';
        result = SQLGetData(statement, column, SQL_C_CHAR, buffer.data(), textPieceSize, &length);
        // Some values end exactly with a piece, and the driver then says there is nothing more.
        // That ends a good read; on the very first call it is passed on to the caller.
        if (result == SQL_NO_DATA && !utf8.empty()) {
            result = SQL_SUCCESS;
            break;
        }
        if (!SQL_SUCCEEDED(result))
            return result;
        if (length == SQL_NULL_DATA)
            return result;
        // A piece that did not fit fills the buffer but for its terminating zero.
        bool more =
            result == SQL_SUCCESS_WITH_INFO && (length == SQL_NO_TOTAL || length >= textPieceSize);
        // A value of 10000 bytes comes as 8191 bytes with length 10000, and then as 1809 bytes
        // with length 1809: length tells what was left before the piece, so it cannot be used as
        // the size of the piece.
        utf8.append(buffer.data(), more ? size_t(textPieceSize - 1)
                                        : strnlen(buffer.data(), size_t(textPieceSize)));
        // The limit counts UTF-8 bytes and is tested after each piece, so at most one piece too
        // many is held. SQL_NO_TOTAL in the indicator tells this refusal from a failing driver,
        // which leaves SQL_NULL_DATA.
        if (utf8.size() > maximumLength) {
            *indicator = SQL_NO_TOTAL;
            return SQL_ERROR;
        }
        if (!more)
            break;
    }
    // Pieces may split a character, so the text is converted once it is whole.
    *value = TextFromDriver(utf8);
    *indicator = SQLLEN(value->size());
    return result;
}

// Takes the first record only, which is ours when the statement has one.
SQLRETURN kzlClass_ODBCAPIWrapper::ReadODBCAPIError(SQLSMALLINT handleType, SQLHANDLE handle,
                                                    OdbcError* error) {
    return APIGetDiagRec(handleType, handle, 1, &error->state, &error->nativeCode, &error->message);
}

// Adds the diagnostic for any result other than the two successes, SQL_NO_DATA included. It
// returns 0 when it went to fetch a message and 1 otherwise; 1 is also the answer to an error
// without messages, so it is no test of the result.
int kzlClass_ODBCAPIWrapper::AddODBCAPIError(SQLRETURN result, SQLSMALLINT handleType,
                                             SQLHANDLE handle, std::string* messages) {
    if (result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO || !messages)
        return 1;
    AddODBCAPIMessage(handleType, handle, messages);
    return 0;
}

// The counterpart of AddODBCAPIError: it passes over SQL_ERROR, so calling both for the same
// result does not add an error twice. The return value works the same way.
int kzlClass_ODBCAPIWrapper::AddODBCAPIWarning(SQLRETURN result, SQLSMALLINT handleType,
                                               SQLHANDLE handle, std::string* messages) {
    if (result == SQL_SUCCESS || result == SQL_ERROR || !messages)
        return 1;
    AddODBCAPIMessage(handleType, handle, messages);
    return 0;
}

// Puts the first diagnostic behind the messages already there, on a line of its own. When the
// handle has no record, messages and lastError_ stay as they were.
void kzlClass_ODBCAPIWrapper::AddODBCAPIMessage(SQLSMALLINT handleType, SQLHANDLE handle,
                                                std::string* messages) {
    if (!messages)
        return;
    OdbcError error;
    SQLRETURN result = ReadODBCAPIError(handleType, handle, &error);
    // A message cut to the buffer is still the message.
    if (SQL_SUCCEEDED(result)) {
        // Tidied before it is stored, so lastError_ and the text added to messages say the same.
        error.message = TidyDriverMessage(error.message);
        lastError_ = error;
        if (!messages->empty())
            *messages += "\n";
        *messages += error.Text();
    } else if (result != SQL_NO_DATA) {
        *messages += diagnosticUnreadable;
    }
}
