/*
 * Writes the quiz save and the quiz flow to the log by subscribing to both, and changes neither.
 */
#pragma once

#include "framework/core/controller.h"
#include "meta/quiz/quiz_flow.h"
#include "meta/quiz/quiz_save.h"
#include "platform/enum_name.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace tessary::meta {

/// Logs each change of the save and of the flow, outside production.
class QuizDebugController final : public AbstractController {
    void InitializeController() override {
        // Leaves before the subscriptions are made, so in production the two handlers are not
        // attached at all.
        if (settings->IsProduction) return;
        saves->CurrentSave().Subscribe(LogSave).AddTo(Disposable);
        flow->Subscribe(LogFlow).AddTo(Disposable);
    }

    // An empty save still logs the heading, with no lines under it.
    static void LogSave(const QuizSave& save) {
        Log::Info("#QUIZ#currentSave : ");
        for (const QuizEntrySave& entry : save.Entries)
            Log::Info("#QUIZ#... quiz index : {0} : {1}", entry.QuizIndex, EnumName(entry.State));
    }

    // A quiz that starts normally shows up as two lines, Starting and Running, and its end as
    // Ending and NotRunning. The index is optional, so it is checked before it is read.
    static void LogFlow(const QuizFlowStatus& status) {
        Log::Info("#QUIZ_DEBUG#Quiz flow => status : {0}, quiz index : {1}", EnumName(status.Status),
                  status.QuizIndex ? std::to_string(*status.QuizIndex) : "none");
    }

    Inject<Settings> settings;
    Inject<ICurrentQuizSaveController> saves;
    Inject<IObservable<QuizFlowStatus>> flow;
};

}  // namespace tessary::meta
