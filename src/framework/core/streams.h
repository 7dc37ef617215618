#pragma once

#include <optional>
#include <tuple>
#include <utility>

#include "framework/core/controller.h"
#include "platform/log.h"

namespace tessary {

/// A cold stream: each subscriber gets its own subscription to what `Describe` answers.
/// `X` is the signal type or the named stream interface, here and below.
template <class X>
class AbstractBasicStream : public StreamOf<X> {
public:
    using EmittedStreams = std::tuple<StreamOf<X>>;

    rx::Source AsSource() const override {
        // Subscribing is const for the caller; describing on first use is our own affair.
        return [self = const_cast<AbstractBasicStream*>(this)](const rx::Sink& sink) { self->Attach(sink); };
    }

protected:
    /// Called at most once.
    virtual Observable<ValueOf<X>> Describe() = 0;

    virtual void Attach(const rx::Sink& sink) {
        if (!described) described = Describe();
        described->AsSource()(sink);
    }

private:
    std::optional<Observable<ValueOf<X>>> described;
};

/// One connection for all subscribers, made by the first of them or at start-up.
template <class X, class Hub>
class AbstractConnectedStream : public AbstractBasicStream<X>, public IInitializable, public IDisposable {
public:
    void Initialize() override { Connect(); }
    void Dispose() override { disposable.Dispose(); }

private:
    void Attach(const rx::Sink& sink) override {
        hub.AsSource()(sink);
        Connect();
    }

    void Connect() {
        if (std::exchange(connected, true)) return;
        const auto fail = [this](std::exception_ptr error) {
            Log::Exception(error);
            hub.OnError(std::move(error));
        };
        this->Describe().Subscribe([this](const ValueOf<X>& value) { hub.OnNext(value); }, fail).AddTo(disposable);
    }

    Hub hub;
    bool connected = false;
    DisposableBag disposable;
};

/// Runs from start-up; a subscriber gets only what comes after it subscribed.
template <class X>
class AbstractHotStream : public AbstractConnectedStream<X, Subject<IObservable<ValueOf<X>>>> {};

/// Runs from start-up, and gives its last value to a late subscriber.
template <class X>
class AbstractReplayLastStream : public AbstractConnectedStream<X, ReplaySubject<IObservable<ValueOf<X>>>> {};

}  // namespace tessary
