/*
 * Checks the stream of internet dates against a fake web service whose replies the test pushes by
 * hand. One question gets a good answer, one is asked offline, one gets a damaged answer and one
 * follows the damage.
 */
#include "backend/web/web_services.h"
#include "framework/dates/internet_date_time.h"
#include "platform/device/desktop_device.h"
#include "platform/testing/frame_test.h"

namespace tessary::framework {
namespace {

struct TimeService : backend::IObservableHttpClientService {
    // The reply is the first text pushed after the caller subscribes, under exactly this address.
    Observable<std::string> Get(const std::string& url, int) override { return Replies[url].First(); }
    Observable<std::string> Post(const std::string&, const backend::WebHeaders&, const std::string&, int) override {
        return {};
    }

    std::map<std::string, Subject<std::string>> Replies;
};

class InternetDate : public FrameTest {
protected:
    TimeService service;
};

TEST_F(InternetDate, IsEmptyOfflineAndEndsOnADamagedAnswer) {
    settings.Values["time.host"] = "https://time.invalid";
    container.Install<DesktopDeviceInstaller>();
    container.BindInstance<backend::IObservableHttpClientService>(service);
    container.Install<DateInstaller>();
    container.Initialize();
    const Recorder answers(container.Resolve<IInternetDateTimeStream>());
    const auto ask = [&](const std::string& reply) {
        // The question comes first, because a Subject hands a value only to those already
        // subscribed.
        container.Resolve<IAskInternetDateTime>().Ask();
        service.Replies["https://time.invalid/api/timezone/Europe/London"].OnNext(reply);
    };

    ask(R"({"unixtime":1803895200,"dst":false})");
    container.Resolve<DesktopDevice>().Network = NetworkReachability::NotReachable;
    ask("{}");
    container.Resolve<DesktopDevice>().Network = NetworkReachability::ReachableViaCarrierDataNetwork;
    ask("<html>");
    // The damaged answer before this one ended the stream, so this question adds nothing. That
    // leaves two values: the date and the empty one from offline.
    ask("{}");

    ASSERT_EQ(answers.Values.size(), 2U);
    EXPECT_EQ(answers.Values[0]->unixtime, 1'803'895'200);
    EXPECT_FALSE(answers.Values[1]);
    EXPECT_TRUE(TakeErrors().at(0).starts_with("InternetDateModel is corrupted"));
}

}  // namespace
}  // namespace tessary::framework
