#pragma once

#include <string>

#include "platform/message_sink.h"
#include "velto/log_font.h"
#include "velto/velto_aggregatie.h"

class kzlClass_Database;
class kzlClass_EmptyRecordset;
class kzlClass_Parameter;
class kzlClass_SetManager;

// Readable multi-line dumps of the library's objects for developers; shown
// in the sink's message box or appended to a file. Null objects give the
// title only.
std::string ToStr(kzlClass_EmptyRecordset* result);
std::string ToStr(kzlClass_Database* database);
std::string ToStr(kzlClass_SetManager* manager);
std::string ToStr(kzlClass_VeltoAggregatie<kzlClass_Parameter>* parameters);
std::string ToStr(const kzlLogFont& font);

// ToStr of the object in the sink's message box (OK button); none without a sink.
void AfxMessageBox(platform::MessageSink* sink, kzlClass_EmptyRecordset* result);
void AfxMessageBox(platform::MessageSink* sink, kzlClass_Database* database);
void AfxMessageBox(platform::MessageSink* sink, kzlClass_SetManager* manager);
void AfxMessageBox(platform::MessageSink* sink,
                   kzlClass_VeltoAggregatie<kzlClass_Parameter>* parameters);
void AfxMessageBox(platform::MessageSink* sink, const kzlLogFont& font);

// ToStr of the object appended to the file.
void LogToFile(kzlClass_EmptyRecordset* result, const std::string& file);
void LogToFile(kzlClass_Database* database, const std::string& file);
void LogToFile(kzlClass_SetManager* manager, const std::string& file);
void LogToFile(kzlClass_VeltoAggregatie<kzlClass_Parameter>* parameters, const std::string& file);
void LogToFile(const kzlLogFont& font, const std::string& file);
