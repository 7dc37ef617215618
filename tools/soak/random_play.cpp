#include <fmt/ranges.h>

#include <array>

#include "driver/child_process.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "platform/time/clock.h"
#include "soak.h"

namespace tessary::soak {
namespace {

constexpr int FramesPerTrial = 25'000;
/// Some traps lie many levels and quizzes deep: one trial in eight plays this long.
constexpr int FramesPerLongTrial = 400'000;
constexpr int TrialsPerLongTrial = 8;
constexpr int FramesBetweenChecks = 2'500;
/// How long a screen may stay the same before a player trying to get back to a level reaches for the back key.
constexpr int FramesBeforeBackKey = 5 * 60;

/// Taps, drags and presses whatever it likes, then checks that a sensible player could still get to a level.
class Monkey final : public driver::Driver {
public:
    explicit Monkey(uint64_t seed) : dice(seed) {
        Options.Seed = seed;
        Options.Locale = Pick(std::array{"en_US", "fr_FR", "de_DE", "it_IT", "es_ES", "pt_BR", "nl_NL", "da_DK"});
        // Without an address, a link only logs an error.
        for (const char* link :
             {"site_host", "help_page", "store_page", "support_address", "share_host", "share_tracker"}) {
            Options.Settings[std::string("links.") + link] = "letterfield.invalid";
        }
    }

    void Run(int frames) {
        Start();
        if (const int level = Pick(std::array{1, 8, 14, 19, 24, 29, 52, 192, 500}); level > 1) SkipToLevel(level);
        while (frame < frames) {
            for (const int check = frame + FramesBetweenChecks; frame < check;) Fidget();
            ReturnToALevel();
            ThrowOnErrors();
        }
        Quit();
        ThrowOnErrors();
    }

private:
    void ThrowOnErrors() {
        if (const auto errors = TakeErrors(); !errors.empty()) throw driver::DriverError("logged: " + errors.front());
    }

    void StepOnce() override {
        ++frame;
        Driver::StepOnce();
    }

    template <class List>
    typename List::value_type Pick(const List& list) {
        return list[static_cast<size_t>(dice.Range(0, static_cast<int>(list.size())))];
    }

    Vec2 Anywhere() { return {dice.Range(0.0, Options.Size.X), dice.Range(0.0, Options.Size.Y)}; }

    void Fidget() {
        if (GetEngine().HasQuit()) Restart();
        const int roll = dice.Range(0, 1000);
        if (roll < 400) {
            if (const auto buttons = Buttons(); !buttons.empty()) Tap(Pick(buttons).Area.Center());
        } else if (roll < 500) {
            Tap(Anywhere());
        } else if (roll < 620) {
            Drag(Anywhere(), Anywhere(), dice.Range(1, 12));
        } else if (roll < 690) {
            Back();
        } else if (roll < 705) {
            SetFocus(false);
            Step(dice.Range(0, 90));
            SetFocus(true);
        } else if (roll < 711) {
            SetClock(Resolve<IClock>().Now().AddHours(Pick(std::array{-30.0, 1.0, 9.0, 25.0, 100.0, 800.0})));
        } else if (roll < 713) {
            ChangeLanguage();
        } else if (roll < 720) {
            Type("Abc\n");
        } else if (roll < 760) {
            LeavePopup();
        } else {
            TryToAct();
        }
        Step(Pick(std::array{0, 0, 1, 3, 10, 30}));
    }

    /// Every popup must have a way out that takes nothing it offers: the back key, a tap beside it, or a button.
    void LeavePopup() {
        if (Popup().empty()) return;
        const int way = dice.Range(0, 3);
        if (way == 0) return Back();
        if (way == 1) return Tap(Vec2{dice.Range(0.0, Options.Size.X), dice.Range(0.0, 8.0)});
        if (const std::vector<driver::Seen> ways = WaysOut(); !ways.empty()) Tap(Pick(ways).Area.Center());
    }

    /// A move may find the screen changed under it by an earlier random tap.
    void TryToAct() {
        try {
            Act();
        } catch (const driver::DriverError&) {
            Wait(1);
        }
    }

    void ChangeLanguage() {
        if (Menu().empty() || Menu() == "LoadingMenu") return;
        for (int tries = 0; tries < 12 && Menu() != "SplashMenu"; ++tries) {
            Back();
            Wait(0.5);
        }
        for (const std::string& id :
             {std::string("SplashMenu/BurgerMenuButton"), std::string("BurgerMenu/OptionsButton"),
              std::string("PauseMenu/LanguageButtonRoot"), fmt::format("LanguagePanelMenu/Row@{}", dice.Range(0, 8)),
              std::string("Popup/Choice/AcceptButton")}) {
            if (!StepUntil([&] { return CanTap(id); }, 2)) return;
            Tap(id);
        }
    }

    bool IsPlaying() const {
        return Menu() == "InGameMenu" && Popup().empty() &&
               Resolve<gameplay_model::IGameActivityProvider>().IsGameInteractable();
    }

    void ReturnToALevel() {
        constexpr int patience = 240 * 60;
        // Half a second of it, so that a level on its way out does not count.
        std::string seen;
        int seenSince = frame;
        for (const int end = frame + patience; !IsPlaying() || StepUntil([this] { return !IsPlaying(); }, 0.5);) {
            if (GetEngine().HasQuit()) Restart();
            if (std::string now = Menu() + ' ' + Popup(); now != seen) {
                seen = std::move(now);
                seenSince = frame;
            }
            if (frame - seenSince > FramesBeforeBackKey) {
                // Stuck, as far as a player can tell.
                Back();
                Wait(0.25);
                seenSince = frame;
            } else if (!Popup().empty() && dice.Range(0, 4) == 0) {
                // Now and then it leaves a popup rather than answer it, as a player in a hurry would.
                LeavePopup();
                Wait(0.25);
            } else {
                TryToAct();
            }
            if (frame < end) continue;
            const std::string picture =
                std::filesystem::temp_directory_path() / fmt::format("letterfield-stuck-{}.png", Options.Seed);
            Shot(picture);
            throw driver::DriverError(fmt::format("stuck on {} {}; see {}", Menu(), Popup(), picture));
        }
    }

    SeededRandom dice;
    int frame = 0;
};

}  // namespace

void PlayAtRandom(uint64_t seed, int frames) {
    Monkey(seed).Run(frames);
}

Failures RandomPlay(const Plan& plan) {
    std::vector<std::function<std::string()>> trials;
    for (int played = 0; played < plan.Frames;) {
        const bool isLong = trials.size() % TrialsPerLongTrial == TrialsPerLongTrial - 1;
        const int frames = std::min(isLong ? FramesPerLongTrial : FramesPerTrial, plan.Frames - played);
        played += frames;
        const std::vector<std::string> arguments{"--random-play", std::to_string(plan.Seed * 1000 + trials.size()),
                                                 std::to_string(frames)};
        trials.emplace_back([arguments] {
            driver::ChildProcess child(arguments);
            std::string reason = "crashed";
            for (std::string line; child.ReadLine(line);) reason = line;
            return child.Wait() ? "" : fmt::format("{}: {}", fmt::join(arguments, " "), reason);
        });
    }
    return RunAll(trials, plan.Jobs);
}

}  // namespace tessary::soak
