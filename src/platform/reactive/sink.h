#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/reactive/subscription.h"
#include "platform/tasks/task.h"
#include "platform/time/frame_loop.h"

/// The untyped machinery under `Observable`. Values travel as pointers, so each operator is compiled once.
namespace tessary::rx {

using NextHandler = std::function<void(const void*)>;
using ErrorHandler = std::function<void(std::exception_ptr)>;
using Copier = std::shared_ptr<void> (*)(const void*);

template <class T>
std::shared_ptr<void> Copy(const void* value) {
    return std::make_shared<T>(*static_cast<const T*>(value));
}

/// The receiving end of one subscription. It drops everything once that has ended.
class Sink {
public:
    /// Without an error handler, errors are logged.
    explicit Sink(NextHandler next, ErrorHandler error = nullptr, std::function<void()> completed = nullptr);

    void Next(const void* value) const;
    void Error(std::exception_ptr error) const;
    void Complete() const;
    const Subscription& Life() const { return life; }

    /// A sink for an upstream source. It ends with this one and passes errors on, and completion unless told otherwise.
    Sink Relay(NextHandler next, std::function<void()> completed = nullptr) const;

private:
    struct Handlers;
    std::weak_ptr<Handlers> handlers;
    Subscription life;
};

using Source = std::function<void(const Sink&)>;

/// Sinks served in the order they came. Copies share them.
class Multicast {
public:
    Multicast();
    void Attach(const Sink& sink) const;
    void Next(const void* value) const;
    void End(std::exception_ptr error) const;
    bool HasSinks() const;
    Source AsSource() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

using Transform = std::function<void(const void*, const Sink&)>;

/// Runs a fresh copy of `transform` for each subscriber, so it may keep state.
Source Pipe(Source source, Transform transform);
Source Take(Source source, int count);
Source TakeUntil(Source source, Source stop);
Source Merge(std::vector<Source> sources);
/// Follows the source that `select` makes of each value: all of them, or only the latest.
Source Flatten(Source source, std::function<Source(const void*)> select, bool latestOnly);
Source CombineLatest(Source first, Copier copyFirst, Source second, Copier copySecond,
                     std::function<void(const void*, const void*, const Sink&)> emit);
Source Share(Source source);
/// Delays every notification until the wait that `begin` starts has ended.
Source Postpone(Source source, Copier copy, std::function<Task<>(const CancellationToken&)> begin);
Source ObserveOnMainThread(Source source, Copier copy);
Source DoAfterSubscribe(Source source, std::function<void()> action);
Source Tick(double first, double period, TimeMode mode, const void* value);
detail::TaskStatePtr First(const Source& source, Copier copy, const CancellationToken& token);

}  // namespace tessary::rx
