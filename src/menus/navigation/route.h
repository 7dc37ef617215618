/*
 * Turns one kind of signal into requests of another kind, so that the class raising the signal
 * need not know the request. BindRoute puts a Route in the container; the Route passes each signal
 * through its translator and lets only the non-empty answers out.
 */
#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "framework/core/streams.h"

namespace tessary::menus {

/// Turns each `Signal` into the `Request` that `translate` answers, if it answers one.
/// `translate` may leave out the signal.
template <class Signal, class Request, class Translate>
class Route final : public AbstractHotStream<Request> {
public:
    explicit Route(Translate translate) : translate(std::move(translate)) {}

private:
    // The last step dereferences the optional without a test, so the filter for empty answers must
    // stay ahead of it.
    Observable<Request> Describe() override {
        return signal
            ->Select([this](const ValueOf<Signal>& value) -> std::optional<Request> {
                return rx::Call<ValueOf<Signal>>(translate, &value);
            })
            .Where([](const std::optional<Request>& request) { return request.has_value(); })
            .Select([](const std::optional<Request>& request) { return *request; });
    }

    Translate translate;
    Inject<StreamOf<Signal>> signal;
};

template <class Signal, class Request, class Translate>
void BindRoute(Container& container, Translate translate) {
    container.Bind<Route<Signal, Request, Translate>>(std::move(translate)).InterfacesOnly();
}

}  // namespace tessary::menus
