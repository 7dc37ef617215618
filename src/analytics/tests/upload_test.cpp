/*
 * Runs the event logger against a test collector and checks how stored batch files leave the
 * device: newest first, offered again after a failure, and with no event lost or repeated.
 * ClientTest supplies the shared state: the collector, settings, application focus, monitoring,
 * and the loop that Wait and Step drive. Several tests put batch files and an index on disk before
 * Launch, since a run starts from what it finds there. They then change the network, the status or
 * the disk while the loop runs, and compare what the collector accepted. The pacing arithmetic is
 * tested on its own at the end.
 */
#include <set>

#include "analytics/client/internal/task_helper.h"
#include "analytics/tests/client_test.h"

namespace tessary::analytics {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Pair;
using testing::StartsWith;

class Uploads : public ClientTest {
protected:
    /// The new run closes a batch of its own after 2.5 s, for its first heartbeat.
    void LaunchWithWaiting(int oldest, int newest) {
        for (int index = oldest; index <= newest; ++index) Put(BatchPath(index));
        // The index names the current batch and the oldest one waiting. For 1 to 2 it holds 3 and
        // 1, so the new run's own batch is 3 and is sent ahead of the older two.
        Put(IndexPath(), IndexFile(newest + 1, oldest));
        Launch();
    }
};

TEST_F(Uploads, TheRequestCarriesTheFileAsItIs) {
    Put(BatchPath(12));
    // The schema version follows the place a file is found in, not the running version: the usual
    // folder, 20100, gives 2.1.0, folder 20000 gives 2.0.0 and the root gives 1.0.0.
    Put(BatchPath(11, "20000"));
    Put(BatchPath(10, "."));
    Put(IndexPath(), IndexFile(13, 10, 10000));
    // Read before the launch, because an accepted file is deleted.
    const std::string file = ReadFile(BatchPath(12));
    Launch();
    Wait(11);

    ASSERT_THAT(collector.AcceptedIndexes(), ElementsAre(13, 12, 11, 10));
    // Position 0 is batch 13, which this run closed itself, so batch 12 is at position 1.
    const WebRequest request = collector.Accepted[1];
    EXPECT_THAT(request.Url, MatchesRegex(R"(https://prod/v1/event\?b=12&h=[0-9]+)"));
    EXPECT_EQ(request.Body, file);
    EXPECT_THAT(request.Headers, ElementsAre(Pair("Content-Type", "application/octet-stream"), Pair("Api-Key", "key"),
                                             Pair("Embrace-Id", Monitoring().DeviceId()), Pair("App-Version", "1.2.3"),
                                             Pair("Schema-Version", "2.1.0"), Pair("corvath-version", "1.0.7"),
                                             Pair("Ts", MatchesRegex("1803895205[0-9]{6}"))));
    EXPECT_THAT(collector.Accepted[2].Headers, Contains(Pair("Schema-Version", "2.0.0")));
    EXPECT_THAT(collector.Accepted[3].Headers, Contains(Pair("Schema-Version", "1.0.0")));

    Wait(4);
    EXPECT_TRUE(std::filesystem::is_empty(PersistentDataPath("20100")));
    // Oldest and current are both 14: nothing is left waiting.
    EXPECT_EQ(ReadFile(IndexPath()), IndexFile(14, 14, 20100));
}

TEST_F(Uploads, NothingLeavesWithoutANetworkOrAHost) {
    GoOffline();
    LaunchWithWaiting(1, 1);
    Wait(10);
    GoOnline();
    settings.Values["analytics.host.prod"] = "";
    Wait(5);
    EXPECT_THAT(collector.Requests, IsEmpty());

    // Changed without a new launch, so the host has to be chosen from the settings as they stand
    // when a batch is sent.
    settings.IsProduction = false;
    Wait(5);
    ASSERT_FALSE(collector.Requests.empty());
    EXPECT_THAT(collector.Requests[0].Url, StartsWith("https://dev/v1/event"));
}

TEST_F(Uploads, ARefusedBatchStaysAndIsOfferedAgain) {
    LaunchWithWaiting(1, 1);
    for (const int status : {408, 504, 500}) {
        collector.Status = status;
        const size_t before = collector.Requests.size();
        while (collector.Requests.size() == before) Step();
        // Lets the answer be handled before the next status replaces this one.
        Step(2);
    }
    // Of the three refusals only 500 leaves a message; 408 and 504 lead to another try without
    // one.
    EXPECT_THAT(Monitoring().Messages, ElementsAre("[Corvath] - Upload failed 500 "));

    collector.IsSilent = true;
    // Must outlast the request timeout, which is then reported as status 0.
    Wait(33);
    EXPECT_THAT(Monitoring().Messages.back(), StartsWith("[Corvath] - Upload failed 0 The request timed out"));
    collector.IsSilent = false;
    collector.Status = 200;
    Wait(40);
    EXPECT_THAT(collector.AcceptedIndexes(), testing::IsSupersetOf({1, 2}));
}

TEST_F(Uploads, ACorruptedFileIsDroppedAndHoldsNobodyUp) {
    LaunchWithWaiting(1, 2);
    // Replaced after the launch but before its turn, as batch 3 goes first. The text is 8 bytes
    // long, which is the length the message must give.
    Put(BatchPath(2), "not gzip");
    Wait(60);
    EXPECT_THAT(Monitoring().Messages, ElementsAre(MatchesRegex(".* File corrupted, path: .*2.bin file length: 8")));
    EXPECT_FALSE(FileExists(BatchPath(2)));
    EXPECT_THAT(collector.AcceptedIndexes(), testing::AllOf(Contains(1), testing::Not(Contains(2))));
}

TEST_F(Uploads, AThousandBatchesWaitAndOnlyOlderOnesAreDropped) {
    LaunchWithWaiting(1, 1001);
    Wait(3.2);
    // The run closes batch 1002 itself, so 1003 is current. With the oldest moved to 3, 1003 - 3 =
    // 1000 batches are kept, and 1 and 2 are gone.
    EXPECT_EQ(Logger().CurrentBatchIndex(), 1003);
    EXPECT_EQ(Logger().OldestBatchIndex(), 3);
    EXPECT_THAT(Monitoring().Breadcrumbs, testing::IsSupersetOf({"[C] - Deleted 1", "[C] - Deleted 2"}));

    Wait(650);
    const std::vector<int> sent = collector.AcceptedIndexes();
    const std::set<int> distinct(sent.begin(), sent.end());
    EXPECT_EQ(distinct.size(), sent.size());
    EXPECT_EQ(*distinct.begin(), 3);
    // The accepted numbers start at 3 and may have no gap: if the highest is 1002, there must be
    // 1002 - 2 = 1000 of them.
    EXPECT_EQ(distinct.size(), *distinct.rbegin() - 2) << "one was skipped";
}

TEST_F(Uploads, ACancelledOrFailedSearchAbandonsNoBatch) {
    LaunchWithWaiting(1, 2);
    Wait(2.9);
    // Keeps the worker busy from 2.9 to 3.4 s, so the search due at 3 s is still unfinished when
    // focus is lost. A cancelled search proves nothing about the files, so the oldest index must
    // stay at 1.
    WithBusyWorker(0.5, [] {});
    application.HasFocus.Set(false);
    Step();
    EXPECT_EQ(Logger().OldestBatchIndex(), 1);

    const std::string folder = PersistentDataPath("20100");
    std::filesystem::rename(folder, folder + "-aside");
    // A link to itself cannot be resolved, so looking into the folder gives an error instead of a
    // plain "not there". That error must not be taken to mean that the batches are missing.
    std::filesystem::create_symlink(folder, folder);
    application.HasFocus.Set(true);
    Wait(4);
    EXPECT_THAT(Monitoring().Messages, ElementsAre(StartsWith("[Corvath] - GetFilePathToSend, failed ")));

    // Removes only the link; the real folder is still set aside under its other name.
    std::filesystem::remove(folder);
    std::filesystem::rename(folder + "-aside", folder);
    Wait(12);
    EXPECT_THAT(collector.AcceptedIndexes(), ElementsAre(3, 2, 1));
}

TEST_F(Uploads, ASearchNeverOvertakesTheLastWriteOfABatch) {
    // Batch 1 is closed at 2.5 s and searched for at 3 s, all before its last write.
    IEventLogger& logger = Launch();
    logger.BannerDisplay({});
    Wait(2.2);
    logger.BannerDisplay({});
    // The worker is held from 2.2 to 3.2 s, past both the closing and the search. Finding both
    // banner displays in batch 1 shows that the second was written before the file was read.
    WithBusyWorker(1, [] {});
    Wait(1);
    ASSERT_THAT(collector.AcceptedIndexes(), ElementsAre(1));
    EXPECT_EQ(Decode(collector.Accepted[0].Body)["advertisement_displays"].size(), 2);
}

TEST_F(Uploads, ABatchClosedDuringAnEmptySearchIsNotPassedOver) {
    IEventLogger& logger = Launch();
    Wait(2.9);
    std::filesystem::remove(BatchPath(1));  // So the search at 3 s finds nothing.
    WithBusyWorker(0.7, [&] {
        // Logs large events once the search is under way, until batch 2 closes and the index
        // becomes 3. The empty result of that search must not move the oldest index past batch 2.
        if (loop.Time() > 3.2 && logger.CurrentBatchIndex() == 2) logger.CustomEvent(std::string(4000, 'a'), true, {});
    });
    ASSERT_EQ(logger.CurrentBatchIndex(), 3);
    Wait(5);
    EXPECT_THAT(collector.AcceptedIndexes(), Contains(2));
}

TEST_F(Uploads, NoEventIsLostAcrossAnOutageAPauseARestartAndADamagedIndex) {
    std::multiset<std::string> logged;
    const auto play = [&] {
        for (int event = 0; event < 8; ++event) {
            // The name is the count so far, so the five plays log "0" to "39". A multiset compared
            // at the end shows a repeated event as well as a lost one.
            Logger().CustomEvent(*logged.insert(std::to_string(logged.size())), true, {});
            Wait(0.7);
        }
    };
    collector.Status = 503;
    Launch();
    play();
    application.HasFocus.Set(false);
    play();
    application.HasFocus.Set(true);
    play();
    Launch();
    play();
    Quit();
    // Cuts the index short, so the next launch cannot read it and has to recover the waiting
    // batches without it.
    std::filesystem::resize_file(IndexPath(), 20);
    Launch();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[Corvath] - Preferences - Read prefs failed: \"" + IndexPath() + "\" ends early"));
    play();
    collector.Status = 200;
    Wait(40);

    std::multiset<std::string> received;
    for (const WebRequest& request : collector.Accepted) {
        nlohmann::json batch = Decode(request.Body);
        for (const auto& event : batch["custom_events"]) received.insert(event["name"].get<std::string>());
    }
    EXPECT_EQ(received, logged);
}

TEST(SendPacing, MovesAFifthOfTheWayUnlessThereIsNoNetwork) {
    using enum TaskHelper::TaskRhythmTarget;
    constexpr TaskHelper::Pacing pacing{3000, 500, 5000, 30000};
    // A fifth of the gap to the target is covered: from 3000 towards 500 the gap is 2500, so the
    // step is 500 and the result 2500.
    EXPECT_EQ(pacing.NextDelay(3000, Fast), 2500);
    EXPECT_EQ(pacing.NextDelay(3400, CruisingSpeed), 3720);
    EXPECT_EQ(pacing.NextDelay(8400, Error), 12720);
    // A fifth of 4 would give about 503, but a delay this near its target lands on it.
    EXPECT_EQ(pacing.NextDelay(504, Fast), 500);
    EXPECT_EQ(pacing.NextDelay(16176, NotApplicable), 500);
}

}  // namespace
}  // namespace tessary::analytics
