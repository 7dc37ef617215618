/*
 * Yields the setup data a game mode starts from, built by one of two converters handed in at
 * construction. A subscription to the current-level stream keeps the latest level, so
 * InitializeController has to run before GetSetupInfo can succeed. The installer binds one such
 * provider per mode under the mode's enum value, which tells apart modes that share a setup type.
 */
#pragma once

#include <functional>
#include <stdexcept>

#include "framework/core/controller.h"
#include "gameplay-model/save/gameplay_save_contracts.h"
#include "gameplay-model/transitions/basic_transitions.h"
#include "menus/navigation/level_navigation.h"

namespace tessary::gameplay_model {

/// A mode resumes from its save when its cache holds one, and starts from the level otherwise.
template <class TSaveData, class TSetupInfo>
class BasicSetupInfoProvider final : public AbstractController, public IGameplaySetupInfoProvider<TSetupInfo> {
public:
    using SaveConverter = std::function<TSetupInfo(const TSaveData&)>;
    using ConfigConverter = std::function<TSetupInfo(const levels::ILevelConfiguration&)>;

    BasicSetupInfoProvider(SaveConverter saveConverter, ConfigConverter configConverter)
        : saveConverter(std::move(saveConverter)), configConverter(std::move(configConverter)) {}

    TSetupInfo GetSetupInfo() override {
        // Until the stream has delivered a level this throws, even when a save exists that would
        // not need the level.
        if (!levelConfig) throw std::invalid_argument("Value cannot be null: levelConfig");
        const Optional<TSaveData> save = saveReader->ReadSave();
        return save ? saveConverter(*save) : configConverter(*levelConfig);
    }

private:
    void InitializeController() override {
        // Nulls are dropped, so levelConfig keeps the last real level once it has one. The lambda
        // holds this, hence the subscription's tie to Disposable.
        currentLevelStream->Where([](const levels::LevelPtr& level) { return level != nullptr; })
            .Subscribe([this](const levels::LevelPtr& level) { levelConfig = level; })
            .AddTo(Disposable);
    }

    Inject<menus::ICurrentLevelStream> currentLevelStream;
    Inject<IGameplaySaveReader<TSaveData>> saveReader;
    SaveConverter saveConverter;
    ConfigConverter configConverter;
    levels::LevelPtr levelConfig;
};

template <class TSaveData, class TSetupInfo>
struct BasicSetupInfoProviderInstaller {
    using Provider = BasicSetupInfoProvider<TSaveData, TSetupInfo>;

    GameplayEnum gameplayEnum;
    Provider::SaveConverter saveConversionFunction;
    Provider::ConfigConverter configConversionFunction;

    void InstallBindings(Container& container) const {
        container.Bind<Provider>(saveConversionFunction, configConversionFunction)
            .template As<IGameplaySetupInfoProvider<TSetupInfo>>()
            .WithId(gameplayEnum);
    }
};

}  // namespace tessary::gameplay_model
