#pragma once

#include <stdexcept>

#include "framework/core/controller.h"
#include "platform/sdk/crash_reporting.h"

namespace tessary::analytics {

/// Sends a harmless report about every second. No scene has it: bind it in one to check the crash dashboard.
class CrashlyticsTester final : public AbstractController {
    static constexpr int QuietFrames = 60;

    void InitializeController() override {
        EveryUpdate().Subscribe([this] { Update(); }).AddTo(Disposable);
    }

    void Update() {
        if (framesLeft-- > 0) return;
        framesLeft = QuietFrames;
        crashReporting->LogException(std::runtime_error("test exception please ignore"));
    }

    Inject<ICrashReporting> crashReporting;
    int framesLeft = 0;
};

}  // namespace tessary::analytics
