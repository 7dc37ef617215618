#pragma once

#include <utility>

namespace tessary {

/// Runs an action however the scope ends, cancellation included. The action must not throw.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : action(std::move(action)) {}
    ~Finally() { action(); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    Action action;
};

}  // namespace tessary
