/*
 * Plays a level of the whole game while the event endpoint is down, restarts the game once it is
 * up again, and checks what the collector then holds. Collect decodes the stored batches and joins
 * their lists by name, and Events turns one list into lines of text to match. The batches are read
 * from the local services' folder, so the check covers the way from the game to the collector's
 * files.
 */
#include "driver/game_test.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "ads/adapter/ad_adapter.h"
#include "ads/rewarded/rewarded_video.h"
#include "analytics/tests/decoding.h"
#include "platform/sdk/desktop_reporting.h"
#include "platform/storage/files.h"
#include "services/local_services.h"

namespace tessary::analytics {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsSupersetOf;

class AnalyticsInTheGame : public GameTest {
protected:
    /// Waits for the uploads, and joins the lists of the batches that the collector kept.
    void Collect() {
        Wait(25);
        // A directory iterator gives the files in no fixed order. The set sorts them by path, so
        // the joined lists come out the same on each run.
        std::set<std::filesystem::path> files;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(Options.Data + "/local-services/analytics")) {
            if (entry.is_regular_file()) files.insert(entry.path());
        }
        for (const auto& file : files) {
            const json batch = Decode(ReadFile(file));
            for (const auto& [name, list] : batch.items()) {
                // Lists are appended and not cleared, so a second Collect in one test would add
                // the same events again.
                if (list.is_array()) std::ranges::copy(list, std::back_inserter(lists[name]));
            }
        }
    }

    /// One line per event, of those fields and then its parameters' values.
    std::vector<std::string> Events(const std::string& list, const std::vector<std::string>& fields) {
        // Strings lose their quotes and other values are dumped as JSON. A field that was not
        // written becomes null when it is looked up in the copied event, which is where the "null"
        // of "banner null Placeholder" comes from.
        const auto text = [](const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); };
        std::vector<std::string> lines;
        for (json event : lists[list]) {
            std::vector<std::string> words;
            for (const std::string& field : fields) words.push_back(text(event[field]));
            for (json parameter : event["parameters"]) {
                words.push_back(text(parameter[parameter.contains("value_long") ? "value_long" : "value_string"]));
            }
            lines.push_back(fmt::format("{}", fmt::join(words, " ")));
        }
        return lines;
    }

    std::map<std::string, std::vector<json>> lists;
};

TEST_F(AnalyticsInTheGame, ALevelPlayedDuringAnOutageReachesTheCollectorAfterARestart) {
    Options.Config["ad_banner_min_level_completed_to_fetch"] = "0";
    Options.Config["ad_video_service_in_game_min_level_completed_to_fetch"] = "0";
    Options.Config["ad_video_service_in_game_level_min"] = "9999";
    // Set before the start, so the first run meets the fault from its first upload on. Only this
    // path is affected.
    Services().SetFault(services::Fault::Unavailable, "/v1/event");
    Start();
    Until("InGameMenu");
    Wait(3);
    // Read before the level is played, because the expected plays, score and stars are worked out
    // from these words.
    const Json words = Look()["words"];
    Play(1);
    Resolve<ads::IRewardedVideoPlayer>().Play(ads::RewardedAdSourceType::LevelUnlock);
    Wait(10);
    EXPECT_EQ(Resolve<ads::IAdInitializationService>().GetUserId(), Resolve<DesktopAttribution>().AdId());
    EXPECT_THAT(Resolve<DesktopAttribution>().Calls,
                IsSupersetOf({"event letterfield_first_load", "event letterfield_ready"}));

    // The fault must go before the restart, so that the second run can deliver what the first one
    // could not.
    Services().SetFault(services::Fault::None);
    Restart();  // It opens on level 2.
    Collect();

    std::vector<std::string> plays;
    // A word CAT gives "1 ValidPlay CAT grid": three fields, then the value of the one parameter.
    for (const Json& word : words) plays.push_back(fmt::format("1 ValidPlay {} grid", word["word"].get<std::string>()));
    EXPECT_THAT(Events("user_plays", {"level_index", "move_status", "action_data"}),
                testing::UnorderedElementsAreArray(plays));
    EXPECT_THAT(Events("game_starteds", {"level_id", "level_index", "lattice_type"}),
                ElementsAre("1 1 normal", "2 2 normal"));
    // The expected score is one point per word of the level.
    EXPECT_THAT(Events("game_endeds", {"level_id", "score"}), ElementsAre(fmt::format("1 {}", words.size())));
    EXPECT_THAT(Events("custom_events", {"name"}),
                ElementsAre("gameplay_started 1 1 normal grid", "gameplay_ended 1 1 normal grid",
                            "gameplay_started 2 2 normal grid"));
    EXPECT_THAT(
        Events("virtual_currencies", {"reason", "currency", "amount"}),
        IsSupersetOf({std::string("WelcomePack Coins 200"), fmt::format("EndGameStars Stars {}", words.size())}));
    EXPECT_THAT(Events("advertisement_displays", {"ad_type", "location"}),
                IsSupersetOf({"banner null Placeholder", "rewardedvideo LevelUnlock Placeholder"}));
    EXPECT_THAT(Events("advertisement_revenues", {"adunit_format"}), IsSupersetOf({"banner", "rewarded"}));
    EXPECT_THAT(Events("user_properties", {"type"}),
                IsSupersetOf({"UserId", "AdId", "GameLanguage", "Experiment", "StockCoins", "DifficultyMax"}));
}

}  // namespace
}  // namespace tessary::analytics
