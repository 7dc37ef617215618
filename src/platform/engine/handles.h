#pragma once

#include <string>
#include <string_view>

#include "platform/engine/node.h"

namespace tessary {

/// The base of the typed handles. Each converts from a node: `Text title = Find("title");`
class Handle : public Node {
public:
    Handle() = default;
    Handle(const Node& node) : Node(node) {}
};

/// Anything with a `text` property.
class Text : public Handle {
public:
    using Handle::Handle;

    void SetText(std::string_view text) const { Set("text", text); }
    std::string GetText() const { return Get("text").AsString(); }
};

/// A `Picture`, or anything with a `key` property.
class Image : public Handle {
public:
    using Handle::Handle;

    /// The key of a file under content/art, such as "icons/coin". An unknown key shows the picture's fallback.
    void SetPicture(std::string_view key) const { Set("key", key); }
    std::string GetPicture() const { return Get("key").AsString(); }
};

/// An item whose contents fade and take input together. Like any item, it takes taps even when it is transparent.
class Group : public Handle {
public:
    using Handle::Handle;

    /// When off, the buttons inside swallow taps without acting.
    void SetInteractable(bool interactable) const;
    bool IsInteractable() const;
    /// `enabled`: when off, taps pass through.
    void SetBlocksRaycasts(bool blocks) const { Set("enabled", blocks); }
    /// Both of the above.
    void SetInput(bool on) const;
    void SetAlphaInteractableBlockRaycast(bool on) const;

    /// Input goes off at the start of a fade-out and comes on at the end of a fade-in.
    Tween Fade(bool fadeIn, double duration = 0.5) const;
    static Tween FadeFromTo(const Group& from, const Group& to, double duration = 0.5);
    Task<> FadeTweenTask(bool fadeIn, double duration, TweenCancelBehaviour onCancel,
                         const CancellationToken& token) const;
};

/// A `TapArea`: raw clicks, with no feedback.
class Button : public Handle {
public:
    using Handle::Handle;

    Observable<> OnClick() const { return OnSignal("clicked").AsUnit(); }
    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
    bool IsInteractable() const { return Get("interactable").AsBool(); }
};

/// An effect with a `running` property.
class Particles : public Handle {
public:
    using Handle::Handle;

    /// From the start, even if it is running.
    void Play() const {
        Stop();
        Set("running", true);
    }
    void Stop() const { Set("running", false); }
    bool IsPlaying() const { return Get("running").AsBool(); }
};

/// A QML `Component`, usually held in a property: `property Component tile: LetterTile {}`.
class Template : public Handle {
public:
    using Handle::Handle;

    /// The QML file of that name, for a screen that is loaded on demand.
    static Template Named(std::string_view type);
    /// A copy under `parent`, with its scripts attached and awake. Empty, with an error logged, if it cannot be made.
    Node Instantiate(const Node& parent) const;
};

}  // namespace tessary
