#pragma once

#include "platform/engine/timeline.h"

namespace tessary::meta {

/// A `LexicalIQCursor`: a score that rides on the end of a line.
class LexicalIQCursorExposer final : public SceneComponent {
public:
    /// `progress` goes from 0 to 1.
    void SetValue(int value, double progress) const {
        Set("score", value);
        Set("value", progress);
    }
};

/// A `LexicalIQValue`: a named cursor that celebrates a gain.
class LexicalIQValueExposer final : public SceneComponent {
public:
    LexicalIQCursorExposer& Cursor() const { return Find("cursor").Component<LexicalIQCursorExposer>(); }

    /// Takes over from a gain that is still being shown.
    Task<> UpdateProgress(int increaseValue, double newProgress) const {
        const Timeline gain = Find("gain");
        gain.Stop();
        Call("prepareGain", {increaseValue, newProgress});
        return gain.PlayAsync(Token());
    }
};

}  // namespace tessary::meta
