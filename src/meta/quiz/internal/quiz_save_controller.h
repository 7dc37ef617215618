#pragma once

#include "framework/core/controller.h"
#include "framework/io/io_service.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "meta/quiz/quiz_save.h"
#include "meta/quiz/quiz_signals.h"

namespace tessary::meta {

/// The file of the game's language. Failures are logged, and a file that cannot be read is an empty save.
class IQuizSaveController {
public:
    virtual ~IQuizSaveController() = default;
    virtual void Save(const QuizSave& save) = 0;
    virtual QuizSave Load() = 0;
};

/// Remembers, for each language, which quizzes were opened, won and bought.
class QuizSaveController final : public AbstractController,
                                 public IQuizSaveController,
                                 public ICurrentQuizSaveController,
                                 public IDebugConsoleQuizController {
public:
    void Save(const QuizSave& save) override;
    QuizSave Load() override;
    const IReadOnlyReactiveProperty<QuizSave>& CurrentSave() const override { return currentSave; }

    void ClearAllQuizSave() override;
    int GetNbQuizRewarded() const override;
    int GetNbQuizSeen() const override;
    void SetQuizRewarded(int index, bool rewarded) override;
    void SetNbQuizCompleted(int nbQuiz) override;

private:
    void InitializeController() override;
    void Restore();
    /// A quiz that has paid its reward stays as it is.
    void Update(QuizEntrySave entry);
    /// Keeps the mark of a quiz that was bought.
    void ForceUpdate(QuizEntrySave entry);
    void Publish(QuizSave save);
    std::string Path() const;
    std::string LegacyKey() const;

    ReactiveProperty<QuizSave> currentSave;

    Inject<IObservable<framework::QuizInitializedInfo>> initialized;
    Inject<IObservable<QuizStarted>> started;
    Inject<IObservable<QuizEnded>> ended;
    Inject<IObservable<QuizPaid>> paid;
    Inject<framework::ILocalizationManager> localization;
    Inject<framework::IIoService> io;
};

}  // namespace tessary::meta
