#pragma once

#include <functional>
#include <memory>

#include "platform/geometry.h"
#include "platform/tasks/task.h"
#include "platform/time/frame_loop.h"
#include "platform/tween/ease.h"

namespace tessary {

/// What a cancelled wait does to its tween, and whether the wait then raises.
enum class TweenCancelBehaviour { Kill, Complete, KillAndCancelAwait, CompleteAndCancelAwait };

enum class LoopType { Restart, Yoyo };

/// A shared handle to an animation, or to a sequence of them. It starts by itself at the next step unless a
/// sequence has adopted it, and dies with the scene. The default ease is out-quad.
///
///     co_await Sequence().Append(card.FadeTo(1, 0.2)).Join(card.ScaleTo(1, 0.3).SetEase(Ease::OutBack)).Await(token);
class Tween {
public:
    /// One that is over.
    Tween() = default;

    /// Calls `apply` with the eased progress, from 0 to 1.
    static Tween Progress(double duration, std::function<void(double)> apply);

    template <class T, class Setter>
    static Tween FromTo(T from, T to, double duration, Setter set) {
        return Progress(duration, [=](double t) { set(Lerp(from, to, t)); });
    }

    /// Starts from whatever `get` answers when the tween's turn comes.
    template <class Getter, class Setter, class T = std::invoke_result_t<Getter>>
    static Tween To(Getter get, Setter set, std::type_identity_t<T> to, double duration) {
        const auto from = std::make_shared<T>();
        return Progress(duration, [=](double t) { set(Lerp(*from, to, t)); }).OnStart([=] { *from = get(); });
    }

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(double seconds) const;
    /// A count of -1 loops for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetSpeed(double speed) const;
    /// Lets `KillAll` find it. A node's own tweens have the node as their target.
    Tween SetTarget(const void* target) const;
    /// For a tween that nobody awaits but whose callbacks reach an object that may go first.
    Tween KillWith(const CancellationToken& token) const;

    Tween OnStart(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Runs however the tween ends, also after `OnComplete`.
    Tween OnKill(std::function<void()> callback) const;

    // Sequences. A child's delay and loops must be set before it is adopted.
    Tween Append(const Tween& child) const;
    /// Starts with the child appended last.
    Tween Join(const Tween& child) const;
    Tween Insert(double at, const Tween& child) const;
    Tween AppendInterval(double seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(double at, std::function<void()> callback) const;

    /// With its delay and loops.
    double Duration() const;
    bool IsActive() const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end, with every callback on the way.
    void Complete() const;
    /// Ends when the tween completes or is killed.
    Task<> Await(const CancellationToken& token,
                 TweenCancelBehaviour onCancel = TweenCancelBehaviour::KillAndCancelAwait) const;

    static void KillAll(const void* target, bool complete = false);
    /// Drops every tween without a callback: the scene is over.
    static void DropAll();

private:
    friend Tween Sequence();
    struct State;

    template <class Change>
    Tween With(Change change) const;

    std::shared_ptr<State> state;
};

/// An empty sequence to append to.
Tween Sequence();

}  // namespace tessary
