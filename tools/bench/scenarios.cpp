#include "scenarios.h"

#include <QtCore/QThread>
#include <QtQuick/QQuickWindow>
#include <map>

#include "app/game.h"
#include "driver/driver.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "gameplay-model/grid/grid_services.h"
#include "gameplay/grid/grid_gameplay.h"
#include "menus/navigation/menu_requests.h"
#include "menus/popups/popup_routes.h"
#include "platform/enum_name.h"

namespace tessary::bench {
namespace {

constexpr int LargestGridLevel = 499;

/// Lets a window draw once per second of the game. Qt would draw by real time: the busier the machine, the more often.
class PacedDrawing final : public QObject {
public:
    explicit PacedDrawing(QQuickWindow& window) : window(window) { window.installEventFilter(this); }

    void Step() {
        if (++steps % StepsPerDrawing == 0) Draw(window);
    }

private:
    static constexpr int StepsPerDrawing = 60;

    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::UpdateRequest && steps % StepsPerDrawing != 0;
    }

    QQuickWindow& window;
    int steps = 0;
};

/// Lets a window draw only when asked. Qt also draws when its own request falls due, by real time: the busier the
/// machine, the more often a measured frame holds a second drawing, which the bare window, taking no steps, never has.
class DrawnWhenAsked final : public QObject {
public:
    explicit DrawnWhenAsked(QQuickWindow& window) : window(window) { window.installEventFilter(this); }

    void Draw() {
        asked = true;
        bench::Draw(window);
        asked = false;
    }

private:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest && !asked; }

    QQuickWindow& window;
    bool asked = false;
};

class Scenarios final : public driver::Driver {
public:
    void FirstFrame() {
        Start();
        Show(Window());
        Report("first-frame", ProcessSeconds());
    }

    void PrepareVeteran() {
        Start();
        SkipToLevel(5001);
    }

    void Launch() {
        Start();
        // The first and the last frame are drawn. How many lie between would depend on the machine, not on the game.
        Show(Window());
        Window().hide();
        StepUntil([this] { return !Menu().empty() && Menu() != "LoadingMenu"; });
        while (Menu() != "InGameMenu") Act();
        UntilPlayable();
        Show(Window());
        Report("launch", ProcessSeconds());
    }

    void Tracing() {
        Start();
        SkipToLevel(LargestGridLevel);
        // Past the tutorials that a player has long seen by this level.
        while (!IsPlayableAndClear()) Act();
        Show(Window());
        const auto tiles = Resolve<gameplay::IGridTiles>().GetLetterNodes(
            Resolve<gameplay_model::IGridLettersService>().GetAllLetters());
        const Vec2 first = ToPixels(tiles.front().Position());
        const Vec2 last = ToPixels(tiles.back().Position());

        constexpr int framesPerLine = 40;
        std::vector<double> frames;
        DrawnWhenAsked drawing(Window());
        Press(first);
        for (int frame = 0; frame < 10 * framesPerLine; ++frame) {
            const double start = ThreadSeconds();
            Move(Lerp(first, last, static_cast<double>(frame % framesPerLine) / framesPerLine));
            drawing.Draw();
            frames.push_back(ThreadSeconds() - start);
        }
        Report("frame", Percentile(frames, 0.5));
    }

    void Still() {
        Start();
        SkipToLevel(2);
        while (!IsPlayableAndClear()) Act();
        Show(Window());
        Wait(5);
        Draw(Window());
        int drawn = 0;
        const QObject counting;
        QObject::connect(&Window(), &QQuickWindow::afterRendering, &counting, [&] { ++drawn; });
        constexpr int frames = 120;
        for (int frame = 0; frame < frames; ++frame) {
            // Long enough for Qt to act on a request to draw.
            QThread::msleep(8);
            Step();
        }
        Report("drawn", static_cast<double>(drawn) / frames);
    }

    void Logic() {
        Start();
        Until("InGameMenu");
        timing = true;
        Play(10);
        Report("logic", Percentile(steps, 0.99));
    }

    void LongPlay() {
        Start();
        Show(Window());
        drawing.emplace(Window());
        Play(30);
        Report("peak-memory", Memory("VmHWM"));
        Play(20);
        Report("memory-50", Memory("VmRSS"));
        Play(250);
        Report("memory-300", Memory("VmRSS"));
    }

    /// The longest frame while each screen that a launch does not make is opened for the first time; only the one
    /// named by `only`, if any, to profile it alone.
    void FirstOpenings() { FirstOpenings({}); }
    void FirstOpenings(std::string_view only) {
        using menus::MenuType;
        using menus::PopupType;
        Options.Config["enter_in_game_at_first_launch"] = "false";
        Engine::Options game = app::DescribeGame();
        game.Scenes.back().Install = [installGame = game.Scenes.back().Install](Container& container) {
            installGame(container);
            container.BindSubject<menus::WantToShowPopup>();
            container.BindSubject<menus::WantToHidePopup>();
            container.BindSubject<menus::WantToDisplayMenu>();
        };
        Start(std::move(game));
        Show(Window());
        StepUntil([this] { return Menu() == "SplashMenu"; });
        Wait(3);

        double longest = 0;
        for (const PopupType kind :
             {PopupType::PostShopRewarded, PopupType::Achievements, PopupType::InGameRewards, PopupType::DailyReward,
              PopupType::PremiumDailyReward, PopupType::ThemeUnlock, PopupType::BonusWords,
              PopupType::DailyMissionCurrentState, PopupType::DailyMissionRewardCollection,
              PopupType::LeaderboardNoSeason, PopupType::LeaderboardNewPeriodPresentation, PopupType::LeaderboardResult,
              PopupType::ProfileUserNameTutorial, PopupType::MustCompleteMoreLevels,
              PopupType::RateApplicationAfterEndGameSplash, PopupType::ApplicationQuit, PopupType::TripleStars,
              PopupType::TimedDiscount}) {
            if (!only.empty() && only != EnumName(kind)) continue;
            // The achievements are made while the burger menu stands open, so they open as a player opens them.
            const bool fromBurgerMenu = kind == PopupType::Achievements;
            if (fromBurgerMenu) OpenBurgerMenu();
            const double frame = LongestFrame([this, kind, fromBurgerMenu] {
                if (fromBurgerMenu) {
                    Tap("BurgerMenu/AchievementButton");
                } else {
                    Resolve<Subject<menus::WantToShowPopup>>().OnNext({kind});
                }
            });
            Report("opening-" + std::string(EnumName(kind)), frame);
            longest = std::max(longest, frame);
            Resolve<Subject<menus::WantToHidePopup>>().OnNext({menus::PopupClosingReason::Close});
            StepUntil([this] { return Popup().empty(); }, 5);
            Wait(1);
        }
        for (const MenuType menu : {MenuType::ShopMenu, MenuType::ThemeMenu, MenuType::DailyPuzzleMenu,
                                    MenuType::OptionMenu, MenuType::LanguagePanelMenu, MenuType::LeaderboardMenu,
                                    MenuType::ProfileMenu, MenuType::CollectionMenu, MenuType::QuizMenu}) {
            if (!only.empty() && only != EnumName(menu)) continue;
            const double frame =
                LongestFrame([this, menu] { Resolve<Subject<menus::WantToDisplayMenu>>().OnNext({menu}); });
            Report("opening-" + std::string(EnumName(menu)), frame);
            longest = std::max(longest, frame);
            Resolve<Subject<menus::WantToDisplayMenu>>().OnNext({MenuType::SplashMenu});
            StepUntil([this] { return Menu() == "SplashMenu"; }, 5);
            Wait(1);
        }
        Report("first-opening", longest);
    }

private:
    /// Until the panel stands open and what it makes ahead is made. Its own opening is reported, outside the figure:
    /// it is no tap's answer.
    void OpenBurgerMenu() {
        Report("opening-BurgerMenu", LongestFrame([this] { Tap("SplashMenu/BurgerMenuButton"); }));
        StepUntil([this] { return CanTap("BurgerMenu/AchievementButton"); }, 5);
    }

    /// Of the second that follows `open`, each frame drawn once.
    double LongestFrame(const std::function<void()>& open) {
        double longest = 0;
        DrawnWhenAsked drawing(Window());
        double start = ThreadSeconds();
        open();
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            drawing.Draw();
            const double now = ThreadSeconds();
            longest = std::max(longest, now - start);
            start = now;
        }
        return longest;
    }

    void StepOnce() override {
        const double start = timing ? ThreadSeconds() : 0;
        Driver::StepOnce();
        if (timing) steps.push_back(ThreadSeconds() - start);
        if (drawing) drawing->Step();
    }

    QQuickWindow& Window() const { return GetEngine().Window(); }

    bool IsPlayable() const {
        return !Resolve<gameplay_model::IGridLettersService>().GetAllLetters().empty() &&
               Resolve<gameplay_model::IGameActivityProvider>().IsGameInteractable();
    }

    void UntilPlayable() {
        if (!StepUntil([this] { return IsPlayable(); }, 10)) {
            while (!IsPlayable()) Act();
        }
    }

    bool IsPlayableAndClear() {
        Wait(3);
        return IsPlayable() && Popup().empty() && CanTap("ForegroundMenu/ShopButton");
    }

    std::optional<PacedDrawing> drawing;
    bool timing = false;
    std::vector<double> steps;
};

}  // namespace

void RunScenario(std::string_view name, const std::string& dataFolder) {
    static const std::map<std::string_view, void (Scenarios::*)()> scenarios{
        {"first-frame", &Scenarios::FirstFrame},
        {"prepare-veteran", &Scenarios::PrepareVeteran},
        {"launch", &Scenarios::Launch},
        {"tracing", &Scenarios::Tracing},
        {"still", &Scenarios::Still},
        {"logic", &Scenarios::Logic},
        {"long-play", &Scenarios::LongPlay},
        {"first-openings", &Scenarios::FirstOpenings},
    };
    // The stand-in server is no part of the game, so it stays out of the measured process.
    Scenarios game;
    game.Options.Data = dataFolder;
    game.Options.Services = "off";
    Log::SetConsoleLevel(driver::AboveEveryLevel);
    // Nothing here reads them, and the measured process should hold only the game.
    game.Options.KeepErrors = false;
    // "first-opening:ThemeMenu" opens that screen alone.
    constexpr std::string_view one = "first-opening:";
    if (name.starts_with(one)) return game.FirstOpenings(name.substr(one.size()));
    (game.*scenarios.at(name))();
}

}  // namespace tessary::bench
