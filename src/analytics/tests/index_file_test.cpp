/*
 * Checks the small file that keeps the logger's identifier, batch indexes and version between
 * runs. The tests plant a file in some state, launch the logger and compare the bytes that it
 * leaves with those built by IndexFile. Comparisons start after the identifier where a new one may
 * have been made.
 */
#include "analytics/tests/client_test.h"

namespace tessary::analytics {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using IndexFiles = ClientTest;

constexpr size_t IdentifierEnd = 18;

TEST_F(IndexFiles, AFirstStartWritesANewRecord) {
    Launch();
    Step();
    const std::string file = ReadFile(IndexPath());
    // The length is given because the second byte is zero and would end a C string.
    EXPECT_EQ(file.substr(0, 2), std::string("\2\0", 2));
    // The identifier's third group is stored low byte first, so its leading digit is in the upper
    // half of byte 7.
    EXPECT_EQ(file[2 + 7] & 0xF0, 0x40) << "the identifier's version digit";
    EXPECT_EQ(file.substr(IdentifierEnd), IndexFile(1, 0).substr(IdentifierEnd));

    std::filesystem::remove(IndexPath());
    Wait(1);
    EXPECT_FALSE(FileExists(IndexPath())) << "nothing has changed";
}

TEST_F(IndexFiles, TheIndexesCoverTheBatchFilesWhateverStateTheFileIsIn) {
    Put(BatchPath(4, "20000"));
    Put(BatchPath(5));
    Put(BatchPath(6));
    // An unfinished file does not count: the expected next index is 7, one past batch 6, and not
    // 10.
    Put(BatchPath(9) + ".tmp");
    const std::string whole = IndexFile(5, 3, 20000);
    // Without a usable record the files decide: oldest batch 4, next index 7, and the version from
    // the folder of batch 4.
    const std::string recovered = IndexFile(7, 4, 20000);
    const std::string cut = "[Corvath] - Preferences - Read prefs failed: \"" + IndexPath() + "\" ends early";
    const std::string implausible =
        "[Corvath] - Preferences - Read prefs failed: \"" + IndexPath() + "\" holds implausible indexes";
    const struct {
        const char* Name;
        std::optional<std::string> File;
        std::string Expected;
        bool KeepsIdentifier;
        std::vector<std::string> Errors;
    } cases[] = {
        {"behind the files", whole, IndexFile(7, 3, 20000), true, {}},
        {"first format", IndexFile(5, 3, 0, 1), IndexFile(7, 3, 10000), true, {}},
        {"missing", std::nullopt, recovered, false, {}},
        {"empty", "", recovered, false, {cut}},
        {"cut in the identifier", whole.substr(0, 10), recovered, false, {cut}},
        {"cut after it", whole.substr(0, IdentifierEnd), recovered, true, {cut}},
        {"cut before the version", whole.substr(0, 34), recovered, true, {cut}},
        {"indexes crossed", IndexFile(2, 9), recovered, true, {implausible}},
        {"absurd index", IndexFile(uint64_t{1} << 60, 3), recovered, true, {implausible}},
        {"later format",
         IndexFile(5, 3, 20000, 3),
         recovered,
         false,
         {"[Corvath] - Preferences - Cannot read preferences version 3 of \"" + IndexPath() + "\""}},
    };
    for (const auto& state : cases) {
        SCOPED_TRACE(state.Name);
        state.File ? Put(IndexPath(), *state.File) : DeleteFile(IndexPath());
        Launch();
        Quit();
        const std::string file = ReadFile(IndexPath());
        EXPECT_EQ(file.substr(IdentifierEnd), state.Expected.substr(IdentifierEnd));
        // These 18 bytes include the format number, so the record in the first format must have
        // been rewritten in the second with its identifier kept.
        EXPECT_EQ(file.starts_with(whole.substr(0, IdentifierEnd)), state.KeepsIdentifier);
        EXPECT_EQ(TakeErrors(), state.Errors);
    }
}

TEST_F(IndexFiles, AFailedWriteIsReportedOnceAndTriedUntilItWorks) {
    // A folder in the file's place makes the write fail until it is removed.
    CreateFolder(IndexPath());
    Launch();
    Wait(1);
    EXPECT_TRUE(Logger().DiskErrorReported());
    EXPECT_THAT(Monitoring().Messages, ElementsAre(StartsWith("[Corvath] - Preferences - Write failed ")));
    std::filesystem::remove(IndexPath());
    Step();
    EXPECT_EQ(ReadFile(IndexPath()).size(), 38);

    Quit();
    std::filesystem::remove(IndexPath());
    // On Linux this device can be opened, but writes to it fail as on a full disk. That tests a
    // failure later than the one above.
    std::filesystem::create_symlink("/dev/full", IndexPath());
    Launch();
    Wait(1);
    EXPECT_TRUE(Logger().DiskErrorReported());
    EXPECT_THAT(TakeErrors(), ElementsAre("[Corvath] - Preferences - Write failed"));
    std::filesystem::remove(IndexPath());
    Step();
    EXPECT_EQ(ReadFile(IndexPath()).size(), 38);
}

}  // namespace
}  // namespace tessary::analytics
