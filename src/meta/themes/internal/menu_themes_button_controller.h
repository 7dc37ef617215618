#pragma once

#include "framework/core/controller.h"
#include "meta/themes/internal/theme_streams.h"
#include "platform/engine/node.h"

namespace tessary::meta {

/// Shows and stores the badge of the themes buttons.
class MenuThemesButtonController final : public AbstractController {
    void InitializeController() override;

    Inject<Node> themeButtonPicto{"SplashMenu/ThemesPicto"};
    Inject<Node> burgerButtonPicto{"BurgerMenu/ThemesPicto"};
    Inject<IObservable<ThemePictoVisible>> badge;
};

}  // namespace tessary::meta
