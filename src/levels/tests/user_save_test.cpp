/*
 * Tests the progress save and the daily puzzle save through the files they leave on disk. A
 * typical case writes a save file, starts the game, finishes levels and compares the file text or
 * the loaded data, and a further StartGame checks that the result can be read back. Files are kept
 * per language, and the default language here is en_US. Expected load errors are collected with
 * TakeErrors, which also shows that nothing else was logged.
 */
#include <filesystem>
#include "debug/cheats/cheat_streams.h"
#include "levels/tests/levels_test.h"
#include "levels/user/daily_game_save_data.h"

namespace tessary::levels {
namespace {

using namespace framework;
using namespace testing;
using UserSaveTest = LevelsTest;

constexpr const char* userFile = "userSaveData-en_US.json";
constexpr const char* dailyFile = "dailyGameSaveData-en_US.json";

// Doubled braces are escapes for Format. Index 7 gives
// {"LastCompletedLevelId":"id7","MaxLevelIndexCompleted":7,"LevelSaveData":{}}, a save with
// progress but no level results.
std::string SaveAtLevel(int index) {
    return Format(R"({{"LastCompletedLevelId":"id{0}","MaxLevelIndexCompleted":{0},"LevelSaveData":{{}}}})", index);
}

TEST_F(UserSaveTest, ProgressIsStoredPerLanguage) {
    StartGame();
    // Subscribes after the start has run, so the one answer expected below must be replayed to
    // late subscribers.
    Recorder answers(Get<IObservable<UserSaveDataInitializedInfo>>());
    Step();
    EXPECT_EQ(answers.Values.size(), 1U);
    // Starting without a save must not create one; the file appears with the first result.
    EXPECT_FALSE(ReadSaveFile(userFile));

    Finish(Level(1));
    // A calendar puzzle has its own save, so the text below still holds id1 alone.
    Finish(Calendar().LevelsById().front());
    EXPECT_EQ(ReadSaveFile(userFile), R"({"LastCompletedLevelId":"id1","MaxLevelIndexCompleted":1,)"
                                      R"("LevelSaveData":{"id1":{"LevelStatus":4,"SaveData":100.0}}})");

    // French starts from 0 because it has a file of its own, and switching back finds the English
    // progress untouched.
    language = "fr_FR";
    StartGame();
    EXPECT_EQ(Save().MaxLevelIndexCompleted(), 0);
    language = "en_US";
    StartGame();
    Recorder lastCompleted(Get<IUserLastCompletedLevelStream>());
    EXPECT_EQ((*lastCompleted.Values.back())->Id(), "id1");
}

TEST_F(UserSaveTest, OnlyWinsAdvanceAndOnlyBetterResultsReplace) {
    StartGame();
    // Level 3 sets the highest index to 3. Winning level 2 moves the last completed id back to id2
    // but leaves the highest at 3, and losing level 5 moves neither. The second win on level 3
    // ties the stored 40, so its better status is dropped and id2 stays the last completed.
    Finish(Level(3), UserLevelStatus::Win1Star, 40);
    Finish(Level(2));
    Finish(Level(5), UserLevelStatus::Lose);
    Finish(Level(3), UserLevelStatus::Win2Stars, 40);
    EXPECT_EQ(Save().MaxLevelIndexCompleted(), 3);
    EXPECT_EQ(Save().LastCompletedLevelId(), "id2");
    EXPECT_EQ(Save().TryGetLevelSave("id3")->LevelStatus, UserLevelStatus::Win1Star);

    // The default result of 100 beats 40, so this time the stored status is replaced.
    Finish(Level(3));
    EXPECT_EQ(Save().TryGetLevelSave("id3")->LevelStatus, UserLevelStatus::WinPerfect);
}

TEST_F(UserSaveTest, TheOldFileMigratesAndItsWinsAreCounted) {
    // The old file has no language in its name and no highest index. The index must be worked out
    // from the results: id1 and id2 count as wins, id3 with status 5 does not, which gives 2.
    WriteSaveFile("userSaveData.json", R"({"LevelSaveData":{"id1":{"LevelStatus":4,"SaveData":100.0},)"
                                       R"("id2":{"LevelStatus":1,"SaveData":5.0},"id3":{"LevelStatus":5}}})");
    StartGame();
    EXPECT_FALSE(ReadSaveFile("userSaveData.json"));
    // The old file is gone by now, so this start can only draw on what the first one stored.
    StartGame();
    EXPECT_EQ(Save().NbLevels(), 3);
    EXPECT_EQ(Save().MaxLevelIndexCompleted(), 2);
}

TEST_F(UserSaveTest, DamagedSavesAreLoggedAndStartEmpty) {
    // Three kinds of damage: a record without its level map, a JSON null and a text cut short.
    // Each must give one error per file, the progress save first.
    for (const char* text : {"{}", "null", "{\"Level"}) {
        WriteSaveFile(userFile, text);
        WriteSaveFile(dailyFile, text);
        StartGame();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(userFile), AllOf(HasSubstr(std::string(dailyFile) + ".damaged"),
                                                                         HasSubstr("Daily Game save is "))))
            << text;
        EXPECT_EQ(Save().NbLevels(), 0);
        EXPECT_FALSE(Current<DailyGameSaveDataPtr>()->DailyLevelSave({2027, 5, 1}));
        // The copy must hold the damaged text unchanged, so that nothing of the player's data is
        // lost.
        EXPECT_EQ(ReadSaveFile(std::string(dailyFile) + ".damaged"), text);
    }
}

TEST_F(UserSaveTest, ADamagedSaveIsKeptBesideTheNewProgress) {
    const std::string won = R"({"LastCompletedLevelId":"id2","MaxLevelIndexCompleted":2,"LevelSaveData":{)"
                            R"("id1":{"LevelStatus":4,"SaveData":100.0},"id2":{"LevelStatus":4,"SaveData":100.0}}})";
    // The reasons separate text that is no JSON at all from valid JSON of the wrong shape. Both
    // must end in the same way: an empty save, one logged error and a kept copy.
    const struct {
        const char* Name;
        std::string Text;
        const char* Reason;
    } cases[] = {
        {"cut", won.substr(0, won.size() / 2), "parse error"},
        {"empty", "", "parse error"},
        {"random", "\x8B\x08\x00\xE2\xFF\x1F", "parse error"},
        {"a list of levels", R"({"LevelSaveData":[{"LevelStatus":4}]})", "Expected an object but found array"},
        {"a status in words", R"({"LevelSaveData":{"id1":{"LevelStatus":"won"}}})", "Expected an integer"},
        {"a text for the index", R"({"MaxLevelIndexCompleted":"two","LevelSaveData":{}})", "Expected an integer"},
        {"not a record", R"(["id1","id2"])", "Expected an object but found array"},
    };
    // Each damage replaces the copy of the one before.
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.Name);
        WriteSaveFile(userFile, damaged.Text);
        StartGame();
        const std::string path = PersistentDataPath(userFile);
        // One message must name both the damaged file and its copy by full path, next to the
        // reason.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("\"" + path + "\""),
                                                    HasSubstr("\"" + path + ".damaged\""), HasSubstr(damaged.Reason))));
        EXPECT_EQ(Save().NbLevels(), 0);
        EXPECT_EQ(ReadSaveFile(std::string(userFile) + ".damaged"), damaged.Text);

        // The new win goes to the normal file. The start after it reads a sound save and must
        // leave the damaged copy as it was.
        Finish(Level(1));
        StartGame();
        EXPECT_EQ(Save().MaxLevelIndexCompleted(), 1);
        EXPECT_EQ(ReadSaveFile(std::string(userFile) + ".damaged"), damaged.Text);
    }
}

TEST_F(UserSaveTest, TheCheatRewritesProgressButItsEchoNever) {
    // Beyond what the catalogue serves without its loop, so that an echo would force level 1.
    settings.ConfigValues["virtual_level_generation_loop_enabled"] = "false";
    WriteSaveFile(userFile, SaveAtLevel(25));
    StartGame();
    auto& cheat = Get<debug::IDebugConsoleLastCompletedLevelIdController>();
    EXPECT_EQ(cheat.GetLastLevelIndex(), 25);
    // Loading reports level 25 as last completed. If the cheat took that report for a request, the
    // file would be rewritten here.
    EXPECT_EQ(ReadSaveFile(userFile), SaveAtLevel(25));

    cheat.SetLastLevelIndex(7);
    EXPECT_EQ(ReadSaveFile(userFile), SaveAtLevel(7));

    // Finishing a level changes the last completed level, which the cheat hears too. Exactly one
    // write shows that it does not answer with a second one.
    Recorder writes(Get<IUserSaveDataToSaveStream>());
    Finish(Level(8));
    EXPECT_EQ(writes.Values.size(), 1U);

    Recorder lastCompleted(Get<IUserLastCompletedLevelStream>());
    // Index 0 means no level completed: the stream holds an empty value and the stored id becomes
    // empty text.
    cheat.SetLastLevelIndex(0);
    EXPECT_FALSE(lastCompleted.Values.back());
    EXPECT_EQ(Save().LastCompletedLevelId(), "");
}

TEST_F(UserSaveTest, AWithdrawnLanguageHandsItsProgressToTheDefault) {
    // With this folder in place, "userSaveData-x/../other.json" is a real path to other.json. The
    // first signal below therefore tests that such a language name is refused, not that the path
    // fails to open.
    std::filesystem::create_directory(PersistentDataPath("userSaveData-x"));
    WriteSaveFile("other.json", SaveAtLevel(9));
    WriteSaveFile("userSaveData-tr_TR.json", SaveAtLevel(4));
    WriteSaveFile("userSaveData-pl_PL.json", SaveAtLevel(2));
    LoadScene();

    Raise<DeviceLanguageNotAvailableSignal>({"x/../other", true});
    // The same language with the flag off must leave its file where it is.
    Raise<DeviceLanguageNotAvailableSignal>({"tr_TR", false});
    EXPECT_FALSE(ReadSaveFile(userFile));

    Raise<DeviceLanguageNotAvailableSignal>({"tr_TR", true});
    // The default language already took over level 4 from tr_TR. The second hand-over is logged
    // and must not replace it.
    Raise<DeviceLanguageNotAvailableSignal>({"pl_PL", true});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already exists")));
    EXPECT_EQ(ReadSaveFile(userFile), SaveAtLevel(4));
}

TEST_F(UserSaveTest, TheDailySaveKeepsTheFirstPuzzleOfADate) {
    StartGame();
    Finish(Level(1));
    EXPECT_FALSE(ReadSaveFile(dailyFile));

    const DateTime day(2027, 5, 2);
    Finish(Calendar().GetDailyPuzzleForDate(day, 0));
    // Another level on the same date with an equal result of 100, so the stored id stays "may2".
    Finish(Calendar().LevelsById().back()->CopyWithNewDate(day, 1));
    EXPECT_EQ(ReadSaveFile(dailyFile), R"({"DailyLevelSaveData":{"2027-05-02":)"
                                       R"({"LevelStatus":4,"SaveData":100.0,"Date":"2027-05-02","Id":"may2"}}})");

    StartGame();
    // Lookup ignores the time of day: 9:00 finds the entry, and the date read back from the file
    // is midnight.
    EXPECT_EQ(Current<DailyGameSaveDataPtr>()->DailyLevelSave(day.AddHours(9))->Date, day);
    Get<debug::IDebugConsoleDailyGameSaveClearController>().ClearDailyGameSave();
    EXPECT_EQ(ReadSaveFile(dailyFile), R"({"DailyLevelSaveData":{}})");
}

}  // namespace
}  // namespace tessary::levels
