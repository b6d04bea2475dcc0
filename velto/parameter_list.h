#pragma once

#include <string>

#include "platform/ole_date.h"
#include "velto/parameter.h"
#include "velto/velto_aggregatie.h"

// Filling a stored-procedure parameter list by name and reading it back after
// the call. Every value travels as text; names are compared exactly.
using kzlParameterList = kzlClass_VeltoAggregatie<kzlClass_Parameter>;

void AddToParameters(kzlParameterList* list, enum_ParameterDirection direction,
                     const std::string& name, const std::string& value, int isNull);
void AddToParameters(kzlParameterList* list, enum_ParameterDirection direction,
                     const std::string& name, long value, int isNull);
void AddToParametersChar(kzlParameterList* list, enum_ParameterDirection direction,
                         const std::string& name, char value, int isNull);
void AddToParametersDouble(kzlParameterList* list, enum_ParameterDirection direction,
                           const std::string& name, double value, int decimals, int isNull);
// Always a date-and-time parameter; withTime decides whether the time is kept.
void AddToParameters(kzlParameterList* list, enum_ParameterDirection direction,
                     const std::string& name, const platform::OleDate* value, int withTime,
                     int isNull);

// Removes and deletes every parameter.
void EmptyParameterList(kzlParameterList* list);
// Position of the first parameter of that name; -1 when none.
int GetIndexFromParameters(const kzlParameterList* list, const std::string& name);
// The value text at a position; "" out of range.
std::string GetFromParameters(const kzlParameterList* list, long position);

std::string sGetFromParameters(const kzlParameterList* list, const std::string& name);
// "?" for an empty value.
char cGetFromParameters(const kzlParameterList* list, const std::string& name);
long lGetFromParameters(const kzlParameterList* list, const std::string& name);
int iGetFromParameters(const kzlParameterList* list, const std::string& name);
double dGetFromParameters(const kzlParameterList* list, const std::string& name);
int bGetFromParameters(const kzlParameterList* list, const std::string& name);
// The date alone; the null date when the value is no date.
void oGetFromParameters(const kzlParameterList* list, const std::string& name,
                        platform::OleDate* out);
// 1 also when no parameter has that name.
int nullGetFromParameters(const kzlParameterList* list, const std::string& name);
