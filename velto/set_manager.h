#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/currency.h"
#include "platform/ole_date.h"
#include "velto/database.h"
#include "velto/db_type.h"
#include "velto/empty_recordset.h"
#include "velto/join_condition.h"
#include "velto/log_file.h"
#include "velto/parameter.h"
#include "velto/static_recordset.h"
#include "velto/velto_aggregatie.h"
#include "velto/velto_object.h"

// The query and transaction interface of the library: one main connection and
// any number of clone databases, queries in plain and easy SQL, statements,
// statement-list transactions, generated identifiers, stored procedures,
// static queries, catalogue queries, and a connection log in tree-file lines.
//
// Database index: 0 the main database and then every clone in the order they
// were added, 1 the main database alone, n >= 2 the (n-1)-th clone alone.
// Error texts are appended, one per line, to the text the caller passes (null:
// not wanted); a show-errors argument allows a message box for that call only
// while the manager's errors-in-message-boxes switch is on too.
class kzlClass_SetManager : public kzlClass_VeltoObject {
public:
    using ParameterList = kzlClass_VeltoAggregatie<kzlClass_Parameter>;

    static constexpr long defaultMaximumOpenConnections = 15;
    static constexpr long remoteDefaultPort = 700;

    explicit kzlClass_SetManager(const std::string& dataSource = "",
                                 kzlClass_Database* database = nullptr, int isConnectionString = 0,
                                 int maximumOpenConnections = defaultMaximumOpenConnections,
                                 int errorsInMessageBoxes = 1,
                                 const std::string& logFile = DefaultVeltoLogFile());
    ~kzlClass_SetManager() override;
    kzlClass_SetManager(const kzlClass_SetManager&) = delete;
    kzlClass_SetManager& operator=(const kzlClass_SetManager&) = delete;

    // Set-up and connection. An empty log file means no log file.
    virtual void Init(const std::string& dataSource, kzlClass_Database* database,
                      int isConnectionString, int maximumOpenConnections, int errorsInMessageBoxes,
                      const std::string& logFile, std::string* errorText);
    virtual int AddCloneDB(int queriesAllowed, int statementsAllowed, int storedProceduresAllowed,
                           const std::string& connectionString, const std::string& dsn,
                           std::string* errorText);
    virtual void Exit();
    virtual void construct_SetManager(const std::string& dataSource, kzlClass_Database* database,
                                      int isConnectionString, int maximumOpenConnections,
                                      int errorsInMessageBoxes, const std::string& logFile);

    virtual std::string GiveDsnName() { return dsnName_; }
    virtual kzlClass_Database* GiveDatabaselink() { return mainDatabase_.get(); }
    virtual std::string GetSessionLog() { return sessionLog_; }
    virtual int IsDatabaseConnectionOpen();
    // Whether the main connection still answers; when it does not, or was
    // found gone, it is connected anew: 1 when that worked.
    virtual int IsDatabaseConnectionStillOpen();
    // Whether a statement found the main connection gone (its server
    // stopped answering); until it is connected again, all on it fails.
    bool IsConnectionLost() const { return mainConnectionLost_; }

    virtual void SetErrorsInMessageboxes(int on);
    // Where the manager's, its databases' and its results' message boxes go;
    // the program's sink, borrowed. Null (the default): none are shown.
    virtual void SetMessageSink(platform::MessageSink* sink);
    platform::MessageSink* GetMessageSink() const { return messageSink_; }
    virtual void SetLogFile(const std::string& path, int showMessage);
    virtual void SetInternalLogString(int on) { sessionLogOn_ = on; }
    virtual void SetProcessVeltoHints(int on) { processHints_ = on; }

    virtual int Connect(const std::string& dataSource, std::string* errorText);
    virtual int SetNewDSNName(const std::string& dsn, int loadJoinConditions,
                              const std::string& joinConditionSource);
    virtual int SetNewConnectionString(const std::string& connectionString, int loadJoinConditions,
                                       const std::string& joinConditionSource);
    virtual void Disconnect() { Exit(); }

    virtual int AreQueriesAllowed(long databaseIndex);
    virtual int AreStatementsAllowed(long databaseIndex);
    virtual int AreStoredProceduresAllowed(long databaseIndex);

    // Queries. Results belong to the caller; a forward-only one goes back
    // through CloseQuery. Null when no database answered.
    virtual kzlClass_EmptyRecordset* Query(const std::string& query, int showErrors,
                                           std::string* errorText, long databaseIndex);
    virtual kzlClass_StaticRecordset* QueryToStatic(const std::string& query, int showErrors,
                                                    std::string* errorText, long databaseIndex);
    virtual kzlClass_EmptyRecordset* EasyQuery(const std::string& query, int showErrors,
                                               std::string* errorText, long databaseIndex);
    virtual kzlClass_StaticRecordset* EasyQueryToStatic(const std::string& query, int showErrors,
                                                        std::string* errorText, long databaseIndex);
    virtual void CloseQuery(kzlClass_StaticRecordset* result);
    virtual void CloseQuery(kzlClass_EmptyRecordset* result);
    // Results on an executed statement; null while the manager has no connection.
    virtual kzlClass_EmptyRecordset* HandleToEmptyRecordset(void* statement, int showErrors,
                                                            long databaseIndex);
    virtual kzlClass_StaticRecordset* HandleToStaticRecordset(void* statement,
                                                              const std::string& name,
                                                              int showErrors, long databaseIndex);

    // Static queries: buffered results kept under a name (any case).
    virtual void CreateStaticQuery(const std::string& query, const std::string& name,
                                   int showErrors, long databaseIndex);
    virtual void AddStaticQuery(kzlClass_StaticRecordset* result);
    virtual kzlClass_StaticRecordset* GetStaticQuery(const std::string& name);
    virtual void DestroyStaticQuery(const std::string& name);

    // The first column of the first row, converted; without a row the empty value.
    virtual int bFetchFirstMember(const std::string& query, int easy, int showErrors,
                                  std::string* errorText, long databaseIndex,
                                  long* databaseIndexOut);
    virtual long lFetchFirstMember(const std::string& query, int easy, int showErrors,
                                   std::string* errorText, long databaseIndex,
                                   long* databaseIndexOut);
    virtual float fFetchFirstMember(const std::string& query, int easy, int showErrors,
                                    std::string* errorText, long databaseIndex,
                                    long* databaseIndexOut);
    virtual double dFetchFirstMember(const std::string& query, int easy, int showErrors,
                                     std::string* errorText, long databaseIndex,
                                     long* databaseIndexOut);
    virtual std::string sFetchFirstMember(const std::string& query, int easy, int showErrors,
                                          std::string* errorText, long databaseIndex,
                                          long* databaseIndexOut);
    virtual platform::Currency cFetchFirstMember(const std::string& query, int easy, int showErrors,
                                                 std::string* errorText, long databaseIndex,
                                                 long* databaseIndexOut);
    virtual platform::OleDate oFetchFirstMember(const std::string& query, int withTime, int easy,
                                                int showErrors, std::string* errorText,
                                                long databaseIndex, long* databaseIndexOut);
    virtual int InTable(const std::string& query, int easy, int showErrors, std::string* errorText,
                        long databaseIndex);
    virtual long NumberInTable(const std::string& query, int easy, int showErrors,
                               std::string* errorText, long databaseIndex);

    // The highest value plus one (1 for none or only negative ones).
    virtual long GenerateID(const std::string& table, const std::string& column,
                            const std::string& condition, int showErrors, std::string* errorText,
                            long databaseIndex);
    // The next value of a sequence (a table of that name with one column id
    // outside Oracle); -1 when none could be had.
    virtual long GenerateID(const std::string& sequence, int deleteOlder, int showErrors,
                            std::string* errorText);
    virtual int TableExists(const std::string& table);

    // Statements and statement-list transactions.
    virtual int Statement(const std::string& statement, int showErrors, std::string* errorText,
                          long databaseIndex);
    // 0 when a transaction of this manager is open already.
    virtual int NewTransaction(const std::string& firstStatement);
    virtual void AddToTransaction(const std::string& statement);
    virtual int CommitTransaction(int keepStatements, int showErrors);
    // Why the last CommitTransaction failed (the statement and the driver's
    // reason); empty after one that committed.
    const std::string& GetTransactionError() const { return transactionError_; }
    virtual int BeginTrans();
    virtual int Commit();
    virtual int Rollback();

    // Stored procedures, on the main database only.
    virtual int RunStoredProcedure(const std::string& procedure, ParameterList* parameters,
                                   int reorder, std::string* errorText, int showErrors);
    virtual char cRunStoredProcedure(const std::string& procedure, ParameterList* parameters,
                                     int reorder, std::string* errorText, int showErrors);
    virtual std::string sRunStoredProcedure(const std::string& procedure, ParameterList* parameters,
                                            int reorder, std::string* errorText, int showErrors);
    virtual long lRunStoredProcedure(const std::string& procedure, ParameterList* parameters,
                                     int reorder, std::string* errorText, int showErrors);
    virtual double dRunStoredProcedure(const std::string& procedure, ParameterList* parameters,
                                       int reorder, std::string* errorText, int showErrors);
    virtual platform::OleDate oRunStoredProcedure(const std::string& procedure,
                                                  ParameterList* parameters, int withTime,
                                                  int reorder, std::string* errorText,
                                                  int showErrors);

    // Join conditions from a file (lines "table - table - condition") or,
    // for an empty source, from the table s_join_condities.
    virtual void LoadJoinConditions(const std::string& source);
    // Catalogue queries; an empty argument matches everything. The error text
    // receives the diagnostics (replacing what it held).
    virtual kzlClass_EmptyRecordset*
    GetODBCTables(const std::string& catalog, const std::string& schema, const std::string& table,
                  const std::string& tableType, std::string* errorText, int showErrors);
    virtual kzlClass_EmptyRecordset*
    GetODBCColumns(const std::string& catalog, const std::string& schema, const std::string& table,
                   const std::string& column, std::string* errorText, int showErrors);
    virtual kzlClass_EmptyRecordset* GetODBCPrimaryKeys(const std::string& catalog,
                                                        const std::string& schema,
                                                        const std::string& table,
                                                        std::string* errorText, int showErrors);
    virtual kzlClass_EmptyRecordset*
    GetODBCForeignKeys(const std::string& catalog1, const std::string& schema1,
                       const std::string& table1, const std::string& catalog2,
                       const std::string& schema2, const std::string& table2,
                       std::string* errorText, int showErrors);
    virtual kzlClass_EmptyRecordset* GetODBCProcedures(const std::string& catalog,
                                                       const std::string& schema,
                                                       const std::string& procedure,
                                                       std::string* errorText, int showErrors);
    virtual kzlClass_EmptyRecordset*
    GetODBCProcedureColumns(const std::string& catalog, const std::string& schema,
                            const std::string& procedure, const std::string& column,
                            std::string* errorText, int showErrors);
    // A buffered result "Datasources" with the columns name and description.
    virtual kzlClass_StaticRecordset* GetDataSources(int system, int user, int showErrors,
                                                     const std::string& remoteHost,
                                                     long remotePort);

    // Rolls back, without a message, every database a transaction is open on.
    void RollbackOpenTransactions();

    // While one lives, the manager's queries read as one: the read transaction
    // the first one starts ends when the last ReadTogether goes, not with each
    // query, so that they see one state of the database and end it once.
    class ReadTogether {
    public:
        explicit ReadTogether(kzlClass_SetManager& sets);
        ~ReadTogether();
        ReadTogether(const ReadTogether&) = delete;
        ReadTogether& operator=(const ReadTogether&) = delete;

    private:
        kzlClass_SetManager& sets_;
    };

    std::string GiveConnectionString() const { return connectionString_; }
    int GetErrorsInMessageboxes() const { return errorsInMessageBoxes_; }
    const std::string& GetLogFile() const { return logFile_; }
    long GetQueriesProcessed() const { return queriesProcessed_; }
    long GetOpenConnections() const { return openConnections_; }
    // The connections held open: the main database and each clone that is open.
    long CountOpenDatabases() const;
    long GetTransactionsProcessed() const { return transactionsProcessed_; }
    long GetCommits() const { return commits_; }
    long GetRollbacks() const { return rollbacks_; }

protected:
    virtual void _Connect(std::string* errorText);
    virtual kzlClass_Database* _ConnectDB(const std::string& connectionString,
                                          const std::string& dsn, std::string* errorText);
    virtual void _DetermineDBMS(kzlClass_Database* database);
    virtual void _AddJoinCondition(const std::string& firstTable, const std::string& secondTable,
                                   const std::string& condition);
    virtual std::string _EasySQLToSQL(const std::string& query, int showErrors);
    virtual std::string _ProcessVeltoHints(const std::string& statement, enum_DBType kind);
    virtual VeltoPosition _GetStaticQueryPosition(const std::string& name);
    virtual void _Log(const std::string& line);
    virtual std::string _GiveJoinCondition(const std::string& table, const std::string& otherTable);
    virtual kzlClass_EmptyRecordset* _Query(kzlClass_Database* database, const std::string& query,
                                            int showErrors, kzlClass_EmptyRecordset* result,
                                            std::string* errorText, long databaseIndex);
    virtual kzlClass_StaticRecordset* _QueryToStatic(kzlClass_Database* database,
                                                     const std::string& query, int showErrors,
                                                     kzlClass_StaticRecordset* result,
                                                     std::string* errorText, long databaseIndex);
    virtual int _Statement(kzlClass_Database* database, const std::string& statement,
                           int showErrors, std::string* errorText);

    // A text as one field of a log line: TAB, CR and LF written as \t, \r and \n.
    static std::string _LogField(const std::string& text);
    bool showsBoxes(int showErrors) const { return showErrors && errorsInMessageBoxes_; }
    // Every database a database index names, with its index.
    std::vector<std::pair<kzlClass_Database*, long>> databasesOf(long databaseIndex) const;
    kzlClass_Database* databaseAt(long databaseIndex) const;

    long transactionsProcessed_ = 0;
    long commits_ = 0;
    long rollbacks_ = 0;
    long queriesProcessed_ = 0;
    long openConnections_ = 0;
    long maximumOpenConnections_ = defaultMaximumOpenConnections;
    std::string dsnName_;
    std::string connectionString_;
    int easySQLEnabled_ = 1;
    int transactionOpen_ = 0;
    std::vector<std::string> transactionStatements_;
    std::string transactionError_;
    std::unique_ptr<kzlClass_Database> mainDatabase_;
    std::vector<std::unique_ptr<kzlClass_JoinCondition>> joinConditions_;
    kzlClass_VeltoAggregatie<kzlClass_StaticRecordset> staticQueries_;
    std::vector<std::unique_ptr<kzlClass_Database>> clones_;
    int connected_ = 0;
    int errorsInMessageBoxes_ = 1;
    platform::MessageSink* messageSink_ = nullptr;
    std::string logFile_;
    int sessionLogOn_ = 0;
    int processHints_ = 1;
    std::string sessionLog_;

private:
    // Query and QueryToStatic over the databases an index names.
    template <class Result, class Step>
    Result* queryDatabases(long databaseIndex, std::string* errorText, Step step);
    // A database's statement handle for a query, or null after reporting why.
    SQLHANDLE executeQuery(kzlClass_Database* database, std::string& query, int showErrors,
                           std::string* errorText, const char* function);
    void describeColumns(kzlClass_Recordset* result, SQLHANDLE statement, int showErrors,
                         long databaseIndex);
    // Outside a statement transaction, with no forward-only result left and
    // no ReadTogether, ends the read transaction a query started on every
    // connection.
    void endReadTransactions();
    void detachOpenResults();
    int transactionCall(int (kzlClass_Database::*call)(std::string*, int));
    int runStatement(const std::string& statement, int showErrors, std::string* errorText,
                     long databaseIndex, bool everyFailureCounts);
    template <class Call>
    kzlClass_EmptyRecordset* catalogueQuery(const std::string& word, const std::string& function,
                                            const std::string& fields, std::string* errorText,
                                            int showErrors, Call call);
    std::string typedStoredProcedure(const std::string& procedure, ParameterList* parameters,
                                     enum_ParameterType type, const std::string& initialValue,
                                     int reorder, std::string* errorText, int showErrors,
                                     bool* ran);
    std::string now() const;
    // _EasySQLToSQL; 0 with the reason in the error text when it cannot be converted.
    int easyToSQL(const std::string& query, int showErrors, std::string* errorText,
                  std::string* sql);
    // The call layer results are read through.
    kzlClass_ODBCAPIWrapper* resultApi() const;
    // Whether a failure on the database, with the driver's diagnostics, is
    // shown in a box: a lost connection is told once, not again for every
    // statement that fails on it after.
    bool boxesFailure(kzlClass_Database* database, const std::string& diagnostics, int showErrors);
    bool lostConnectionTold(kzlClass_Database* database) const;

    std::vector<kzlClass_EmptyRecordset*> openResults_;
    int readsTogether_ = 0;
    std::string easySQLError_;
    std::set<const kzlClass_Database*> lostConnectionsTold_;
    bool mainConnectionLost_ = false;
};
