/*
 * Gives the abstract DocumentRepair its virtual destructor outside the header.
 */
#include "talvenor/document/document_repair.h"

DocumentRepair::~DocumentRepair() = default;
