#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/reactive/subscription.h"

namespace tessary {

/// Raised at the wait of a cancelled task. A task that ends with it is not an error.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

bool IsCancellation(const std::exception_ptr& error);

/// When a scene ends, every wait is cancelled except those whose token has the lifetime of the app.
enum class Lifetime { Scene, App };

class CancellationToken {
public:
    /// A token that only the end of the scene cancels.
    CancellationToken() = default;

    bool IsCancellationRequested() const { return life && life.IsDisposed(); }
    void ThrowIfCancellationRequested() const;
    /// Runs `callback` on cancellation (at once if that has happened), unless the result is disposed first.
    Subscription Register(std::function<void()> callback) const;
    Lifetime GetLifetime() const { return lifetime; }

private:
    friend class CancellationTokenSource;
    friend class Subscription;

    Subscription life;
    Lifetime lifetime = Lifetime::Scene;
};

/// Cancelling is immediate: waiting coroutines have unwound when `Cancel` returns.
/// A source also cancels when it is destroyed or assigned to, so work never outlives the source that started it.
class CancellationTokenSource {
public:
    explicit CancellationTokenSource(Lifetime lifetime = Lifetime::Scene);
    /// A source that is also cancelled by these tokens.
    explicit CancellationTokenSource(const CancellationToken& parent);
    CancellationTokenSource(const CancellationToken& first, const CancellationToken& second);
    CancellationTokenSource(CancellationTokenSource&& other) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    ~CancellationTokenSource() { Cancel(); }

    CancellationToken Token() const { return token; }
    bool IsCancellationRequested() const { return token.IsCancellationRequested(); }
    void Cancel() { token.life.Dispose(); }
    /// Cancels the work so far and answers a fresh token, linked to `parent` if one is given.
    CancellationToken Renew();
    CancellationToken Renew(const CancellationToken& parent);

private:
    CancellationToken token;
};

}  // namespace tessary
