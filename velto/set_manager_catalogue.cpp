/*
 * Runs stored procedures, keeps buffered results under a name, and asks the driver for catalogue
 * data and data source names. The typed procedure calls share typedStoredProcedure, which adds an
 * output parameter to the list, runs the procedure and returns the value as text for the caller to
 * convert. The catalogue calls share catalogueQuery, which provides the statement handle and
 * handles diagnostics, while each caller adds just its driver call and log fields. Both groups
 * depend on the main database. GetDataSources uses a call layer and environment of its own, so it
 * needs no open connection.
 */
#include "velto/set_manager.h"

#include <exception>

#include "framework/helpers/text_helpers.h"
#include "velto/conversion.h"
#include "velto/message_box.h"
#include "velto/parameter_list.h"
#include "velto/version.h"

namespace {

// Labels the parameter that typedStoredProcedure adds. The value is read back by its place at the
// head of the list, not by this name.
constexpr const char* catalogueReturnValueName = "return_value";
constexpr const char* dataSourcesName = "Datasources";
constexpr const char* catalogueNoConnection = "Geen database connectie aanwezig!";

} // namespace

// The parameters are handed to the database first, because the run itself takes no list. Without a
// main database the result is 0 and the error text stays untouched, so a caller cannot count on
// finding a reason there.
int kzlClass_SetManager::RunStoredProcedure(const std::string& procedure, ParameterList* parameters,
                                            int reorder, std::string* errorText, int showErrors) {
    if (!mainDatabase_)
        return 0;
    // Only the handing over of the parameters is guarded; an exception from the run below goes on
    // to the caller. After a catch the procedure is not run and the error text is left as it was,
    // so the box, when allowed, is the only explanation given.
    try {
        mainDatabase_->SetParameters(parameters);
    } catch (const std::exception&) {
        if (showsBoxes(showErrors))
            VeltoMessageBox(
                messageSink_,
                AfxGetVeltoVersion() +
                    ": Exception thrown by SetParameters of db->RunStoredProcedure\n     "
                    "in RunStoredProcedure");
        return 0;
    }
    return mainDatabase_->RunStoredProcedure(procedure, reorder, errorText, showErrors);
}

// Returns the output value as text, or an empty text when the run failed. An empty value can also
// come from a run that worked, so callers that must tell the two apart look at ran, as
// oRunStoredProcedure does.
std::string kzlClass_SetManager::typedStoredProcedure(const std::string& procedure,
                                                      ParameterList* parameters,
                                                      enum_ParameterType type,
                                                      const std::string& initialValue, int reorder,
                                                      std::string* errorText, int showErrors,
                                                      bool* ran) {
    // Stands in for a null parameter list, so that the output parameter always has a list to go
    // into.
    ParameterList own;
    ParameterList* list = parameters ? parameters : &own;
    // The output parameter goes in front of the caller's own parameters. With two parameters
    // passed in, the procedure is run with three, the first of them receiving the result.
    list->AddHead(new kzlClass_Parameter(catalogueReturnValueName, ParameterDirection_Output, type,
                                         initialValue, 0, 0));
    *ran = RunStoredProcedure(procedure, list, reorder, errorText, showErrors) != 0;
    // The value is copied out before the list is emptied, since the parameter that holds it does
    // not outlive that step.
    std::string value = *ran ? list->GetHead()->sGetValue() : "";
    // This also empties a list the caller passed in, whether the run worked or not. The caller
    // must fill it again before another call and cannot read further output values from it
    // afterwards.
    EmptyParameterList(list);
    return value;
}

char kzlClass_SetManager::cRunStoredProcedure(const std::string& procedure,
                                              ParameterList* parameters, int reorder,
                                              std::string* errorText, int showErrors) {
    bool ran = false;
    std::string value = typedStoredProcedure(procedure, parameters, ParameterType_Char, "", reorder,
                                             errorText, showErrors, &ran);
    // Only the first character counts: "Ja" gives 'J'. A failed run and an empty value both give
    // '?', so a procedure that really returns '?' looks the same as a failure.
    return value.empty() ? '?' : value.front();
}

std::string kzlClass_SetManager::sRunStoredProcedure(const std::string& procedure,
                                                     ParameterList* parameters, int reorder,
                                                     std::string* errorText, int showErrors) {
    bool ran = false;
    return typedStoredProcedure(procedure, parameters, ParameterType_Text, "", reorder, errorText,
                                showErrors, &ran);
}

long kzlClass_SetManager::lRunStoredProcedure(const std::string& procedure,
                                              ParameterList* parameters, int reorder,
                                              std::string* errorText, int showErrors) {
    bool ran = false;
    // The "0" is the parameter's starting value. A failed run does not return it but an empty
    // text, which then goes through the same conversion.
    return StrToLong(typedStoredProcedure(procedure, parameters, ParameterType_Integer, "0",
                                          reorder, errorText, showErrors, &ran));
}

double kzlClass_SetManager::dRunStoredProcedure(const std::string& procedure,
                                                ParameterList* parameters, int reorder,
                                                std::string* errorText, int showErrors) {
    bool ran = false;
    return ODBCStrToDouble(typedStoredProcedure(procedure, parameters, ParameterType_Double, "0",
                                                reorder, errorText, showErrors, &ran));
}

platform::OleDate kzlClass_SetManager::oRunStoredProcedure(const std::string& procedure,
                                                           ParameterList* parameters, int withTime,
                                                           int reorder, std::string* errorText,
                                                           int showErrors) {
    bool ran = false;
    // The parameter type and the conversion below both follow withTime, so a time part is asked
    // for and read only when it is set.
    std::string value = typedStoredProcedure(procedure, parameters,
                                             withTime ? ParameterType_DateTime : ParameterType_Date,
                                             "", reorder, errorText, showErrors, &ran);
    // The null date is what the caller gets after a failed run, as the conversion is then skipped.
    platform::OleDate date = MakeNullDateTime();
    if (ran)
        StrToOleDateTime(value, &date, withTime);
    return date;
}

// No error text is passed on to the query, so a failure can be told only through a message box. On
// success the manager's list holds the result, and the caller gets at it through GetStaticQuery.
void kzlClass_SetManager::CreateStaticQuery(const std::string& query, const std::string& name,
                                            int showErrors, long databaseIndex) {
    // A query that failed leaves nothing under the name; GetStaticQuery says so.
    kzlClass_StaticRecordset* result = QueryToStatic(query, showErrors, nullptr, databaseIndex);
    if (!result)
        return;
    result->SetName(name);
    AddStaticQuery(result);
}

// New results go to the tail and no check is made for a name already in use. As the lookup starts
// at the head, an older result of the same name keeps being found until it is destroyed. A null
// result is ignored, so the list gets no null entries from here.
void kzlClass_SetManager::AddStaticQuery(kzlClass_StaticRecordset* result) {
    if (result)
        staticQueries_.AddTail(result);
}

// Both names are put in upper case before comparing, so "Klanten" finds a result named "KLANTEN".
// The first match from the head wins, and null means there is none.
VeltoPosition kzlClass_SetManager::_GetStaticQueryPosition(const std::string& name) {
    std::string key = ToUpper(name);
    for (VeltoPosition position = staticQueries_.GetHeadPosition(); position;
         position = position->next) {
        kzlClass_StaticRecordset* result = staticQueries_.GetAt(position);
        if (result && ToUpper(result->GetName()) == key)
            return position;
    }
    return nullptr;
}

// There is no show-errors argument here, so the manager's own switch alone decides on the box. The
// pointer returned is still in the list: it becomes invalid once DestroyStaticQuery is called for
// that name, and the caller must not delete it.
kzlClass_StaticRecordset* kzlClass_SetManager::GetStaticQuery(const std::string& name) {
    VeltoPosition position = _GetStaticQueryPosition(name);
    if (!position && errorsInMessageBoxes_)
        VeltoMessageBox(messageSink_,
                        AfxGetVeltoVersion() + ": Static Query " + name + " not found!");
    return position ? staticQueries_.GetAt(position) : nullptr;
}

// An unknown name is passed over silently. One call removes one result, so with two of the same
// name the later one becomes reachable afterwards.
void kzlClass_SetManager::DestroyStaticQuery(const std::string& name) {
    VeltoPosition position = _GetStaticQueryPosition(name);
    if (!position)
        return;
    // The result is deleted while the position still leads to it; after RemoveAt it could no
    // longer be reached through the list.
    delete staticQueries_.GetAt(position);
    staticQueries_.RemoveAt(position);
}

// The call argument receives the call layer and a fresh statement handle and returns the ODBC
// return code. It runs before this method returns, which is why the callers' lambdas may capture
// their arguments by reference.
template <class Call>
kzlClass_EmptyRecordset*
kzlClass_SetManager::catalogueQuery(const std::string& word, const std::string& function,
                                    const std::string& fields, std::string* errorText,
                                    int showErrors, Call call) {
    std::string messages;
    kzlClass_EmptyRecordset* result = nullptr;
    std::string failure = AfxGetVeltoVersion() + ": Fout bij opvragen ODBC " + word + ":\n";
    if (connected_ && mainDatabase_) {
        kzlClass_ODBCAPIWrapper* api = mainDatabase_->GetAPI();
        SQLHANDLE statement = SQL_NULL_HANDLE;
        SQLRETURN code =
            api->APIAllocHandle(SQL_HANDLE_STMT, mainDatabase_->GetConnectionHandle(), &statement);
        // Diagnostics are collected here from the connection, because a failed allocation leaves
        // no statement to ask. After the catalogue call they are read from the statement instead.
        api->AddODBCAPIError(code, SQL_HANDLE_DBC, mainDatabase_->GetConnectionHandle(), &messages);
        if (SQL_SUCCEEDED(code)) {
            code = call(api, statement);
            api->AddODBCAPIError(code, SQL_HANDLE_STMT, statement, &messages);
        }
        if (SQL_SUCCEEDED(code)) {
            // The executed statement goes over to the result, so it is not freed here. Index 1
            // names the main database alone, the one whose connection the handle was allocated on.
            result = HandleToEmptyRecordset(statement, showErrors, 1);
        } else {
            if (showsBoxes(showErrors))
                VeltoMessageBox(messageSink_, failure + messages);
            // The fields text starts with its own tab and so follows the message directly. For
            // GetODBCTables with only the table "klant" given, the line ends in
            // "\tCatalog=\tSchema=\tTable=klant\tTabletype=".
            _Log("Catalog Error\tClass=SetManager\tFunction=" + function + "\tMessage=" + messages +
                 fields + "\n");
            // The handle is freed only after its diagnostics were read, since they are lost with
            // it. It is still null when the allocation itself failed.
            if (statement != SQL_NULL_HANDLE)
                api->APIFreeHandle(SQL_HANDLE_STMT, statement);
            // No result comes out of a failed call, so there is no later closing of one that could
            // end the read transaction.
            mainDatabase_->EndReadTransaction();
        }
    } else {
        if (showsBoxes(showErrors))
            VeltoMessageBox(messageSink_, failure + catalogueNoConnection);
        // The box and the error text differ here: the caller and the log receive "[GetODBCTables
        // zonder connectie]", for instance, while the box shows the general text.
        messages = "[" + function + " zonder connectie]\n";
        _Log(messages);
    }
    // The text is replaced even on success: it then becomes empty, or holds whatever diagnostics
    // the driver gave along with a call that worked.
    if (errorText)
        *errorText = messages;
    return result;
}

kzlClass_EmptyRecordset*
kzlClass_SetManager::GetODBCTables(const std::string& catalog, const std::string& schema,
                                   const std::string& table, const std::string& tableType,
                                   std::string* errorText, int showErrors) {
    return catalogueQuery("Tables", "GetODBCTables",
                          "\tCatalog=" + catalog + "\tSchema=" + schema + "\tTable=" + table +
                              "\tTabletype=" + tableType,
                          errorText, showErrors, [&](kzlClass_ODBCAPIWrapper* api, SQLHANDLE s) {
                              // The call layer takes pointers to non-const strings, so it is given
                              // local copies and the caller's arguments stay as they are.
                              std::string a = catalog, b = schema, c = table, d = tableType;
                              return api->APITables(s, &a, &b, &c, &d);
                          });
}

kzlClass_EmptyRecordset*
kzlClass_SetManager::GetODBCColumns(const std::string& catalog, const std::string& schema,
                                    const std::string& table, const std::string& column,
                                    std::string* errorText, int showErrors) {
    return catalogueQuery("Columns", "GetODBCColumns",
                          "\tCatalog=" + catalog + "\tSchema=" + schema + "\tTable=" + table +
                              "\tColumn=" + column,
                          errorText, showErrors, [&](kzlClass_ODBCAPIWrapper* api, SQLHANDLE s) {
                              std::string a = catalog, b = schema, c = table, d = column;
                              return api->APIColumns(s, &a, &b, &c, &d);
                          });
}

kzlClass_EmptyRecordset* kzlClass_SetManager::GetODBCPrimaryKeys(const std::string& catalog,
                                                                 const std::string& schema,
                                                                 const std::string& table,
                                                                 std::string* errorText,
                                                                 int showErrors) {
    return catalogueQuery("Primary keys", "GetODBCPrimaryKeys",
                          "\tCatalog=" + catalog + "\tSchema=" + schema + "\tTable=" + table,
                          errorText, showErrors, [&](kzlClass_ODBCAPIWrapper* api, SQLHANDLE s) {
                              std::string a = catalog, b = schema, c = table;
                              return api->APIPrimaryKeys(s, &a, &b, &c);
                          });
}

kzlClass_EmptyRecordset*
kzlClass_SetManager::GetODBCForeignKeys(const std::string& catalog1, const std::string& schema1,
                                        const std::string& table1, const std::string& catalog2,
                                        const std::string& schema2, const std::string& table2,
                                        std::string* errorText, int showErrors) {
    return catalogueQuery("Foreign keys", "GetODBCForeignKeys",
                          "\tCatalog1=" + catalog1 + "\tSchema1=" + schema1 + "\tTable1=" + table1 +
                              "\tCatalog2=" + catalog2 + "\tSchema2=" + schema2 +
                              "\tTable2=" + table2,
                          errorText, showErrors, [&](kzlClass_ODBCAPIWrapper* api, SQLHANDLE s) {
                              // The two groups of three are passed on in the order of the
                              // parameters: a, b and c describe the first table, d, e and f the
                              // second.
                              std::string a = catalog1, b = schema1, c = table1;
                              std::string d = catalog2, e = schema2, f = table2;
                              return api->APIForeignKeys(s, &a, &b, &c, &d, &e, &f);
                          });
}

kzlClass_EmptyRecordset* kzlClass_SetManager::GetODBCProcedures(const std::string& catalog,
                                                                const std::string& schema,
                                                                const std::string& procedure,
                                                                std::string* errorText,
                                                                int showErrors) {
    return catalogueQuery("Procedures", "GetODBCProcedures",
                          "\tCatalog=" + catalog + "\tSchema=" + schema +
                              "\tProcedure=" + procedure,
                          errorText, showErrors, [&](kzlClass_ODBCAPIWrapper* api, SQLHANDLE s) {
                              std::string a = catalog, b = schema, c = procedure;
                              return api->APIProcedures(s, &a, &b, &c);
                          });
}

kzlClass_EmptyRecordset* kzlClass_SetManager::GetODBCProcedureColumns(
    const std::string& catalog, const std::string& schema, const std::string& procedure,
    const std::string& column, std::string* errorText, int showErrors) {
    return catalogueQuery("Procedure columns", "GetODBCProcedureColumns",
                          "\tCatalog=" + catalog + "\tSchema=" + schema +
                              "\tProcedure=" + procedure + "\tColumn=" + column,
                          errorText, showErrors, [&](kzlClass_ODBCAPIWrapper* api, SQLHANDLE s) {
                              std::string a = catalog, b = schema, c = procedure, d = column;
                              return api->APIProcedureColumns(s, &a, &b, &c, &d);
                          });
}

// Returns a result in every case, also after a failure, and the caller owns it. An empty list can
// therefore mean either that there are no data sources or that they could not be read.
kzlClass_StaticRecordset* kzlClass_SetManager::GetDataSources(int system, int user, int showErrors,
                                                              const std::string& remoteHost,
                                                              long remotePort) {
    kzlClass_ODBCAPIWrapper api;
    int ok = 1;
    if (!remoteHost.empty())
        ok = api.SetRemoteExecute(remoteHost, remotePort, showErrors, nullptr);
    auto* result = new kzlClass_StaticRecordset(nullptr, dataSourcesName);
    result->SetErrorInMessageBoxes(showsBoxes(showErrors));
    result->SetMessageSink(messageSink_);
    result->SetLogFile(logFile_);
    // When the remote host could not be set up, the result goes back without its two columns and
    // without rows.
    if (!ok)
        return result;
    // The order of the columns must match the tab-separated text given to AddRow below.
    result->SetMembers({kzlClass_RecordsetMember("name", SQL_VARCHAR, 0, 0, 0, 0),
                        kzlClass_RecordsetMember("description", SQL_VARCHAR, 0, 0, 0, 0)});
    SQLHANDLE environment = SQL_NULL_HANDLE;
    SQLRETURN code = api.APIAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
    // ODBC wants the version set on an environment before other calls use it, so this comes ahead
    // of the first APIDataSources.
    if (SQL_SUCCEEDED(code))
        code = api.APISetEnvAttr(environment, SQL_ATTR_ODBC_VERSION,
                                 reinterpret_cast<void*>(SQL_OV_ODBC3), 0);
    // Equal flags, both 1 or both 0, list system and user sources together. With system 1 and user
    // 0 only system sources are listed, with 0 and 1 only user sources.
    SQLUSMALLINT direction = system == user ? SQL_FETCH_FIRST
                             : system       ? SQL_FETCH_FIRST_SYSTEM
                                            : SQL_FETCH_FIRST_USER;
    std::string name;
    std::string description;
    if (code != SQL_ERROR)
        code = api.APIDataSources(environment, direction, &name, &description);
    // SQL_NO_DATA is no error: it means no source matches, and the loop below is then not entered.
    if (code != SQL_SUCCESS && code != SQL_NO_DATA) {
        std::string messages;
        api.AddODBCAPIMessage(SQL_HANDLE_ENV, environment, &messages);
        if (showsBoxes(showErrors))
            VeltoMessageBox(messageSink_,
                            AfxGetVeltoVersion() + ": Fout bij opvragen datasources\n" + messages);
    } else {
        // The first source was already fetched above, so the loop stores a row before it fetches
        // the next. SQL_FETCH_NEXT stays within the kind of source the first fetch chose.
        while (code != SQL_ERROR && code != SQL_NO_DATA) {
            // Only a plain success adds a row; for any other code that gets here the entry is left
            // out and the loop goes on to the next.
            if (code == SQL_SUCCESS)
                result->AddRow(name + "\t" + description, 0);
            else if (showsBoxes(showErrors))
                VeltoMessageBox(messageSink_,
                                AfxGetVeltoVersion() + ": Fout bij het scrollen in de datasources");
            code = api.APIDataSources(environment, SQL_FETCH_NEXT, &name, &description);
        }
    }
    if (environment != SQL_NULL_HANDLE)
        api.APIFreeHandle(SQL_HANDLE_ENV, environment);
    // Puts the result back on its first row after the filling, so that the caller starts reading
    // there.
    result->MoveFirstRecord();
    return result;
}
