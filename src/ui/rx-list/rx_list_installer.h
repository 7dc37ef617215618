/*
 * Connects the list's streams and controllers, and applies their results to the container. A
 * refresh cuts off the positions until the new rows stand; after that each one is written to the
 * container's y.
 */
#pragma once

#include "ui/rx-list/top_down_pop_controller.h"

namespace tessary::ui {

/// Moves the container, from the first refresh on, but not while the rows are being rebuilt.
template <class T1>
class ContainerPositionController final : public AbstractController {
    void InitializeController() override {
        // Must be subscribed before TopDownPopController handles the same refresh. That handler
        // signals the refill before it returns, and a SkipUntil that begins later would wait for
        // the next refresh.
        refreshFromIndexStream->SelectSwitch([this] { return containerPositionStream->SkipUntil(*refilled); })
            .Subscribe([this](Vec2 position) {
                containerTransform->SetPosition({containerTransform->Position().X, position.Y});
            })
            .AddTo(Disposable);
    }

    Inject<Node> containerTransform{RxListIds::Container};
    Inject<IScrollToElementPositionStream> containerPositionStream;
    Inject<IElementsPopulatedAndRefilledStream> refilled;
    Inject<IRefreshFromIndexStream<T1>> refreshFromIndexStream;
};

// Switching the container off also ends a running fling and restarts the warm-up for drags, since
// both watch whether it is active.
class InfiniteListEnabledController final : public AbstractController {
public:
    void EnableList(bool enabled) const { container->SetActive(enabled); }

private:
    void InitializeController() override {
        infiniteListEnabledStream->Subscribe([this](bool enabled) { EnableList(enabled); }).AddTo(Disposable);
    }

    Inject<IInfiniteListEnabledStream> infiniteListEnabledStream;
    Inject<Node> container{RxListIds::Container};
};

void BindRxListPositionStreams(Container& container);
void BindRxListSignals(Container& container);

/// Runs the scene's `RxScrollList`, with descriptions `T1` and rows `T2`. See ui/examples for a user.
template <class T1, class T2>
    requires std::derived_from<T1, IIndexed> && ICopyable<T1> && std::derived_from<T2, IPopable>
struct TopDownInfiniteRxScrollListInstaller {
    // The list's user must bind the row pool, the refresh stream, the minimum size stream and the
    // enabled stream, which these classes inject. Keep the position controller ahead of the pop
    // controller.
    void InstallBindings(Container& container) const {
        BindRxListPositionStreams(container);
        BindController<ContainerPositionController<T1>>(container);
        BindRxListSignals(container);
        BindController<TopDownPopController<T1, T2>>(container);
        BindController<InfiniteListEnabledController>(container);
    }
};

}  // namespace tessary::ui
