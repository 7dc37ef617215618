#pragma once

#include "debug/console/debug_option.h"
#include "platform/container/container.h"

namespace tessary::debug {

template <class... Category>
void BindCategories(Container& container) {
    (container.Bind<Category>().template As<IDebugConsoleOptionsCategory>(), ...);
}

/// An operation that is one call to a dependency of the category.
template <class Dependency, class Method, class... Args>
DebugOption Call(std::string name, const Dependency& target, Method method, Args... args) {
    return Operation(std::move(name), [&target, method, args...] { std::invoke(method, *target, args...); });
}

/// Saves, experiments, ads, popups and tutorials.
void BindAppCategories(Container& container);
/// The wheels, the discounts and the reveals.
void BindRewardCategories(Container& container);
/// Missions, achievements, quizzes, avatars and the leaderboard.
void BindMetaCategories(Container& container);

}  // namespace tessary::debug
