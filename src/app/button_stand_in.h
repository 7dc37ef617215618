#pragma once

#include "platform/container/container.h"

namespace tessary::app {

/// Lets a button of a screen made on demand be injected, and listened to, before its screen exists.
void BindButtonStandIn(Container& container);

}  // namespace tessary::app
