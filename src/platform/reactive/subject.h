#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/reactive/observable.h"

namespace tessary {
namespace rx {

template <class X>
struct StreamTraits {
    using Interface = IObservable<X>;
};

template <class X>
    requires std::is_abstract_v<X> && requires { typename X::StreamValue; }
struct StreamTraits<X> {
    using Interface = X;
};

}  // namespace rx

/// Wherever a template takes an `X` below, it is a signal type or a named stream interface.
template <class X>
using StreamOf = typename rx::StreamTraits<X>::Interface;
template <class X>
using ValueOf = typename StreamOf<X>::StreamValue;

/// Passes each value to those subscribed at that moment.
template <class X = Unit>
class Subject : public StreamOf<X> {
public:
    void OnNext(const ValueOf<X>& value = {}) const { sinks.Next(&value); }
    void OnError(std::exception_ptr error) const { sinks.End(std::move(error)); }
    void OnCompleted() const { sinks.End(nullptr); }
    bool HasObservers() const { return sinks.HasSinks(); }

    rx::Source AsSource() const override { return sinks.AsSource(); }

private:
    rx::Multicast sinks;
};

/// A subject that also gives its last value to each new subscriber.
template <class X = Unit>
class ReplaySubject : public StreamOf<X> {
public:
    void OnNext(ValueOf<X> value = {}) {
        last->emplace(value);
        sinks.Next(&value);
    }
    void OnError(std::exception_ptr error) const { sinks.End(std::move(error)); }
    const std::optional<ValueOf<X>>& Last() const { return *last; }

    rx::Source AsSource() const override {
        return [sinks = sinks, last = last](const rx::Sink& sink) {
            sinks.Attach(sink);
            if (const auto value = *last) sink.Next(&*value);
        };
    }

private:
    rx::Multicast sinks;
    std::shared_ptr<std::optional<ValueOf<X>>> last = std::make_shared<std::optional<ValueOf<X>>>();
};

template <class T>
class IReadOnlyReactiveProperty : public IObservable<T> {
public:
    virtual bool HasValue() const = 0;
    /// Throws while there is none.
    virtual const T& Value() const = 0;
};

/// State that can be watched: it replays its value and drops a new one that equals it.
template <class T>
class ReactiveProperty : public IReadOnlyReactiveProperty<T> {
public:
    /// Starts with `T{}`.
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T value) { subject.OnNext(std::move(value)); }
    ReactiveProperty(ReactiveProperty&&) = default;
    static ReactiveProperty WithoutValue() { return ReactiveProperty(Nothing{}, Nothing{}); }

    bool HasValue() const override { return subject.Last().has_value(); }
    const T& Value() const override { return subject.Last().value(); }

    void Set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (subject.Last().has_value() && Value() == value) return;
        }
        subject.OnNext(std::move(value));
    }
    void SetAndForceNotify(T value) { subject.OnNext(std::move(value)); }

    rx::Source AsSource() const override { return subject.AsSource(); }

private:
    struct Nothing {};
    ReactiveProperty(Nothing, Nothing) {}

    ReplaySubject<IObservable<T>> subject;
};

namespace rx {

template <class X>
class Emitter : public StreamOf<X> {
public:
    Source AsSource() const override { return sinks.AsSource(); }

protected:
    void Emit(const ValueOf<X>& value) const { sinks.Next(&value); }

private:
    Multicast sinks;
};

}  // namespace rx

/// Makes a class the observable of these signals; the container binds it as each of them.
/// Raise one with `Emit(signal)`, or `Emit<INamedStream>(value)` where the value's type does not tell which.
template <class... X>
class Emits : public rx::Emitter<X>... {
public:
    using EmittedStreams = std::tuple<StreamOf<X>...>;

protected:
    using rx::Emitter<X>::Emit...;

    template <class Named>
    void Emit(const ValueOf<Named>& value = {}) const {
        rx::Emitter<Named>::Emit(value);
    }
};

}  // namespace tessary
