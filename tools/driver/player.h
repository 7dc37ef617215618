#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"

namespace tessary::driver {

/// What a player could not have done, or waited for in vain.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Something on screen. Points and areas here are window pixels, from the top left.
struct Seen {
    std::string Name;
    Rect Area;
};

/// The window as it was drawn: 0xAARRGGBB, row by row from the top left.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    std::uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

/// Eyes and a finger on an engine without a display. It acts only through pointer and key events.
class Player {
public:
    virtual ~Player() = default;

    virtual Engine& GetEngine() const = 0;
    template <class T>
    T& Resolve(const BindingId& id = {}) const {
        return GetEngine().SceneContainer().Resolve<T>(id);
    }

    /// Every frame that passes goes through here, so a benchmark can time it.
    virtual void StepOnce() { GetEngine().Step(); }
    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds; false if it does not within that many game seconds.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 60);

    /// The item with that id, a visible one if there is any. "Outer>Inner" looks inside another; "Row@2" takes the
    /// third visible one.
    Node Item(std::string_view id) const;
    bool IsVisible(std::string_view id) const;
    /// Visible, accepting taps and not covered.
    bool CanTap(std::string_view id) const;
    Vec2 ToPixels(Vec2 world) const;
    std::vector<Seen> Texts() const;
    bool Shows(std::string_view text) const;
    /// Those that a tap would reach.
    std::vector<Seen> Buttons() const;
    /// Those of the buttons that close a popup and take nothing it offers.
    std::vector<Seen> WaysOut() const;
    void Shot(const std::string& file) const;
    Picture Grab() const;

    /// Throws when the item is hidden or covered.
    void Tap(std::string_view id);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int frames = 12);
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Scroll(Vec2 point, int notches);
    /// "\n" is the enter key and "\b" backspace.
    void Type(std::string_view text);
    /// By name: "F1".
    void PressKey(std::string_view name);
    void Back() { PressKey("Esc"); }
    void SetFocus(bool focused);
};

}  // namespace tessary::driver
