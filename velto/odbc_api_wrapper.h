#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sql.h>
#include <sqlext.h>

#include "velto/connection_timeouts.h"
#include "velto/odbc_error.h"
#include "velto/remote_client.h"
#include "velto/remote_reference.h"
#include "velto/velto_object.h"

// A text of the driver's (UTF-8) as the system's text: letters beyond
// Windows-1252 and bytes that are no UTF-8 carried (platform/text.h,
// platform/paths.h), never replaced, so that TextToDriver gives the same
// bytes back and a value read and written back stays as it was.
std::string TextFromDriver(std::string_view utf8);
std::string TextToDriver(std::string_view text);
// A bound input text as it stands when the statement runs: up to its given
// length or, with SQL_NTS, its terminating zero (a zero byte ends it either
// way); the buffer length given when it was bound is no limit to it.
std::string_view BoundInputText(const char* buffer, SQLLEN indicator);

// The one caller of ODBC. Every method hands the driver's return code back
// unchanged. The databases hold UTF-8 and the system's text is Windows-1252:
// statements, catalogue names, bound character values and fetched texts are
// converted here, in both directions. In remote execution each method goes as
// a request to a remote database server, which converts on its side; a call
// that finds the server gone returns SQL_ERROR, and its diagnostic record
// says "##NOT CONNECTED TO SERVER##".
class kzlClass_ODBCAPIWrapper : public kzlClass_VeltoObject {
public:
    kzlClass_ODBCAPIWrapper();
    ~kzlClass_ODBCAPIWrapper() override;
    kzlClass_ODBCAPIWrapper(const kzlClass_ODBCAPIWrapper&) = delete;
    kzlClass_ODBCAPIWrapper& operator=(const kzlClass_ODBCAPIWrapper&) = delete;

    void SetLocalExecute();
    // Connects the server within the login time-out, which its first answer
    // (its version) keeps too; every later call waits for the query time-out.
    int SetRemoteExecute(const std::string& host, long port, int messageBox, std::string* errors,
                         const ConnectionTimeouts& timeouts = ReadConnectionTimeouts());
    int GetRemoteExecute(std::string* host, long* port, std::string* serverVersion) const;

    SQLRETURN APIAllocHandle(SQLSMALLINT handleType, SQLHANDLE input, SQLHANDLE* output);
    SQLRETURN APIFreeHandle(SQLSMALLINT handleType, SQLHANDLE handle);
    SQLRETURN APIDriverConnect(SQLHANDLE connection, SQLHWND window, std::string* in,
                               std::string* out, SQLUSMALLINT completion);
    SQLRETURN APIDisconnect(SQLHANDLE connection);
    // With isText the value points to a std::string.
    SQLRETURN APIGetInfo(SQLHANDLE connection, SQLUSMALLINT infoType, void* value, int isText);
    // Without isText the pointer value itself is the integer attribute value.
    SQLRETURN APISetConnectAttr(SQLHANDLE connection, SQLINTEGER attribute, void* value,
                                int isText);
    SQLRETURN APIGetConnectAttr(SQLHANDLE connection, SQLINTEGER attribute, void* value,
                                int isText);
    SQLRETURN APISetEnvAttr(SQLHANDLE environment, SQLINTEGER attribute, void* value, int isText);
    SQLRETURN APIDataSources(SQLHANDLE environment, SQLUSMALLINT direction, std::string* name,
                             std::string* description);
    // Catalogue calls: an empty text means "any" and is passed as a null pointer.
    SQLRETURN APITables(SQLHANDLE statement, std::string* catalog, std::string* schema,
                        std::string* table, std::string* tableType);
    SQLRETURN APIColumns(SQLHANDLE statement, std::string* catalog, std::string* schema,
                         std::string* table, std::string* column);
    SQLRETURN APIPrimaryKeys(SQLHANDLE statement, std::string* catalog, std::string* schema,
                             std::string* table);
    SQLRETURN APIForeignKeys(SQLHANDLE statement, std::string* pkCatalog, std::string* pkSchema,
                             std::string* pkTable, std::string* fkCatalog, std::string* fkSchema,
                             std::string* fkTable);
    SQLRETURN APIProcedures(SQLHANDLE statement, std::string* catalog, std::string* schema,
                            std::string* procedure);
    SQLRETURN APIProcedureColumns(SQLHANDLE statement, std::string* catalog, std::string* schema,
                                  std::string* procedure, std::string* column);
    SQLRETURN APIExecDirect(SQLHANDLE statement, const std::string& text);
    SQLRETURN APIEndTran(SQLSMALLINT handleType, SQLHANDLE handle, SQLSMALLINT completion);
    SQLRETURN APINumResultCols(SQLHANDLE statement, SQLSMALLINT* count);
    SQLRETURN APIDescribeCol(SQLHANDLE statement, SQLSMALLINT column, std::string* name,
                             SQLSMALLINT* dataType, SQLULEN* columnSize, SQLSMALLINT* decimals,
                             SQLSMALLINT* nullable);
    SQLRETURN APIBindCol(SQLHANDLE statement, SQLUSMALLINT column, SQLSMALLINT targetType,
                         void* buffer, SQLLEN bufferLength, SQLLEN* indicator);
    SQLRETURN APIBindParameter(SQLHANDLE statement, SQLUSMALLINT number, SQLSMALLINT direction,
                               SQLSMALLINT valueType, SQLSMALLINT parameterType, SQLULEN columnSize,
                               SQLSMALLINT decimals, void* buffer, SQLLEN bufferLength,
                               SQLLEN* indicator);
    SQLRETURN APIFetch(SQLHANDLE statement);
    SQLRETURN APIGetDiagRec(SQLSMALLINT handleType, SQLHANDLE handle, SQLSMALLINT record,
                            std::string* state, SQLINTEGER* nativeError, std::string* message);
    // At most 99 characters of the value, as character data.
    SQLRETURN APIGetData(SQLHANDLE statement, SQLUSMALLINT column, std::string* value);
    // The whole value as character data, read in pieces however long it is;
    // the indicator is SQL_NULL_DATA for NULL. Remotely it goes as the request
    // "APIGetText" (statement, column, value, indicator). Locally a value of
    // more than maximumLength bytes is not read on: SQL_ERROR with the
    // indicator SQL_NO_TOTAL.
    SQLRETURN APIGetText(SQLHANDLE statement, SQLUSMALLINT column, std::string* value,
                         SQLLEN* indicator, std::size_t maximumLength = std::string::npos);

    // What SQLGetData of the connection's driver can read besides unbound
    // columns in order (SQL_GETDATA_EXTENSIONS, asked when it opened); 0 in
    // remote execution.
    SQLUINTEGER GetDataExtensions() const { return remote_ ? 0 : getDataExtensions_; }
    // A bound input text of more bytes in the database is refused with 22001
    // when its statement runs (velto-server's limit); 0: no limit.
    void SetBoundTextLimit(std::size_t bytes) { boundTextLimit_ = bytes; }

    // Local execution only; SQL_ERROR remotely.
    SQLRETURN APISetStmtAttr(SQLHANDLE statement, SQLINTEGER attribute, SQLPOINTER value);
    // Binds a column to an array of `width`-byte values as the driver's own
    // (UTF-8) text, not converted; local execution only.
    SQLRETURN APIBindColumnBlock(SQLHANDLE statement, SQLUSMALLINT column, char* values,
                                 SQLLEN width, SQLLEN* indicators);
    // Makes a row of the fetched block the one SQLGetData reads; local only.
    SQLRETURN APISetPos(SQLHANDLE statement, SQLSETPOSIROW row);

    // The handle's first diagnostic record; SQL_NO_DATA when there is none.
    SQLRETURN ReadODBCAPIError(SQLSMALLINT handleType, SQLHANDLE handle, OdbcError* error);
    // The last diagnostic collected into a messages text.
    const OdbcError& LastError() const { return lastError_; }
    // A failure found before any call, kept as the last diagnostic.
    void SetLastError(const OdbcError& error) { lastError_ = error; }

    // Collect "State: <state> - <message>" of the handle's first diagnostic
    // record; return 1 when nothing was collected.
    int AddODBCAPIError(SQLRETURN result, SQLSMALLINT handleType, SQLHANDLE handle,
                        std::string* messages);
    int AddODBCAPIWarning(SQLRETURN result, SQLSMALLINT handleType, SQLHANDLE handle,
                          std::string* messages);
    void AddODBCAPIMessage(SQLSMALLINT handleType, SQLHANDLE handle, std::string* messages);

    // Remote execution: the variables bound to a statement on the server,
    // released there (last bound first) when the statement is freed.
    void AddBoundColumn(SQLHANDLE statement, void* pointer);
    void ReleaseBoundColumns(SQLHANDLE statement);

private:
    // A character buffer of the caller's, bound through a UTF-8 buffer of ours.
    struct TextBinding {
        bool column = false;
        SQLUSMALLINT number = 0;
        SQLSMALLINT direction = SQL_PARAM_INPUT;
        char* callerBuffer = nullptr;
        SQLLEN callerLength = 0;
        SQLLEN* callerIndicator = nullptr;
        std::vector<char> buffer;
        SQLLEN indicator = 0;
        // A parameter's binding, to bind it again with a larger buffer.
        SQLSMALLINT parameterType = SQL_VARCHAR;
        SQLULEN columnSize = 0;
        SQLSMALLINT decimals = 0;
    };
    using Bindings = std::vector<std::unique_ptr<TextBinding>>;

    TextBinding& textBinding(SQLHANDLE statement, bool column, SQLUSMALLINT number);
    void dropTextBinding(SQLHANDLE statement, bool column, SQLUSMALLINT number);
    // False when a value was refused; the statement's diagnostic says why.
    bool sendParameters(SQLHANDLE statement);
    void refuseText(SQLHANDLE statement, const std::string& why);
    // False, with 22001 on the statement, when a parameter's text takes more
    // bytes in the database (UTF-8) than the limit.
    bool withinTextLimit(SQLHANDLE statement, SQLUSMALLINT parameter, const std::string& utf8,
                         std::size_t limit);
    // True when a value did not fit the caller's buffer.
    bool receiveTexts(SQLHANDLE statement, bool columns);
    // The statement's next diagnostic record says a value was cut (01004).
    void noteCut(SQLHANDLE statement);

    // One argument of a remote request: a text, or a variable by reference.
    struct RemoteArgument {
        RemoteArgument(std::string text) : text(std::move(text)) {}
        RemoteArgument(const char* text) : text(text) {}
        RemoteArgument(void* variable, rpType type, std::size_t size = rapiBufferSize)
            : variable(variable), type(type), size(size) {}
        std::string text;
        void* variable = nullptr;
        rpType type = rpType_Int;
        std::size_t size = 0;
    };
    // A value bound on the server: the caller's buffer and indicator, and the
    // text and 32-bit indicator that stand in for them on the wire.
    struct RemoteBinding {
        bool column = false;
        SQLUSMALLINT number = 0;
        SQLSMALLINT direction = SQL_PARAM_INPUT;
        SQLSMALLINT valueType = SQL_C_CHAR;
        void* callerBuffer = nullptr;
        SQLLEN callerLength = 0;
        SQLLEN* callerIndicator = nullptr;
        char text[rapiBufferSize] = {};
        std::int32_t indicator = 0;
    };
    using RemoteBindings = std::vector<std::unique_ptr<RemoteBinding>>;

    SQLRETURN remoteCall(const char* function, const std::vector<RemoteArgument>& arguments);
    std::string remoteItem(int number) const;
    SQLRETURN remoteBind(const char* function, SQLHANDLE statement, RemoteBinding& binding,
                         std::initializer_list<RemoteArgument> before,
                         std::initializer_list<RemoteArgument> between);
    RemoteBinding& remoteBinding(SQLHANDLE statement, bool column, SQLUSMALLINT number);
    // False when a value was refused; the statement's diagnostic says why.
    bool sendRemoteValues(SQLHANDLE statement);
    // True when the server cut a text to the caller's buffer.
    bool receiveRemoteValues(SQLHANDLE statement, bool columns);
    SQLRETURN remoteTexts(const char* function, SQLHANDLE statement,
                          std::initializer_list<std::string*> texts);

    int remote_ = 0;
    SQLUINTEGER getDataExtensions_ = 0;
    std::size_t boundTextLimit_ = 0;
    std::unique_ptr<kzlClass_RAPIClient> remoteClient_;
    std::string remoteHost_;
    long remotePort_ = 0;
    std::string serverVersion_;
    std::map<SQLHANDLE, Bindings> textBindings_;
    std::map<SQLHANDLE, std::vector<void*>> boundColumns_;
    std::map<SQLHANDLE, RemoteBindings> remoteBindings_;
    OdbcError lastError_;
    // Diagnostics of the call layer's own, per statement, until its next call.
    std::map<SQLHANDLE, OdbcError> ownDiagnostics_;
};
