#pragma once

#include "backend/web/web_services.h"
#include "framework/localization/localization_manager.h"
#include "platform/engine/scene_component.h"

namespace tessary::ui {

/// The script of `LinkLabel`. A link names a localization key, so that each language has its own address.
class OpenHyperlinks final : public SceneComponent {
    void Awake() override {
        OnSignal("linkActivated")
            .Subscribe([this](const std::vector<Value>& arguments) { Open(arguments.front().AsString()); })
            .AddTo(Disposable);
    }

    void Open(const std::string& key) const {
        if (!localizationManager->HasKey(key)) return;
        if (const std::string url = localizationManager->Get(key); !url.empty()) openUrlService->OpenUrl(url);
    }

    Inject<backend::IOpenUrlService> openUrlService;
    Inject<framework::ILocalizationManager> localizationManager;
};

}  // namespace tessary::ui
