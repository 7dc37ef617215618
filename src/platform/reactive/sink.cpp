/*
 * Delivers notifications to handlers, one subscription at a time in Sink and to many in Multicast.
 * A sink's handlers are owned by its subscription and only weakly held by the sink, so the calls
 * check the life first and then lock. Exceptions from handlers stop in Guarded, so one failing
 * handler does not keep a value from the next sink. Error and Complete dispose the life before
 * calling out, which means a sink hears of at most one end.
 */
#include "platform/reactive/sink.h"

#include <algorithm>

#include "platform/log.h"

namespace tessary::rx {
namespace {

template <class Action>
void Guarded(const Action& action) {
    try {
        action();
    } catch (const OperationCanceled&) {
        // A handler that finds its work cancelled has simply stopped.
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace

struct Sink::Handlers {
    NextHandler next;
    ErrorHandler error;
    std::function<void()> completed;
};

Sink::Sink(NextHandler next, ErrorHandler error, std::function<void()> completed) {
    auto owned = std::make_shared<Handlers>(std::move(next), std::move(error), std::move(completed));
    handlers = owned;
    // The subscription is the only owner, so ending it frees whatever the handlers captured.
    life = Subscription([owned = std::move(owned)] {});
}

void Sink::Next(const void* value) const {
    if (life.IsDisposed()) return;
    // Keeps the handlers alive through the call, even if the handler ends its own subscription.
    const auto held = handlers.lock();
    Guarded([&] { held->next(value); });
}

void Sink::Error(std::exception_ptr error) const {
    if (life.IsDisposed()) return;
    const auto held = handlers.lock();
    // Must come after the lock above, as disposing frees the handlers.
    life.Dispose();
    // Without a handler the error is thrown again, only for Guarded to catch and log it; a
    // cancellation stays silent.
    Guarded([&] { held->error ? held->error(error) : std::rethrow_exception(error); });
}

void Sink::Complete() const {
    if (life.IsDisposed()) return;
    const auto held = handlers.lock();
    life.Dispose();
    if (held->completed) Guarded(held->completed);
}

Sink Sink::Relay(NextHandler next, std::function<void()> completed) const {
    if (!completed) completed = [self = *this] { self.Complete(); };
    Sink upstream(
        std::move(next), [self = *this](std::exception_ptr error) { self.Error(std::move(error)); },
        std::move(completed));
    // The tie goes one way: ending this sink ends the upstream one, while an upstream completion
    // does only what its handler says.
    life.Add(upstream.life);
    return upstream;
}

struct Multicast::State {
    std::vector<Sink> sinks;
    bool ended = false;
    std::exception_ptr error;

    void Prune() {
        std::erase_if(sinks, [](const Sink& sink) { return sink.Life().IsDisposed(); });
    }
    void Tell(const Sink& sink) const { error ? sink.Error(error) : sink.Complete(); }
};

Multicast::Multicast() : state(std::make_shared<State>()) {}

void Multicast::Attach(const Sink& sink) const {
    // Someone who comes after the end is told of it at once.
    if (state->ended) return state->Tell(sink);
    // Also done here, or subscribers that come and go between emissions would pile up.
    state->Prune();
    state->sinks.push_back(sink);
}

void Multicast::Next(const void* value) const {
    state->Prune();
    // A copy, because a handler may subscribe, unsubscribe, emit again or destroy the subject.
    for (const Sink& sink : std::vector(state->sinks)) sink.Next(value);
}

void Multicast::End(std::exception_ptr error) const {
    // A handler may destroy the subject, so the state is held until the loop is done. The flag is
    // set first, so a nested End returns and a nested Attach hears the end.
    const auto held = state;
    if (std::exchange(held->ended, true)) return;
    held->error = std::move(error);
    for (const Sink& sink : std::exchange(held->sinks, {})) held->Tell(sink);
}

bool Multicast::HasSinks() const {
    state->Prune();
    return !state->sinks.empty();
}

Source Multicast::AsSource() const {
    // The copy shares the state, so the source still works after the subject is gone.
    return [self = *this](const Sink& sink) { self.Attach(sink); };
}

}  // namespace tessary::rx
