/*
 * Checks the choice of language, the lookup of texts, and the formatting of ranks, numbers, dates
 * and durations. Each test loads a small CSV table into the localization manager and compares the
 * strings it returns. The saved language is kept in the preference store, which loading a table
 * can change, so some tests read it back afterwards. Fallbacks are told apart by the errors or
 * signals that they leave behind.
 */
#include "framework/framework_installers.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_timer_service.h"
#include "platform/device/desktop_device.h"
#include "platform/storage/preference_store.h"
#include "platform/testing/frame_test.h"

namespace tessary::framework {
namespace {

// The French text contains a comma, so its cell is quoted. The Italian and Dutch cells are empty,
// and the timer letters exist in English only.
constexpr std::string_view Table = R"(Key,en_US,fr_FR,it_IT,nl_NL
ACH,Do {0},"Faire {0}, vite",,
ACH_3,Thrice,Trois fois,,
Timer_Day_Letter,{0}d,,,
Timer_Hour_Letter,{0}h,,,
Timer_Minute_Letter,{0}m,,,
Timer_Second_Letter,{0}s,,,
)";

class Localization : public FrameTest {
protected:
    Localization() {
        container.Install<DesktopDeviceInstaller>();
        container.Install<TessaryLocalizationInstaller>();
        container.Initialize();
    }

    // Loads the table afresh on each call, so a test can change language at any time. The manager
    // is the container's own, so an earlier reference follows the change.
    ILocalizationManager& In(const std::string& language, std::string_view table = Table) {
        auto& manager = container.Resolve<ILocalizationManager>();
        manager.LoadFromString(language, table);
        return manager;
    }
};

TEST_F(Localization, TheLanguageIsTheSavedOneElseTheDevicesElseEnglish) {
    // A supported saved language wins over the device. Otherwise the device's language is matched,
    // even from another country: pt_PT gives pt_BR and de_AT gives de_DE. An unsupported one sends
    // a signal whose flag tells whether it came from the store, and NONE stands for a language
    // that has no code of its own here.
    const struct {
        std::string saved, device, expected, signals;
    } cases[] = {
        {"da_DK", "fr_FR", "da_DK", ""},           {"", "pt_PT", "pt_BR", ""},
        {"", "tr_TR", "en_US", "tr_TR False"},     {"", "fil_PH", "en_US", "NONE False"},
        {"tr_TR", "de_AT", "de_DE", "tr_TR True"}, {"tr_TR", "ja_JP", "en_US", "tr_TR True"},
    };
    for (const auto& [saved, device, expected, signals] : cases) {
        // Clears what the row before saved; otherwise its language would win again.
        PreferenceStore::DeleteAll();
        if (!saved.empty()) LocalizationSavedLangHelper::SetSavedLang(saved);
        settings.Locale = device;
        // Subscribed before the question is asked, because the signal is sent while the answer is
        // worked out.
        const Recorder recorder(container.Resolve<IObservable<DeviceLanguageNotAvailableSignal>>());
        EXPECT_EQ(container.Resolve<ILocalizationHelperService>().GetLanguageFromPlayerPrefOrPhoneSettings(), expected);
        std::string heard;
        for (const auto& signal : recorder.Values)
            heard += Format("{0} {1}", signal.deviceLanguage, signal.wasPreviouslyStored);
        EXPECT_EQ(heard, signals) << device;
    }
}

TEST_F(Localization, AMissingKeyFallsBack) {
    const ILocalizationManager& texts = In("fr_FR");
    EXPECT_EQ(texts.Get("ACH", "", 5), "Faire 5, vite");
    // ACH_2 does not exist, so the text of ACH is used. ACH_3 exists and wins over ACH.
    EXPECT_EQ(texts.GetWithOrWithoutSuffix("ACH", "2", "", {"5"}), "Faire 5, vite");
    EXPECT_EQ(texts.GetWithOrWithoutSuffix("ACH", "3"), "Trois fois");
    // With neither key present the full key is returned, and this lookup logs nothing, unlike the
    // plain Get below.
    EXPECT_EQ(texts.GetWithOrWithoutSuffix("NO", "3"), "NO_3");
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(texts.Get("NO"), "NO");
    // The given default stands in for the missing text and is filled with the arguments in the
    // same way.
    EXPECT_EQ(texts.Get("NO", "*{0}*", std::vector<std::string>{"x"}), "*x*");
    EXPECT_EQ(TakeErrors().size(), 2U);
}

TEST_F(Localization, AMissingColumnSwitchesToEnglishAndTheFirstOfTwoKeysWins) {
    EXPECT_EQ(In("de_DE", "Key,en_US\nA,first\nA,second").Get("A"), "first");
    // The fallback is saved too, so the next start asks for English straight away.
    EXPECT_EQ(LocalizationSavedLangHelper::GetSavedLang(), "en_US");
    EXPECT_EQ(TakeErrors().size(), 2U);
}

TEST_F(Localization, ADamagedTableFailsWithoutChangingTheSavedLanguage) {
    // The second table has a German column, but its row stops after the French cell. A short row
    // fails the whole load instead of leaving a gap.
    for (const char* table : {"", "Key,fr_FR,de_DE\nCut,coupé"}) {
        EXPECT_THROW(In("de_DE", table), std::runtime_error);
        EXPECT_EQ(LocalizationSavedLangHelper::GetSavedLang(), "de_DE");
    }
    TakeErrors();
}

TEST_F(Localization, RanksNumbersAndDatesFollowTheLanguage) {
    const auto ranks = [this](const std::string& language, GrammaticalGender gender, const std::vector<int>& values) {
        std::vector<std::string> texts;
        for (const int rank : values) texts.push_back(In(language).GetRankPosition(rank, gender));
        return Join(" ", texts);
    };
    // 11, 13 and 112 take "th" in spite of their last digit, while 21 takes "st".
    EXPECT_EQ(ranks("en_US", {}, {1, 2, 3, 4, 11, 13, 21, 112}), "1st 2nd 3rd 4th 11th 13th 21st 112th");
    // In French the gender shows in the first rank only: 1re or 1er, then 2e for both. Zero gets
    // no ending in Italian and Dutch below.
    EXPECT_EQ(ranks("fr_FR", GrammaticalGender::Feminine, {1, 2, 3}), "1re 2e 3e");
    EXPECT_EQ(ranks("fr_FR", GrammaticalGender::Masculine, {1, 11}), "1er 11e");
    EXPECT_EQ(ranks("it_IT", GrammaticalGender::Feminine, {0, 3}), "0 3ª");
    EXPECT_EQ(ranks("nl_NL", {}, {0, 8}), "0 8e");

    EXPECT_EQ(In("fr_FR").GetNumberStringFormat(2.5, 2), "2,5");
    // The last argument decides about trailing zeros: 2.5 with two decimals is "2,5" by default,
    // while false keeps them and gives "1,234.50".
    EXPECT_EQ(In("en_US").GetNumberStringFormat(1234.5, 2, false), "1,234.50");
    // The order is English or not; the separator is the language's own.
    const std::pair<const char*, const char*> dates[] = {
        {"en_US", "03/05/2024"}, {"de_DE", "05.03.2024"}, {"da_DK", "05.03.2024"}, {"nl_NL", "05-03-2024"},
        {"fr_FR", "05/03/2024"}, {"it_IT", "05/03/2024"}, {"es_ES", "05/03/2024"}, {"pt_BR", "05/03/2024"}};
    for (const auto& [language, date] : dates) {
        // Formatting a date needs no texts, so the header is enough. It must name every language
        // tried, because a missing column would switch to English.
        const ILocalizationManager& texts = In(language, "Key,en_US,fr_FR,de_DE,it_IT,es_ES,pt_BR,nl_NL,da_DK\n");
        EXPECT_EQ(texts.GetDate(DateTime(2024, 3, 5)), date) << language;
    }
}

TEST_F(Localization, ACountTowardItsTargetGroupsThousandsAsTheLanguageDoes) {
    // French groups thousands with a no-break space. The escape takes exactly four digits, so the
    // three zeros after it are the rest of the number.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "6/1,000"}, {"de_DE", "6/1.000"}, {"fr_FR", "6/1\u00a0000"}, {"it_IT", "6/1.000"}};
    for (const auto& [language, expected] : cases) {
        const ILocalizationManager& texts = In(language, "Key,en_US,fr_FR,de_DE,it_IT,es_ES,pt_BR,nl_NL,da_DK\n");
        EXPECT_EQ(texts.GetProgressStringFormat(6, 1000), expected) << language;
    }
}

TEST_F(Localization, ADurationShowsBetweenTheLeastAndTheMostUnits) {
    In("en_US");
    // Units start at the largest that is not zero. With at most 2, a day and two hours hide the
    // minutes; zeros between two shown units are kept. With at least 3, five seconds are padded up
    // to the hours. A least above the most gives the error text.
    const struct {
        TimeSpan span;
        int least, most;
        std::string expected;
    } cases[] = {
        {{1, 2, 3, 4}, 1, 2, "01d02h"},    {{1, 0, 0, 4}, 1, 4, "01d00h00m04s"}, {{0, 0, 0, 5}, 1, 4, "05s"},
        {{0, 0, 0, 5}, 3, 4, "00h00m05s"}, {{}, 3, 2, "INVALID TIMER FORMAT"},
    };
    for (const auto& [span, least, most, expected] : cases) {
        EXPECT_EQ(container.Resolve<ILocalizationTimerService>().GetTimer(span, true, true, least, most), expected);
    }
}

}  // namespace
}  // namespace tessary::framework
