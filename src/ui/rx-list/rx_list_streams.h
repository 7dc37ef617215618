#pragma once

#include "ui/rx-list/rx_list_contracts.h"

namespace tessary::ui {

// From the finger to the container: each stage observes the one before.
struct IContainerPositionWithInertiaStream : IObservable<Vec2> {};
struct IContainerPositionStream : IObservable<Vec2> {};
struct IDoNotAllowHorizontalScrollContainerPositionStream : IObservable<Vec2> {};
struct IClampContainerPositionMovementWithMinElementSizeStream : IObservable<Vec2> {};
struct ILimitContainerBetweenFirstAndLastItemVerticallyWithElasticityTopDownStream : IObservable<Vec2> {};
struct ILimitContainerBetweenFirstAndLastItemVerticallyWithElasticityBottomUpStream : IObservable<Vec2> {};
struct IScrollToElementPositionStream : IObservable<Vec2> {};
struct IFirstElementIsAtLimitStream : IObservable<bool> {};

// Each signals in every frame in which its marker asks for a row to come or go.
struct IWantToPopTopStream : IObservable<Unit> {};
struct IWantToPopBottomStream : IObservable<Unit> {};
struct IWantToDepopTopStream : IObservable<Unit> {};
struct IWantToDepopBottomStream : IObservable<Unit> {};

// The rows of the data's first and last items, as they come and go.
struct IPoppedFirstStream : IObservable<PopableRow> {};
/// Replayed; starts with no row.
struct IPoppedLastStream : IObservable<PopableRow> {};
struct IDepoppedFirstStream : IObservable<PopableRow> {};
struct IDepoppedLastStream : IObservable<PopableRow> {};
struct IElementsPopulatedAndRefilledStream : IObservable<Unit> {};

/// Added to every position of a drag. Replayed; starts at zero.
struct IContainerPositionCorrectionStream : IObservable<Vec2> {};

// For the list's user alone: the list neither raises nor observes these.
struct IIndexTranslationStream : IObservable<int> {};
struct IResetListStream : IObservable<Unit> {};
struct IWantToRefreshGraphicalItemStream : IObservable<PopableRow> {};

struct IPoppedFirstSetter {
    virtual ~IPoppedFirstSetter() = default;
    virtual void NotifyFirstPopped(PopableRow popable) = 0;
};

struct IPoppedLastSetter {
    virtual ~IPoppedLastSetter() = default;
    virtual void NotifyLastPopped(PopableRow popable) = 0;
};

struct IDepoppedFirstSetter {
    virtual ~IDepoppedFirstSetter() = default;
    virtual void NotifyFirstDepopped(PopableRow popable) = 0;
};

struct IDepoppedLastSetter {
    virtual ~IDepoppedLastSetter() = default;
    virtual void NotifyLastDepopped(PopableRow popable) = 0;
};

struct IElementsPopulatedAndRefilledSetter {
    virtual ~IElementsPopulatedAndRefilledSetter() = default;
    virtual void SetPopulatedAndRefilled() = 0;
};

struct IContainerPositionCorrectionSetter {
    virtual ~IContainerPositionCorrectionSetter() = default;
    virtual void SetCorrection(Vec2 correction) = 0;
};

struct IIndexTranslationSetter {
    virtual ~IIndexTranslationSetter() = default;
    virtual void SetTranslation(int val) = 0;
};

struct IResetListSetter {
    virtual ~IResetListSetter() = default;
    virtual void ResetList() = 0;
};

struct IWantRefreshGraphicalItemSetter {
    virtual ~IWantRefreshGraphicalItemSetter() = default;
    virtual void TryRefresh(PopableRow item) = 0;
};

}  // namespace tessary::ui
