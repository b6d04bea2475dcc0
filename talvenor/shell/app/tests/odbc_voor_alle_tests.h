#pragma once

#include "tools/testsupport/odbc_environment.h"

// One ODBC configuration for the whole test program: the driver manager
// keeps the first configuration folder it was shown.
inline testsupport::OdbcEnvironment& OdbcVoorAlleTests() {
    static testsupport::OdbcEnvironment odbc;
    return odbc;
}
