/*
 * Checks that files and preferences outlast full disks, kills and damaged content. The fixture
 * opens a data folder in a temporary directory and collects log lines; the tests write at once or
 * through a queue, then read back, often after a Restart. Full disks and kills are provoked with a
 * limit on file size that holds for the whole process. Queued writes therefore have to be finished
 * with FinishWrites before the limit is lifted, and before their effect on the log or on a flag is
 * checked.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/finally.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "platform/testing/frame_test.h"

namespace tessary {
namespace {

/// Writes beyond this size fail as they do on a full disk or, with SIG_DFL, kill the process halfway.
auto LimitFileSize(rlim_t bytes, sighandler_t onExcess) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered. An unprivileged process could not raise a lowered hard limit
    // again, so the guard could not restore it.
    const rlimit limited{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    // With SIG_IGN an excessive write returns an error, while the default action of SIGXFSZ would
    // end the whole test process.
    const sighandler_t handler = std::signal(SIGXFSZ, onExcess);
    // Callers must keep the guard in a named variable, since a discarded one would lift the limit
    // at once.
    return Finally([before, handler] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
}

// The limit is 4 MiB and the text 8 MiB, so a write of it fails halfway, not at its first byte.
constexpr rlim_t Room = 1 << 22;
const std::string TooLarge(2 * Room, 'x');

class Storage : public ::testing::Test {
protected:
    // Stands for quitting and starting again. The old folder is closed before the new one opens,
    // because a second DataFolder on a path in use throws DataFolderInUseException.
    void Restart() {
        data.reset();
        data.emplace(folder.Path());
    }

    // The order of these members matters. The data folder opens inside the temporary one, and the
    // path of the file is asked for while it is open. Destruction runs backwards, so the listener
    // goes before the list it fills, and the data folder closes before its directory goes. Lines
    // logged by the first opening are not collected, those of a Restart are.
    TemporaryFolder folder;
    std::optional<DataFolder> data{folder.Path()};
    std::string file = PersistentDataPath("save.json");
    std::vector<std::string> logged;
    LogListener listener{[this](LogLevel, std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(Storage, AFullDiskKeepsThePreviousContent) {
    ReplaceFile(file, "before");
    const auto limit = LimitFileSize(Room, SIG_IGN);
    EXPECT_THROW(ReplaceFile(file, TooLarge), FileException);
    EXPECT_EQ(ReadFile(file), "before");
    // The part that was written before the failure must not stay behind under the temporary name.
    EXPECT_FALSE(FileExists(file + ".tmp"));
}

TEST_F(Storage, AKillInTheMiddleOfAWriteKeepsThePreviousContent) {
    ReplaceFile(file, "before");
    // EXPECT_EXIT runs this in a child process, so neither the limit nor the handler reaches the
    // parent. SIGKILL leaves the child no chance to tidy up.
    const auto dieWriting = [&] {
        const auto limit = LimitFileSize(Room, [](int) { std::raise(SIGKILL); });
        ReplaceFile(file, TooLarge);
    };
    EXPECT_EXIT(dieWriting(), ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadFile(file), "before");
    // Whatever the killed write left in the folder must not get in the way of the next one.
    ReplaceFile(file, "after");
    EXPECT_EQ(ReadFile(file), "after");
}

TEST_F(Storage, QueuedWritesAreReadBackAndAKillKeepsTheirOrder) {
    ReplaceFileSoon(file, "first");
    ReplaceFileSoon(file + ".other", "other");
    ReplaceFileSoon(file, "second");
    // No FinishWrites comes first: a read has to give the newest queued content by itself.
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(ReadFile(file + ".other"), "other");

    // What a kill leaves of writes to many files must be a run from the first. The child starts afresh, since a fork
    // would have no writer thread, and writes to this test's folder, which it learns from the environment.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this test from its beginning, with a fixture and temporary folder of its own.
    // As overwrite is 0, it keeps the value inherited from the parent, so both processes look at
    // the same folder.
    setenv("LETTERFIELD_TEST_FOLDER", PersistentDataPath().c_str(), /*overwrite=*/0);
    const std::string shared = std::getenv("LETTERFIELD_TEST_FOLDER");
    constexpr int writes = 400;
    const auto path = [&](int index) { return shared + "/step-" + std::to_string(index); };
    const auto dieWhileWriting = [&] {
        for (int index = 0; index < writes; ++index) ReplaceFileSoon(path(index), std::string(4096, 'x'));
        // Past the first quarter, without FileExists, which would wait for them all.
        while (access(path(writes / 4).c_str(), F_OK) != 0) std::this_thread::yield();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieWhileWriting(), ::testing::KilledBySignal(SIGKILL), "");
    // Counts the files up to the first gap; a file found after that gap would mean that a later
    // write overtook an earlier one. The child saw step-100 before it died, so steps 0 to 100 must
    // exist, which makes at least 101.
    int kept = 0;
    while (kept < writes && FileExists(path(kept))) ++kept;
    EXPECT_GT(kept, writes / 4);
    for (int index = kept; index < writes; ++index) EXPECT_FALSE(FileExists(path(index))) << index;
    // If the variable stayed set, a repeated run in this process would keep the old folder,
    // because setenv above does not overwrite.
    unsetenv("LETTERFIELD_TEST_FOLDER");
}

TEST_F(Storage, FilesWrittenTogetherKeepTheirOrderWithLaterCalls) {
    const std::string other = file + ".other";
    // Pairs and single files share one order: the other file becomes "first", then "alone", then
    // "second".
    ReplaceFilesSoon({{file, "first"}, {other, "first"}});
    ReplaceFileSoon(other, "alone");
    ReplaceFilesSoon({{file, "second"}, {other, "second"}});
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(ReadFile(other), "second");

    ReplaceFilesSoon({{file, "third"}, {other, "third"}});
    // The pair may still be queued here. The deletion has to come after it, or the late write
    // would bring the file back.
    DeleteFile(other);
    EXPECT_EQ(ReadFile(file), "third");
    EXPECT_FALSE(FileExists(other));
}

TEST_F(Storage, AFailureOfEitherFileWrittenTogetherDeletesBoth) {
    const std::string other = file + ".other";
    // The first case already fails on the first file. In the second case the small text fits under
    // the limit, yet it must not survive without its partner.
    const struct {
        std::string first, second;
    } failures[] = {{TooLarge, TooLarge}, {"small", TooLarge}};
    for (const auto& [first, second] : failures) {
        SCOPED_TRACE(first.size());
        ReplaceFile(file, "before");
        ReplaceFile(other, "before");
        bool failed = false;
        {
            const auto limit = LimitFileSize(Room, SIG_IGN);
            ReplaceFilesSoon({{file, first}, {other, second}}, [&] { failed = true; });
            // Waits while the limit is still in force, and before the flag that the callback sets
            // is read.
            FinishWrites();
        }
        EXPECT_TRUE(failed);
        // The pair is logged as one failure, not one for each file. The exchange also empties the
        // list for the next case.
        EXPECT_EQ(std::exchange(logged, {}).size(), 1U);
        EXPECT_FALSE(FileExists(file));
        EXPECT_FALSE(FileExists(other));
        EXPECT_FALSE(FileExists(file + ".tmp") || FileExists(other + ".tmp"));
    }
}

TEST_F(Storage, ASecondCopyCannotOpenTheFolder) {
    EXPECT_THROW(DataFolder{folder.Path()}, DataFolderInUseException);
    // The refused attempt must not disturb the folder that is already open.
    EXPECT_EQ(PersistentDataPath("save.json"), file);
}

TEST_F(Storage, PreferencesSurviveARestart) {
    PreferenceStore::SetInt("zero", 0);
    PreferenceStore::SetLong("ticks", 638'448'084'000'000'001);
    PreferenceStore::SetFloat("ratio", 0.1F);
    PreferenceStore::SetBool("seen", true);
    PreferenceStore::SetString("name", "Søren 🦊");
    PreferenceStore::SetString("gone", "");
    PrefsHelper::DeleteAndSave("gone");
    Restart();

    // The default differs from the stored 0, so a stored zero cannot be mistaken for a missing
    // key.
    EXPECT_EQ(PreferenceStore::GetInt("zero", 1), 0);
    EXPECT_EQ(PreferenceStore::GetLong("ticks"), 638'448'084'000'000'001);
    EXPECT_EQ(PreferenceStore::GetFloat("ratio"), 0.1F);
    EXPECT_TRUE(PreferenceStore::GetBool("seen"));
    EXPECT_EQ(PreferenceStore::GetString("name"), "Søren 🦊");
    EXPECT_EQ(PreferenceStore::GetString("gone", "default"), "default");
    EXPECT_FALSE(PreferenceStore::HasKey("gone"));
}

TEST_F(Storage, AFailedPreferenceSaveIsOnlyLoggedAndTriedAgain) {
    PrefsHelper::SetAndSaveInt("coins", 5);
    const std::string saved = ReadFile(PersistentDataPath("preferences.json"));
    {
        const auto limit = LimitFileSize(Room, SIG_IGN);
        // The text is part of the preferences file, so the file as a whole passes the limit and
        // its save fails.
        PrefsHelper::SetAndSaveString("large", TooLarge);
        FinishWrites();
    }
    EXPECT_EQ(logged.size(), 1U);
    EXPECT_EQ(ReadFile(PersistentDataPath("preferences.json")), saved);

    // Nothing was changed since the failure, so this shows that the failed save did not count the
    // values as stored.
    PreferenceStore::Save();
    FinishWrites();
    EXPECT_GT(std::filesystem::file_size(PersistentDataPath("preferences.json")), TooLarge.size());
}

TEST_F(Storage, DamagedPreferencesAreSetAside) {
    // The closing brace is missing, so the text does not parse.
    ReplaceFile(PersistentDataPath("preferences.json"), R"({"coins": 5)");
    Restart();
    PrefsHelper::SetAndSaveInt("coins", 0);
    EXPECT_EQ(logged.size(), 1U);
    EXPECT_EQ(ReadFile(PersistentDataPath("preferences.json.damaged")), R"({"coins": 5)");
}

TEST_F(Storage, UnreadablePreferencesAreKeptAsideAndTheGameStartsAfresh) {
    const std::string preferences = PersistentDataPath("preferences.json");
    const struct {
        const char* Name;
        std::string Text;
        // Part of the log line expected for the case. 18446744073709551615 is 2^64 - 1, which fits
        // an unsigned 64-bit integer but not a signed one.
        const char* Reason;
    } cases[] = {
        {"cut", R"({"coins": 5, "uid": "ab)", "parse error"},
        {"empty", "", "parse error"},
        {"random", "\xC3\x28\x01\xFF{", "parse error"},
        {"not an object", R"([{"coins": 5}])", "Expected an object"},
        {"a list", R"({"coins": 5, "uid": ["a", "b"]})", "\"uid\" holds an array"},
        {"a record", R"({"coins": {"amount": 5}})", "\"coins\" holds an object"},
        {"beyond a long", R"({"coins": 18446744073709551615})", "\"coins\" holds an integer beyond 64 bits"},
    };
    // Each damage replaces the copy of the one before.
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.Name);
        ReplaceFile(preferences, damaged.Text);
        Restart();
        EXPECT_FALSE(PreferenceStore::HasKey("coins"));
        // ElementsAre demands exactly one line. Emptying the list here lets the check at the end
        // of the round speak for the second restart alone.
        EXPECT_THAT(std::exchange(logged, {}),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("\"" + preferences + "\""),
                                                        testing::HasSubstr("\"" + preferences + ".damaged\""),
                                                        testing::HasSubstr(damaged.Reason))));
        EXPECT_EQ(ReadFile(preferences + ".damaged"), damaged.Text);

        // The new save replaces the damaged file, so the next start reads it without complaint and
        // leaves the copy alone.
        PrefsHelper::SetAndSaveInt("coins", 3);
        Restart();
        EXPECT_EQ(PreferenceStore::GetInt("coins"), 3);
        EXPECT_EQ(ReadFile(preferences + ".damaged"), damaged.Text);
        EXPECT_TRUE(logged.empty());
    }
}

TEST_F(Storage, TextForANumberKeepsThePreferencesAsTheyWereRead) {
    const std::string preferences = PersistentDataPath("preferences.json");
    const std::string text = R"({"uid": "ab", "currency_10_en_US": "1250", "music_enabled": 1, "rate": 2})";
    ReplaceFile(preferences, text);
    Restart();
    // Changes a value before any mismatch is met. The copy must nevertheless hold the text as it
    // was read, with "ab" for this key.
    PrefsHelper::SetAndSaveString("uid", "cd");

    // The string "1250" is not converted to a number; the default comes back.
    EXPECT_EQ(PreferenceStore::GetInt("currency_10_en_US", 7), 7);
    EXPECT_EQ(PreferenceStore::GetInt("music_enabled"), 1);
    EXPECT_EQ(PreferenceStore::GetString("music_enabled", "on"), "on");
    // Keys that are written as numbers of one kind and read as another are not damage.
    EXPECT_EQ(PreferenceStore::GetFloat("rate", 0.5F), 0.5F);
    EXPECT_FALSE(PreferenceStore::GetBool("rate"));
    FinishWrites();
    EXPECT_EQ(ReadFile(preferences + ".damaged"), text);
    // Only the two mismatches between text and number are logged, and the copy is named in the
    // first line. The reads of "rate" add nothing.
    EXPECT_THAT(
        logged,
        testing::ElementsAre(
            testing::AllOf(testing::HasSubstr("\"" + preferences + ".damaged\""),
                           testing::HasSubstr("\"currency_10_en_US\" holds a string where an integer was expected")),
            testing::AllOf(testing::HasSubstr("\"" + preferences + "\""),
                           testing::HasSubstr("\"music_enabled\" holds an integer where a string was expected"))));

    // A number now takes the place of the string, so the next start reads 0 and not the default 7.
    PrefsHelper::SetAndSaveInt("currency_10_en_US", 0);
    Restart();
    EXPECT_EQ(PreferenceStore::GetString("uid"), "cd");
    EXPECT_EQ(PreferenceStore::GetInt("currency_10_en_US", 7), 0);
    EXPECT_EQ(ReadFile(preferences + ".damaged"), text);
}

}  // namespace
}  // namespace tessary
