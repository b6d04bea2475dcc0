#pragma once

// VeltoLib's public interface.
#include "velto/connection_string.h"
#include "velto/conversion.h"
#include "velto/database.h"
#include "velto/db_type.h"
#include "velto/error_text.h"
#include "velto/log_file.h"
#include "velto/message_box.h"
#include "velto/odbc_api_wrapper.h"
#include "velto/parameter.h"
#include "velto/parameter_list.h"
#include "velto/password_mask.h"
#include "velto/remote_client.h"
#include "velto/sql_text.h"
#include "velto/velto_aggregatie.h"
#include "velto/velto_object.h"
#include "velto/version.h"
