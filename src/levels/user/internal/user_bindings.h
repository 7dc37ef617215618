#pragma once

#include "platform/container/container.h"

// The parts of `UserInstaller`.
namespace tessary::levels {

void BindUserSave(Container& container);
void BindUserAccount(Container& container);
void BindDailySave(Container& container);

}  // namespace tessary::levels
