#pragma once

#include "framework/core/streams.h"

// Bindings that hold the place of features that are not built yet. Each file is deleted when its
// feature comes.
namespace tessary::app::pending {


inline void Install(Container& container) {
}

template <class Request, class Answer>
class ImmediateAnswer final : public AbstractReplayLastStream<Answer> {
    Observable<Answer> Describe() override { return request->To(Answer{}); }

    Inject<IObservable<Request>> request;
};

/// Answers a start-up step that has no owner yet.
template <class Request, class Answer>
void AnswerAtOnce(Container& container) {
    if (!container.HasBinding<IObservable<Answer>>()) BindStream<ImmediateAnswer<Request, Answer>>(container);
}

/// Binds `StandIn` as each of these interfaces that has no binding yet.
template <class StandIn, class... Interface>
void BindStandIn(Container& container) {
    ((container.HasBinding<Interface>() ? void() : void(container.Bind<StandIn>().template As<Interface>())), ...);
}

/// A stream that never emits.
template <class X>
void BindSilent(Container& container) {
    if (!container.HasBinding<StreamOf<X>>()) container.BindSubject<X>();
}

}  // namespace tessary::app::pending
