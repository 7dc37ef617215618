/*
 * Checks the file service and the item cache built on it, using real files in the persistent data
 * folder. The first group covers encryption, failed writes, damaged files, migration from an old
 * format and copying. The second group starts a cache over the same service and looks at what it
 * evicts, restores and saves. Most tests prepare a file, make one call, and then compare the file,
 * the returned value and the logged errors.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "framework/cache/cache_installer.h"
#include "platform/testing/frame_test.h"

namespace tessary::framework {
namespace {

using namespace testing;
using Strings = std::vector<std::string>;

struct Item {
    std::string Word;
    std::string GetCacheKey() const { return Word; }
    void Fields(JsonFields& json) { json("word", Word); }
};

class Io : public FrameTest {
protected:
    // Reads the new file as an Item; failing that, reads the old file as a bare JSON string,
    // converts it and writes the result to the new path. The old file is deleted only if
    // conversion and writing both succeed. The default is returned when neither file gives an
    // item.
    Item ReadOrMigrate(const std::string& to) {
        const auto convert = [](const std::string& word) {
            // An empty word makes the conversion throw, which gives the tests a readable old file
            // that still cannot be migrated.
            return word.empty() ? throw std::range_error("empty") : Item{word};
        };
        return io.SafeReadFileAndConvertIfPresentOrTryOldPathOrDefault(
            to, oldPath, DeserializeJson<Item>, DeserializeJson<std::string>, convert, SerializeJson<Item>,
            [] { return Item{"default"}; }, {.deleteOldFileIfConversionAndSerializationSucceed = true});
    }

    // AES-128 takes a key of 16 bytes and, in CBC mode, a vector of 16 bytes, so both texts have
    // 16 characters.
    IoService io{"0123456789abcdef", "fedcba9876543210"};
    std::string path = PersistentDataPath("save.json");
    std::string oldPath = PersistentDataPath("old.json");
};

TEST_F(Io, AnEncryptedFileIsWhatOpensslWrites) {
    // printf '{"word":"FORÊT"}' | openssl enc -aes-128-cbc -base64 -K <the key in hex> -iv <the vector in hex>
    ASSERT_TRUE(io.WriteJsonFile(Item{"FORÊT"}, path, true).IsOk());
    EXPECT_EQ(ReadFile(path), "UJ/THKMfTKPcDSSM3HlyjY/cF7ERhObjzlzqTn61Hwo=");
    EXPECT_EQ(io.ReadJsonFile<Item>(path, true).UnsafeUnwrap().Word, "FORÊT");
    // Read as plain text the stored Base64 is not JSON, and another key does not bring the record
    // back. Both come back as errors, not as exceptions.
    EXPECT_TRUE(io.ReadJsonFile<Item>(path, false).IsErr());
    EXPECT_TRUE(IoService("another-key-16ch", "fedcba9876543210").ReadJsonFile<Item>(path, true).IsErr());
}

TEST_F(Io, AFailureBeforeTheWriteLeavesTheFile) {
    ReplaceFile(path, "before");
    // The key is too short to encrypt with. Here and in the next case the failure comes before the
    // file is opened for writing, so its old content survives.
    EXPECT_TRUE(IoService("short", "").WriteJsonFile(Item{}, path, true).IsErr());
    EXPECT_TRUE(io.SafeSerializeToStringAndWriteDataToFile(
                      1, [](int) -> std::string { throw std::range_error(""); }, path)
                    .IsErr());
    EXPECT_EQ(ReadFile(path), "before");
}

TEST_F(Io, AMissingFileIsSilentButAMissingFolderOrDamageIsLogged) {
    io.ReadJsonFileOrDefault<Item>(path);
    // Deleting a file that is not there counts as success.
    EXPECT_TRUE(io.SafeDeleteFile(path).IsOk());
    EXPECT_TRUE(TakeErrors().empty());

    io.ReadJsonFileOrDefault<Item>(PersistentDataPath("nowhere/save.json"));
    ReplaceFile(path, "{");
    io.ReadJsonFileOrDefault<Item>(path);
    EXPECT_EQ(TakeErrors().size(), 2U);
}

TEST_F(Io, AnUnreadableFileIsKeptAsideAndNamed) {
    struct Item2 {
        std::vector<int> Levels;
        void Fields(JsonFields& json) { json("levels", Levels); }
    };
    // The first three texts are not JSON at all. The others parse but have the wrong shape, and
    // their reason names the type that was expected and the one found.
    const struct {
        const char* Name;
        std::string Text;
        const char* Reason;
    } cases[] = {
        {"cut", R"({"levels":[1,2)", "parse error"},
        {"empty", "", "parse error"},
        {"random", "\x93\x01\xFFz\x7F", "parse error"},
        {"wrong type", R"({"levels":{"1":2}})", "Expected an array but found object"},
        {"wrong type inside", R"({"levels":[1,"two"]})", "Expected an integer but found string"},
        {"not a record", "[1,2]", "Expected an object but found array"},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.Name);
        ReplaceFile(path, damaged.Text);
        EXPECT_TRUE(io.ReadJsonFileOrDefault<Item2>(path).Levels.empty());
        // One log entry per damaged file, which names the file, the place of the copy and the
        // reason.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("\"" + path + "\""),
                                                    HasSubstr("\"" + path + ".damaged\""), HasSubstr(damaged.Reason))));
        // The copy has the same bytes as the damaged file, and it replaces the copy left by the
        // row before.
        EXPECT_EQ(ReadFile(path + ".damaged"), damaged.Text);
        EXPECT_FALSE(FileExists(path));

        // The fresh file that follows stays, and so does the copy.
        ASSERT_TRUE(io.WriteJsonFile(Item2{{7}}, path).IsOk());
        EXPECT_EQ(io.ReadJsonFileOrDefault<Item2>(path).Levels, std::vector{7});
        EXPECT_EQ(ReadFile(path + ".damaged"), damaged.Text);
    }
}

TEST_F(Io, AnEncryptedFileReadWithAnotherKeyIsKeptToo) {
    ASSERT_TRUE(io.WriteJsonFile(Item{"OWL"}, path, true).IsOk());
    const std::string stored = ReadFile(path);
    IoService other("another-key-16ch", "fedcba9876543210");
    EXPECT_EQ(other.ReadJsonFileOrDefault<Item>(path, {.useEncryption = true}).Word, "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path + ".damaged")));
    // The copy keeps the encrypted bytes as they were stored, so the right key can still recover
    // the word.
    EXPECT_EQ(io.ReadJsonFile<Item>(path + ".damaged", true).UnsafeUnwrap().Word, "OWL");
}

TEST_F(Io, MigrationDeletesTheOldFileOnlyOnceTheNewOneIsWritten) {
    // Valid JSON for an empty word: reading works, the conversion throws, and the default is
    // returned without being written.
    ReplaceFile(oldPath, R"("")");
    EXPECT_EQ(ReadOrMigrate(path).Word, "default");
    EXPECT_FALSE(FileExists(path));

    // The byte order mark in front of the JSON is skipped. The target folder does not exist, so
    // the word is returned but cannot be saved, and the old file has to stay.
    ReplaceFile(oldPath, "\xEF\xBB\xBF\"OWL\"");
    EXPECT_EQ(ReadOrMigrate(PersistentDataPath("nowhere/save.json")).Word, "OWL");
    EXPECT_TRUE(FileExists(oldPath));

    // A damaged new file does not block the migration: the old file is read instead and the new
    // one is overwritten.
    ReplaceFile(path, "damaged");
    EXPECT_EQ(ReadOrMigrate(path).Word, "OWL");
    EXPECT_EQ(ReadFile(path), R"({"word":"OWL"})");
    EXPECT_FALSE(FileExists(oldPath));
    EXPECT_EQ(TakeErrors().size(), 4U);
}

TEST_F(Io, ACopyReplacesOnlyWhenAllowed) {
    ReplaceFile(oldPath, "source");
    ReplaceFile(path, "destination");
    // Without overWrite an existing destination is an error and is left alone. The option here
    // keeps that expected error out of the log.
    EXPECT_TRUE(io.SafeCopyFileIfPresent(oldPath, path, {.logException = false}).IsErr());
    EXPECT_EQ(ReadFile(path), "destination");
    EXPECT_TRUE(io.SafeCopyFileIfPresent(oldPath, path, {.overWrite = true}).IsOk());
    EXPECT_EQ(ReadFile(path), "source");
}

class LocalCache : public Io {
protected:
    ICache<Item>& Start() {
        container.BindInstance<IIoService>(io);
        // Room for two items, which expire after 60 seconds, and a timer that saves every five
        // seconds.
        container.BindValue(CacheConfig<Item>{2, TimeSpan::FromSeconds(60), path, true, TimeSpan::FromSeconds(5)});
        container.Install<CacheInstaller<Item>>();
        container.Initialize();
        return container.Resolve<ICache<Item>>();
    }

    static Strings Words(const std::vector<Item>& items) {
        Strings words;
        for (const Item& item : items) words.push_back(item.Word);
        return words;
    }

    // Builds one stored entry: the item, its id and the time it was set in milliseconds. A
    // positive age moves that time into the past.
    std::string Entry(std::string_view word, int id, int ageInSeconds = 0) {
        return Format(R"({{"v":{{"word":"{0}"}},"i":{1},"t":{2}}})", word, id,
                      clock.UtcNow().AddSeconds(-ageInSeconds).ToUnixMilliseconds());
    }
};

TEST_F(LocalCache, EvictsWhatWasSetLongestAgoAndForgetsWhatExpired) {
    ICache<Item>& cache = Start();
    cache.SetRange({{"A"}, {"B"}, {"A"}});
    // Reading B does not renew it. A was set again after B, so B is the oldest when C needs room.
    cache.Get("B");
    cache.Set({"C"});
    EXPECT_EQ(Words(cache.GetRange({"C", "B", "A"})), (Strings{"C", "A"}));

    Wait(61);
    EXPECT_FALSE(cache.Get("A"));
    // Both items are past their 60 seconds, but A was removed because it was asked for, while C
    // stays until someone does.
    EXPECT_EQ(Words(cache.GetRawItemsDeepCopy()), Strings{"C"});
}

TEST_F(LocalCache, ContinuesFromItsFileAndSavesWhenTheSceneEnds) {
    // OLD is 61 seconds old and is dropped on loading, so the highest id left is 7 and C gets 8.
    // Adding C exceeds the limit of two, and B goes because 3 is the lowest id, although it stands
    // after A in the file.
    ReplaceFile(path, R"({"d":[)" + Entry("A", 7) + "," + Entry("B", 3) + "," + Entry("OLD", 9, 61) + "]}");
    Start().Set({"C"});
    container.Dispose();
    EXPECT_EQ(ReadFile(path), R"({"d":[)" + Entry("A", 7) + "," + Entry("C", 8) + "]}");
}

TEST_F(LocalCache, ADamagedFileIsDeletedAndTheCacheStillStarts) {
    ReplaceFile(path, R"({"d":)");
    Start();
    EXPECT_FALSE(FileExists(path));
    // The recorder subscribes after the start and still gets the notice, so a late listener does
    // not miss it.
    EXPECT_EQ(Recorder(container.Resolve<ICacheInitializedStream<Item>>()).Values.size(), 1U);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("[COMMON_CACHE]  ["), HasSubstr("\"" + path + "\""))));
}

TEST_F(LocalCache, AFileOfTheWrongTypesIsDroppedAndNamed) {
    ReplaceFile(path, R"({"d":[{"v":{"word":["A"]},"i":1,"t":0}]})");
    Start();
    EXPECT_FALSE(FileExists(path));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("\"" + path + "\""), HasSubstr("Expected a string"))));
}

TEST_F(LocalCache, AFailedWriteIsTriedAgainByTheTimer) {
    ICache<Item>& cache = Start();
    // A folder standing at the path of the file makes the write fail.
    CreateFolder(path);
    cache.Set({"SCORE"});
    Wait(5.1);
    EXPECT_EQ(TakeErrors().size(), 1U);

    std::filesystem::remove(path);
    // Nothing was set since the failure, so the unsaved change must have stayed pending for the
    // timer's next round to write it.
    Wait(5);
    EXPECT_TRUE(ReadFile(path).contains("SCORE"));
}

}  // namespace
}  // namespace tessary::framework
