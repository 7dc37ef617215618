/*
 * Decides whether the game accepts input and whether it is at rest by asking the injected activity
 * providers afresh on each call. One of them forwards to the mode on screen, so the answer follows
 * the gameplay type as it changes.
 */
#include <algorithm>

#include "gameplay-model/gameplay/gameplay_installers.h"
#include "ingame/internal/installers.h"

namespace tessary::ingame {
namespace {

using namespace gameplay_model;

/// Speaks for whichever mode is on screen.
class CurrentGameplayActivityProvider final : public IActivityAccessorProvider {
public:
    ActivityAccessor Create() const override {
        const IActivityAccessorProvider* mode = modes->at(currentGameplay->CurrentGameplayType().Value());
        // A mode with a null provider gets a default accessor, so the lookup result must be tested
        // before use.
        return mode ? mode->Create() : ActivityAccessor{};
    }

private:
    Inject<EnumDictionary<GameplayEnum, IActivityAccessorProvider>> modes;
    Inject<ICurrentGameplayService> currentGameplay;
};

class GameActivityController final : public IGameActivityProvider {
public:
    bool IsGameInteractable() const override {
        return std::ranges::all_of(providers, [](const auto* provider) { return provider->Create().Interactable; });
    }

    bool IsGameIdle() const override {
        // Being interactable is not enough here: a provider must also be idle, and the first that
        // fails settles the answer.
        return std::ranges::all_of(providers, [](const auto* provider) {
            const ActivityAccessor activity = provider->Create();
            return activity.Interactable && activity.Idle;
        });
    }

private:
    InjectAll<IActivityAccessorProvider> providers;
};

}  // namespace

void InstallGameActivity(Container& container) {
    container.Install<EnumDictionaryInstaller<GameplayEnum, IActivityAccessorProvider>>(GameplayEnum::NoGameplay);
    container.Bind<CurrentGameplayActivityProvider>().As<IActivityAccessorProvider>();
    container.Bind<GameActivityController>().As<IGameActivityProvider>();
}

}  // namespace tessary::ingame
