/*
 * Keeps the flag that the leaderboard menu has been seen in the preference store, and declares the
 * interfaces for the in-game button's tutorial and for setting both from the debug console.
 */
#pragma once

#include "framework/localization/localization_manager.h"
#include "platform/container/inject.h"
#include "platform/storage/preference_store.h"

namespace tessary::leaderboard {

/// Whether the player has seen the leaderboard menu, in the current language.
class LeaderboardTutorialService {
public:
    bool LeaderboardShown() const { return PreferenceStore::GetInt(Key()) != 0; }
    void SetLeaderboardShown(bool value) const { PrefsHelper::SetAndSaveInt(Key(), value ? 1 : 0); }

private:
    // The language is appended without a separator and read on each call, so after a change of
    // language the menu counts as unseen until it is marked again.
    std::string Key() const { return "leaderboard_tutorial_shown" + localization->GetLanguage(); }

    Inject<framework::ILocalizationManager> localization;
};

class IInGameLeaderboardButtonTutorialController {
public:
    virtual ~IInGameLeaderboardButtonTutorialController() = default;
    virtual bool IsDisplayingTutorial() const = 0;
    virtual void SetInGameHeaderLeaderboardButtonShown(bool value) = 0;
};

/// Only outside production.
class IDebugConsoleLeaderboardTutorialService {
public:
    virtual ~IDebugConsoleLeaderboardTutorialService() = default;
    virtual void SetLeaderboardShown(bool value) = 0;
    virtual void SetInGameHeaderLeaderboardButtonShown(bool value) = 0;
};

}  // namespace tessary::leaderboard
