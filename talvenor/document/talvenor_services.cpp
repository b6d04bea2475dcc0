/*
 * Gives callers a host to call even when none was set.
 */
#include "talvenor/document/talvenor_services.h"

#include "talvenor/document/talvenor_doc_host.h"

TalvenorDocHost& TalvenorServices::Host() const {
    static TalvenorDocHost nobody;
    return host ? *host : nobody;
}
