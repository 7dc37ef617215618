#pragma once

#include <map>
#include <optional>

#include "gameplay-model/gameplay/gameplay_actions.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "gameplay-model/save/gameplay_save_cache.h"
#include "platform/container/container.h"
#include "platform/enum_name.h"

namespace tessary::gameplay_model {

/// Binds a mode's controller, constructed with `gameplayType`, and its save cache.
/// The signals and `IInGameResettable` join the lists of all implementers; all else is found under the mode's id.
template <class TGameplayController, class TSetupInfo, class TSaveData>
struct GameplayInstaller {
    GameplayEnum gameplayType;

    void InstallBindings(Container& container) const {
        container.Bind<TGameplayController>(gameplayType)
            .template As<IInGameResettable, IGameplaySaveProvider<TSaveData>, IGameplaySaveValidator<TSaveData>>()
            .AlsoWithId(gameplayType);
        BindUnderId<IGameplaySetup<TSetupInfo>, IGameplayReset, IBonusButtonResponder, IActivityAccessorProvider,
                    IGameplayOpeningAnimationProvider, IGameplayClosingAnimationProvider>(container);
        container.Bind<GameplaySaveCache<TSaveData>>()
            .template As<IGameplaySaveCache, IGameplaySaveReader<TSaveData>>()
            .AlsoWithId(gameplayType);
    }

private:
    template <class... Interface>
    void BindUnderId(Container& container) const {
        const auto self = [](TGameplayController& controller) -> auto& { return controller; };
        (container.BindFrom<Interface, TGameplayController>(self).WithId(gameplayType), ...);
    }
};

/// Binds a data service: the class itself for actions only, its read interfaces for everybody.
template <class TDataType, class... ReadInterface>
struct GameplayDataInstaller {
    void InstallBindings(Container& container) const {
        container.Bind<TDataType>().template As<ReadInterface...>().template OnlyFor<IGameplayAction>();
    }
};

template <class TEnum, class TType>
using EnumDictionary = std::map<TEnum, TType*>;

/// Binds the `EnumDictionary` of whatever is bound as `TType` under each value of the enum.
template <class TEnum, class TType>
struct EnumDictionaryInstaller {
    /// The one key, such as `NoGameplay`, that holds null.
    std::optional<TEnum> emptyKey{};

    static std::vector<TEnum> AllEnumValues() {
        std::vector<TEnum> values;
        for (int i = 0; i < detail::NamedEnumValues; ++i) {
            if (!detail::EnumNames<TEnum>[i].empty()) values.push_back(static_cast<TEnum>(detail::EnumValueAt(i)));
        }
        return values;
    }

    static void BindValue(Container& container, TEnum key, TType value) {
        container.BindValue(std::move(value)).WithId(key);
    }

    void InstallBindings(Container& container) const {
        container.BindFactory<EnumDictionary<TEnum, TType>>([&container, emptyKey = emptyKey] {
            auto dictionary = std::make_shared<EnumDictionary<TEnum, TType>>();
            for (const TEnum key : AllEnumValues()) {
                TType* value = (*dictionary)[key] = container.TryResolve<TType>(key);
                if (!value && key != emptyKey)
                    throw ContainerError("Missing binding for " + di::NameOf(typeid(TType)) + " with Id " +
                                         EnumName(key));
            }
            return dictionary;
        });
    }
};

}  // namespace tessary::gameplay_model
