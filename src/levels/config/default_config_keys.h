/*
 * Gives each tunable setting a constant to use in place of its stored name. The constants carry
 * neither a type nor a default: the type comes from the ConfigValues table that holds the key, and
 * asking for another type throws. Lookups compare the whole string, case included, so the text of
 * a key must match its table entry exactly. Renaming a constant affects only the code, whereas
 * changing its string makes it a different setting.
 */
#pragma once

// Stored and reported under these exact names, misspellings included.
namespace tessary::levels::DefaultConfigKeys {

// Start and level list
inline constexpr const char* EnterInGameAtFirstGameLaunch = "enter_in_game_at_first_launch";
// Read as a bool, and only for an index past the real levels. When it is false, such an index
// yields no level at all.
inline constexpr const char* VirtualLevelGenerationLoopEnabled = "virtual_level_generation_loop_enabled";
// Read as an int: the level index, counted from 1, at which each pass of the loop begins. With 100
// real levels, 51 repeats levels 51 to 100. The stored name ends in "_from", which the constant
// leaves out.
inline constexpr const char* VirtualLevelGenerationLoopStartLevelIndexToLoop =
    "virtual_level_generation_loop_start_level_index_to_loop_from";

// End of level
inline constexpr const char* GameNextLevelCountDownS = "game_next_level_countdown_s";
// The whole of this string is also the beginning of the next one. They remain separate settings,
// because lookups do not match prefixes.
inline constexpr const char* EndGameRewardedMultiplier = "end_game_rewarded_multiplier";
inline constexpr const char* EndGameRewardedMultiplierTripleStars = "end_game_rewarded_multiplier_triple_stars";

// Grid bonuses (coins)
inline constexpr const char* GridBonusWordsCountNeededToUnlockStar = "game_grid_bonus_word_count_needed_to_unlock_star";
// A separate setting from the one above, not an addition to it; each has its own entry and its own
// value.
inline constexpr const char* GridBonusWordsCountNeededToUnlockStarOnStarBoost =
    "game_grid_bonus_word_count_needed_to_unlock_star_on_star_boost";
// The unit, coins, is given in the stored name, while the constant speaks of currency in general.
inline constexpr const char* GridBonusShuffleCurrencyCost = "game_grid_shuffle_hint_cost_coins";
inline constexpr const char* GridBonusShuffleDiscountedCurrencyCost = "game_grid_shuffle_hint_discounted_cost_coins";
// "tripleHint" keeps its capital H inside an otherwise lower-case name. A lookup with
// "triple_hint" would not find it.
inline constexpr const char* GridBonusTripleHintCurrencyCost = "game_grid_tripleHint_cost_coins";
inline constexpr const char* GridBonusTripleHintDiscountedCurrencyCost = "game_grid_tripleHint_discounted_cost_coins";
// "RevealLetter" in the constant is "letter_hint" in the stored name, so a search for
// "reveal_letter" misses this price.
inline constexpr const char* GridBonusRevealLetterCurrencyCost = "game_grid_letter_hint_cost_coins";
inline constexpr const char* GridBonusRevealLetterDiscountedCurrencyCost =
    "game_grid_letter_hint_discounted_cost_coins";
// Named in the same way as the letter hint: "RevealWord" is stored as "word_hint".
inline constexpr const char* GridBonusRevealWordCurrencyCost = "game_grid_word_hint_cost_coins";
inline constexpr const char* GridBonusRevealWordDiscountedCurrencyCost = "game_grid_word_hint_discounted_cost_coins";

// Rating prompt
inline constexpr const char* RateApplicationReminderFrequency = "rate_application_reminder_frequency";
// Counts ended games, and is a separate setting from the minimum score that follows.
inline constexpr const char* RateApplicationMinEndGameCount = "rate_application_min_end_game_count";
inline constexpr const char* RateApplicationMinScoreForNativeRating = "rate_application_min_score_for_native_rating";

// Banners
inline constexpr const char* AdBannerPauseEnabled = "ad_banner_pause_enabled";
// Each of these banner switches is a setting of its own; turning one off through Override leaves
// the others as they are.
inline constexpr const char* AdBannerLevelsEnabled = "ad_banner_levels_enabled";
inline constexpr const char* AdBannerSplashEnabled = "ad_banner_splash_enabled";
inline constexpr const char* AdBannerOptionsEnabled = "ad_banner_options_enabled";
inline constexpr const char* AdBannerRewardedEnabled = "ad_banner_rewarded_enabled";
// "ingame" is one word here, and so is "endgame" below, whereas the rewarded video keys write
// "in_game".
inline constexpr const char* AdBannerInGameEnabled = "ad_banner_ingame_enabled";
inline constexpr const char* AdBannerEndGameEnabled = "ad_banner_endgame_enabled";
inline constexpr const char* AdBannerShopEnabled = "ad_banner_shop_enabled";
inline constexpr const char* AdBannerThemeEnabled = "ad_banner_theme_enabled";
inline constexpr const char* AdBannerQuizEnabled = "ad_banner_quiz_enabled";
inline constexpr const char* AdBannerDailyPuzzleEnabled = "ad_banner_daily_puzzle_enabled";
inline constexpr const char* AdBannerLeaderboardEnabled = "ad_banner_leaderboard_enabled";
inline constexpr const char* AdBannerProfileEnabled = "ad_banner_profile_enabled";
inline constexpr const char* AdBannerCollectionEnabled = "ad_banner_collection_enabled";
// The stored name says only "language"; the word "panel" occurs in the constant alone.
inline constexpr const char* AdBannerLanguagePanelEnabled = "ad_banner_language_enabled";
inline constexpr const char* AdBannerMinLevelCompletedToFetch = "ad_banner_min_level_completed_to_fetch";

// Interstitials
inline constexpr const char* AdInterstitialMinLevelIndexCompletedToFetch =
    "ad_interstitial_min_level_completed_to_fetch";
// "Index" is missing from the stored name, as it is in the key above. The two strings differ only
// by "new_step_".
inline constexpr const char* AdInterstitialNewStepMinLevelIndexCompletedToFetch =
    "ad_interstitial_new_step_min_level_completed_to_fetch";
inline constexpr const char* AdInterstitialMinLevelToShow = "ad_interstitial_min_level_to_show";
// The keys for moves between screens name the screen being left first and the one being entered
// second. The opposite direction, where there is one, is a separate setting.
inline constexpr const char* AdInterstitialEndGameToSplashEnabled = "ad_interstitial_endgame_to_splash_enabled";
inline constexpr const char* AdInterstitialEndGameToQuizEnabled = "ad_interstitial_endgame_to_quiz_enabled";
inline constexpr const char* AdInterstitialEndGameToInGameRetryEnabled =
    "ad_interstitial_endgame_to_ingame_retry_enabled";
inline constexpr const char* AdInterstitialEndGameToInGameNextEnabled =
    "ad_interstitial_endgame_to_ingame_next_enabled";
// The stored name has an extra "next" before "enabled" that the constant does not show. The same
// holds for the pause and end-game keys just below.
inline constexpr const char* AdInterstitialInGameToSplashEnabled = "ad_interstitial_ingame_to_splash_next_enabled";
inline constexpr const char* AdInterstitialInGameToPauseEnabled = "ad_interstitial_ingame_to_pause_next_enabled";
inline constexpr const char* AdInterstitialInGameToEndGameEnabled = "ad_interstitial_ingame_to_endgame_next_enabled";
// "DailyGame" is stored as "daily_puzzle", and this name has no "next", unlike its neighbours
// above.
inline constexpr const char* AdInterstitialInGameDailyGameToEndGameEnabled =
    "ad_interstitial_ingame_daily_puzzle_to_endgame_enabled";
// Has the extra "next" too, as does the loading key that follows; the options and collection keys
// do not.
inline constexpr const char* AdInterstitialLevelsToSplashEnabled = "ad_interstitial_levels_to_splash_next_enabled";
inline constexpr const char* AdInterstitialLoadingToSplashEnabled = "ad_interstitial_loading_to_splash_next_enabled";
inline constexpr const char* AdInterstitialOptionsToSplashEnabled = "ad_interstitial_options_to_splash_enabled";
inline constexpr const char* AdInterstitialCollectionToSplashEnabled = "ad_interstitial_collection_to_splash_enabled";
inline constexpr const char* AdInterstitialPauseToInGameRetryEnabled = "ad_interstitial_pause_to_ingame_retry_enabled";
inline constexpr const char* AdInterstitialPauseToSplashEnabled = "ad_interstitial_pause_to_splash_enabled";
inline constexpr const char* AdInterstitialSplashToInGameEnabled = "ad_interstitial_splash_to_ingame_enabled";
inline constexpr const char* AdInterstitialSplashToOptionsEnabled = "ad_interstitial_splash_to_options_enabled";
// Singular "level" here, but plural "levels" in the key for the way back to the splash screen.
inline constexpr const char* AdInterstitialSplashToLevelEnabled = "ad_interstitial_splash_to_level_enabled";
inline constexpr const char* AdInterstitialSplashToThemeEnabled = "ad_interstitial_splash_to_theme_enabled";
inline constexpr const char* AdInterstitialSplashToQuizEnabled = "ad_interstitial_splash_to_quiz_enabled";
inline constexpr const char* AdInterstitialQuizToSplashEnabled = "ad_interstitial_quiz_to_splash_enabled";
// Neither the constant nor the string states a unit, so check the reader of the value before
// changing it.
inline constexpr const char* AdInterstitialMinDelay = "ad_interstitial_min_delay";
inline constexpr const char* AdInterstitialMaxAttemptsInDelay = "ad_interstitial_max_attempts_in_delay";
// A delay of its own for returning to the application, held apart from the general minimum delay
// above.
inline constexpr const char* AdInterstitialMinDelayForComeBackOnApplication =
    "ad_interstitial_min_delay_for_come_back_on_application";
// Differs from the delay key above by more than a suffix: "when" stands where that one has
// "min_delay_for".
inline constexpr const char* AdInterstitialWhenComeBackOnApplication = "ad_interstitial_when_come_back_on_application";
inline constexpr const char* AdInterstitialMinDelayAfterRewardedResult =
    "ad_interstitial_min_delay_after_rewarded_result";
// The level keys have a first and a second step, while the value keys go on to a third.
inline constexpr const char* AdInterstitialFirstStepLevel = "ad_interstitial_first_step_level";
inline constexpr const char* AdInterstitialSecondStepLevel = "ad_interstitial_second_step_level";
inline constexpr const char* AdInterstitialFirstStepValue = "ad_interstitial_first_step_value";
inline constexpr const char* AdInterstitialSecondStepValue = "ad_interstitial_second_step_value";
inline constexpr const char* AdInterstitialThirdStepValue = "ad_interstitial_third_step_value";
inline constexpr const char* AdInterstitialIdleModeEnabled = "ad_interstitial_idle_mode_enabled";
// In minutes, as both names say; the stored one adds the word "delay".
inline constexpr const char* AdInterstitialIdleModeInMinutes = "ad_interstitial_idle_mode_delay_in_minutes";

// Rewarded videos
inline constexpr const char* AdVideoServiceRewardCurrency1 = "ad_video_service_reward_currency_1";
inline constexpr const char* AdVideoServiceInGameLevelMin = "ad_video_service_in_game_level_min";
// The stored name places this key under "ad_video_service_in_game", a part that the constant
// shortens to "AdVideo".
inline constexpr const char* AdVideoMinLevelCompletedToFetch = "ad_video_service_in_game_min_level_completed_to_fetch";

// Local notifications
inline constexpr const char* NotificationReminder1Minutes = "notification_reminder_delay_minutes_1";
// The digit is the number of the reminder and not an amount of minutes: the constant puts it
// before "Minutes", the string after it.
inline constexpr const char* NotificationReminder2Minutes = "notification_reminder_delay_minutes_2";
inline constexpr const char* NotificationReminder3Minutes = "notification_reminder_delay_minutes_3";
inline constexpr const char* NotificationReminder4Minutes = "notification_reminder_delay_minutes_4";
inline constexpr const char* NotificationReminder5Minutes = "notification_reminder_delay_minutes_5";
inline constexpr const char* NotificationReminder6Minutes = "notification_reminder_delay_minutes_6";
inline constexpr const char* NotificationReminder7Minutes = "notification_reminder_delay_minutes_7";
inline constexpr const char* NotificationLeaderboardResultMinDelaySeconds =
    "notification_leaderboard_result_min_delay_seconds";
// The upper end that goes with the minimum above. Both are in seconds, unlike the reminders, which
// are in minutes.
inline constexpr const char* NotificationLeaderboardResultMaxDelaySeconds =
    "notification_leaderboard_result_max_delay_seconds";

// Daily reward wheels
inline constexpr const char* DailyRewardAvailable = "daily_bonus_available";
// "DailyReward" is stored as "daily_bonus" throughout this group. The unit, hours, appears only in
// the string.
inline constexpr const char* DailyRewardInterval = "daily_bonus_display_interval_hours";
inline constexpr const char* DailyRewardDisplayAutomatically = "daily_bonus_display_automatically";
// The constant and the string spell "available" differently, so a search for one form does not
// find the other.
inline constexpr const char* DailyRewardSendNotificationAvailble = "daily_bonus_send_notification_available";
inline constexpr const char* DailyRewardValues = "daily_bonus_values";
inline constexpr const char* DailyRewardMinLevelToShow = "daily_bonus_min_level_to_show";
// Goes with the key below: this one says whether a limitation is active, that one holds its
// number.
inline constexpr const char* DailyRewardLimitationNumberActive = "daily_bonus_limitation_number_active";
inline constexpr const char* DailyRewardLimitationNumberValue = "daily_bonus_limitation_number_value";
// Has the name of the ordinary interval key with "premium_" in front, and is stored independently
// of it.
inline constexpr const char* PremiumDailyRewardInterval = "premium_daily_bonus_display_interval_hours";
inline constexpr const char* PremiumDailyRewardValues = "premium_daily_bonus_values";

// Themes, missions and timed discounts
inline constexpr const char* UnlockThemeGoldCoinsValue = "unlock_theme_gold_coins_value";
// "Missions" is plural in the constant and "mission" is singular in the string.
inline constexpr const char* MissionsAvailabilityMinLevel = "mission_availability_min_level";
inline constexpr const char* TimedDiscountBonusWordStarBoostRewardedExtension =
    "timed_discount_bonus_word_star_boost_rewarded_extension";
inline constexpr const char* TimedDiscountShuffleRewardedExtension = "timed_discount_shuffle_rewarded_extension";
// Written "triple_hint" here, while the price keys for the same hint use "tripleHint".
inline constexpr const char* TimedDiscountTripleHintRewardedExtension = "timed_discount_triple_hint_rewarded_extension";
// Unlike the price keys, the extension keys keep "reveal" in the stored name, for letters and for
// words alike.
inline constexpr const char* TimedDiscountRevealLetterRewardedExtension =
    "timed_discount_reveal_letter_rewarded_extension";
inline constexpr const char* TimedDiscountRevealWordRewardedExtension = "timed_discount_reveal_word_rewarded_extension";

// Daily puzzle
inline constexpr const char* DailyPuzzlePuzzlePrice = "daily_puzzle_price";
// Shares its prefix with the price key but has its own entry, so the two can be overridden
// separately.
inline constexpr const char* DailyPuzzleMinLevel = "daily_puzzle_min_level";
inline constexpr const char* DailyPuzzleGridPerDay = "daily_puzzle_grid_per_day";

// Quiz
inline constexpr const char* QuizQuestionCount = "quiz_question_count";
inline constexpr const char* QuizMinLevel = "quiz_min_level";
inline constexpr const char* QuizLevelFrequency = "quiz_level_frequency";
// The final S stands for seconds, as in the countdown to the next level.
inline constexpr const char* QuizStartQuizCountDownS = "quiz_start_quiz_countdown_s";
// A price in coins; here the constant gives the unit as well.
inline constexpr const char* QuizContinueCoinsPrice = "quiz_continue_coins_price";

// Treasure chest
inline constexpr const char* MinTreasureValue = "treasure_chest_min_value";
// The constants begin with Min or Max, while both strings begin with "treasure_chest", so the pair
// sorts together by stored name.
inline constexpr const char* MaxTreasureValue = "treasure_chest_max_value";
inline constexpr const char* TreasureChestMinLevel = "treasure_chest_min_level";

// Leaderboard, lexical IQ, profile and cross-promotion
inline constexpr const char* GameServiceLeaderboardUnlockMinLevelCompleted =
    "game_service_leaderboard_unlock_min_level_completed";
// The capital F of "Fallback" is part of the key, and lower-case text would not match it.
inline constexpr const char* LeaderboardCoinRewardFallBackValue = "leaderboard_coin_reward_Fallback_config";
// Has capitals in both "Last" and "Fallback". The whole string must be kept as it stands.
inline constexpr const char* LeaderboardCoinLastRewardFallBackValue = "leaderboard_coin_reward_Last_Fallback_config";
inline constexpr const char* LexicalIQAvailabilityMinLevel = "lexical_iq_availability_min_level";
inline constexpr const char* ProfileUnlockLevel = "profile_unlock_level";
inline constexpr const char* ProfileMinCharacter = "profile_min_character";
inline constexpr const char* ProfileMaxCharacter = "profile_max_character";
// The string has "welcom" and "completed" where the constant has "Welcome" and "Complete". Tidying
// the string would make lookups miss the stored entry.
inline constexpr const char* ProfileWelcomePackCompleteAvatarCount = "profile_welcom_pack_completed_avatar_count";
// Keeps the same "welcom" spelling as the key above.
inline constexpr const char* ProfileWelcomePackAvatarPartCount = "profile_welcom_pack_avatar_part_count";
inline constexpr const char* CrossPromoAvailable = "cross_promo_available";
inline constexpr const char* CrossPromoMinLevel = "cross_promo_min_level";

// Not read by any feature
inline constexpr const char* VirtualLevelGenerationLoopMaximumLevelIndex =
    "virtual_level_generation_loop_maximum_level_index";
// The riddle keys repeat the names of the grid bonus keys with "riddle" in place of "grid".
// Overriding one family has no effect on the other.
inline constexpr const char* RiddleBonusWordsCountNeededToUnlockStar =
    "game_riddle_bonus_word_count_needed_to_unlock_star";
inline constexpr const char* RiddleBonusWordsCountNeededToUnlockStarOnStarBoost =
    "game_riddle_bonus_word_count_needed_to_unlock_star_on_star_boost";
inline constexpr const char* RiddleBonusShuffleCurrencyCost = "game_riddle_shuffle_hint_cost_coins";
inline constexpr const char* RiddleBonusShuffleDiscountedCurrencyCost =
    "game_riddle_shuffle_hint_discounted_cost_coins";
// Keeps the capital H of "tripleHint", like its grid counterpart.
inline constexpr const char* RiddleBonusTripleHintCurrencyCost = "game_riddle_tripleHint_cost_coins";
inline constexpr const char* RiddleBonusTripleHintDiscountedCurrencyCost =
    "game_riddle_tripleHint_discounted_cost_coins";
inline constexpr const char* RiddleBonusRevealLetterCurrencyCost = "game_riddle_letter_hint_cost_coins";
inline constexpr const char* RiddleBonusRevealLetterDiscountedCurrencyCost =
    "game_riddle_letter_hint_discounted_cost_coins";
inline constexpr const char* RiddleBonusRevealWordCurrencyCost = "game_riddle_word_hint_cost_coins";
inline constexpr const char* RiddleBonusRevealWordDiscountedCurrencyCost =
    "game_riddle_word_hint_discounted_cost_coins";
// The four welcome pack strings are the same as their constants, capitals included, and do not
// follow the lower-case style of the rest.
inline constexpr const char* Currency1WelcomePack = "Currency1WelcomePack";
inline constexpr const char* Currency2WelcomePack = "Currency2WelcomePack";
inline constexpr const char* Currency3WelcomePack = "Currency3WelcomePack";
inline constexpr const char* Currency4WelcomePack = "Currency4WelcomePack";
// Easily confused with the in-game daily puzzle key among the interstitials above; the two strings
// differ only by "ingame_".
inline constexpr const char* AdInterstitialDailyGameToEndGameEnabled =
    "ad_interstitial_daily_puzzle_to_endgame_enabled";
inline constexpr const char* AdInterstitialEndGameToDailyPuzzleMenuEnabled =
    "ad_interstitial_endgame_to_daily_puzzle_menu_enabled";
// The string ends in "_index", which the constant leaves out.
inline constexpr const char* GridGenerationLastNoReversedWordLevel =
    "grid_generation_last_no_reversed_word_level_index";
inline constexpr const char* GridGenerationPlayableWordsAtStartCountConstraint =
    "grid_generation_playable_words_count_at_start_constraint";
inline constexpr const char* GridGenerationTotalReversedWordsCountConstraint =
    "grid_generation_total_reversed_words_count_constraint";
// The string includes "total", as the key above does, although the constant does not mention it.
inline constexpr const char* GridGenerationReversedPlayableWordsAtStartCountConstraint =
    "grid_generation_total_reversed_playable_words_count_at_start_constraint";
// Bronze and silver are listed here, apart from the gold value, which stands with the themes
// above.
inline constexpr const char* UnlockThemeBronzeCoinsValue = "unlock_theme_bronze_coins_value";
inline constexpr const char* UnlockThemeSilverCoinsValue = "unlock_theme_silver_coins_value";
// The constant gives the unit as seconds, but the stored name has no unit and says "first_time"
// instead.
inline constexpr const char* DailyPuzzleTimerTimeInSecond = "daily_puzzle_timer_first_time";
// A different setting from quiz_min_level above, despite the similar subject; overriding this one
// leaves that one unchanged.
inline constexpr const char* QuizFeatureUnlockedLevel = "quiz_feature_unlocked_level";
inline constexpr const char* LeaderboardAvailable = "leaderboard_available";
inline constexpr const char* LeaderboardIds = "leaderboard_ids";
inline constexpr const char* LeaderboardRewards = "leaderboard_rewards";
inline constexpr const char* LeaderboardSize = "leaderboard_size";

}  // namespace tessary::levels::DefaultConfigKeys
