#pragma once

#include <tuple>

#include "platform/reactive/subject.h"

namespace tessary {
namespace rx {

template <class X>
class Replayer : public StreamOf<X> {
public:
    Source AsSource() const override { return subject.AsSource(); }

protected:
    void Emit(const ValueOf<X>& value) { subject.OnNext(value); }

private:
    ReplaySubject<IObservable<ValueOf<X>>> subject;
};

}  // namespace rx

/// Like `Emits`, and a late subscriber still gets the last value of each signal.
template <class... X>
class Replays : public rx::Replayer<X>... {
public:
    using EmittedStreams = std::tuple<StreamOf<X>...>;

protected:
    using rx::Replayer<X>::Emit...;
};

}  // namespace tessary
