/*
 * Checks the word list from its packed bits up to the service that games ask. The first two tests
 * build a save and inspect or search it directly. The others store serialised saves in an
 * in-memory asset source, one per locale, and check what the service answers, when it refuses a
 * switch and how often it reads.
 */
#include <gmock/gmock.h>

#include <set>

#include "gameplay-model/dictionary/search_job.h"
#include "gameplay-model/dictionary/words_dictionary.h"
#include "platform/testing/frame_test.h"
#include "platform/testing/memory_assets.h"

namespace tessary::gameplay_model {
namespace {

TEST(BitwiseSave, HasTheStoredLayout) {
    // "A" is 01000001 00000000: sixteen nodes with one child each, then a leaf.
    const BitwiseSave save = BitwiseSave::Build({u"A"});
    // Two bits make one node, starting at the high end of a byte: 10 has only a child for bit 0,
    // 01 only one for bit 1, and 00 has none. So 0100 becomes 10 01 10 10, and the leaf's 00 opens
    // a fifth byte.
    EXPECT_THAT(save.Binary, testing::ElementsAre(0b10'01'10'10, 0b10'10'10'01, 0b10101010, 0b10101010, 0));
    EXPECT_THAT(save.Blocks, testing::ElementsAre(16));
    EXPECT_THAT(save.Chunks, testing::ElementsAre(16));
}

TEST(SearchJob, AgreesWithASetAcrossChunks) {
    SeededRandom random;
    const auto randomWord = [&] {
        std::u16string word(random.Range(3, 8), u'A');
        for (char16_t& letter : word) letter += random.Range(0, 6);
        return word;
    };
    // The set drops duplicates, so the loop runs until there are 6000 different words, and it
    // hands them to Build in sorted order.
    std::set<std::u16string> words;
    while (words.size() < 6000) words.insert(randomWord());
    const BitwiseSave save = BitwiseSave::Build({words.begin(), words.end()});
    ASSERT_GT(save.Chunks.size(), 2U);

    const SearchJob trie(save);
    for (const std::u16string& word : words) {
        const std::u16string other = randomWord();
        ASSERT_TRUE(trie.Execute(word));
        ASSERT_EQ(trie.Execute(other), words.contains(other));
    }
}

struct DictionaryTest : FrameTest {
    DictionaryTest() {
        // OX has two letters and HIPPOPOTAMUS twelve, so both are in the list yet fall outside the
        // limits of 3 and 10 that Has passes.
        assets.Files["Bitwise_Dictionary_en_US"] = BitwiseSave::Build({u"CATS", u"OX", u"HIPPOPOTAMUS"}).Serialize();
        assets.Files["Bitwise_Dictionary_de_DE"] = BitwiseSave::Build({u"BÄR"}).Serialize();
        container.BindInstance<IAssets>(assets);
        container.Install<WordsDictionaryInstaller>();
        container.Initialize();
    }

    ISwitchingWordsDictionaryService& Dictionary() { return container.Resolve<ISwitchingWordsDictionaryService>(); }
    bool Has(std::u16string_view word) { return Dictionary().HasWordWithCurrentLocale(word, 3, 10); }

    MemoryAssets assets;
};

TEST_F(DictionaryTest, KnowsWholeWordsWithinTheLimits) {
    EXPECT_THROW(Has(u"CATS"), std::logic_error);
    ASSERT_TRUE(Dictionary().TrySetCurrentLocale("en_US"));
    EXPECT_TRUE(Has(u"CATS"));
    for (const auto* word : {u"CAT", u"CATSS", u"cats", u"OX", u"HIPPOPOTAMUS"}) EXPECT_FALSE(Has(word));
}

TEST_F(DictionaryTest, SwitchesOnlyToAListThatLoads) {
    Dictionary().TrySetCurrentLocale("en_US");
    ASSERT_TRUE(Dictionary().TrySetCurrentLocale("de_DE"));
    ASSERT_TRUE(Dictionary().TrySetCurrentLocale("de_DE"));
    EXPECT_EQ(assets.Reads, 2);

    // One flipped bit is enough for the load to fail. The service then keeps the German list,
    // which is why CATS is unknown afterwards.
    assets.Files["Bitwise_Dictionary_en_US"][30] ^= 1;
    EXPECT_FALSE(Dictionary().TrySetCurrentLocale("en_US"));
    EXPECT_FALSE(Dictionary().TrySetCurrentLocale("tr_TR"));
    EXPECT_FALSE(Has(u"CATS"));
    EXPECT_TRUE(Has(u"BÄR"));
    EXPECT_TRUE(Has(u"B?R")) << "one \"?\" per letter, not per byte";
}

}  // namespace
}  // namespace tessary::gameplay_model
