/*
 * Sends uploads to the test server through the container's web transport and checks the status of
 * the answers. One well-formed request must get 200, and copies of it with a spoiled header, query
 * or body must get 400.
 */
#include "analytics/client/internal/compression_helper.h"
#include "backend/testing/services_test.h"

namespace tessary::analytics {
namespace {

class Collector : public backend::ServicesTest {
protected:
    void InstallBindings(Container&) override {}

    int StatusOf(const WebRequest& request) {
        return Await(container.Resolve<IWebTransport>().Send(request, {})).StatusCode;
    }
};

TEST_F(Collector, RefusesAnythingButAWellFormedUpload) {
    const std::string endpoint = server.Url() + "/v1/event";
    const WebRequest sound{HttpMethod::Post,
                           endpoint + "?b=3&h=77&f=1",
                           {{"Content-Type", "application/octet-stream"},
                            {"Api-Key", "key"},
                            {"Embrace-Id", "id"},
                            {"App-Version", "1.0.0"},
                            {"Schema-Version", "2.1.0"},
                            {"corvath-version", "1.0.7"},
                            {"Ts", "1803895200000000"}},
                           CompressionHelper::Compress("batch")};
    EXPECT_EQ(StatusOf(sound), 200);

    for (size_t header = 0; header < sound.Headers.size(); ++header) {
        WebRequest request = sound;
        // The first header gets a wrong type and the others an empty value, one per copy, so the
        // failing check can name the header.
        request.Headers[header].second = header == 0 ? "text/plain" : "";
        EXPECT_EQ(StatusOf(request), 400) << sound.Headers[header].first;
    }
    // In turn: no query, no h, a b that is not a number, a negative h and a zero f.
    for (const char* query : {"", "?b=3", "?b=x&h=77", "?b=3&h=-1", "?b=3&h=77&f=0"}) {
        EXPECT_EQ(StatusOf({sound.Method, endpoint + query, sound.Headers, sound.Body}), 400) << query;
    }
    // The first body was never compressed, and the second lacks its last byte.
    for (const std::string& body : {std::string("batch"), sound.Body.substr(0, sound.Body.size() - 1)}) {
        EXPECT_EQ(StatusOf({sound.Method, sound.Url, sound.Headers, body}), 400);
    }
}

}  // namespace
}  // namespace tessary::analytics
