/*
 * Builds the tweens of a node's look and place, and of a group's fade. A tween of one property
 * reads and writes it through a getter and setter pair, while a punch swings around the value
 * found at its start and comes back to it. Nodes are captured by value, and a tween made here for
 * one node carries its id as target, by which KillTweens finds it. A group's input goes off as a
 * fade out begins and on once a fade in has ended.
 */
#include <numbers>

#include "platform/engine/handles.h"

namespace tessary {
namespace {

template <class T>
Tween Animate(const Node& node, T (Node::*get)() const, void (Node::*set)(T) const, T to, double duration) {
    return Tween::To([=] { return (node.*get)(); }, [=](T value) { (node.*set)(value); }, to, duration)
        .SetTarget(node.Id());
}

template <class T>
Tween Punch(const Node& node, T (Node::*get)() const, void (Node::*set)(T) const, T amount, double duration,
            int vibrato) {
    // Shared, because the lambdas hold copies of what they capture: OnStart fills in the value
    // that swing then reads.
    const auto rest = std::make_shared<T>();
    // Counts half waves, whole and at least one, so that the sine ends at zero: a vibrato of 10
    // over 0.5 gives 5.
    const double swings = std::max(1.0, std::round(vibrato * duration));
    const auto swing = [=](double t) {
        // Full strength up to the first peak, then a straight fall to 0 at the end. With 5 swings
        // the first peak is at t 0.1, and the opposite one at 0.3 has 0.7 / 0.9, about 0.78 of the
        // amount.
        const double fading = t * swings < 0.5 ? 1 : (1 - t) / (1 - 0.5 / swings);
        (node.*set)(*rest + amount * (std::sin(t * swings * std::numbers::pi) * fading));
    };
    return Tween::Progress(duration, swing)
        .SetEase(Ease::Linear)
        .OnStart([=] { *rest = (node.*get)(); })
        .SetTarget(node.Id());
}

// The parameters are taken by value because the coroutine may outlive the caller's objects.
Task<> AwaitFade(Group group, bool fadeIn, double duration, TweenCancelBehaviour onCancel, CancellationToken token) {
    if (!fadeIn) group.SetInput(false);
    co_await group.FadeTo(fadeIn ? 1 : 0, duration).Await(token, onCancel);
    if (fadeIn) group.SetInput(true);
}

}  // namespace

Tween Node::FadeTo(double alpha, double duration) const {
    return Animate(*this, &Node::Alpha, &Node::SetAlpha, alpha, duration);
}

Tween Node::ColorTo(Color color, double duration) const {
    return Animate(*this, &Node::GetColor, &Node::SetColor, color, duration);
}

Tween Node::MoveTo(Vec2 world, double duration) const {
    return Animate(*this, &Node::Position, &Node::SetPosition, world, duration);
}

Tween Node::LocalMoveTo(Vec2 local, double duration) const {
    return Animate(*this, &Node::LocalPosition, &Node::SetLocalPosition, local, duration);
}

Tween Node::ScaleTo(double scale, double duration) const {
    return ScaleTo({scale, scale}, duration);
}

Tween Node::ScaleTo(Vec2 scale, double duration) const {
    return Animate<Vec2>(*this, &Node::Scale, &Node::SetScale, scale, duration);
}

Tween Node::RotateTo(double degrees, double duration) const {
    return Animate(*this, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

Tween Node::NumberTo(std::string property, double value, double duration) const {
    const auto get = [node = *this, property] { return node.Get(property).AsNumber(); };
    const auto set = [node = *this, property](double number) { node.Set(property, number); };
    return Tween::To(get, set, value, duration).SetTarget(Id());
}

Tween Node::PunchScale(double amount, double duration, int vibrato) const {
    return Punch<Vec2>(*this, &Node::Scale, &Node::SetScale, {amount, amount}, duration, vibrato);
}

Tween Node::PunchPosition(Vec2 amount, double duration, int vibrato) const {
    return Punch(*this, &Node::LocalPosition, &Node::SetLocalPosition, amount, duration, vibrato);
}

Tween Node::PunchRotation(double degrees, double duration, int vibrato) const {
    return Punch(*this, &Node::Rotation, &Node::SetRotation, degrees, duration, vibrato);
}

void Node::KillTweens(bool complete) const {
    Tween::KillAll(Id(), complete);
}

Tween Group::Fade(bool fadeIn, double duration) const {
    const auto switchInput = [group = *this, fadeIn] { group.SetInput(fadeIn); };
    const Tween fade = FadeTo(fadeIn ? 1 : 0, duration);
    return Sequence().Append(fadeIn ? fade.OnComplete(switchInput) : fade.OnStart(switchInput)).SetTarget(Id());
}

Tween Group::FadeFromTo(const Group& from, const Group& to, double duration) {
    // Fading one group both out and in at once would have two tweens write the same alpha.
    if (from == to) return Sequence();
    return Sequence().Join(from ? from.Fade(false, duration) : Tween()).Join(to ? to.Fade(true, duration) : Tween());
}

Task<> Group::FadeTweenTask(bool fadeIn, double duration, TweenCancelBehaviour onCancel,
                            const CancellationToken& token) const {
    return AwaitFade(*this, fadeIn, duration, onCancel, token);
}

}  // namespace tessary
