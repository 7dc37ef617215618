#pragma once

#include "platform/engine/timeline.h"

// Typed views of the game's animators, so that trigger and state names are spelled once. A receiver sets triggers and
// a dispatcher reports states; both are handles: `Inject<ShowHideACReceiver>{"SplashMenu/AnimationRoot"}`.

#define TRIGGER(name)             \
    void name##Set() const {      \
        SetTrigger(#name);        \
    }                             \
    void name##Reset() const {    \
        ResetTrigger(#name);      \
    }                             \
    bool name##Get() const {      \
        return GetTrigger(#name); \
    }

#define STATE(layer, name)                           \
    Observable<> layer##name##EnterSubject() const { \
        return OnEnter(#name);                       \
    }                                                \
    Observable<> layer##name##ExitSubject() const {  \
        return OnExit(#name);                        \
    }

namespace tessary::ui {

struct ButtonFeedbackACReceiver : Animator {
    using Animator::Animator;
    TRIGGER(pressed)
    TRIGGER(normal)
};

struct ButtonFeedbackACDispatcher : Animator {
    using Animator::Animator;
    STATE(BaseLayer, DummyFeedbackNormal)
    STATE(BaseLayer, DummyFeedbackPressed)
    STATE(BaseLayer, DummyFeedbackPressedOver)
};

/// Of a `TwoStatesButtonAnimator`.
struct TwoStatesButtonFeedbackACReceiver : Animator {
    using Animator::Animator;
    TRIGGER(pressed)
    TRIGGER(enable)
    TRIGGER(disable)
    TRIGGER(instantEnable)
    TRIGGER(instantDisable)
};

struct TwoStatesButtonFeedbackACDispatcher : Animator {
    using Animator::Animator;
    STATE(BaseLayer, DummyTwoStatesFeedbackEnabled)
    STATE(BaseLayer, DummyTwoStatesFeedbackPressed)
    STATE(BaseLayer, DummyTwoStatesFeedbackPressedOver)
    STATE(BaseLayer, DummyTwoStatesFeedbackDisabled)
};

/// Of a `ClickAnimator`.
struct CommonButtonACReceiver : Animator {
    using Animator::Animator;
    TRIGGER(Click)
};

struct CommonButtonACDispatcher : Animator {
    using Animator::Animator;
    STATE(BaseLayer, Clicked)
};

/// Of a `CheckMarkAnimator`.
struct MissionPopupItemControllerACReceiver : Animator {
    using Animator::Animator;
    TRIGGER(Complete)
    TRIGGER(CompleteInstant)
    TRIGGER(InProgressInstant)
};

struct MissionPopupItemControllerACDispatcher : Animator {
    using Animator::Animator;
    STATE(BaseLayer, InProgress)
    STATE(BaseLayer, Completed)
    STATE(BaseLayer, Complete)
};

/// Of a `ShowHideAnimator`.
struct ShowHideACReceiver : Animator {
    using Animator::Animator;
    TRIGGER(Hide)
    TRIGGER(Show)
    TRIGGER(HideInstant)
    TRIGGER(ShowInstant)
};

struct ShowHideACDispatcher : Animator {
    using Animator::Animator;
    STATE(BaseLayer, Hidden)
    STATE(BaseLayer, Shown)
    STATE(BaseLayer, HiddenStart)
};

/// Of a `ShowHideLeftRightAnimator`.
struct ShowHideLeftRightACReceiver : Animator {
    using Animator::Animator;
    TRIGGER(HideLeftToRight)
    TRIGGER(ShowLeftToRight)
    TRIGGER(HideInstant)
    TRIGGER(ShowInstant)
    TRIGGER(ShowRightToLeft)
    TRIGGER(HideRightToLeft)
    TRIGGER(ShowFadeIn)
    TRIGGER(HideFadeOut)
};

struct ShowHideLeftRightACDispatcher : Animator {
    using Animator::Animator;
    STATE(BaseLayer, ShowLeftToRight)
    STATE(BaseLayer, HideLeftToRight)
    STATE(BaseLayer, Hidden)
    STATE(BaseLayer, Shown)
    STATE(BaseLayer, HiddenStart)
    STATE(BaseLayer, ShowRightToLeft)
    STATE(BaseLayer, HideRightToLeft)
    STATE(BaseLayer, DummyShowFadeIn)
    STATE(BaseLayer, DummyHideFadeOut)
};

struct ListLevelMenuACReceiver : Animator {
    using Animator::Animator;
    TRIGGER(CompleteCategory)
    TRIGGER(VisibleInstant)
};

struct ListLevelMenuACDispatcher : Animator {
    using Animator::Animator;
    STATE(BaseLayer, Visible)
    STATE(BaseLayer, CompleteCategory)
    STATE(BaseLayer, CategoryCompleted)
};

struct LevelListItemACReceiver : Animator {
    using Animator::Animator;
    TRIGGER(RequiredCompletedLevelUnlock)
    TRIGGER(RewardedAdUnlock)
    TRIGGER(Complete)
    TRIGGER(CompletedInstant)
    TRIGGER(RequiredCompletedLevelLockedInstant)
    TRIGGER(RewardedAdLockedInstant)
    TRIGGER(FeedbackPressed)
    TRIGGER(FeedbackNormal)
    TRIGGER(UnlockedInstant)
};

struct LevelListItemACDispatcher : Animator {
    using Animator::Animator;
    STATE(BaseLayer, Unlocked)
    STATE(BaseLayer, Completed)
    STATE(BaseLayer, Complete)
    STATE(BaseLayer, RequiredCompletedLevelLocked)
    STATE(BaseLayer, RewardedAdLocked)
    STATE(BaseLayer, RequiredCompletedLevelUnlock)
    STATE(BaseLayer, RewardedAdUnlock)
    STATE(FeedbackLayer, Normal)
    STATE(FeedbackLayer, Pressed)
    STATE(FeedbackLayer, PressedOver)
};

struct CategoryListItemACReceiver : Animator {
    using Animator::Animator;
    TRIGGER(TransformInHeader)
    TRIGGER(InstantIdle)
    TRIGGER(InstantHeader)
    TRIGGER(Disappear)
    TRIGGER(Appear)
};

struct CategoryListItemACDispatcher : Animator {
    using Animator::Animator;
    STATE(BaseLayer, DummyHeader)
    STATE(BaseLayer, DummyIdle)
    STATE(BaseLayer, DummyIdleToHeader)
    STATE(BaseLayer, DummyAppear)
    STATE(BaseLayer, DummyDisappear)
    STATE(BaseLayer, DummyDisappeared)
};

}  // namespace tessary::ui

#undef TRIGGER
#undef STATE
