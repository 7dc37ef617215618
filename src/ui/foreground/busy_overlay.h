#pragma once

#include "platform/engine/node.h"

namespace tessary::ui {

/// The spinner that blocks the screen during a slow operation. Overlapping calls are not counted: the latest change
/// wins.
class ForegroundBusyController {
public:
    /// Ends as the task does, with its result or its failure, while the overlay is still fading out.
    Task<> BusyWhile(Task<> task);

    template <class T>
        requires(!std::is_void_v<T>)
    Task<T> BusyWhile(Task<T> task) {
        co_await BusyWhile(Task<>(task));
        co_return task.Result();
    }

    /// At once, without a fade.
    void SetBusy(bool isBusy);

private:
    /// With a fade, which starts from wherever the last one got to.
    void SetBusyAsync(bool isBusy);
    void SetBusyInternal(bool isBusy) const;

    Tween fade;
    Inject<Node> greyBackgroundRoot{"Foreground/WidthFirstCanvas/SpinnerGreyBackgroundRoot"};
    Inject<Node> spinnerRoot{"Foreground/WidthFirstCanvas/SpinnerRoot"};
};

}  // namespace tessary::ui
