/*
 * Builds cancellation on subscriptions: a source opens one as the life of its token, and
 * cancelling disposes it. Callbacks and linked sources are added to that life, so that disposing
 * it reaches them too.
 */
#include "platform/tasks/cancellation.h"

#include <algorithm>
#include <utility>

namespace tessary {

bool IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    // A default token has no life to dispose, so the callback could never run.
    if (!life) return {};
    const Subscription registration([source = life, callback = std::move(callback)] {
        // This also runs when the caller disposes the registration; the callback is due only if
        // the source was cancelled.
        if (source.IsDisposed()) callback();
    });
    life.Add(registration);
    return registration;
}

void Subscription::AddTo(const CancellationToken& token) const {
    if (token.life) token.life.Add(*this);
}

CancellationTokenSource::CancellationTokenSource(Lifetime lifetime) {
    token.life = Subscription::Open();
    token.lifetime = lifetime;
}

CancellationTokenSource::CancellationTokenSource(const CancellationToken& parent)
    : CancellationTokenSource(parent.lifetime) {
    token.life.AddTo(parent);
}

// Scene orders below App, so linking one of each gives Scene.
CancellationTokenSource::CancellationTokenSource(const CancellationToken& first, const CancellationToken& second)
    : CancellationTokenSource(std::min(first.lifetime, second.lifetime)) {
    token.life.AddTo(first);
    token.life.AddTo(second);
}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    // The new token is in place before the old life is disposed, so callbacks run by that already
    // see the new one.
    std::exchange(token, std::move(other.token)).life.Dispose();
    return *this;
}

// Keeps the lifetime, but not the links to earlier parents.
CancellationToken CancellationTokenSource::Renew() {
    *this = CancellationTokenSource(token.lifetime);
    return token;
}

CancellationToken CancellationTokenSource::Renew(const CancellationToken& parent) {
    *this = CancellationTokenSource(parent);
    return token;
}

}  // namespace tessary
