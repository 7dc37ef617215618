/*
 * Turns two kinds of request into one popup stream and works out the badge from the popup's
 * answers and the menu's state. The source of a request survives as JustUnlocked, which comes back
 * in the answer and decides there whether the badge is raised.
 */
#include "meta/themes/internal/theme_streams.h"

#include "platform/storage/preference_store.h"

namespace tessary::meta {

Observable<WantToShowThemePopup> WantToShowThemePopupStream::Describe() {
    return Merge(fromThemeMenu->Select([](const WantToShowThemePopupFromThemeMenu& tapped) {
        return WantToShowThemePopup{tapped.Theme, false};
    }),
                 fromEndGame->Select([](const WantToShowThemePopupFromEndGame& reached) {
                     return WantToShowThemePopup{reached.Theme, true};
                 }));
}

Observable<ThemePictoVisible> ThemePictoVisibleStream::Describe() {
    // Turning down a theme opened from the themes menu leaves the badge as it was.
    const auto passedOn =
        answers->Where([](const WantToHideThemePopup& answer) { return answer.JustUnlocked && !answer.Applied; });
    const auto seen =
        menuStates->Where([](const menus::MenuState& state) { return state.IsOpen(menus::MenuType::ThemeMenu); });
    // Subscribers get a state before anything happens; a stored value other than 1 counts as
    // hidden.
    return Merge(passedOn.To(ThemePictoVisible{true}), seen.To(ThemePictoVisible{false}))
        .StartWith(ThemePictoVisible{PreferenceStore::GetInt(ThemesPictoVisible) == 1});
}

}  // namespace tessary::meta
