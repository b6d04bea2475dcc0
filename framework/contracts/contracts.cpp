/*
 * Defines the destructors of four plug-in contracts and the error that ends a document load when a
 * named component cannot be made.
 */
#include "framework/contracts/contract_calls.h"
#include "framework/contracts/hoogte_grid_interface.h"
#include "framework/contracts/kolom_weergave_interface.h"
#include "framework/contracts/talvenor_template_interface.h"
#include "framework/contracts/weergave_patroon_interface.h"
#include "platform/archive.h"

// Out of line, so each contract's type information lives once, in the
// framework that hosts and plug-ins share.
IKolomWeergave::~IKolomWeergave() = default;
// These destructors are virtual, so the unique_ptr that CreateContractComponent returns destroys
// the whole plug-in object through its contract pointer.
IWeergavePatroonInterface::~IWeergavePatroonInterface() = default;
ITalvenorTemplateInterface::~ITalvenorTemplateInterface() = default;
IHoogteGrid::~IHoogteGrid() = default;

void ThrowUnreadableComponent(const std::string& progId, const std::string& reason) {
    // The reason goes last, after the line break, so a reason of several lines leaves the sentence
    // naming the component intact.
    throw platform::ArchiveError(platform::ArchiveError::Cause::badData,
                                 "Component \"" + progId +
                                     "\" kan niet aangemaakt worden; het document kan vanaf dit "
                                     "component niet verder gelezen worden.\n" +
                                     reason);
}
