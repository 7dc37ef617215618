/*
 * Gives the callers of LoadScene one shared pair of scene numbers.
 */
#pragma once

namespace tessary::framework {

inline constexpr int LoadingSceneIndex = 0;
inline constexpr int MainSceneIndex = 1;

}  // namespace tessary::framework
