/*
 * Reads the question bank of the game language when start-up asks for it, finds entries in it, and
 * tells whether quizzes are open to the player. One list of languages decides both whether a file
 * is loaded and whether the language counts as available, so the two agree. Availability has three
 * answers: an empty one means that the save or the localization has not arrived yet.
 */
#include "meta/quiz/internal/quiz_controller.h"

#include <algorithm>

#include "levels/assets/addressable_loader.h"
#include "platform/log.h"

namespace tessary::meta {
namespace {

constexpr const char* ConfigName = "data/quiz/{0}.json";

// Matches the whole code, so "en_GB" has no quizzes. A language added here also needs its file
// under `ConfigName`, because `Load` will then try to read it.
bool HasQuizzes(std::string_view language) {
    return language == "en_US" || language == "fr_FR" || language == "it_IT" || language == "de_DE";
}

}  // namespace

void QuizController::InitializeController() {
    initializeRequests
        ->Subscribe([this] {
            Load(localization->GetLanguage());
            // Emitted whether or not `Load` got a bank, so listeners must cope with zero entries.
            Emit(framework::QuizInitializedInfo{});
        })
        .AddTo(Disposable);
}

void QuizController::Load(const std::string& language) {
    if (!HasQuizzes(language)) return Log::Info("Quiz not available for language {}, skip load quiz config", language);

    const auto bank =
        levels::TextAsset::Load(*assets, Format(ConfigName, language)).MapSafe([](const levels::TextAsset& file) {
            return DeserializeJson<QuizConfiguration>(file.Text);
        });
    if (bank.IsErr()) {
        Log::Error("Error loading quiz configuration !");
        Log::Error("Loading quiz error: \"{}\"", bank.UnsafeGetErr().Message());
        return;
    }
    entries = bank.UnsafeUnwrap().QuizEntries;
}

// Goes by the entry's own `Index`, not by its position in the list. The first match wins if two
// share an index, and the caller gets a copy.
std::optional<QuizEntry> QuizController::GetQuizEntry(int index) const {
    const auto entry = std::ranges::find(entries, index, &QuizEntry::Index);
    return entry == entries.end() ? std::nullopt : std::optional(*entry);
}

void QuizAvailableController::InitializeController() {
    localizationReady->Subscribe([this] { localizationInitialized = true; }).AddTo(Disposable);
}

// Empty wins over false: a level that is too low still gives an empty answer while the language is
// unknown.
std::optional<bool> QuizAvailableController::QuizAvailable() const {
    const std::optional<bool> forLevel = QuizAvailableForLevel();
    const std::optional<bool> forLanguage = QuizAvailableForLanguage();
    if (!forLevel || !forLanguage) return std::nullopt;
    return *forLevel && *forLanguage;
}

std::optional<bool> QuizAvailableController::QuizAvailableForLevel() const {
    if (!userSave->HasValue()) return std::nullopt;
    // Reaching the minimum is enough: with a minimum of 10, a highest completed index of 10 passes
    // and 9 does not.
    return userSave->Value().UserSaveData->MaxLevelIndexCompleted() >=
           config->GetIntValue(levels::DefaultConfigKeys::QuizMinLevel);
}

std::optional<bool> QuizAvailableController::QuizAvailableForLanguage() const {
    if (!localizationInitialized) return std::nullopt;
    return HasQuizzes(localization->GetLanguage());
}

}  // namespace tessary::meta
