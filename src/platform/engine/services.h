#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/node.h"
#include "platform/reactive/subject.h"

/// What the engine binds in the app-wide container, besides `IClock`, `IRandom` and `Settings`.
namespace tessary {

/// The finger in this frame. A press, a move and a release each get a frame, however quickly they came.
struct PointerState {
    Vec2 Position;
    /// Where the last press began.
    Vec2 PressedAt;
    bool IsHeld = false;
    bool WasPressed = false;
    bool WasReleased = false;
};

struct KeyPress {
    /// "A", "Return", "Backspace", "F1".
    std::string Name;
};

class IInput {
public:
    virtual ~IInput() = default;
    virtual const PointerState& Pointer() const = 0;
    /// Whether a tap at this point would land on something other than `node` and what is inside it.
    virtual bool IsCovered(const Node& node, Vec2 world) const = 0;
    /// Escape, once per press.
    virtual bool WasBackPressed() const = 0;
    virtual Observable<KeyPress> OnKey() const = 0;
};

class IApplication {
public:
    virtual ~IApplication() = default;
    virtual const IReadOnlyReactiveProperty<bool>& Focus() const = 0;
    /// For whatever covers the game as another app would, such as an ad.
    virtual void SetCovered(bool covered) = 0;
    virtual void Quit() = 0;
    /// In canvas units: at least 540 by 1140.
    virtual Vec2 CanvasSize() const = 0;
    virtual Vec2 WindowPixels() const = 0;
};

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    /// Replaces the scene at the end of the frame: 0 is the loading scene, 1 the main one.
    virtual void LoadScene(int index) = 0;
};

class IAssets {
public:
    virtual ~IAssets() = default;
    /// The bytes of a built asset, by its path under the assets folder. Any thread may call this.
    virtual std::optional<std::string> Read(std::string_view key) const = 0;
    /// A picture's key is its path under content/art without the ending, or just its file name.
    virtual bool HasPicture(std::string_view key) const = 0;
    /// Starts drawing the picture at that size on another thread, for a view that is about to show it at that size.
    virtual void PreparePicture(std::string_view key, Vec2 pixels) { (void)key, (void)pixels; }
};

enum class AudioGroup { Music, Effects };

/// Plays the synthesised sounds by name. It keeps time on the frame loop, with or without an audio device.
class IAudio {
public:
    virtual ~IAudio() = default;
    /// From its start. An unknown name logs an error.
    virtual void Play(std::string_view sound, double volume = 1) = 0;
    virtual void PlayMusic(std::string_view sound) = 0;
    virtual void Stop(std::string_view sound) = 0;
    virtual bool IsPlaying(std::string_view sound) const = 0;
    /// From 0 to 1.
    virtual void SetVolume(AudioGroup group, double volume) = 0;
    virtual double Volume(AudioGroup group) const = 0;
    /// The name of each sound that starts audibly.
    virtual Observable<std::string> OnPlayed() const = 0;
};

}  // namespace tessary
