/*
 * Runs a tutorial message until it is acknowledged or cancelled, and remembers acknowledgement as
 * a stored preference.
 */
#include "ingame/tutorials/tutorials.h"

#include "platform/finally.h"
#include "platform/storage/preference_store.h"

namespace tessary::ingame {

bool BasicTutorial::TutorialAlreadySown() const {
    // Only the presence of the key counts, not the value stored under it.
    return PreferenceStore::HasKey(preferenceKey);
}

void BasicTutorial::ShowTutorialWithHighlight(std::vector<Node> targets, bool withBorder) {
    Run(std::move(targets), withBorder, showing.Renew()).Forget();
}

Task<> BasicTutorial::Run(std::vector<Node> targets, bool withBorder, CancellationToken token) {
    isShowingTutorial = true;
    const Finally lower([this] { isShowingTutorial = false; });
    std::string text = localization->Get(textKey, fallback);
    // Without targets the whole screen stays dimmed. The line after this wait records the tutorial
    // as seen, so it must follow the message's normal end.
    co_await (targets.empty()
                  ? messages->ShowTutorialWithFullGreyZoneFromFromText(std::move(text), token)
                  : messages->ShowTutorialWithHighlightFromText(std::move(text), targets, withBorder, token));
    HideTutorialShown();
}

void BasicTutorial::HideTutorialShown() {
    PrefsHelper::SetAndSaveBool(preferenceKey, true);
    Reset();
}

}  // namespace tessary::ingame
