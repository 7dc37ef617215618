/*
 * Serves one made-up cross promotion: its schedule, picture, landing page and impression address.
 * The schedule takes its id and its dates from the current individual season, so it changes when
 * the season does. Its links point back to the routes registered at the end.
 */
#include "services/internal/calendar.h"
#include "services/internal/router.h"

namespace tessary::services {
namespace {

// Sent to the game as the number in "s", so the values must not change.
enum class ScheduleStatus { Ok = 1, NoActiveCrossPromo = 2 };

// An advertisement for an imaginary game. It has no sentence, so it serves every language.
constexpr auto Picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024" viewBox="0 0 1024 1024">
<rect width="1024" height="1024" rx="56" fill="#7fd4f5"/>
<circle cx="820" cy="400" r="90" fill="#ffe27a"/>
<path d="M0 600Q200 470 420 580T1024 540V800H0Z" fill="#63c08a"/>
<path d="M0 660Q260 610 520 660T1024 650V968Q1024 1024 968 1024H56Q0 1024 0 968Z" fill="#2f8fe0"/>
<ellipse cx="512" cy="730" rx="290" ry="34" fill="#5fb2f0"/>
<ellipse cx="512" cy="670" rx="210" ry="70" fill="#59658f"/>
<ellipse cx="500" cy="565" rx="155" ry="58" fill="#f0506e"/>
<ellipse cx="522" cy="478" rx="108" ry="46" fill="#ff9f2e"/>
<ellipse cx="508" cy="406" rx="64" ry="36" fill="#ffffff"/>
<g font-family="Quicksand" font-weight="bold" font-size="140" text-anchor="middle">
<text x="512" y="230" fill="#26335c">Pebble Stack</text></g>
<rect x="342" y="826" width="340" height="130" rx="46" fill="#218548"/>
<rect x="342" y="812" width="340" height="130" rx="46" fill="#2fb463"/>
<path d="M484 840L554 877L484 914Z" fill="#ffffff" stroke="#ffffff" stroke-width="12" stroke-linejoin="round"/>
</svg>)";

constexpr auto LandingPage = "<!doctype html><title>Pebble Stack</title><h1>Pebble Stack</h1>";

/// A new promotion comes with every season.
Json GetSchedules(const Call& call) {
    // The request must carry a "gid" that is not empty, an "lg" above 0 and a "p" of at least 0;
    // otherwise the reply is the same as when no promotion runs.
    const bool isAddressed = !call.Text("gid").empty() && call.Get<int>("lg") > 0 && call.Get<int>("p") >= 0;
    // There is one season for each language, all with the same span. The first serves for
    // everyone, so in month 39 the promotion has the id 3910. The list is empty before January
    // 2024.
    const auto seasons = SeasonsAt(call.Now, League::Individual);
    if (!isAddressed || seasons.empty()) return {{"s", ScheduleStatus::NoActiveCrossPromo}};
    // The three links need the paths registered in AddCrossPromoRoutes; change them together. The
    // season's End is exclusive, so the next promotion starts at the very second in "ets".
    const Json schedule{{"id", seasons.front().Id},
                        {"turl", call.State.Url + "/Promo/picture.svg"},
                        {"curl", call.State.Url + "/Promo/Landing"},
                        {"iurl", call.State.Url + "/Promo/Impression"},
                        {"ads", 100.0},
                        {"mis", 2},
                        {"cbdd", 1.5},
                        {"sts", UnixSeconds(seasons.front().Start)},
                        {"ets", UnixSeconds(seasons.front().End)},
                        {"cbs", 96.0},
                        {"cbm", 48.0},
                        {"ccc", "#FFFFFF"},
                        {"cic", "#26335C"}};
    // "sc" is a list even though it holds just one schedule.
    return {{"s", ScheduleStatus::Ok}, {"sc", Json::array({schedule})}};
}

// Makes a handler that gives the same reply to each request. The lambda copies the pointers and
// not the text, so both arguments must outlive the router, as string literals and the constants
// above do.
Router::Handler Page(const char* body, const char* contentType) {
    return [=](const ReceivedRequest&, World&) { return Reply{.Body = body, .ContentType = contentType}; };
}

}  // namespace

void AddCrossPromoRoutes(Router& router) {
    // The schedule handler works on a parsed Call, while the pages take the request as received
    // and so are registered raw.
    router.Unversioned("/CrossPromo/GetActiveOrComingSchedules", GetSchedules);
    router.Raw("GET", "/Promo/picture.svg", Page(Picture, "image/svg+xml"));
    router.Raw("GET", "/Promo/Landing", Page(LandingPage, "text/html"));
    // Answers with an empty body and records nothing; it is there so that the "iurl" of the
    // schedule leads somewhere.
    router.Raw("GET", "/Promo/Impression", Page("", "text/plain"));
}

}  // namespace tessary::services
