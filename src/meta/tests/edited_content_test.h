/*
 * Starts the game with an asset source that answers from a map of edits first and from the shipped
 * files otherwise. A derived test fills Files and Options, then calls Launch, which wraps the last
 * scene's installer and runs to the requested item.
 */
#pragma once

#include <map>

#include "app/game.h"
#include "economy/testing/economy_test.h"
#include "platform/engine/services.h"

namespace tessary::meta {

/// The real game on its home menu, with some of its data files replaced.
class EditedContentTest : public economy::EconomyTest {
protected:
    // Keeps the daily bonus and missions out of the way of tests that go straight to the home
    // menu.
    EditedContentTest() {
        Options.Config["daily_bonus_available"] = "false";
        Options.Config["mission_availability_min_level"] = "9999";
    }

    /// Up to the home menu, or to whichever item the edits lead.
    void Launch(const char* until = "SplashMenu") {
        Engine::Options game = app::DescribeGame();
        auto& install = game.Scenes.back().Install;
        install = [this, installGame = install](Container& container) {
            // The shipped assets are resolved before this binding takes their place, so the
            // wrapper points at them and not at itself. Edits are handed over here, so Files must
            // be filled before Launch.
            container.Bind<EditedAssets>(&container.Resolve<IAssets>(), Files).As<IAssets>();
            installGame(container);
        };
        Start(std::move(game));
        Until(until);
    }

    std::map<std::string, std::string, std::less<>> Files;

private:
    struct EditedAssets final : IAssets {
        EditedAssets(const IAssets* shipped, decltype(Files) edits) : shipped(shipped), edits(std::move(edits)) {}

        std::optional<std::string> Read(std::string_view key) const override {
            const auto edit = edits.find(key);
            return edit == edits.end() ? shipped->Read(key) : edit->second;
        }
        // Edits replace text; pictures still come from the shipped set.
        bool HasPicture(std::string_view key) const override { return shipped->HasPicture(key); }

        const IAssets* shipped;
        decltype(Files) edits;
    };
};

}  // namespace tessary::meta
