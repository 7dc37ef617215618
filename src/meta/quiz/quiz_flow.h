#pragma once

#include <optional>

#include "levels/catalogue/level_configuration.h"
#include "menus/navigation/menu_state.h"
#include "meta/quiz/quiz_signals.h"

namespace tessary {
class Container;
}

namespace tessary::meta {

enum class QuizFlowState { Starting = 0, Running = 1, Ending = 2, NotRunning = 3 };

/// Inject it as `IReadOnlyReactiveProperty` or as `IObservable`.
struct QuizFlowStatus {
    QuizFlowState Status = QuizFlowState::NotRunning;
    std::optional<int> QuizIndex{};
    std::optional<menus::MenuType> FromMenu{};
    std::optional<menus::MenuType> PostQuizMenu{};
    /// The level to play afterwards, if any.
    levels::LevelPtr NextLevel{};
};

struct WantToHideQuizMenu {
    menus::MenuType NextMenu = menus::MenuType::InGameMenu;
    levels::LevelPtr NextLevel{};
};

class IWantToHideQuizMenuSetter {
public:
    virtual ~IWantToHideQuizMenuSetter() = default;
    /// Leads to the level, or without one to the home menu.
    virtual void WantToHide(const WantToHideQuizMenu& request) = 0;
};

namespace PayQuizAmount {
inline constexpr int UnlockQuiz = 100;
}

class IQuizPaidController {
public:
    virtual ~IQuizPaidController() = default;
    /// Opens that quiz for coins, from the home menu. Too few coins are a bankruptcy.
    virtual void TryToPay(int quizIndex, QuizPaidReason reason) = 0;
};

/// The question bank, the save and the progression: all that needs no screen.
struct QuizInstaller {
    void InstallBindings(Container& container) const;
};

struct QuizMenuInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::meta
