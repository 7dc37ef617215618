#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/foreground/foreground_exposers.h"

namespace tessary::ui {

/// Says how long a box stays open. It is called once the box has opened, with a token that ends with the box.
template <class T = void>
using TaskCreator = std::function<Task<T>(CancellationToken)>;

/// The one tutorial message box. Opening it while it is open cancels the earlier caller.
class TutorialControllableMessageBox {
public:
    /// The usual zones to open it over; any other item serves as well.
    Node TopContext() const { return *topContext; }
    Node MiddleContext() const { return *middleContext; }
    Node BottomContext() const { return *bottomContext; }

    Task<> Show(std::string text, Node zone, TaskCreator<> lifeTimeTask, CancellationToken token);
    Task<> ShowWithGotItButton(std::string text, Node zone, CancellationToken token);
    /// True if the task ended first, false if the button was pressed first.
    Task<bool> ShowWithGotItButton(std::string text, Node zone, TaskCreator<> lifeTimeTask, CancellationToken token);
    /// True on confirm.
    Task<bool> ShowWithConfirmDeclineButton(std::string text, Node zone, CancellationToken token);

    /// `Show<int>(…)` answers what the lifetime task answers.
    template <class T>
    Task<T> Show(std::string text, Node zone, std::type_identity_t<TaskCreator<T>> lifeTimeTask,
                 CancellationToken token) {
        std::optional<Task<T>> lifetime;
        const auto start = [&](CancellationToken boxToken) -> Task<> {
            return lifetime.emplace(lifeTimeTask(boxToken));
        };
        co_await Show(std::move(text), zone, start, token);
        co_return lifetime->Result();
    }

    /// Hides the box at once and cancels its caller.
    void Reset();

private:
    /// Stays open until `yes` or `no` ends, and answers which.
    Task<bool> Present(std::string text, Node zone, Node buttonRoot, TaskCreator<> yes, TaskCreator<> no,
                       CancellationToken token);
    /// Takes down the box that is open, if one is, and answers the source of the next.
    std::shared_ptr<CancellationTokenSource> HandleOpenTokenSource(const CancellationToken& token);
    Task<> OpeningAsync(std::string text, Node zone, CancellationToken token);
    Task<> Close(CancellationToken token);
    void SetButtonsInteractable(bool value) const;

    /// The source of the box that is open, if one is.
    std::shared_ptr<CancellationTokenSource> openTokenSource;

    Inject<Node> topContext{"ControllableMessageZoneTarget_Top"};
    Inject<Node> middleContext{"ControllableMessageZoneTarget_Middle"};
    Inject<Node> bottomContext{"ControllableMessageZoneTarget_Bottom"};
    Inject<ControllableMessageZoneExposer> box{"Foreground/MessageBox"};
};

}  // namespace tessary::ui
