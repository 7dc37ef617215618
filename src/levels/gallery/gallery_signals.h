#pragma once

#include "platform/reactive/subject.h"

namespace tessary::levels {

/// True when a tile starts to unlock or complete, false when a tile comes to rest.
struct IPlayingLevelListItemAnimationStream : IObservable<bool> {};
struct IWantToHideGalleryAllCategoriesHeaderStream : IObservable<Unit> {};
struct IWantToShowGalleryAllCategoriesHeaderStream : IObservable<Unit> {};

struct IPlayingLevelListItemAnimationSetter {
    virtual ~IPlayingLevelListItemAnimationSetter() = default;
    virtual void Dispatch(bool isPlaying) = 0;
};

struct IWantToHideGalleryAllCategoriesHeaderSetter {
    virtual ~IWantToHideGalleryAllCategoriesHeaderSetter() = default;
    virtual void Dispatch() = 0;
};

struct IWantToShowGalleryAllCategoriesHeaderSetter {
    virtual ~IWantToShowGalleryAllCategoriesHeaderSetter() = default;
    virtual void Dispatch() = 0;
};

/// What the gallery shows: all categories, or the levels of one.
enum class SplashMenuState { Category = 0, Level = 1 };

class ISplashMenuStateController {
public:
    virtual ~ISplashMenuStateController() = default;
    virtual const IReadOnlyReactiveProperty<SplashMenuState>& CurrentState() const = 0;
    virtual void SetState(SplashMenuState state) = 0;
};

}  // namespace tessary::levels
