#pragma once

#include <string_view>

#include "platform/engine/engine.h"

namespace tessary::app {

/// A scene that no button of the game leads to: "gallery", "lists" or "reactive-list".
/// Throws std::invalid_argument for any other name.
Engine::Options DescribeWorkshopScene(std::string_view name);

}  // namespace tessary::app
