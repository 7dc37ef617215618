/*
 * Keeps the loaded questions in memory and tells whether quizzes can be offered. The first
 * controller fills its list on request at start-up and then answers from it alone. The second
 * keeps just one flag, and reads the save, the config and the language afresh for each answer.
 * They share no state, so quizzes can count as available even if the bank failed to load.
 */
#pragma once

#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "levels/config/config_values.h"
#include "levels/user/user_save_data.h"
#include "meta/quiz/quiz_content.h"
#include "platform/engine/services.h"

namespace tessary::meta {

struct QuizConfiguration {
    std::vector<QuizEntry> QuizEntries;

    void Fields(JsonFields& json) { json.Required("QuizEntries", QuizEntries); }
};

/// Loads the question bank at start-up. The game goes on without quizzes if it cannot.
class QuizController final : public AbstractController,
                             public IQuizService,
                             public Emits<framework::QuizInitializedInfo> {
public:
    // Zero until the bank is loaded, and still zero afterwards if the language has no quizzes or
    // the load failed.
    int NumberOfEntries() const override { return static_cast<int>(entries.size()); }
    std::optional<QuizEntry> GetQuizEntry(int index) const override;

private:
    void InitializeController() override;
    void Load(const std::string& language);

    std::vector<QuizEntry> entries;

    Inject<IObservable<framework::WantToInitializeQuizConfiguration>> initializeRequests;
    Inject<framework::ILocalizationManager> localization;
    Inject<IAssets> assets;
};

// Callers must tell an empty answer from false, as it means "not known yet" and can change later.
class QuizAvailableController final : public AbstractController, public IQuizAvailableService {
public:
    std::optional<bool> QuizAvailable() const override;
    std::optional<bool> QuizAvailableForLevel() const override;
    std::optional<bool> QuizAvailableForLanguage() const override;

private:
    void InitializeController() override;

    // Set by the signal and not cleared again. Until then the language is not asked for at all.
    bool localizationInitialized = false;

    Inject<IObservable<framework::LocalizationInitializedInfo>> localizationReady;
    Inject<framework::ILocalizationManager> localization;
    Inject<levels::IConfigValuesService> config;
    Inject<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>> userSave;
};

}  // namespace tessary::meta
