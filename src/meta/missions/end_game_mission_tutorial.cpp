/*
 * Shows the missions button tutorial and remembers it in the preference store, so that the shown
 * state outlasts the session. The wait ends with the message's own button or the missions button,
 * and the result tells which.
 */
#include "meta/missions/end_game_mission_tutorial.h"

#include "platform/storage/preference_store.h"

namespace tessary::meta {
namespace {

constexpr const char* TutorialShownKey = "EndGame_Mission_tutorial_shown";

}  // namespace

bool EndGameMissionTutorialService::TutorialAlreadyShown() {
    return PreferenceStore::HasKey(TutorialShownKey);
}

void EndGameMissionTutorialService::SetTutorialShown(bool shown) {
    PrefsHelper::SetAndSaveBool(TutorialShownKey, shown);
}

Task<bool> EndGameMissionTutorialService::ShowTutorial(CancellationToken token) {
    const bool pressed = co_await tutorials->ShowTutorialWithGotItButton(
        localization->Get("Tutorial_EndGame_Mission_Unlock"), tutorials->MessageBox().MiddleContext(),
        [this](const CancellationToken& step) { return button->OnClickAsync(step); }, token,
        {.Target = *tutorialZone, .WithBorder = true});
    // Set after either button. A wait that ends in an exception skips this line.
    SetTutorialShown(true);
    co_return pressed;
}

}  // namespace tessary::meta
