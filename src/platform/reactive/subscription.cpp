/*
 * Ends handles as trees. Copies of a handle share one state, and disposing any of them marks the
 * whole tree, gathers its callbacks and then runs them, parent before children.
 */
#include "platform/reactive/subscription.h"

#include <utility>
#include <vector>

#include "platform/log.h"

namespace tessary {

struct Subscription::State {
    bool disposed = false;
    std::function<void()> onDispose;
    std::vector<Subscription> children;

    // Marks the whole tree before any callback runs, so that no callback sees a linked token still alive.
    void Close(std::vector<std::function<void()>>& callbacks) {
        if (std::exchange(disposed, true)) return;
        if (onDispose) callbacks.push_back(std::exchange(onDispose, nullptr));
        // The list is emptied as it is walked, so an ended parent no longer holds its children.
        for (const Subscription& child : std::exchange(children, {})) child.state->Close(callbacks);
    }
};

Subscription::Subscription(std::function<void()> onDispose) : state(std::make_shared<State>()) {
    state->onDispose = std::move(onDispose);
}

void Subscription::Dispose() const {
    if (IsDisposed()) return;
    std::vector<std::function<void()>> callbacks;
    state->Close(callbacks);
    for (const auto& callback : callbacks) {
        try {
            callback();
        } catch (...) {
            // One throwing callback is logged, and the rest still run.
            Log::Exception(std::current_exception());
        }
    }
}

bool Subscription::IsDisposed() const {
    return !state || state->disposed;
}

void Subscription::Add(const Subscription& child) const {
    if (child.IsDisposed()) return;
    if (IsDisposed()) return child.Dispose();
    auto& children = state->children;
    // Ended children are swept out only when the next push would have to grow the vector, so most
    // adds skip the scan.
    if (children.size() == children.capacity()) {
        std::erase_if(children, [](const Subscription& old) { return old.IsDisposed(); });
    }
    children.push_back(child);
}

void Subscription::AddTo(DisposableBag& bag) const {
    bag.Add(*this);
}

void DisposableBag::Clear() {
    // The new handle is in place before the old one ends, so a callback that adds to the bag
    // reaches the new one. A disposed bag stays disposed.
    if (!all.IsDisposed()) std::exchange(all, Subscription::Open()).Dispose();
}

}  // namespace tessary
