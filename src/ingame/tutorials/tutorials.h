#pragma once

#include <string>
#include <vector>

#include "endgame/chest/treasure_chest_signals.h"
#include "ingame/tutorials/tutorial_message_service.h"

namespace tessary::ingame {

/// A tutorial that a gameplay starts when it is due. The bonus-words one is bound under `BonusWordsTutorialId`.
class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual bool ShouldShowTutorial() const = 0;
    virtual void ShowTutorial() = 0;
    virtual bool IsShowingTutorial() const = 0;
    /// Takes it away for good.
    virtual void CompleteTutorial() = 0;
    /// Takes it away until it is due again.
    virtual void HideTutorial() = 0;
};

inline constexpr const char* BonusWordsTutorialId = "Tutorial/BonusWords";

/// A message that is due until the player has once pressed its OK button.
class BasicTutorial {
public:
    explicit BasicTutorial(const std::string& tutorialName)
        : BasicTutorial("Tutorial_" + tutorialName + "_Tooltip", "Tutorial_" + tutorialName + "_Already_Shown") {}
    /// `fallback` shows if the text table has no row for `textKey`.
    BasicTutorial(std::string textKey, std::string preferenceKey, std::string fallback = "")
        : textKey(std::move(textKey)), preferenceKey(std::move(preferenceKey)), fallback(std::move(fallback)) {}

    bool TutorialAlreadySown() const;
    bool IsShowingTutorial() const { return isShowingTutorial; }
    void ShowTutorial() { ShowTutorialWithHighlight({}, false); }
    void ShowTutorialWithHighlight(std::vector<Node> targets, bool withBorder);
    /// Takes it away without counting it as shown.
    void Reset() { showing.Cancel(); }
    /// Takes it away for good, as its OK button does.
    void HideTutorialShown();

private:
    Task<> Run(std::vector<Node> targets, bool withBorder, CancellationToken token);

    std::string textKey;
    std::string preferenceKey;
    std::string fallback;
    bool isShowingTutorial = false;
    CancellationTokenSource showing;
    Inject<TutorialWithButtonAndHighlightAndMessageService> messages;
    Inject<framework::ILocalizationManager> localization;
};

/// The grid's way to the treasure chest's tooltips.
class ITreasureChestTutorialService {
public:
    virtual ~ITreasureChestTutorialService() = default;
    virtual Observable<endgame::TreasureChestTooltipClosed> TooltipClosed() const = 0;
    virtual bool IsShowingTutorial() const = 0;
    virtual bool ShouldShowEnterLevelTutorial() const = 0;
    virtual bool ShouldShowTutorialBeforeCollect() const = 0;
    virtual bool ShouldShowMinLimitTutorial() const = 0;
    virtual bool ShouldShowChestMaxLimitTutorial() const = 0;
    /// Whichever tooltip is due.
    virtual void ShowTutorial() = 0;
};

}  // namespace tessary::ingame
