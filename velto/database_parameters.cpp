/*
 * Carries the stored-procedure side of a connection: it holds the caller's parameter list, reads
 * values from it by position, by name or through a cursor, and binds its buffers to a statement.
 * SetParameters comes first, since the count and the cursor start from it. RunStoredProcedure
 * raises a flag, optionally has the list put in the catalogue's order, builds the call text, turns
 * down overlong texts and hands the call to ExecuteSQL. BindParameters does nothing unless that
 * flag is up, so ordinary statements leave the list alone. Output values land in the parameters'
 * own buffers, so the list must live until the call has run.
 */
#include "velto/database.h"

#include <memory>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "velto/conversion.h"
#include "velto/error_text.h"
#include "velto/message_box.h"

namespace {

using ParameterList = kzlClass_VeltoAggregatie<kzlClass_Parameter>;

// Compared in upper case, and also given to catalogue rows that have no name, so a function's
// result can be matched like any other parameter.
constexpr const char* returnValueName = "RETURN_VALUE";
// Column numbers in the result set of SQLProcedureColumns: 4 is COLUMN_NAME and 7 is TYPE_NAME.
constexpr SQLUSMALLINT catalogueColumnName = 4;
constexpr SQLUSMALLINT catalogueTypeName = 7;
constexpr const char* directionUnsupported =
    "Type of parameter direction not supported by Velto v3.0";
constexpr const char* typeUnsupported = "Parameter type not supported by Velto v4.0";
constexpr const char* runError =
    "Velto4: Fout bij het runnen van de stored procedure\n\nProcedure: ";
// The standard SQLSTATE for string data cut on the right, used here for a refusal made before the
// driver is asked.
constexpr const char* textTooLongState = "22001";
constexpr const char* textTooLong = "Velto: String data, right truncated: ";
constexpr const char* noParameterInfo =
    "WAARSCHUWING: Geen parameterinfo gevonden van de stored procedure:\n";

// The catalogue type name each parameter type is expected to have; empty: not checked.
const char* expectedCatalogueType(enum_ParameterType type) {
    switch (type) {
    case ParameterType_Text:
        return "VARCHAR2";
    case ParameterType_Integer:
        return "NUMBER";
    case ParameterType_Date:
    case ParameterType_DateTime:
        return "DATE";
    case ParameterType_Char:
        return "CHAR";
    default:
        return "";
    }
}

// Log fields are one line each.
std::string oneLine(const std::string& text) {
    // The characters are removed and not replaced by a space, so "a", line break, "b" becomes
    // "ab". Tabs go too because they separate the fields of a log record.
    return ReplaceStr(ReplaceStr(ReplaceStr(text, "\r", ""), "\n", ""), "\t", "");
}

// Builds the ODBC call escape with one marker for each parameter. For P with count 3 it gives
// "{CALL P(?,?,?) }", or "{ ? = CALL P(?,?) }" with a return value; count 0 gives "{CALL P() }".
std::string callText(const std::string& name, long count, bool returnValue) {
    std::string text = "{";
    if (returnValue) {
        text += " ? = ";
        // The return marker uses up one parameter of the count, so the total number of markers
        // still equals the length of the list.
        --count;
    }
    text += "CALL " + name + "(";
    for (long marker = 0; marker < count; ++marker)
        text += marker == 0 ? "?" : ",?";
    return text + ") }";
}

// The SQLBindParameter arguments that follow from the parameter type alone, plus the value
// BindParameters puts in the length indicator of a non-null, non-text parameter.
struct Binding {
    SQLSMALLINT valueType;
    SQLSMALLINT sqlType;
    SQLULEN columnSize;
    SQLLEN bufferLength;
    SQLLEN indicator;
};

Binding bindingOf(enum_ParameterType type) {
    switch (type) {
    case ParameterType_Text:
        return {SQL_C_CHAR, SQL_VARCHAR, kzlClass_Parameter::textLetters + 1,
                kzlClass_Parameter::textBufferSize, SQL_NTS};
    case ParameterType_Date:
        return {SQL_C_DATE, SQL_DATE, 0, 0, 0};
    case ParameterType_DateTime:
        return {SQL_C_TIMESTAMP, SQL_TIMESTAMP, 0, 0, 0};
    case ParameterType_Double:
        return {SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, 15};
    case ParameterType_Char:
        return {SQL_C_CHAR, SQL_CHAR, 1, 1, 4};
    default:
        // Integers and booleans both travel this way. ODBC ignores the buffer length for
        // fixed-size C types, hence the zeros here and for dates and doubles.
        return {SQL_C_LONG, SQL_INTEGER, 0, 0, 4};
    }
}

} // namespace

// Null detaches the list. The count is a snapshot: parameters the caller adds afterwards are not
// in it until this is called again or the list is reordered.
void kzlClass_Database::SetParameters(ParameterList* parameters) {
    parameters_ = parameters;
    parameterCount_ = parameters ? parameters->GetCount() : 0;
    cursor_ = 0;
}

kzlClass_Parameter* kzlClass_Database::GetParameterPointer(long index) const {
    // Indexes are zero-based here. The negative test also catches the -1 of a failed
    // GetParameterIndex, which is how look-ups by name come out empty instead of failing.
    if (index < 0 || !parameters_)
        return nullptr;
    VeltoPosition position = parameters_->FindIndex(int(index));
    return position ? parameters_->GetAt(position) : nullptr;
}

// A missing parameter reads as an empty string, so callers cannot tell it from one whose value is
// empty.
std::string kzlClass_Database::GetParameter(long index) const {
    kzlClass_Parameter* parameter = GetParameterPointer(index);
    return parameter ? parameter->sGetValue() : "";
}

// The index is one-based, unlike that of GetParameter: 1 names the first parameter, while 0 gives
// the warning and an empty name.
std::string kzlClass_Database::GetParameterName(int index) const {
    kzlClass_Parameter* parameter = index >= 1 ? GetParameterPointer(index - 1) : nullptr;
    if (parameter)
        return parameter->GetName();
    if (errorsInMessageBoxes_)
        VeltoMessageBox(messageSink_,
                        "SetManager WARNING:\nParameter Name on index " + std::to_string(index) +
                            " not found!",
                        platform::Icon::Warning);
    return "";
}

// Gives the zero-based index of the first parameter with exactly this name. Case counts here,
// although the reordering ignores it.
int kzlClass_Database::GetParameterIndex(const std::string& name) const {
    int index = 0;
    if (parameters_) {
        for (VeltoPosition position = parameters_->GetHeadPosition(); position; ++index) {
            if (parameters_->GetNext(position)->GetName() == name)
                return index;
        }
    }
    // There is no show argument to consult, so the object's own switch alone decides about the
    // box.
    if (errorsInMessageBoxes_)
        VeltoMessageBox(messageSink_,
                        "SetManager WARNING:\nParameter index on name " + name + " not found!",
                        platform::Icon::Warning);
    return -1;
}

int kzlClass_Database::IsParameterNull(const std::string& name) const {
    kzlClass_Parameter* parameter = GetParameterPointer(GetParameterIndex(name));
    // A parameter that is not there has no value.
    return parameter ? parameter->IsNull() : 1;
}

std::string kzlClass_Database::sGetNextParameter() {
    // The cursor moves even when nothing is there. After MoveLast the first read gives the last
    // value and the next an empty string. The typed variants read through here, so each of them
    // also advances by one.
    return GetParameter(cursor_++);
}
int kzlClass_Database::iGetNextParameter() {
    return int(StrToLong(sGetNextParameter()));
}
long kzlClass_Database::lGetNextParameter() {
    return StrToLong(sGetNextParameter());
}
double kzlClass_Database::fGetNextParameter() {
    return ODBCStrToFloat(sGetNextParameter());
}
double kzlClass_Database::dGetNextParameter() {
    return ODBCStrToDouble(sGetNextParameter());
}
void kzlClass_Database::oGetNextParameter(platform::OleDate* date) {
    StrToOleDateTime(sGetNextParameter(), date, 0);
}

// Leaves the cursor alone, so reads by name can be mixed with the sequential ones. With duplicate
// names the first parameter wins.
std::string kzlClass_Database::sGetParameter(const std::string& name) const {
    return GetParameter(GetParameterIndex(name));
}
int kzlClass_Database::iGetParameter(const std::string& name) const {
    return int(StrToLong(sGetParameter(name)));
}
long kzlClass_Database::lGetParameter(const std::string& name) const {
    return StrToLong(sGetParameter(name));
}
double kzlClass_Database::fGetParameter(const std::string& name) const {
    return ODBCStrToFloat(sGetParameter(name));
}
double kzlClass_Database::dGetParameter(const std::string& name) const {
    return ODBCStrToDouble(sGetParameter(name));
}
void kzlClass_Database::oGetParameter(const std::string& name, platform::OleDate* date) const {
    StrToOleDateTime(sGetParameter(name), date, 0);
}
int kzlClass_Database::bGetParameter(const std::string& name) const {
    return StrToFlag(sGetParameter(name));
}

// Finds the first text parameter that holds a refused length and overwrites the messages with its
// report; later ones are not reported in the same run. The messages pointer must not be null.
bool kzlClass_Database::refusedParameter(std::string* messages) {
    if (!parameters_)
        return false;
    for (VeltoPosition position = parameters_->GetHeadPosition(); position;) {
        const kzlClass_Parameter* parameter = parameters_->GetNext(position);
        if (parameter->GetType() != ParameterType_Text || parameter->IsNull() ||
            parameter->RefusedLength() == 0)
            continue;
        const OdbcError refusal{textTooLongState, 0,
                                std::string(textTooLong) + "parameter " + parameter->GetName() +
                                    " telt " + std::to_string(parameter->RefusedLength()) +
                                    " tekens, de parameter houdt er " +
                                    std::to_string(kzlClass_Parameter::textLetters)};
        // No driver call has failed, so the error is stored by hand; GetLastError then gives the
        // same state as the message.
        api_.SetLastError(refusal);
        *messages = refusal.Text();
        return true;
    }
    return false;
}

void kzlClass_Database::BindParameters(SQLHANDLE statement) {
    if (!bindParameters_ || !parameters_)
        return;
    SQLUSMALLINT number = 0;
    for (VeltoPosition position = parameters_->GetHeadPosition(); position;) {
        kzlClass_Parameter* parameter = parameters_->GetNext(position);
        // Counted before a parameter can be skipped, so numbers stay equal to list places: if the
        // second is not bound, the third still goes to marker 3.
        ++number;
        SQLSMALLINT direction = SQL_PARAM_INPUT;
        switch (parameter->GetDirection()) {
        case ParameterDirection_Input:
            break;
        case ParameterDirection_Output:
            direction = SQL_PARAM_OUTPUT;
            break;
        case ParameterDirection_InputOutput:
            direction = SQL_PARAM_INPUT_OUTPUT;
            break;
        // An unknown direction is reported, yet the parameter is still bound, as input.
        default:
            if (errorsInMessageBoxes_)
                VeltoMessageBox(messageSink_, directionUnsupported);
        }
        enum_ParameterType type = parameter->GetType();
        // The range test relies on the order of the enumerators, from text up to char. A type
        // added outside that range would not be bound.
        if (type < ParameterType_Text || type > ParameterType_Char ||
            type == ParameterType_Boolean) {
            if (errorsInMessageBoxes_)
                VeltoMessageBox(messageSink_, typeUnsupported);
            // A boolean still goes as a whole number; an unknown type is not bound.
            if (type != ParameterType_Boolean)
                continue;
        }
        Binding binding = bindingOf(type);
        // Null parameters and texts keep the indicator they already have; writing over it here
        // would lose a null mark or a text's own length.
        if (!parameter->IsNull() && type != ParameterType_Text)
            *parameter->Indicator() = binding.indicator;
        void* buffer = parameter->IntegerValue();
        if (type == ParameterType_Text)
            buffer = parameter->TextBuffer();
        else if (type == ParameterType_Date || type == ParameterType_DateTime)
            buffer = parameter->TimestampValue();
        else if (type == ParameterType_Double)
            buffer = parameter->DoubleValue();
        SQLSMALLINT decimals =
            type == ParameterType_Double ? SQLSMALLINT(parameter->GetDecimals()) : 0;
        // ODBC keeps these addresses and reads them only at execution, so the parameter objects
        // may not be deleted or moved between binding and executing.
        api_.APIBindParameter(statement, number, direction, binding.valueType, binding.sqlType,
                              binding.columnSize, decimals, buffer, binding.bufferLength,
                              parameter->Indicator());
    }
}

// Puts the list in the order in which the catalogue gives the procedure's parameters, and notes
// whether one is a return value. With B, A, X in the list and A, B in the catalogue, the list ends
// as A, B and X is dropped. Returns 0 only when the catalogue query fails.
int kzlClass_Database::_ReshuffleParameterList(const std::string& procedure, std::string* messages,
                                               int showMessageBox) {
    if (!parameters_ || parameters_->IsEmpty())
        return 1;
    returnValue_ = 0;
    bool boxes = showsBoxes(showMessageBox);
    std::string lines;
    // Reads the error lines as they stand when it is called, and returns 0 so that a failing path
    // can end with it directly.
    auto fail = [&](const char* box, const char* where) {
        if (boxes)
            VeltoMessageBox(messageSink_, std::string(box) + "\n" + procedure + "' :\n" + lines);
        _Log(std::string("SP Error\tClass=kzlClass_Database\tFunction=ReshuffleParameters\t"
                         "InFunction=") +
             where + "\tStatement=" + oneLine(procedure) + "\tError=" + oneLine(lines) + "\n");
        return 0;
    };

    SQLHANDLE statement = SQL_NULL_HANDLE;
    SQLRETURN result = api_.APIAllocHandle(SQL_HANDLE_STMT, connection_, &statement);
    int succeeded = api_.AddODBCAPIError(result, SQL_HANDLE_DBC, connection_, &lines);
    if (succeeded) {
        std::string none;
        std::string name = ToUpper(procedure);
        result = api_.APIProcedureColumns(statement, &none, &none, &name, &none);
        succeeded = api_.AddODBCAPIError(result, SQL_HANDLE_STMT, statement, &lines);
    }
    if (succeeded) {
        // The first row is fetched before the list is touched, so a failed query or an empty
        // catalogue leaves the caller's list as it was.
        result = api_.APIFetch(statement);
        if (result != SQL_NO_DATA)
            succeeded = api_.AddODBCAPIError(result, SQL_HANDLE_STMT, statement, &lines);
    }
    if (!succeeded) {
        if (statement != SQL_NULL_HANDLE)
            api_.APIFreeHandle(SQL_HANDLE_STMT, statement);
        AppendErrorText(messages, lines);
        return fail("Fout bij het opvragen van de parameter info van '", "Start of fetch cycle");
    }
    // Finding no rows is not a failure: the call goes on with the list in its given order and
    // without a return marker, as the flag was cleared above.
    if (result == SQL_NO_DATA) {
        api_.APIFreeHandle(SQL_HANDLE_STMT, statement);
        if (boxes)
            VeltoMessageBox(messageSink_, noParameterInfo + procedure, platform::Icon::Warning);
        return 1;
    }

    // All parameters move to a working list and matches move back in catalogue order. What remains
    // there at the end has no counterpart in the procedure.
    ParameterList work;
    work.DoNotChangeStoreAndLoadIDs();
    while (!parameters_->IsEmpty())
        work.AddTail(parameters_->RemoveHead());
    // Oracle's catalogue names its types; other servers use names of their own.
    enum_DBType kind = detectedDBType();
    // A type mismatch only leads to a message box, so without boxes the type is not read at all.
    bool checkTypes = boxes && kind != DBType_SQLite && kind != DBType_PostgreSQL;
    while (result != SQL_NO_DATA) {
        std::string column;
        result = api_.APIGetData(statement, catalogueColumnName, &column);
        if (!api_.AddODBCAPIError(result, SQL_HANDLE_STMT, statement, &lines))
            break;
        // A row without a name is taken as the procedure's return value.
        if (column.empty() || column == " ")
            column = returnValueName;
        if (column == returnValueName)
            returnValue_ = 1;
        // Servers differ in the case in which they give unquoted names.
        VeltoPosition found = work.GetHeadPosition();
        // A match is taken out of the working list, so of two parameters with the same name the
        // second can only match a later row.
        while (found && ToUpper(work.GetAt(found)->GetName()) != ToUpper(column))
            work.GetNext(found);
        if (found) {
            kzlClass_Parameter* parameter = work.GetAt(found);
            std::string expected = expectedCatalogueType(parameter->GetType());
            if (checkTypes && !expected.empty()) {
                std::string typeName;
                // Read after the name on purpose: many drivers let SQLGetData fetch columns only
                // in ascending order.
                api_.APIGetData(statement, catalogueTypeName, &typeName);
                typeName = ToUpper(typeName);
                if (typeName != expected)
                    VeltoMessageBox(messageSink_,
                                    "Velto Warning: Bound parameter " + parameter->GetName() +
                                        "\nis not of type " + expected + " but of type " + typeName,
                                    platform::Icon::Warning);
            }
            // The pointer was fetched beforehand because the position is of no use once the
            // element is removed.
            work.RemoveAt(found);
            parameters_->AddTail(parameter);
        } else if (boxes) {
            VeltoMessageBox(messageSink_, "Velto Warning: Parameter " + column + " not bound!",
                            platform::Icon::Warning);
        }
        result = api_.APIFetch(statement);
        if (result != SQL_NO_DATA &&
            !api_.AddODBCAPIError(result, SQL_HANDLE_STMT, statement, &lines))
            break;
    }
    api_.APIFreeHandle(SQL_HANDLE_STMT, statement);
    // Parameters the procedure does not know are dropped; a list that owns its
    // elements deletes them, any other leaves them to whoever made them.
    while (!work.IsEmpty()) {
        kzlClass_Parameter* unknown = work.RemoveHead();
        if (boxes)
            VeltoMessageBox(messageSink_,
                            "Velto Warning: Parameter " + unknown->GetName() + " not bound!",
                            platform::Icon::Warning);
        if (parameters_->ByValue())
            delete unknown;
    }
    parameterCount_ = parameters_->GetCount();
    AppendErrorText(messages, lines);
    // Running out of rows is the normal end of the loop; any other result means that it was broken
    // off by an error.
    if (result != SQL_NO_DATA)
        return fail("Fout tijdens het opvragen van de parameter info van '", "During fetch cycle");
    return 1;
}

// Accepts a bare procedure name or a complete call escape. The parameters must have been set
// before, and their output values can be read from the list after a successful return.
int kzlClass_Database::RunStoredProcedure(const std::string& procedure, int reorder,
                                          std::string* messages, int showMessageBox) {
    bindParameters_ = 1;
    std::string text = TrimStr(procedure);
    bool callEscape = !text.empty() && text.front() == '{';
    std::string name = text;
    // Cuts the bare name out of the escape for the catalogue query and the return-value check:
    // "{CALL P(?,?)}" gives P.
    if (callEscape) {
        std::string rest = text;
        sGetNextPartNoCase(rest, "CALL");
        name = TrimStr(sGetNextPart(rest, "("));
    }
    int succeeded = 1;
    if (reorder) {
        succeeded = _ReshuffleParameterList(name, messages, showMessageBox);
    } else {
        kzlClass_Parameter* first =
            parameters_ && !parameters_->IsEmpty() ? parameters_->GetHead() : nullptr;
        // Without reordering, a return value is recognised only at the head of the list:
        // RETURN_VALUE, A, B gives "{ ? = CALL P(?,?) }".
        returnValue_ = first && ToUpper(TrimStr(first->GetName())) == returnValueName ? 1 : 0;
    }
    if (succeeded) {
        // The list itself counts: reordering may have dropped parameters.
        long count = parameters_ ? parameters_->GetCount() : 0;
        // A ready-made escape is sent as it was given, so the order and number of its markers must
        // fit the list.
        std::string call = callEscape ? text : callText(name, count, returnValue_);
        std::string execution;
        // The refusal test comes first, so with an overlong text nothing is sent. ExecuteSQL is
        // told to show no box, because the one below already shows its messages together with the
        // call.
        succeeded = !refusedParameter(&execution) && ExecuteSQL(call, &execution, 0);
        if (!succeeded) {
            if (showsBoxes(showMessageBox))
                VeltoMessageBox(messageSink_, runError + call + "\n" + execution);
            _Log("SP Error\tClass=kzlClass_Database\tFunction=RunStoredProcedure\tMessage=" +
                 oneLine(execution) + "\tStatement=" + oneLine(call) + "\n");
            AppendErrorText(messages, execution);
        }
    }
    // Reached after success and failure alike. Any return added above must clear the flag too, or
    // the next ordinary statement would get these parameters bound to it.
    bindParameters_ = 0;
    return succeeded;
}
