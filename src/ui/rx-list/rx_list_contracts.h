#pragma once

#include <concepts>

#include "platform/engine/node.h"
#include "platform/reactive/subject.h"

// A vertical list made of streams, whose rows exist only near its window. Positions are in the world, speeds per frame.
namespace tessary::ui {

/// The items of a QML `RxScrollList`.
namespace RxListIds {
inline constexpr const char* Container = "InfiniteRxScrollList/Container";
inline constexpr const char* Mask = "InfiniteRxScrollList/Mask";
inline constexpr const char* PopTop = "InfiniteRxScrollList/PopDetectors/MaxY";
inline constexpr const char* PopBottom = "InfiniteRxScrollList/PopDetectors/MinY";
inline constexpr const char* DepopTop = "InfiniteRxScrollList/DepopDetectors/MaxY";
inline constexpr const char* DepopBottom = "InfiniteRxScrollList/DepopDetectors/MinY";
}  // namespace RxListIds

/// Describes a row. The one that comes with a refresh is a template: each row gets a copy with its own `Index`.
struct IIndexed {
    int Index = 0;
    /// Of the top row after a refresh.
    int InitialStartIndex = 0;
    /// The least height of a row; must be above zero.
    double MinElementSize = 0;
};

template <class T>
concept ICopyable = std::copyable<T>;

/// A row. The list does not know where its data end: the rows say so, and choose what to show beyond the ends.
class IPopable {
public:
    virtual ~IPopable() = default;
    virtual Node RectTransform() const = 0;
    virtual bool IsFirst() const = 0;
    virtual bool IsLast() const = 0;

    int Index = 0;
};

/// Null stands for no row.
using PopableRow = const IPopable*;

// What the list's user binds.

template <class T1, class T2>
class IPoppablePool {
public:
    virtual ~IPoppablePool() = default;
    /// A row under the container, filled for that description.
    virtual T2& Spawn(const T1& infos) = 0;
    virtual void Despawn(T2& row) = 0;
};

/// Each value builds the list anew.
template <class T1>
struct IRefreshFromIndexStream : IObservable<T1> {};
/// The longest step that the content may take at once.
struct IMinElementSizeStream : IObservable<double> {};
struct IInfiniteListEnabledStream : IObservable<bool> {};

}  // namespace tessary::ui
