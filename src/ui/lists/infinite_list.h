#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/scene_component.h"

namespace tessary::ui {

enum class Orientation { Downwards, Upwards };

/// The list itself sends only `Show`, `HideInstant` and `ManualRefresh`.
enum class RefreshReason { Hide, HideInstant, Show, ShowInstant, RefreshInPlace, ManualRefresh };

enum class ItemEventInformation { Unknown, BecomePartiallyVisible, BecomeFullyVisible };

/// A row. Its height is read after each `Show` and must be above zero, also when the row shows nothing.
class IVisualElementExposer : public SceneComponent {
public:
    bool IsFirst = false;
    bool IsLast = false;
};

/// What an endless list shows and how it moves. It sits on a QML `InfiniteList`.
class IInfiniteListConfiguration : public SceneComponent {
public:
    using ShownRows = std::deque<std::pair<int, IVisualElementExposer*>>;

    Template TemplateToSpawn = Find("row");
    Node ContainerTransform = Find("container");

    ReactiveProperty<int> StartElementIndex;
    /// Switching it on builds the rows from `StartElementIndex`; switching it off hides them all.
    ReactiveProperty<bool> Enabled;
    /// Pauses inertia, the edges and the visibility events.
    ReactiveProperty<bool> SoftDisabled;
    ReactiveProperty<bool> ManualDragEnabled;
    ReactiveProperty<Orientation> ListReactiveOrientation;
    /// What a fling loses per frame: a constant, and a factor.
    double ListLinearDrag = 0;
    double ListGeometricDrag = 0;
    double ListDepopMargin = 0.001;
    double ListVisibilityMargin = 0.001;
    double ListScrollThreshold = 0.001;
    Subject<int> ListManualRefreshFromIndexIntentSubject;
    Subject<std::function<void(const ShownRows&)>> ListApplyOnAllListElementsIntentSubject;

    virtual void HandleDragEvent(bool /*dragging*/) {}
    /// How far the finger has pulled past an edge: positive at the top.
    virtual void HandleOverDragEvent(double /*overDrag*/) {}

private:
    friend class InfiniteListV3Controller;
    virtual IVisualElementExposer& CreateRow() = 0;
    virtual void RefreshRow(int index, IVisualElementExposer& row, RefreshReason reason) = 0;
    virtual void InformRow(int index, IVisualElementExposer& row, ItemEventInformation event) = 0;
};

/// The base of a list whose rows are `TVisual`s. Rows have indexes without bounds; `IsFirst` and `IsLast` make the
/// edges.
template <class TVisual>
class ComponentInfiniteListConfiguration : public IInfiniteListConfiguration {
protected:
    /// Fills, sizes, shows or hides a row. The index grows from the start row in the list's orientation.
    virtual void RefreshVisualElement(int index, TVisual& visualElement, RefreshReason reason) = 0;
    /// Here the index grows downwards in both orientations.
    virtual void InformItemEvent(int /*index*/, TVisual& /*visualElement*/, ItemEventInformation /*reason*/) {}

private:
    IVisualElementExposer& CreateRow() final {
        return TemplateToSpawn.Instantiate(ContainerTransform).template Component<TVisual>();
    }
    void RefreshRow(int index, IVisualElementExposer& row, RefreshReason reason) final {
        RefreshVisualElement(index, static_cast<TVisual&>(row), reason);
    }
    void InformRow(int index, IVisualElementExposer& row, ItemEventInformation event) final {
        InformItemEvent(index, static_cast<TVisual&>(row), event);
    }
};

void BindInfiniteListController(Container& container, std::function<IInfiniteListConfiguration&()> configuration);

/// Runs the `InfiniteList` with that `objectName`:
/// `container.Install<InfiniteListV3Installer<ThemeList>>("Themes/List")`.
template <class TConfiguration>
struct InfiniteListV3Installer {
    std::string InfiniteListExposerId;

    void InstallBindings(Container& container) const {
        BindInfiniteListController(container,
                                   [&container, id = InfiniteListExposerId]() -> IInfiniteListConfiguration& {
                                       return container.Resolve<TConfiguration>(id);
                                   });
    }
};

}  // namespace tessary::ui
