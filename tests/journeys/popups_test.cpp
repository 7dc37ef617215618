#include <gmock/gmock.h>

#include "driver/game_test.h"
#include "menus/popups/popup_state.h"
#include "platform/enum_name.h"
#include "platform/testing/frame_test.h"

namespace tessary {
namespace {

using menus::PopupClosingReason;
using menus::PopupState;
using menus::PopupType;

/// How a player leaves a popup without taking what it offers.
enum class WayOut { BackKey, TapBeside, Button };

class Popups : public GameTest {
protected:
    /// A new launch, at rest in the options, whose back key stays quiet under a popup: each press is the popup's.
    void Launch() {
        states.reset();
        Options.Config["enter_in_game_at_first_launch"] = "false";
        Start();
        Until("SplashMenu");
        states.emplace(Resolve<IObservable<PopupState>>());
        Wait(3);
        GoToOptions();
    }

    void GoToOptions() {
        for (int tries = 0; tries < 5 && Menu() != "SplashMenu" && Menu() != "OptionMenu"; ++tries) {
            LeaveAnyPopup();
            if (Popup().empty()) Back();
            Wait(1);
        }
        LeaveAnyPopup();
        if (Menu() == "OptionMenu") return;
        Until("SplashMenu");
        TapWhenReady("SplashMenu/BurgerMenuButton");
        TapWhenReady("BurgerMenu/OptionsButton");
        Until("OptionMenu");
        Wait(1);
        LeaveAnyPopup();
    }

    /// False when the popup closed by itself, as one does that has nothing to show.
    bool Open(PopupType kind) {
        states->Values.clear();
        Resolve<Subject<menus::WantToShowPopup>>().OnNext({kind});
        const bool settled = StepUntil([&] { return State().IsOpened(kind) || ClosingReasonOf(kind); });
        if (!settled) throw driver::DriverError(EnumName(kind) + " did not open");
        return !ClosingReasonOf(kind);
    }

    std::optional<PopupClosingReason> ClosingReasonOf(PopupType kind) const {
        const auto closing =
            std::ranges::find_if(states->Values, [&](const PopupState& s) { return s.IsClosing(kind); });
        return closing == states->Values.end() ? std::nullopt : std::optional(closing->ClosingReason);
    }

    /// Tries each way out in turn, for a while; answers the one that closed the popup.
    std::optional<WayOut> Leave(PopupType kind) {
        for (double waited = 0; waited < 30; waited += 1) {
            for (const WayOut way : {WayOut::BackKey, WayOut::TapBeside, WayOut::Button}) {
                Try(way);
                Wait(1);
                if (ClosingReasonOf(kind)) return way;
            }
        }
        return std::nullopt;
    }

    void Try(WayOut way) {
        switch (way) {
            case WayOut::BackKey: return Back();
            // The top edge, where no card reaches.
            case WayOut::TapBeside: return Tap(Vec2{Options.Size.X / 2, 8});
            case WayOut::Button:
                if (const auto ways = WaysOut(); !ways.empty()) return Tap(ways.front().Area.Center());
                // The daily wheel is left after its free spin, which costs nothing.
                if (CanTap("DailyReward/SpinButton")) Tap("DailyReward/SpinButton");
        }
    }

    /// Whatever a popup led to goes too.
    void LeaveAnyPopup() {
        for (int popups = 0; popups < 5 && StepUntil([this] { return !Popup().empty(); }, 1); ++popups) {
            const PopupType kind = State().CustomInfo;
            states->Values.clear();
            StepUntil([&] { return State().IsOpened(kind); }, 5);
            Leave(kind);
        }
        StepUntil([this] { return Popup().empty(); }, 5);
    }

    const PopupState& State() const { return Resolve<menus::IPopupController>().CurrentPopupState().Value(); }

    std::optional<Recorder<PopupState>> states;
};

// Each kind the game has, opened through the popup queue, can be left without accepting it.
TEST_F(Popups, EveryKindCanBeLeftWithoutAccepting) {
    using enum PopupType;
    // Nothing opens these: they have neither a layout nor a controller.
    constexpr PopupType Reserved[] = {WriteExternalStoragePermissionDenied, SaveLevelImageSuccess, Missions,
                                      Leaderboard};

    Launch();
    std::vector<std::string> trapping;
    for (int number = 0; number < 100; ++number) {
        const auto kind = static_cast<PopupType>(number);
        if (!EnumFromName<PopupType>(EnumName(kind)) || std::ranges::find(Reserved, kind) != std::end(Reserved))
            continue;
        SCOPED_TRACE(EnumName(kind));
        if (!Open(kind)) {
            // Without a season's result to show, the result popup closes as it opens; its own tests show one.
            EXPECT_EQ(kind, LeaderboardResult);
            EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no pending result")));
            GoToOptions();
            continue;
        }
        const std::optional<WayOut> way = Leave(kind);
        if (!way) {
            trapping.push_back(EnumName(kind));
            Launch();
            continue;
        }
        EXPECT_NE(ClosingReasonOf(kind), PopupClosingReason::Accept) << EnumName(*way);
        GoToOptions();
    }
    EXPECT_THAT(trapping, testing::IsEmpty());
}

}  // namespace
}  // namespace tessary
