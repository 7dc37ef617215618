#include "endgame/menu/internal/end_game_next_level_button_service.h"

#include "platform/finally.h"

namespace tessary::endgame {

void EndGameNextLevelButtonService::Setup() const {
    view->SetText(level->IsDailyPuzzle()
                      ? localization->Get("EndGameMenu_NextDailyPuzzle_LevelName", "NEXT")
                      : localization->Get("EndGameMenu_NextLevel_LevelName", "Level {0}",
                                          localization->GetNumberStringFormat(level->NextLevelIndex())));
}

void EndGameNextLevelButtonService::Reset() const {
    button->SetInteractable(false);
    countdown->SetProgress(0);
}

Task<> EndGameNextLevelButtonService::WaitForNextLevelButton(CancellationToken token) const {
    const CancellationTokenSource race(token);
    button->SetInteractable(true);
    const Finally disable([this] { button->SetInteractable(false); });
    co_await WhenAny(button->OnClickAsync(race.Token()), CountDown(race.Token()));
}

Task<> EndGameNextLevelButtonService::CountDown(CancellationToken token) const {
    countdown->SetProgress(0);
    co_await NextFrame(token);
    const int seconds = config->GetIntValue(levels::DefaultConfigKeys::GameNextLevelCountDownS);
    if (seconds > 0) co_await countdown->TaskProgress(0, 1, seconds, TweenCancelBehaviour::KillAndCancelAwait, token);
}

}  // namespace tessary::endgame
