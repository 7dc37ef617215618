/*
 * Asks a web service for the current date each time Ask is called and hands the parsed answer to
 * the stream's subscribers. Ask only pushes a signal through a subject; the request is made inside
 * the described stream, so an Ask with no subscriber sends nothing. A missing host or network
 * gives an empty answer, while unreadable JSON becomes a stream error.
 */
#include "framework/dates/internet_date_time.h"

#include "backend/web/web_services.h"
#include "framework/core/streams.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace tessary::framework {
namespace {

using Answer = Optional<InternetDateModel>;

Observable<Answer> Parse(const std::string& text) {
    try {
        return Observable<Answer>::Return(Optionals::Of(DeserializeJson<InternetDateModel>(text)));
    } catch (const JsonException& error) {
        Log::Error("InternetDateModel is corrupted and got exception : {0}", error.what());
        // The exception is captured while the handler is still active and is delivered on
        // subscription, so the failure travels through the stream instead of being thrown out of
        // the selector.
        return Observable<Answer>([failure = std::current_exception()](const rx::Sink& sink) { sink.Error(failure); });
    }
}

class InternetDateTimeStream final : public AbstractBasicStream<IInternetDateTimeStream>, public IAskInternetDateTime {
public:
    void Ask() override { askSubject.OnNext(); }

private:
    Observable<Answer> Describe() override {
        // Switching means that a second Ask drops the answer still pending from the first. Host
        // and reachability are read again for each signal, so a change takes effect at the next
        // Ask.
        return askSubject.SelectSwitch([this] {
            const std::string host = settings->Get("time.host");
            if (host.empty() || device->Reachability() == NetworkReachability::NotReachable)
                return Observable<Answer>::Return({});
            return http->Get(host + "/api/timezone/Europe/London").SelectMany(Parse);
        });
    }

    Inject<backend::IObservableHttpClientService> http;
    Inject<IDevice> device;
    Inject<Settings> settings;
    // Joins Ask to the stream, so both interfaces must lead to the same object.
    Subject<> askSubject;
};

}  // namespace

void InternetDateModel::Fields(JsonFields& json) {
    json("abbreviation", abbreviation)("client_ip", client_ip)("datetime", datetime)("day_of_week", day_of_week);
    json("day_of_year", day_of_year)("timezone", timezone)("unixtime", unixtime)("utc_datetime", utc_datetime);
    json("utc_offset", utc_offset)("week_number", week_number);
}

std::string InternetDateModel::ToString() const {
    return Format("InternetDateModel => utc_datetime : {0}, day_of_week : {1}, day_of_year : {2}, week_number : {3}",
                  utc_datetime, day_of_week, day_of_year, week_number);
}

void DateInstaller::InstallBindings(Container& container) const {
    BindStream<InternetDateTimeStream, IAskInternetDateTime>(container);
}

}  // namespace tessary::framework
