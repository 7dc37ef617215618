#pragma once

#include "platform/reactive/observable.h"

namespace tessary::ui {

/// Any tappable control of the kit: `Inject<IButton>{"objectName"}`, or `Find("part").Component<IButton>()`.
class IButton {
public:
    virtual ~IButton() = default;

    /// The click that features act on. A button with feedback reports it once its press animation has played.
    virtual Observable<> OnClickAsObservable() const = 0;
    virtual Observable<> OnClickStartedAsObservable() const = 0;
    /// Whether new taps are accepted; a click already under way is still reported.
    virtual void SetInteractable(bool value) = 0;

    Task<> OnClickAsync(const CancellationToken& token) const { return OnClickAsObservable().FirstAsync(token); }
};

}  // namespace tessary::ui
