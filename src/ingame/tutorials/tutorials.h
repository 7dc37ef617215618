#pragma once

#include <string>
#include <vector>

#include "endgame/chest/treasure_chest_signals.h"
#include "platform/engine/node.h"

namespace tessary::ingame {

/// A tutorial that a gameplay starts when it is due. The bonus-words one is bound under `BonusWordsTutorialId`.
class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual bool ShouldShowTutorial() const = 0;
    virtual void ShowTutorial() = 0;
    virtual bool IsShowingTutorial() const = 0;
};

inline constexpr const char* BonusWordsTutorialId = "Tutorial/BonusWords";

/// One message with an OK button over the dimmed screen. Cancelling takes it away.
class ITutorialMessageService {
public:
    virtual ~ITutorialMessageService() = default;
    /// Ends when the message has faded out after OK. The screen stays clear over the `highlighted` items.
    virtual Task<> Show(std::string textKey, std::vector<Node> highlighted, bool withBorder,
                        CancellationToken token) = 0;
};

/// A message that is due until the player has once pressed its OK button.
class BasicTutorial {
public:
    explicit BasicTutorial(const std::string& tutorialName)
        : BasicTutorial("Tutorial_" + tutorialName + "_Tooltip", "Tutorial_" + tutorialName + "_Already_Shown") {}
    BasicTutorial(std::string textKey, std::string preferenceKey)
        : textKey(std::move(textKey)), preferenceKey(std::move(preferenceKey)) {}

    bool TutorialAlreadySown() const;
    bool IsShowingTutorial() const { return isShowingTutorial; }
    void ShowTutorial() { ShowTutorialWithHighlight({}, false); }
    void ShowTutorialWithHighlight(std::vector<Node> targets, bool withBorder);
    /// Takes it away without counting it as shown.
    void Reset() { showing.Cancel(); }

private:
    Task<> Run(std::vector<Node> targets, bool withBorder, CancellationToken token);

    std::string textKey;
    std::string preferenceKey;
    bool isShowingTutorial = false;
    CancellationTokenSource showing;
    Inject<ITutorialMessageService> messages;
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
