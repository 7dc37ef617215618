/*
 * Fills the live configuration at start-up. On the initialization request it loads the defaults
 * into itself, lays the settings' overrides on top, then announces that the values are ready.
 */
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "levels/config/config_values.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace tessary::levels {
namespace {

using framework::ConfigValuesInitializedInfo;

class DefaultConfigValuesService final : public AbstractController,
                                         public ConfigValues,
                                         public Emits<ConfigValuesInitializedInfo> {
    void InitializeController() override {
        wantToInitialize->Subscribe([this] { Fill(); }).AddTo(Disposable);
    }

    void Fill() {
        // Must run before the overrides, because it replaces all values and would wipe them out.
        valuesInitializationService->Initialize(*this);
        for (const auto& [key, text] : settings->ConfigValues) {
            // A rejected entry is logged and the loop goes on, so one bad setting doesn't block
            // the rest.
            if (!Override(key, text)) Log::Error("The configuration value \"{}\" cannot be set to \"{}\"", key, text);
        }
        // Emitted last, so listeners read the values with overrides applied.
        Emit(ConfigValuesInitializedInfo{});
    }

    Inject<IObservable<framework::WantToInitializeConfigValuesInfo>> wantToInitialize;
    Inject<IDefaultConfigValuesInitializationService> valuesInitializationService;
    Inject<Settings> settings;
};

}  // namespace

void DefaultConfigInstaller::InstallBindings(Container& container) const {
    BindController<DefaultConfigValuesService, IConfigValuesService>(container);
}

}  // namespace tessary::levels
