/*
 * Implements the operators as functions that take sources and return a new one, which does nothing
 * until it is called with a sink. That call builds upstream sinks tied to the life of the given
 * sink, so ending the subscription ends what feeds it. State such as the count of open sources is
 * created in that call and belongs to one subscriber, except in Share, whose point is to have it
 * in common. The counts are plain integers, so the notifications of one subscription must not
 * overlap on several threads.
 */
#include <array>

#include "platform/reactive/sink.h"

namespace tessary::rx {
namespace {

NextHandler Forward(const Sink& sink) {
    return [sink](const void* value) { sink.Next(value); };
}

/// Completes the sink when the last of its open sources has completed.
std::function<void()> CountDown(const Sink& sink, const std::shared_ptr<size_t>& open) {
    return [sink, open] {
        if (--*open == 0) sink.Complete();
    };
}

// Errors and completion take the same detour as values, or they would overtake values still
// waiting and end the sink before those arrive. That is why the upstream sink is built by hand
// instead of with Relay, which passes errors on at once. The value is copied before later runs, as
// its pointer will not outlast this call.
Source Reschedule(Source source, Copier copy, std::function<void(const Sink&, std::function<void()>)> later) {
    return [=](const Sink& sink) {
        const Sink upstream(
            [=](const void* value) { later(sink, [sink, held = copy(value)] { sink.Next(held.get()); }); },
            [=](std::exception_ptr error) { later(sink, [sink, error] { sink.Error(error); }); },
            [=] { later(sink, [sink] { sink.Complete(); }); });
        sink.Life().Add(upstream.Life());
        source(upstream);
    };
}

}  // namespace

Source Pipe(Source source, Transform transform) {
    return [source = std::move(source), transform = std::move(transform)](const Sink& sink) {
        // Relay's defaults pass errors and completion straight on; only values go through the
        // transform.
        source(sink.Relay([sink, transform](const void* value) { transform(value, sink); }));
    };
}

Source Take(Source source, int count) {
    // Completes without subscribing to the source, since no value could be let through.
    if (count <= 0) return [](const Sink& sink) { sink.Complete(); };
    return Pipe(std::move(source), [left = count](const void* value, const Sink& sink) mutable {
        if (left == 0) return;
        // Counted before delivery, so a handler that makes the source emit again cannot get more
        // than its share. With Take(1), left is 0 when the nested value comes, and that value is
        // dropped.
        const bool last = --left == 0;
        sink.Next(value);
        if (last) sink.Complete();
    });
}

Source TakeUntil(Source source, Source stop) {
    return [source = std::move(source), stop = std::move(stop)](const Sink& sink) {
        // Subscribed first, so a stop that replays a value ends the sink before the source can
        // deliver. The empty completion handler is needed because the default would end the result
        // when stop merely completes.
        stop(sink.Relay([sink](const void*) { sink.Complete(); }, [] {}));
        source(sink.Relay(Forward(sink)));
    };
}

Source Merge(std::vector<Source> sources) {
    return [sources = std::move(sources)](const Sink& sink) {
        // With no sources, nothing would ever count down to completion.
        if (sources.empty()) return sink.Complete();
        // Holds the full number before the first subscription. Of two sources, one that completes
        // at once takes it from 2 to 1, and the other is still awaited.
        const auto open = std::make_shared<size_t>(sources.size());
        for (const Source& source : sources) source(sink.Relay(Forward(sink), CountDown(sink, open)));
    };
}

Source Flatten(Source source, std::function<Source(const void*)> select, bool latestOnly) {
    return [source = std::move(source), select = std::move(select), latestOnly](const Sink& sink) {
        // Starts at 1 for the outer source. If that completes while one inner source runs, the
        // count goes from 2 to 1, and the sink completes only when the inner one does.
        const auto open = std::make_shared<size_t>(1);
        auto follow = [sink, select, latestOnly, open, latest = Subscription()](const void* value) mutable {
            // A disposed inner sink no longer reports completion, so its place is given back here.
            // One that has completed already gave its place back, and the check avoids doing so
            // twice.
            if (latestOnly && !latest.IsDisposed()) {
                latest.Dispose();
                --*open;
            }
            const Source selected = select(value);
            const Sink inner = sink.Relay(Forward(sink), CountDown(sink, open));
            latest = inner.Life();
            // Counted before subscribing, as the inner source may complete during the call below.
            ++*open;
            selected(inner);
        };
        source(sink.Relay(std::move(follow), CountDown(sink, open)));
    };
}

Source CombineLatest(Source first, Copier copyFirst, Source second, Copier copySecond,
                     std::function<void(const void*, const void*, const Sink&)> emit) {
    return [=](const Sink& sink) {
        // Completion waits for both sides, since one that has ended still supplies its last value
        // to the other.
        const auto open = std::make_shared<size_t>(2);
        const auto latest = std::make_shared<std::array<std::shared_ptr<void>, 2>>();
        const auto side = [&](size_t index, Copier copy) {
            auto store = [=](const void* value) {
                (*latest)[index] = copy(value);
                // Nothing comes out until both sides have a value: 1 and 2 on the first, then 10
                // on the second, emit only the pair 2 and 10. The binding copies the pointers, so
                // a nested emission that replaces a slot does not free a value in use.
                if (const auto [a, b] = *latest; a && b) emit(a.get(), b.get(), sink);
            };
            return sink.Relay(std::move(store), CountDown(sink, open));
        };
        first(side(0, copyFirst));
        second(side(1, copySecond));
    };
}

Source Share(Source source) {
    struct Shared {
        Multicast out;
        Subscription connection;
    };
    return [source = std::move(source), shared = std::make_shared<Shared>()](const Sink& sink) {
        // A disposed connection means nobody is listening yet, the last listener left, or the
        // source ended. Each case starts a new round with a fresh Multicast, because an ended one
        // would only repeat its end.
        const bool first = shared->connection.IsDisposed();
        if (first) shared->out = {};
        const Multicast out = shared->out;
        const Sink upstream([out](const void* value) { out.Next(value); },
                            [out](std::exception_ptr error) { out.End(std::move(error)); },
                            [out] { out.End(nullptr); });
        // Set before the source runs, so that someone who subscribes during that call joins this
        // round instead of starting another.
        if (first) shared->connection = upstream.Life();
        out.Attach(sink);
        // Captures this round's multicast and connection, so a late cleanup cannot cut off a newer
        // round.
        sink.Life().Add(Subscription([out, connection = shared->connection] {
            if (!out.HasSinks()) connection.Dispose();
        }));
        // Comes last, so that values emitted during the call reach the sink attached above.
        if (first) source(upstream);
    };
}

// Each notification gets a wait of its own and the waits overlap: with a delay of 2 seconds,
// values at 0 and 1 arrive at 2 and 3.
Source Postpone(Source source, Copier copy, std::function<Task<>(const CancellationToken&)> begin) {
    return Reschedule(std::move(source), copy,
                      [begin = std::move(begin)](const Sink& sink, std::function<void()> deliver) {
                          // The subscription, not the scene, decides how long the wait lives.
                          const auto stop = std::make_shared<CancellationTokenSource>(Lifetime::App);
                          const Subscription pending([stop] { stop->Cancel(); });
                          const Task<> wait = begin(stop->Token());
                          // Ending the subscription cancels the wait.
                          sink.Life().Add(pending);
                          // The state is captured as a raw pointer, because the state holds this
                          // callback and a shared one would keep itself alive.
                          wait.State()->Then([pending, deliver = std::move(deliver), state = wait.State().get()] {
                              // A cancelled wait ends with an error, and its notification is
                              // dropped.
                              if (!state->error) deliver();
                              pending.Dispose();
                          });
                      });
}

Source ObserveOnMainThread(Source source, Copier copy) {
    return Reschedule(std::move(source), copy, [](const Sink&, std::function<void()> deliver) {
        // The post is not withdrawn when the subscription ends; the sink then ignores it.
        FrameLoop::Current().Post(std::move(deliver));
    });
}

// The action runs once for each subscriber, after the source has its sink, so values the action
// raises are received. If it throws, the subscriber gets the error.
Source DoAfterSubscribe(Source source, std::function<void()> action) {
    return [source = std::move(source), action = std::move(action)](const Sink& sink) {
        source(sink);
        try {
            action();
        } catch (...) {
            sink.Error(std::current_exception());
        }
    };
}

// The value is passed by address on each tick, so it must outlive the schedule.
Source Tick(double first, double period, TimeMode mode, const void* value) {
    return [=](const Sink& sink) {
        // Keeps rounding errors from costing a step: ten steps of 0.1 add up to just under 1,
        // which still meets a due time of 1 - 1e-6.
        constexpr double rounding = 1e-6;
        FrameLoop& loop = FrameLoop::Current();
        loop.Schedule(Phase::Update, [=, &loop, due = loop.Time(mode) + first - rounding]() mutable {
            if (loop.Time(mode) >= due) {
                // Counted from the present time, not the last due time, so missed ticks are not
                // made up. With a period of 1, a tick that comes at 1.4 puts the next near 2.4.
                due = loop.Time(mode) + period - rounding;
                sink.Next(value);
            }
            return !sink.Life().IsDisposed();
        });
    };
}

detail::TaskStatePtr First(const Source& source, Copier copy, const CancellationToken& token) {
    auto wait = detail::BeginWait(token);
    // A wait that is already over needs no subscription.
    if (wait->done) return wait;
    const Sink sink(
        [wait, copy](const void* value) {
            wait->value = copy(value);
            wait->Finish();
        },
        [wait](std::exception_ptr error) { wait->Finish(std::move(error)); },
        [wait] { wait->Finish(std::make_exception_ptr(OperationCanceled())); });
    // Lets go of the source however the wait ends. It is registered before subscribing because the
    // source may emit during the call.
    wait->Then([life = sink.Life()] { life.Dispose(); });
    source(sink);
    return wait;
}

}  // namespace tessary::rx
