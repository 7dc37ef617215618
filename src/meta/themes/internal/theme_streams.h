#pragma once

#include "framework/core/streams.h"
#include "menus/navigation/menu_state.h"
#include "meta/themes/themes.h"

namespace tessary::meta {

inline constexpr const char* ThemesPictoVisible = "ThemesPictoVisible";

struct WantToShowThemePopupFromThemeMenu {
    ColorsAndBackGround Theme;
};

/// Whether the themes buttons carry their badge.
struct ThemePictoVisible {
    bool Visible = false;
};

class WantToShowThemePopupStream final : public AbstractHotStream<WantToShowThemePopup> {
    Observable<WantToShowThemePopup> Describe() override;

    Inject<IObservable<WantToShowThemePopupFromThemeMenu>> fromThemeMenu;
    Inject<IObservable<WantToShowThemePopupFromEndGame>> fromEndGame;
};

/// The badge shows from when the player passes on a new theme until the themes menu is opened.
class ThemePictoVisibleStream final : public AbstractReplayLastStream<ThemePictoVisible> {
    Observable<ThemePictoVisible> Describe() override;

    Inject<IObservable<WantToHideThemePopup>> answers;
    Inject<menus::ICurrentMenuStateStream> menuStates;
};

}  // namespace tessary::meta
