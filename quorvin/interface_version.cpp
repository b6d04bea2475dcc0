/*
 * Supplies the interface version as a fixed string.
 */
#include "quorvin/interface_version.h"

std::string AfxGetQuorvinInterfaceVersion() {
    return "1.5";
}
