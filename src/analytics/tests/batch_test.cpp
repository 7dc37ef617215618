/*
 * Checks what the event client stores and uploads: the content of a batch, when it is saved and
 * closed, and what happens through pauses, slow writes and disk errors. The tests launch a logger
 * through the ClientTest fixture, log events, move time on with Wait or Step, and then read a
 * batch with Stored or decode what the collector accepted. Saves come half a second apart and the
 * first batch of a new installation is number 1, hence the many waits of 0.6 or 1 second before
 * Stored(1).
 */
#include "analytics/tests/client_test.h"

namespace tessary::analytics {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

using Batches = ClientTest;

// Removes "ts" at every depth, so that events can be compared whole. Other times, such as
// "save_ts", stay. It works on its own copy and leaves the argument as it was.
json WithoutTimes(json value) {
    if (value.is_object()) value.erase("ts");
    if (value.is_structured()) {
        for (json& child : value) child = WithoutTimes(child);
    }
    return value;
}

// Logs each kind of event once or twice and compares whole objects, so an extra field fails as
// surely as a missing one. Fields at their default are absent: the level index 0 of "a", a false
// real_activity, and the ad type of an interstitial.
TEST_F(Batches, EveryKindOfEventDecodesWithItsOwnFields) {
    IEventLogger& logger = Launch();
    // An event without a parameter list has no "parameters" field, while one with an empty list
    // has an empty array.
    logger.CustomEvent("none", false, {});
    logger.CustomEvent("", true, ParameterList{});
    logger.BannerDisplay({});
    logger.InterstitialDisplay("EndGameMenu", {});
    logger.RewardedDisplay("PostShop", {});
    logger.InterstitialOpportunityMissed("SplashMenu", {});
    logger.AdvertisementRevenueEvent("unit", "banner", 0.25, "exact", "place", "net", "slot", "creative", {});
    // A purchase outside production must leave no trace, so "t1" is the sole entry expected. Its
    // price of 4.35 is stored as 4,350,000 micros.
    logger.InAppPurchase(false, 5, "EUR", 1, "sandbox", "t0", true);
    logger.InAppPurchase(true, 4.35, "EUR", 2, "coins", "t1", true);
    logger.GameStarted("a", 0, "normal", {});
    // The score does not fit in 32 bits, so a narrowing on the way to the batch would show.
    logger.GameEnded("b", 2, "chest", 5'000'000'000, {});
    logger.UserPlay("c", 3, "secret", "ValidPlay", "ÉTÉ", {});
    logger.VirtualCurrency("Hint", "Coins", -70, 130, true, "normal", 4, "d", {});
    logger.VirtualCurrency("Gift", "Coins", 1, 131, false, "normal", -1, std::nullopt, {});
    logger.SoftCurrency(9, "PrestigePoints", 500, true, {});
    logger.CollectionUnit("avatar", 1, "quiz", 2, "common", "Pets", "Pets.01", 3, 4, 5, true, {});
    Wait(1);

    const json expected = json::parse(R"({
        "custom_events": [{"name": "none"}, {"name": "", "parameters": [], "real_activity": true}],
        "advertisement_displays": [{"ad_type": "banner"}, {"location": "EndGameMenu"},
                                   {"ad_type": "rewardedvideo", "location": "PostShop"}],
        "advertisement_opportunity_missed": [{"location": "SplashMenu"}],
        "advertisement_revenues": [{"adunit_id": "unit", "adunit_format": "banner", "creative_id": "creative",
            "network_name": "net", "network_placement": "slot", "placement": "place", "publisher_revenue": 0.25,
            "precision": "exact"}],
        "in_apps": [{"localized_price_amount_micros": 4350000, "iso_currency_code": "EUR", "transaction_id": "t1",
            "quantity": 2, "product_id": "coins", "validated": true}],
        "game_starteds": [{"level_id": "a", "lattice_type": "normal"}],
        "game_endeds": [{"level_id": "b", "level_index": 2, "score": 5000000000, "lattice_type": "chest"}],
        "user_plays": [{"level_id": "c", "level_index": 3, "lattice_type": "secret", "move_status": "ValidPlay",
            "action_data": "ÉTÉ"}],
        "virtual_currencies": [
            {"reason": "Hint", "currency": "Coins", "object_id": "d", "amount": -70, "total_amount": 130,
             "lattice_type": "normal", "level_index": 4, "real_activity": true},
            {"reason": "Gift", "currency": "Coins", "amount": 1, "total_amount": 131, "lattice_type": "normal",
             "level_index": -1}],
        "soft_currencies": [{"amount": 9, "currency": "PrestigePoints", "max_gauge": 500, "real_activity": true}],
        "collection_units": [{"type": "avatar", "amount": 1, "reason": "quiz", "reason_amount": 2, "rarity": "common",
            "theme": "Pets", "object_id": "Pets.01", "theme_count": 3, "total_items": 4, "unlocked_items": 5,
            "real_activity": true}]
    })");
    json batch = WithoutTimes(Stored(1));
    // Goes by the expected lists, so others in the batch are ignored. A list that is missing reads
    // as null and fails the comparison.
    for (const auto& [list, events] : expected.items()) EXPECT_EQ(batch[list], events) << list;
}

// The order is double, float, long, bool, text. The first four parameters hold at least two
// values, so each shows which one wins: "long" has 7 and true, and gives 7. The last has a name
// and nothing else.
TEST_F(Batches, AParameterTakesTheFirstValueItHas) {
    ParameterList parameters{{"double", 1}, {"float", 1}, {"long", 7}, {"bool", "x"}, {"text", "x"}, NameValue("none")};
    parameters[0].DoubleValue = 0.5;
    // 0.25 is exact in binary, so the float equals the expected double after widening.
    parameters[0].FloatValue = parameters[1].FloatValue = 0.25F;
    parameters[2].BoolValue = parameters[3].BoolValue = true;
    Launch().CustomEvent("all", true, parameters);
    // Cleared before the save, which proves that the event does not point into the caller's list.
    parameters.clear();
    Wait(1);

    EXPECT_EQ(Stored(1)["custom_events"][0]["parameters"], json::parse(R"([
        {"name": "double", "type": "DoubleType", "value_double": 0.5},
        {"name": "float", "type": "DoubleType", "value_double": 0.25},
        {"name": "long", "type": "LongType", "value_long": 7},
        {"name": "bool", "type": "ByteValue", "value_byte": 1},
        {"name": "text", "value_string": "x"},
        {"name": "none"}])"));
}

TEST_F(Batches, ABatchSaysWhereAndWhenItWasMade) {
    GoOffline();
    IEventLogger& logger = Launch();
    // Milliseconds scaled up to microseconds. The part lost below a millisecond is why the time
    // checks allow a difference of 1000.
    const int64_t now = clock.UtcNow().ToUnixMilliseconds() * 1000;
    logger.GameStarted("a", 1, "normal", {});
    Wait(0.6);

    json batch = Stored(1);
    EXPECT_EQ(batch["application_version"], "1.2.3");
    EXPECT_EQ(batch["device_pseudo_id"], Device().UniqueIdentifier());
    EXPECT_EQ(batch["batch_index"], 1);
    EXPECT_NEAR(batch["game_starteds"][0]["ts"].get<int64_t>() - now, 0, 1000);
    // The first save comes half a second after the batch was created, that is 500,000
    // microseconds.
    EXPECT_NEAR(batch["save_ts"].get<int64_t>() - batch["creation_ts"].get<int64_t>(), 500'000, 1000);
    EXPECT_EQ(batch["device_info"]["embrace_id"], Monitoring().DeviceId());
    EXPECT_FALSE(batch["device_info"].contains("store"));
    EXPECT_FALSE(batch.contains("user_properties"));
    // Free space differs between machines and runs, so it is taken out before the exact
    // comparison; the flag that says it is known stays.
    batch["device_status"].erase("device_available_bytes");
    EXPECT_EQ(batch["device_status"],
              json::parse(R"({"device_available_bytes_known": true, "current_batch_index": 1})"));
}

TEST_F(Batches, APhoneWithTheSharedIdentifierGoesByItsInstallation) {
    Device().FixedIdentifier = "cd9e459ea708a948d5c2f5a6ca8838cf";
    // Starts from a high index, which is looked up as 23,456,789, its last eight digits.
    Put(IndexPath(), IndexFile(123'456'789, 123'456'789));
    Launch();
    Wait(1);
    EXPECT_EQ(Stored(23'456'789)["device_pseudo_id"], "FB-030201000504070608090a0b0c0d0e0f");
}

// Seven changes are expected: coins to 5, coins to 0, then user id, language, experiment,
// difficulty and stop-pub. The second 5 and the ad id known from launch change nothing, and the
// rejected enumerator must leave no note.
TEST_F(Batches, AChangedPropertyIsNotedOnceAndStartsTheNextBatch) {
    GoOffline();
    IEventLogger& logger = Launch({.Adid = "ad"});
    for (const int coins : {5, 5, 0}) logger.SetStockCoins(coins);
    logger.SetAdid("ad");
    logger.SetUserId("me");
    logger.SetGameLanguage("fr_FR");
    logger.SetExperiment("b");
    logger.SetDifficultyMax(12);
    logger.SetStopPub(StopPubType::Gift);
    EXPECT_THROW(logger.SetStopPub(StopPubType{5}), std::out_of_range);
    // Long enough for the first batch to close by time, so the banner lands in the second.
    Wait(3);
    logger.BannerDisplay({});
    Wait(1);

    const json latest = json::parse(R"([
        {"type": "AdId", "adid_user_property": {"value": "ad"}},
        {"type": "StockCoins", "stock_coins": {}},
        {"type": "UserId", "user_id_user_property": {"value": "me"}},
        {"type": "GameLanguage", "game_language": {"value": "fr_FR"}},
        {"type": "Experiment", "experiment": {"value": "b"}},
        {"type": "DifficultyMax", "difficulty_max": {"value": 12}},
        {"type": "StopPub", "stop_pub": {"value": "Gift"}}])");
    // The first batch starts with what was known at launch, the ad id, and lists the changes in
    // call order. The second starts with the resulting values and has no changes of its own.
    json first = Stored(1);
    EXPECT_EQ(first["user_properties"], json::array({latest[0]}));
    ASSERT_EQ(first["user_property_changed"].size(), 7);
    EXPECT_EQ(first["user_property_changed"][0]["user_property"]["stock_coins"]["value"], 5);
    // Coins at 0 are stored as an empty object, since a zero value is left out.
    EXPECT_EQ(first["user_property_changed"][1]["user_property"], latest[1]);
    json second = Stored(2);
    EXPECT_EQ(second["user_properties"], latest);
    EXPECT_FALSE(second.contains("user_property_changed"));
}

// Logs one event per pass and notes the passes at which the batch index moves. The first roll is
// at pass 5, then the gap grows by one with each roll: 1, 2, 3 and so on, up to 20 passes.
TEST_F(Batches, RollsGrowFurtherApartAndSkipABatchWithoutEvents) {
    GoOffline();
    IEventLogger& logger = Launch();
    constexpr int FramesPerPass = 31;  // Half a second, and a frame for the write.
    std::vector<int> rolls;
    for (int pass = 1; pass <= 260; ++pass) {
        const uint64_t before = logger.CurrentBatchIndex();
        logger.CustomEvent("", true, {});
        Step(FramesPerPass);
        if (logger.CurrentBatchIndex() != before) rolls.push_back(pass);
    }
    EXPECT_THAT(std::vector(rolls.begin(), rolls.begin() + 7), ElementsAre(5, 6, 8, 11, 15, 20, 26));
    // The gaps 1 to 19 add up to 190, which puts a roll at 5 + 190 = 195. From there the gap stays
    // at 20.
    EXPECT_THAT(std::vector(rolls.end() - 4, rolls.end()), ElementsAre(195, 215, 235, 255));

    // After the roll at 255 the next is due at 275, which is 15 passes or about 7.5 seconds after
    // the loop. The batch open after this wait therefore has no events.
    Wait(8);
    const int empty = static_cast<int>(logger.CurrentBatchIndex());
    logger.SetStockCoins(1);
    // More than the 20 passes of a full gap, so a roll is due. A changed property alone must not
    // cause it, nor a file.
    Wait(11);
    EXPECT_EQ(logger.CurrentBatchIndex(), empty);
    EXPECT_FALSE(FileExists(BatchPath(empty)));
}

// 2000 characters leave the batch open, and another 1000 take it over the size limit. Both waits
// together stay well below the 2.5 seconds of the first roll by time, so size must be what closes
// it.
TEST_F(Batches, ALargeBatchIsClosedAtOnce) {
    IEventLogger& logger = Launch();
    logger.CustomEvent(std::string(2000, 'a'), true, {});
    Wait(0.5);
    EXPECT_EQ(logger.CurrentBatchIndex(), 1);
    logger.CustomEvent(std::string(1000, 'b'), true, {});
    Wait(0.6);
    EXPECT_EQ(logger.CurrentBatchIndex(), 2);
    EXPECT_EQ(Stored(1)["custom_events"].size(), 2);
    EXPECT_THAT(Monitoring().Breadcrumbs, Contains("[C] Size limit Next 1"));
}

TEST_F(Batches, OnlyAnIdlePlayerGetsHeartbeats) {
    IEventLogger& logger = Launch();
    const auto heartbeatsSent = [&] {
        size_t count = 0;
        // A batch without heartbeats has no such list; the lookup then gives null, whose size is
        // 0.
        for (const WebRequest& request : collector.Accepted) count += Decode(request.Body)["user_activities"].size();
        return count;
    };
    Wait(55);
    EXPECT_EQ(heartbeatsSent(), 3);
    // A play every 15 seconds for a minute keeps the player active, so the count must not move.
    for (int turn = 0; turn < 4; ++turn) {
        logger.UserPlay("a", 1, "normal", "ValidPlay", "WORD", {});
        Wait(15);
    }
    EXPECT_EQ(heartbeatsSent(), 3);
    // Logged with userAction false, so it must not count as activity: the idle time still runs
    // from the last play, 35 seconds before the check.
    logger.CustomEvent("not the player's doing", false, {});
    Wait(20);
    EXPECT_EQ(heartbeatsSent(), 4);
}

// While the game has no focus, time passes without a save. The banner logged before the pause must
// survive in memory and be written once focus returns.
TEST_F(Batches, APauseSavesNothingUntilTheGameIsBack) {
    Launch().BannerDisplay({});
    application.HasFocus.Set(false);
    EXPECT_EQ(ReadFile(IndexPath()).size(), 38);
    Wait(30);
    EXPECT_FALSE(FileExists(BatchPath(1)));

    application.HasFocus.Set(true);
    Wait(0.6);
    EXPECT_EQ(Stored(1)["advertisement_displays"].size(), 1);
}

// The large event closes batch 1 while the worker is held up, so the batch is still unwritten when
// focus goes.
TEST_F(Batches, ABatchClosedJustBeforeAPauseIsStillWritten) {
    IEventLogger& logger = Launch();
    logger.CustomEvent(std::string(4000, 'a'), true, {});
    // Keeps focus as long as batch 1 is open and takes it away once the index has moved. The
    // assertion below makes sure that this did happen.
    WithBusyWorker(0.6, [&] { application.HasFocus.Set(logger.CurrentBatchIndex() == 1); });
    ASSERT_FALSE(application.HasFocus.Value());
    Step();
    EXPECT_EQ(Stored(1)["custom_events"].size(), 1);
}

TEST_F(Batches, EventsThatComeDuringAWriteAreInTheNext) {
    IEventLogger& logger = Launch();
    size_t logged = 0;
    // Counts its own calls, so the test does not depend on how often the callback runs. The stored
    // batch must hold exactly that many banners: none lost, none twice.
    WithBusyWorker(0.6, [&] {
        logger.BannerDisplay({});
        ++logged;
    });
    Wait(0.7);
    EXPECT_EQ(Stored(1)["advertisement_displays"].size(), logged);
}

TEST_F(Batches, AFailedWriteIsTriedAgainAndAClosedBatchIsUploadedFromMemory) {
    IEventLogger& logger = Launch();
    // A folder in the place of the batch file makes the write fail on any platform, without a
    // change of permissions.
    CreateFolder(BatchPath(1));
    logger.BannerDisplay({});
    Wait(0.6);
    EXPECT_TRUE(logger.DiskErrorReported());
    EXPECT_THAT(Monitoring().Messages,
                ElementsAre(StartsWith("[Corvath] - SaveCurrentBatchAsync - Cannot write batch ")));

    std::filesystem::remove(BatchPath(1));
    Wait(0.6);
    // The batch that is saved after the failure carries the error flag, so the trouble is known
    // even though the retry worked.
    EXPECT_EQ(Stored(1)["device_status"]["disk_error_reported"], true);

    // Now the temporary file is blocked instead. The earlier save of batch 1, with just the
    // banner, stays on disk while the closed batch with the large event cannot be written.
    CreateFolder(BatchPath(1) + ".tmp");
    logger.CustomEvent(std::string(4000, 'a'), true, {});
    Wait(10);
    // One upload, and it must be the full batch from memory. If the older file were sent as well,
    // the same batch would arrive twice with different content.
    ASSERT_EQ(collector.Accepted.size(), 1) << "the earlier save must not follow";
    EXPECT_THAT(collector.Accepted[0].Url, testing::EndsWith("&f=1"));
    EXPECT_EQ(Decode(collector.Accepted[0].Body)["custom_events"].size(), 1);
}

}  // namespace
}  // namespace tessary::analytics
