#pragma once

namespace tessary {
class Container;
}

namespace tessary::ingame {

/// The sections that show how far the player is from the next goal, the next quiz and each locked feature.
void InstallGoalSections(Container& container);

}  // namespace tessary::ingame
