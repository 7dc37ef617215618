#pragma once

#include <string_view>

#include "platform/engine/scene_component.h"
#include "platform/engine/services.h"

namespace tessary::ui {

/// The QML `AsyncImage`: a spinner until its picture has arrived.
class AsyncImage : public Image {
public:
    using Image::Image;

    void SetLoaded(bool loadingComplete) const { Set("loaded", loadingComplete); }
};

/// The QML `BicolorPanel`: a section with a coloured title band and an icon.
class BicolorContainerWithTextAndIconExposer : public SceneComponent {
public:
    void SetTopBackgroundColor(Color color) const { Set("topColor", color); }
    void SetTopTitle(std::string_view text) const { TopTitleText.SetText(text); }

    Text TopTitleText = Find("label");
    Image TopIcon = Find("iconItem");
};

/// The script of `SwipeArea`: tells swipes from other drags that begin on it.
class SwipeDetector : public SceneComponent {
public:
    Observable<> RightSwipeSubjectAsObservable() const { return rightSwipe; }
    Observable<> LeftSwipeAsObservable() const { return leftSwipe; }
    Observable<> UpSwipeAsObservable() const { return upSwipe; }
    Observable<> DownSwipeAsObservable() const { return downSwipe; }
    Observable<> EndDragWithoutSwipeAsObservable() const { return endDragWithoutSwipe; }

    void OnBeginDrag(Vec2 position);
    void OnEndDrag(Vec2 position) const;

private:
    void Start() override;
    void FollowPointer();

    bool dragging = false;
    double beginTime = 0;
    Vec2 beginPosition;
    Subject<> rightSwipe, leftSwipe, upSwipe, downSwipe, endDragWithoutSwipe;
    Inject<IInput> input;
};

}  // namespace tessary::ui
