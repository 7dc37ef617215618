#pragma once

#include <string_view>

#include "platform/engine/node.h"

namespace tessary {

/// A copy of the QML file of that name above the whole scene, for code that knows no screen of it. It goes with the
/// scene at the latest. Empty, with an error logged, if it cannot be made.
Node InstantiateOverlay(std::string_view type);

}  // namespace tessary
