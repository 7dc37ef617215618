#pragma once

#include <functional>
#include <memory>

namespace tessary {

class CancellationToken;
class DisposableBag;

/// A shared handle to something that can be ended once. Dropping the handle does not end it: give it an owner.
class Subscription {
public:
    /// Nothing to end.
    Subscription() = default;
    explicit Subscription(std::function<void()> onDispose);
    static Subscription Open() { return Subscription(nullptr); }

    void Dispose() const;
    bool IsDisposed() const;
    explicit operator bool() const { return state != nullptr; }

    /// Ends `child` together with this; at once if this has ended.
    void Add(const Subscription& child) const;
    void AddTo(DisposableBag& bag) const;
    void AddTo(const CancellationToken& token) const;

private:
    struct State;
    std::shared_ptr<State> state;
};

/// Owns subscriptions and ends them, at the latest when it is destroyed.
class DisposableBag {
public:
    DisposableBag() = default;
    ~DisposableBag() { Dispose(); }
    DisposableBag(const DisposableBag&) = delete;
    DisposableBag& operator=(const DisposableBag&) = delete;

    void Add(const Subscription& subscription) { all.Add(subscription); }
    /// Ends what it holds and stays usable.
    void Clear();
    /// Ends what it holds and whatever is added later.
    void Dispose() { all.Dispose(); }

private:
    Subscription all = Subscription::Open();
};

}  // namespace tessary
