#pragma once

#include "economy/currencies/currency_type.h"
#include "menus/popups/popup_state.h"

namespace tessary {
class Container;
}

// The cheats that act through a feature's own interface.
namespace tessary::debug {

class IDebugConsoleCurrenciesController {
public:
    virtual ~IDebugConsoleCurrenciesController() = default;
    /// A negative value counts as 0.
    virtual void SetCurrencyValue(economy::CurrencyType currencyType, int value) = 0;
    /// Does nothing if the balance would go below zero.
    virtual void AddCurrencyValue(economy::CurrencyType currencyType, int value) = 0;
    virtual int GetCurrencyValue(economy::CurrencyType currencyType) const = 0;
};

/// Each ends the discount one minute from now, whether or not it was running.
class IDebugConsoleDiscountController {
public:
    virtual ~IDebugConsoleDiscountController() = default;
    virtual void SetTimedDiscountForBonusWordStarBoostFor1Minute() = 0;
    virtual void SetTimedDiscountForRevealWordFor1Minute() = 0;
    virtual void SetTimedDiscountForRevealLetterFor1Minute() = 0;
    virtual void SetTimedDiscountForShuffleFor1Minute() = 0;
    virtual void SetTimedDiscountForTripleHintFor1Minute() = 0;
    virtual void SetTimedDiscountForAdFreeDoubleStarsFor1Minute() = 0;
    virtual void SetTimedDiscountForAdFreeTripleStarsFor1Minute() = 0;
};

/// Clears everything but the words and the grid off a level, for recording videos.
class IDebugConsoleInGameInterfaceVisibility {
public:
    virtual ~IDebugConsoleInGameInterfaceVisibility() = default;
    /// Outside a level, this only stores the choice.
    virtual void SetInGameButtonVisibility(bool visible) = 0;
    virtual bool GetInGameButtonVisibility() const = 0;
};

struct DebugConsolePopup {
    menus::PopupType PopupType{};
};

struct IDebugConsoleShowPopupStream : IObservable<DebugConsolePopup> {
    /// Serves the three rating prompts and the offer after the shop, and ignores other kinds.
    virtual void ShowPopup(menus::PopupType popup) = 0;
};

class IDebugConsoleInGame {
public:
    virtual ~IDebugConsoleInGame() = default;
    virtual void SetInGameRewardedAdTutorialAsNotShown() = 0;
};

class IDebugConsoleEndGame {
public:
    virtual ~IDebugConsoleEndGame() = default;
    virtual void SetEndGameMultiplyScoreTutorialAsNotShown() = 0;
};

class IDebugConsoleQuizSaveController {
public:
    virtual ~IDebugConsoleQuizSaveController() = default;
    virtual void ClearQuizSave() = 0;
    virtual void SetMaxQuizIndexSeen(int nbQuiz) = 0;
    virtual int GetNbQuizSeen() const = 0;
    virtual void SetQuizRewarded(int index, bool rewarded) = 0;
    virtual int GetNbQuizRewarded() const = 0;
};

class IDebugConsoleLevelDesignChecker {
public:
    virtual ~IDebugConsoleLevelDesignChecker() = default;
    /// Logs each breach of the design rules in the levels of the current language.
    virtual void CheckLevelDesign() = 0;
};

struct CheatControllersInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::debug
