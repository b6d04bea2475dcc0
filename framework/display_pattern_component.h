#pragma once

#include "framework/contracts/weergave_patroon_interface.h"

#include <functional>
#include <memory>
#include <string>

// Makes a pattern component from its ProgID text; null when there is none.
using WeergavePatroonFactory =
    std::function<std::unique_ptr<IWeergavePatroonInterface>(const std::string& progId)>;
// Replaces the way pattern components are made (in-process fakes of tests);
// null goes back to the component registry of the process.
void SetWeergavePatroonFactory(WeergavePatroonFactory factory);
// A component through the factory, by default through the component
// registry; null with the reason in error when none can be made.
std::unique_ptr<IWeergavePatroonInterface> CreateWeergavePatroonComponent(const std::string& progId,
                                                                          std::string& error);
