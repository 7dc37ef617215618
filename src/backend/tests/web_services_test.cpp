/*
 * Checks the two text services and the connectivity signal against a test server. A request starts
 * when its observable is subscribed to, and Step or RunAhead moves time on until the outcome
 * arrives. TakeErrors gives the errors logged so far, so a test can compare what the subscriber
 * saw with what the log shows.
 */
#include "backend/web/web_services.h"

#include "backend/testing/services_test.h"
#include "backend/tests/streaming_peer.h"
#include "platform/storage/files.h"

namespace tessary::backend {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class WebServicesTest : public ServicesTest {
protected:
    void SetUp() override { StartScene(); }
    void InstallBindings(Container& sceneContainer) override { sceneContainer.Install<WebServicesInstaller>(); }

    // Returned as the interface that both text services share, so that one test can loop over the
    // two.
    IObservableTextService& Client() { return Get<IObservableHttpClientService>(); }
};

TEST_F(WebServicesTest, RetriesAtOnceAndShowsOnlyTheLastOutcome) {
    // Two retries allow three attempts. The first two fail, as the path has no answer yet, and the
    // answer set after them serves the third.
    const auto third = Client().Post(server.Url() + "/late", {{"X-Test", "1"}}, "data", 2).FirstAsync({});
    Step();
    AwaitRequests("/late", 2);
    server.AnswerOnce("/late", "at last");
    EXPECT_EQ(Await(third), "at last");
    EXPECT_EQ(server.Requests("/late").back().Headers.at("x-test"), "1");
    EXPECT_THAT(BodiesSentTo("/late"), ElementsAre("data", "data", "data"));

    EXPECT_THAT(
        [&] { Await(Client().Get(server.Url() + "/missing", 1).FirstAsync({})); },
        testing::Throws<HttpClientRequestErrorException>(testing::Field(&RequestErrorException::StatusCode, 404)));
    // One retry makes two requests but one logged error, since the first failure was not the last
    // outcome.
    EXPECT_THAT(server.Requests("/missing"), SizeIs(2));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/missing) error: 404")));
}

TEST_F(WebServicesTest, ASilentPeerTimesOutUnlessTheSubscriberHasLeft) {
    server.SetFault(services::Fault::Silent);
    const auto patient = Client().Get(server.Url() + "/a").FirstAsync({});
    // Disposed at once, so despite its three retries it may neither call back nor log an error.
    Client().Get(server.Url() + "/b", 3).Subscribe([] { FAIL(); }).Dispose();
    // Just past the 20 seconds that one attempt may take.
    RunAhead(20.1);
    EXPECT_THAT([&] { patient.Result(); }, testing::Throws<HttpClientRequestErrorException>(
                                               testing::Field(&RequestErrorException::HasResponse, false)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/a) error: The request timed out")));
}

TEST_F(WebServicesTest, AReplyLongerThanTheGameReadsIsAnErrorOfBothServices) {
    for (IObservableTextService* service :
         {&Client(), static_cast<IObservableTextService*>(&Get<IObservableWebRequestService>())}) {
        // With no announced length, the limit of 1 MiB has to act while the body arrives. Memory
        // growth below the full 20 MiB shows that reading stops early.
        const StreamingPeer peer("", 20 * 1024 * 1024, StreamingPeer::Length::Unannounced);
        const PeakMemory memory;
        EXPECT_THAT([&] { Await(service->Get(peer.Url() + "/version").FirstAsync({})); },
                    testing::Throws<RequestErrorException>(testing::AllOf(
                        testing::Field(&RequestErrorException::HasResponse, false),
                        testing::Property(&RequestErrorException::what, HasSubstr("longer than 1048576 bytes")))));
        EXPECT_LT(memory.Growth(), 20 * 1024 * 1024);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/version) error: The reply is longer"),
                                          HasSubstr("/version) error: The reply is longer")));
}

TEST_F(WebServicesTest, OnlyTheWebRequestServiceReadsLocalFiles) {
    const std::string path = PersistentDataPath("values.json");
    ReplaceFile(path, "[1]");
    EXPECT_EQ(Await(Get<IObservableWebRequestService>().Get("file://" + path).FirstAsync({})), "[1]");
    // A bare absolute path is read as a file too; this one does not exist.
    EXPECT_THROW(Await(Get<IObservableWebRequestService>().Get(path + "x").FirstAsync({})), WebRequestErrorException);
    EXPECT_THROW(Await(Client().Get("file://" + path).FirstAsync({})), HttpClientRequestErrorException);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(WebServicesTest, AvailabilityFollowsTheDeviceFromTheFirstFrame) {
    const Recorder available(Get<IInternetAvailableController>().InternetAvailable());
    // The signal starts as false, turns true within these two frames and drops one frame after the
    // network is lost.
    Step(2);
    container.Resolve<DesktopDevice>().Network = NetworkReachability::NotReachable;
    Step();
    EXPECT_THAT(available.Values, ElementsAre(false, true, false));
}

}  // namespace
}  // namespace tessary::backend
