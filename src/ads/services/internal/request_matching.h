#pragma once

#include "framework/core/streams.h"
#include "platform/log.h"

// The SDK never says which request an event answers, so an event goes to the latest request, once.
namespace tessary::ads {

/// The requests to show an ad of one format. Each subscriber numbers those that it sees from 0.
template <class Stream>
class ShowStream final : public Stream {
public:
    using Request = ValueOf<Stream>;

    void OnNext(const Request& request) const { subject.OnNext(request); }

    rx::Source AsSource() const override {
        const auto number = [](const Request& previous, Request request) {
            request.Id = previous.Id + 1;
            return request;
        };
        return subject.Scan(Request{.Id = -1}, number).AsSource();
    }

private:
    Subject<Request> subject;
};

enum class RepeatedCallback { Warn, Ignore };

/// Answers each request with the first event that follows it, unless a newer request comes first.
template <class Results, class Requests, class Events>
class RequestResultStream final : public AbstractBasicStream<Results> {
public:
    using Request = ValueOf<Requests>;
    using Event = ValueOf<Events>;
    using Builder = std::function<ValueOf<Results>(const Request&, const Event&)>;

    RequestResultStream(Builder build, RepeatedCallback repeats) : build(std::move(build)), repeats(repeats) {}

private:
    Observable<ValueOf<Results>> Describe() override {
        return requests->SelectSwitch([this](const Request& request) { return AnswerTo(request); }).Share();
    }

    Observable<ValueOf<Results>> AnswerTo(const Request& request) const {
        const auto isFirst = [this, request, last = std::optional<Event>()](const Event& event) mutable {
            if (last && repeats == RepeatedCallback::Warn) {
                Log::Warning("Multiple {0} callback for a request {1} => {2}, last result: {3}",
                             di::NameOf(typeid(Event)), request.ToString(), event.ToString(), last->ToString());
            }
            return !std::exchange(last, event).has_value();
        };
        return events->Where(isFirst).Select([this, request](const Event& event) { return build(request, event); });
    }

    Builder build;
    RepeatedCallback repeats;
    Inject<Requests> requests;
    Inject<Events> events;
};

template <class Results, class Requests, class Events>
void BindRequestResults(Container& container, typename RequestResultStream<Results, Requests, Events>::Builder build,
                        RepeatedCallback repeats) {
    container.Bind<RequestResultStream<Results, Requests, Events>>(std::move(build), repeats).InterfacesOnly();
}

/// Loads answer no request.
template <class Results, class Events>
class FetchedStream final : public AbstractBasicStream<Results> {
    Observable<ValueOf<Results>> Describe() override {
        return events->Select([](const ValueOf<Events>& info) { return ValueOf<Results>::Build({}, info); });
    }

    Inject<Events> events;
};

}  // namespace tessary::ads
