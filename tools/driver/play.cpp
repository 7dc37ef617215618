#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "ingame/flow/current_level.h"
#include "levels/user/level_completion.h"

namespace tessary::driver {
namespace {

constexpr const char* NextLevelButton = "EndGameMenu/NextLevelButton";
constexpr const char* PlayButton = "SplashMenu/PlayButton";
constexpr double Glance = 0.25;
constexpr double PatiencePerLevel = 180;

/// The button that acknowledges a tutorial, a tooltip or a popup, if one is up.
std::optional<std::string> PromptButton(const Player& player) {
    for (const auto& [id, area] : player.Buttons()) {
        const bool inPrompt = id.contains("Tutorial") || id.contains("Tooltip") || id.contains("MessageBox");
        if (inPrompt && id.ends_with("Button") && !id.ends_with("SecondButton")) return id;
        if (id.ends_with("/TapToContinue") || id == "CrossPromoCloseButton") return id;
    }
    return std::nullopt;
}

}  // namespace

void Driver::Play(int levels) {
    Until("ForegroundMenu/ShopButton");
    int completed = 0;
    double waited = 0;
    DisposableBag watching;
    Resolve<levels::IGameCompletedStream>()
        .Subscribe([&] {
            ++completed;
            waited = 0;
        })
        .AddTo(watching);

    for (; completed < levels || !CanTap(NextLevelButton); waited += Glance) {
        if (waited > PatiencePerLevel) throw DriverError("Stuck on " + Menu() + " " + Popup());
        Act();
    }
}

void Driver::PlayUntil(std::string_view id) {
    for (double waited = 0; !IsVisible(id); waited += Glance) {
        if (waited > PatiencePerLevel) throw DriverError("Stuck on " + Menu() + " " + Popup());
        Act();
    }
}

void Driver::Settle() {
    // Some tutorials wait for the first idle moment, so one glance is not enough.
    for (double waited = 0, idle = 0; idle < 3 * Glance; waited += Glance) {
        if (waited > PatiencePerLevel) throw DriverError("Stuck on " + Menu() + " " + Popup());
        if (PromptButton(*this) || !Popup().empty()) {
            Act();
        } else {
            Wait(Glance);
        }
        idle = Resolve<gameplay_model::IGameActivityProvider>().IsGameIdle() ? idle + Glance : 0;
    }
}

void Driver::Act() {
    if (IsVisible("DesktopAd")) {
        // A video is watched to its end, for its reward.
        if (!Item("DesktopAd").Get("rewarded").AsBool()) Tap("DesktopAd/CloseButton");
    } else if (const auto prompt = PromptButton(*this)) {
        Tap(*prompt);
    } else if (CanTap("ProfileNamePopup/Save")) {
        Type("Robin\n");
    } else if (CanTap("DailyReward/SpinButton")) {
        Tap("DailyReward/SpinButton");
    } else if (!Popup().empty()) {
        if (IsOpen(Popup())) Back();
    } else if (CanTap("BurgerMenu/GrayBackgroundButton")) {
        Tap("BurgerMenu/GrayBackgroundButton");
    } else if (IsOpen("InGameMenu")) {
        MakeMove();
    } else if (IsOpen("QuizMenu")) {
        MakeQuizMove();
    } else if (IsOpen("EndGameMenu")) {
        if (CanTap(NextLevelButton)) Tap(NextLevelButton);
    } else if (IsOpen("SplashMenu")) {
        // A tutorial leaves only the button that it points at. A promotion's picture is no such button: a player
        // waits for its close button rather than follow it out of the game.
        std::vector<Seen> buttons = Buttons();
        std::erase_if(buttons, [](const Seen& button) {
            return button.Name == "DesktopBanner" || button.Name.starts_with("CrossPromo");
        });
        if (buttons.size() == 1) {
            Tap(buttons.front().Name);
        } else if (CanTap(PlayButton)) {
            Tap(PlayButton);
        }
    } else if (IsOpen("DailyPuzzleMenu")) {
        // The calendar ignores the back key.
        for (const char* button : {"DailyPuzzleMenu/PlayButton", "DailyPuzzleMenu/BackButton"}) {
            if (!CanTap(button)) continue;
            Tap(button);
            break;
        }
    } else if (IsOpen(Menu())) {
        Back();
    }
    Wait(Glance);
}

void Driver::MakeMove() {
    if (!Resolve<gameplay_model::IGameActivityProvider>().IsGameInteractable()) return;
    if (IsVisible("Riddle/Zone")) {
        return Guess(ToUtf8(Resolve<ingame::CurrentLevelConfigProvider>().Level().LevelConfigData().RiddleWord));
    }
    Json view = Json::object();
    LookAtLevel(view);
    for (const Json& word : view.value("words", Json::array())) {
        if (!word.at("found").get<bool>()) return Trace(word.at("word").get<std::string>());
    }
}

}  // namespace tessary::driver
