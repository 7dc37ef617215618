/*
 * Declares the animator and its states. A state is a timeline with rules for when it is entered,
 * and the animator reads those rules directly as a friend. Triggers are stored when set and acted
 * on in a later tick, so setting one does not change the state at once.
 */
#pragma once

#include <QtQml/QQmlParserStatus>

#include "platform/engine/items/timeline_object.h"

namespace tessary {

class AnimatorStateObject : public TimelineObject {
    Q_OBJECT
    Q_PROPERTY(QStringList triggers MEMBER triggers NOTIFY changed)
    Q_PROPERTY(QStringList from MEMBER from NOTIFY changed)
    Q_PROPERTY(QString next MEMBER next NOTIFY changed)
    Q_PROPERTY(int layer MEMBER layer NOTIFY changed)

    friend class AnimatorObject;
    // Any one of these, when pending, can lead into this state.
    QStringList triggers;
    // The states it can be entered from by trigger; empty means from anywhere. `next` does not
    // check it.
    QStringList from;
    // Entered when this state reaches its end; when empty, the layer settles here.
    QString next;
    int layer = 0;
};

/// `Animator` in QML. It only takes part in a frame while a state moves or a trigger is new.
class AnimatorObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QStringList initial MEMBER initial)
    Q_PROPERTY(bool unscaled MEMBER unscaled)
    Q_PROPERTY(QString state READ BaseState NOTIFY entered)
    Q_PROPERTY(QQmlListProperty<tessary::AnimatorStateObject> states READ States)
    Q_CLASSINFO("DefaultProperty", "states")

public:
    Q_INVOKABLE void setTrigger(const QString& trigger);
    void ResetTrigger(const QString& trigger) { pending.removeAll(trigger); }
    bool HasTrigger(const QString& trigger) const { return pending.contains(trigger); }
    bool IsIn(const QString& state) const;

Q_SIGNALS:
    void entered(const QString& state);
    void exited(const QString& state);

private:
    struct Layer {
        AnimatorStateObject* state;
        // True once the state has reached its end; Advance then leaves the layer alone.
        bool settled;
    };

    void classBegin() override {}
    void componentComplete() override;
    QQmlListProperty<AnimatorStateObject> States() { return {this, &states}; }
    QString BaseState() const { return layers.empty() ? QString() : layers.begin()->second.state->Name(); }
    AnimatorStateObject* StateNamed(const QString& name);
    void Wake();
    bool Tick();
    void TakeTriggers();
    void Advance(Layer& layer, double seconds);
    void Enter(AnimatorStateObject& state);

    QStringList initial;
    bool unscaled = false;
    QList<AnimatorStateObject*> states;
    // Ordered, so BaseState reads the lowest layer. Map entries stay in place, so Enter can add a
    // layer while Tick holds a reference to another.
    std::map<int, Layer> layers;
    QStringList pending;
    bool announced = false;
    bool ticking = false;
    // Something happened since the current tick began, so one more is needed even if every layer
    // is settled.
    bool stirred = false;
};

}  // namespace tessary
