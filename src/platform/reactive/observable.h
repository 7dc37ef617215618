/*
 * Puts typed operators over the untyped sources of the rx namespace: a value travels as a const
 * void* and is cast back to its type where a handler needs it. An operator wraps AsSource() in a
 * new source and does no work until Subscribe calls that source with a Sink, and the call then
 * runs up the chain to the origin. The wrappers hold copies of sources rather than references to
 * streams. A value's pointer is good only during the call that delivers it, so operators that keep
 * or defer values copy them.
 */
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/reactive/sink.h"
#include "platform/tasks/waits.h"

namespace tessary {

/// The value of a signal that carries none.
struct Unit {
    // All units are equal, so DistinctUntilChanged on a plain signal lets only the first one
    // through.
    bool operator==(const Unit&) const = default;
};

// Declared early for the operators' return types. The default argument stands here and may not be
// repeated at the definition.
template <class T = Unit>
class Observable;

namespace rx {

/// Handlers may leave out the value.
template <class T, class Handler>
decltype(auto) Call(Handler& handler, const void* value) {
    // The form with a value wins when a handler accepts both, such as a lambda that takes auto...
    // parameters.
    if constexpr (std::is_invocable_v<Handler&, const T&>) {
        return std::invoke(handler, *static_cast<const T*>(value));
    } else {
        return handler();
    }
}

// The null pointer is never read, as decltype does not run the call.
template <class T, class Handler>
using ResultOf = std::remove_cvref_t<decltype(Call<T>(std::declval<Handler&>(), nullptr))>;

}  // namespace rx

/// A stream of values, delivered synchronously and in subscription order.
/// A named stream is an empty interface: `struct ILoadingCompletedStream : IObservable<Unit> {};`
template <class T = Unit>
class IObservable {
public:
    using StreamValue = T;

    virtual ~IObservable() = default;
    /// To implement a stream, derive from `Emits` or forward this to a subject or property.
    virtual rx::Source AsSource() const = 0;

    template <class Handler>
    [[nodiscard]] Subscription Subscribe(Handler next, rx::ErrorHandler error = nullptr,
                                         std::function<void()> completed = nullptr) const {
        // The sink drops whatever a handler returns, so a Task<> would be lost unseen.
        static_assert(!std::is_base_of_v<Task<>, rx::ResultOf<T, Handler>>, "Call Forget() on the task in the handler");
        const rx::Sink sink([next = std::move(next)](const void* value) mutable { rx::Call<T>(next, value); },
                            std::move(error), std::move(completed));
        // If the stream replays a value, the handler runs here, before the caller has the
        // subscription.
        AsSource()(sink);
        return sink.Life();
    }

    /// The next value (the current one of a stream that replays). Cancelled if the stream ends without one.
    Task<T> FirstAsync(const CancellationToken& token) const {
        return Task<T>(rx::First(AsSource(), rx::Copy<T>, token));
    }

    template <class Predicate>
    Observable<T> Where(Predicate keep) const {
        return Pipe<T>([keep = std::move(keep)](const void* value, const rx::Sink& sink) mutable {
            if (rx::Call<T>(keep, value)) sink.Next(value);
        });
    }

    template <class Selector, class U = rx::ResultOf<T, Selector>>
    Observable<U> Select(Selector select) const {
        return Pipe<U>([select = std::move(select)](const void* value, const rx::Sink& sink) mutable {
            // Lives in this stack frame, so the pointer is good only until Next returns.
            const U selected = rx::Call<T>(select, value);
            sink.Next(&selected);
        });
    }

    // The effect runs before the value moves on, once for each subscriber. If it throws, the sink
    // around it catches that and the value goes no further.
    template <class Handler>
    Observable<T> Do(Handler effect) const {
        return Pipe<T>([effect = std::move(effect)](const void* value, const rx::Sink& sink) mutable {
            rx::Call<T>(effect, value);
            sink.Next(value);
        });
    }

    // The seed itself is not emitted: from 0 with addition, 1, 2, 3 come out as 1, 3, 6. Pipe
    // copies the lambda for each subscriber, so each one starts from the seed.
    template <class U, class Accumulator>
    Observable<U> Scan(U seed, Accumulator add) const {
        return Select(
            [total = std::move(seed), add](const T& value) mutable -> U { return total = add(total, value); });
    }

    /// Replaces every value with this one.
    template <class U>
    Observable<U> To(U constant) const {
        return Select([constant = std::move(constant)] { return constant; });
    }

    Observable<Unit> AsUnit() const;

    // Only neighbours are compared, so 1, 1, 2, 1 comes out as 1, 2, 1. The empty optional lets
    // the first value through even if it equals T{}.
    Observable<T> DistinctUntilChanged() const {
        return Where([last = std::optional<T>()](const T& value) mutable {
            if (last && *last == value) return false;
            last.emplace(value);
            return true;
        });
    }

    Observable<T> WhereTrue() const {
        return Where([](bool value) { return value; });
    }
    Observable<T> WhereFalse() const {
        return Where([](bool value) { return !value; });
    }
    // Skip(2) turns two values away as count goes 2, 1, 0; it then stays at 0 and the rest pass.
    Observable<T> Skip(int count) const {
        return Where([count]() mutable { return count == 0 || count-- < 0; });
    }
    Observable<T> Take(int count) const { return Observable<T>(rx::Take(AsSource(), count)); }
    Observable<T> First() const { return Take(1); }

    template <class U>
    Observable<T> TakeUntil(const IObservable<U>& stop) const {
        return Observable<T>(rx::TakeUntil(AsSource(), stop.AsSource()));
    }

    // The source is not subscribed until start emits, so a replaying source gives the value
    // current at that time, and a timer begins counting then.
    template <class U>
    Observable<T> SkipUntil(const IObservable<U>& start) const {
        return start.First().SelectMany([source = Observable<T>(*this)] { return source; });
    }

    // Each subscriber gets the value before the source is subscribed, so it also precedes anything
    // the source replays.
    Observable<T> StartWith(T value) const {
        return Observable<T>([source = AsSource(), value = std::move(value)](const rx::Sink& sink) {
            sink.Next(&value);
            source(sink);
        });
    }

    /// Follows every stream that `select` answers.
    template <class Selector>
    auto SelectMany(Selector select) const {
        return Flatten(std::move(select), false);
    }

    /// Follows only the latest stream that `select` answers.
    template <class Selector>
    auto SelectSwitch(Selector select) const {
        return Flatten(std::move(select), true);
    }

    template <class U, class Combiner, class V = std::invoke_result_t<Combiner&, const T&, const U&>>
    Observable<V> CombineLatest(const IObservable<U>& other, Combiner combine) const {
        // The casts hold because each side is stored with its own Copy: a points to a T and b to a
        // U.
        auto emit = [combine = std::move(combine)](const void* a, const void* b, const rx::Sink& sink) {
            const V combined = combine(*static_cast<const T*>(a), *static_cast<const U*>(b));
            sink.Next(&combined);
        };
        return Observable<V>(
            rx::CombineLatest(AsSource(), rx::Copy<T>, other.AsSource(), rx::Copy<U>, std::move(emit)));
    }

    /// One upstream subscription for as long as anybody listens.
    Observable<T> Share() const { return Observable<T>(rx::Share(AsSource())); }

    /// Always defers, to the start of the next step.
    Observable<T> ObserveOnMainThread() const {
        return Observable<T>(rx::ObserveOnMainThread(AsSource(), rx::Copy<T>));
    }

    Observable<T> Delay(double seconds, TimeMode mode = TimeMode::Scaled) const {
        return Observable<T>(rx::Postpone(AsSource(), rx::Copy<T>, [seconds, mode](const CancellationToken& token) {
            // Qualified, because inside the class the plain name means the member.
            return tessary::Delay(seconds, token, mode);
        }));
    }
    Observable<T> DelayUnscaled(double seconds) const { return Delay(seconds, TimeMode::Unscaled); }
    Observable<T> DelayFrames(int frames) const {
        return Observable<T>(rx::Postpone(AsSource(), rx::Copy<T>, [frames](const CancellationToken& token) {
            return tessary::DelayFrames(frames, token);
        }));
    }

    Observable<T> DoAfterSubscribe(std::function<void()> action) const {
        return Observable<T>(rx::DoAfterSubscribe(AsSource(), std::move(action)));
    }

private:
    // Nothing checks that the transform passes on pointers to a U. A mismatch would compile and be
    // misread downstream.
    template <class U>
    Observable<U> Pipe(rx::Transform transform) const {
        return Observable<U>(rx::Pipe(AsSource(), std::move(transform)));
    }

    template <class Selector>
    auto Flatten(Selector select, bool latestOnly) const {
        // Only the source of the answered stream is kept, so select may return a temporary.
        auto sourceOf = [select = std::move(select)](const void* value) mutable {
            return rx::Call<T>(select, value).AsSource();
        };
        using U = typename rx::ResultOf<T, Selector>::StreamValue;
        return Observable<U>(rx::Flatten(AsSource(), std::move(sourceOf), latestOnly));
    }
};

/// Any stream, by value. The default one never emits.
template <class T>
class Observable final : public IObservable<T> {
public:
    // Does not complete either, unlike Empty, which completes on subscription.
    Observable() : source([](const rx::Sink&) {}) {}
    explicit Observable(rx::Source source) : source(std::move(source)) {}
    // Not explicit, so a stream converts wherever an Observable is expected. It takes the source
    // and does not refer to the stream afterwards.
    Observable(const IObservable<T>& stream) : source(stream.AsSource()) {}

    /// One value, then the end.
    static Observable Return(T value) { return Empty().StartWith(std::move(value)); }
    static Observable Empty() {
        return Observable([](const rx::Sink& sink) { sink.Complete(); });
    }

    rx::Source AsSource() const override { return source; }

private:
    rx::Source source;
};

// Defined after Observable because the type Observable<Unit> does not depend on T, and is still
// incomplete inside the class body above.
template <class T>
Observable<Unit> IObservable<T>::AsUnit() const {
    return To(Unit{});
}

template <class T, class... Rest>
    requires(std::is_base_of_v<IObservable<T>, Rest> && ...)
Observable<T> Merge(const IObservable<T>& first, const Rest&... rest) {
    // A class that emits several signals has an AsSource for each of them; the cast picks the one
    // for T.
    return Observable<T>(rx::Merge({first.AsSource(), static_cast<const IObservable<T>&>(rest).AsSource()...}));
}

/// Merges a list of pointers to streams, such as an `InjectAll`.
template <class List>
auto MergeAll(const List& streams) {
    std::vector<rx::Source> sources;
    for (const auto* stream : streams) sources.push_back(stream->AsSource());
    // The element is named only inside decltype, so an empty list is not dereferenced. Its merged
    // stream completes at once.
    return Observable<typename std::remove_cvref_t<decltype(**streams.begin())>::StreamValue>(
        rx::Merge(std::move(sources)));
}

// The first tick comes after one full period. With 0 seconds there is a tick in each Update step.
Observable<> Interval(double seconds, TimeMode mode = TimeMode::Scaled);
/// Emits once, after the delay.
Observable<> After(double seconds, TimeMode mode = TimeMode::Scaled);
Observable<> EveryUpdate();

}  // namespace tessary
