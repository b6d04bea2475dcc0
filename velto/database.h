#pragma once

#include <string>

#include "platform/message_sink.h"
#include "platform/ole_date.h"
#include "velto/db_type.h"
#include "velto/odbc_api_wrapper.h"
#include "velto/parameter.h"
#include "velto/velto_aggregatie.h"
#include "velto/velto_object.h"

// One ODBC connection, closed at the latest when the object goes. Connections run with autocommit
// off: a statement run outside a transaction is committed right after it, and a transaction is a
// flag ended by an explicit commit or rollback.
//
// Operations taking a messages pointer append their texts to it (null: not
// wanted); a message box is shown only when the operation's show argument and
// the object's errors-in-message-boxes switch are both set.
class kzlClass_Database : public kzlClass_VeltoObject {
public:
    kzlClass_Database();
    ~kzlClass_Database() override;
    kzlClass_Database(const kzlClass_Database&) = delete;
    kzlClass_Database& operator=(const kzlClass_Database&) = delete;

    int Open(const std::string& connection, std::string* messages, int showMessageBox,
             const std::string& remoteHost = "", long remotePort = 0, int odbcVersion = 3);
    void Close(std::string* messages);
    int IsOpen() const { return open_; }
    int IsConnectionStillOpen();
    int ExecuteSQL(const std::string& statement, std::string* messages, int showMessageBox);

    int BeginTrans(std::string* messages, int showMessageBox);
    int CommitTrans(std::string* messages, int showMessageBox);
    int Rollback(std::string* messages, int showMessageBox);
    int CanTransact(std::string* messages, int showMessageBox);
    int IsInTransaction() const { return inTransaction_; }
    // Outside a transaction, ends the one the driver began for reads, so that
    // a finished query holds no locks and leaves no session idle in a transaction.
    void EndReadTransaction();
    std::string GetConnectionSetting(int attribute, std::string* messages, int showMessageBox);

    void SetDBMSInfo(const std::string& name, const std::string& version, enum_DBType kind);
    const std::string& GiveDBMSName() const { return dbmsName_; }
    const std::string& GiveDBMSVersion() const { return dbmsVersion_; }
    enum_DBType GiveDBType() const { return dbType_; }

    void SetCloneDBProperties(int queries, int statements, int storedProcedures);
    int AreQueriesAllowed() const { return queriesAllowed_; }
    int AreStatementsAllowed() const { return statementsAllowed_; }
    int AreStoredProceduresAllowed() const { return storedProceduresAllowed_; }
    void SetErrorsInMessageboxes(int on) { errorsInMessageBoxes_ = on; }
    // Where its message boxes go; borrowed, null: none are shown.
    void SetMessageSink(platform::MessageSink* sink) { messageSink_ = sink; }
    void SetLogFile(const std::string& file) { logFile_ = file; }
    void _Log(const std::string& text) const;
    kzlClass_ODBCAPIWrapper* GetAPI() { return &api_; }
    // The driver's last failure on this connection behind the message lines
    // the operations hand out: its state and native code.
    const OdbcError& GetLastError() const { return api_.LastError(); }
    SQLHANDLE GetConnectionHandle() const { return connection_; }

    // Stored-procedure parameters; the list stays the caller's.
    void SetParameters(kzlClass_VeltoAggregatie<kzlClass_Parameter>* parameters);
    long GetAantalParameters() const { return parameterCount_; }
    void MoveFirst() { cursor_ = 0; }
    void MoveLast() { cursor_ = parameterCount_ - 1; }
    std::string GetParameter(long index) const;
    kzlClass_Parameter* GetParameterPointer(long index) const;
    std::string GetParameterName(int index) const;
    int GetParameterIndex(const std::string& name) const;
    int IsParameterNull(const std::string& name) const;
    int RunStoredProcedure(const std::string& procedure, int reorder, std::string* messages,
                           int showMessageBox);
    void BindParameters(SQLHANDLE statement);
    int _ReshuffleParameterList(const std::string& procedure, std::string* messages,
                                int showMessageBox);

    std::string sGetNextParameter();
    int iGetNextParameter();
    long lGetNextParameter();
    double fGetNextParameter();
    double dGetNextParameter();
    // The date alone; the null date when the value is no date.
    void oGetNextParameter(platform::OleDate* date);
    std::string sGetParameter(const std::string& name) const;
    int iGetParameter(const std::string& name) const;
    long lGetParameter(const std::string& name) const;
    double fGetParameter(const std::string& name) const;
    double dGetParameter(const std::string& name) const;
    void oGetParameter(const std::string& name, platform::OleDate* date) const;
    int bGetParameter(const std::string& name) const;

private:
    bool showsBoxes(int showMessageBox) const { return showMessageBox && errorsInMessageBoxes_; }
    int endTransaction(SQLSMALLINT completion, std::string* messages, int showMessageBox);
    enum_DBType detectedDBType();
    // The drivers report every connection as read/write; these ask the database.
    bool isReadOnlyConnection();
    bool isReadOnlySQLiteFile();
    // Whether the statement's first diagnostic tells of a text cut to its buffer.
    bool cutValue(SQLHANDLE statement);
    // A text parameter whose value was refused as too long; its diagnostic line in the messages.
    bool refusedParameter(std::string* messages);
    // The first column of the first row of a query, as text; empty without one.
    std::string firstValue(const std::string& query);
    void freeStatement(SQLHANDLE statement, std::string* messages, int* result);

    long parameterCount_ = 0;
    kzlClass_VeltoAggregatie<kzlClass_Parameter>* parameters_ = nullptr;
    int errorsInMessageBoxes_ = 1;
    platform::MessageSink* messageSink_ = nullptr;
    std::string logFile_;
    long cursor_ = 0;
    int bindParameters_ = 0;
    int returnValue_ = 0;
    std::string dbmsName_;
    std::string dbmsVersion_;
    enum_DBType dbType_ = DBType_Unknown;
    SQLHANDLE environment_ = SQL_NULL_HANDLE;
    int open_ = 0;
    int inTransaction_ = 0;
    SQLUSMALLINT transactionCapability_ = 0;
    int queriesAllowed_ = 1;
    int statementsAllowed_ = 1;
    int storedProceduresAllowed_ = 1;
    kzlClass_ODBCAPIWrapper api_;
    SQLHANDLE connection_ = SQL_NULL_HANDLE;
};
