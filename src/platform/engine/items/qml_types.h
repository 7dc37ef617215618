#pragma once

#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

#include "platform/engine/timeline.h"

namespace tessary {

class FileAssets;
struct OnDemandPart;
class IAudio;

void RegisterQmlTypes();

/// `Stage` in QML: the canvas, and the way to the pictures and sounds.
class StageObject final : public QObject {
    Q_OBJECT
    Q_PROPERTY(double width MEMBER width NOTIFY resized)
    Q_PROPERTY(double height MEMBER height NOTIFY resized)
    Q_PROPERTY(double pixelRatio MEMBER pixelRatio NOTIFY resized)

public:
    static StageObject& Of(QQmlEngine& engine);

    void Connect(const FileAssets& assets, IAudio& audio, const Subject<TimelineCue>& cues);
    void Resize(QSizeF size, double pixelsPerUnit);
    void Raise(const QString& cue) const;
    void Play(const QString& sound) const;

    Q_INVOKABLE QString pictureUrl(const QString& key) const;
    /// A `Picture` that is to be shown. While a screen is being made, its drawing starts on another thread and its
    /// view asks for it once the screen is whole, so that the pictures of a screen are drawn side by side.
    Q_INVOKABLE void want(QObject* picture);
    void HoldPictures() { ++holding; }
    void ReleasePictures();

Q_SIGNALS:
    void resized();

private:
    const FileAssets* assets = nullptr;
    IAudio* audio = nullptr;
    const Subject<TimelineCue>* cues = nullptr;
    int holding = 0;
    std::vector<QPointer<QObject>> wanted;
    double width = 0;
    double height = 0;
    double pixelRatio = 1;
};

/// `Audio.play("coin")` in QML.
class AudioObject final : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void play(const QString& sound) const;
};

/// `Scene.script: "First, Second"` on any object.
class SceneAttached final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString script MEMBER script WRITE SetScript)
    QML_ATTACHED(SceneAttached)

public:
    using QObject::QObject;
    static SceneAttached* qmlAttachedProperties(QObject* object) { return new SceneAttached(object); }

private:
    void SetScript(const QString& names);

    QString script;
};

/// A screen that is made when C++ first needs one of its nodes, and may be let go again (`Node::Unload`).
/// `names` says which objectNames live inside: "GiftPopup/" stands for "GiftPopup" and all below it.
/// `view` names the screen's QML type, which then loads only when the screen is first made; a screen written
/// inline instead loads its types with the scene that holds it.
///
///     OnDemand { view: "GiftPopup"; names: ["GiftPopup/"] }      // OnDemand.qml fills its parent
///     OnDemand { names: ["Gift/"]; Item { objectName: "Gift" } }
class OnDemandItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* content MEMBER content)
    Q_PROPERTY(QString view MEMBER view)
    Q_PROPERTY(QStringList names MEMBER names)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    using QQuickItem::QQuickItem;

    QQmlComponent* content = nullptr;
    QString view;
    QStringList names;
    OnDemandPart* part = nullptr;

protected:
    void componentComplete() override;
};

/// Takes every press that reaches it, and reports a click when one is released on it.
class TapArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool pressed MEMBER pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)

public:
    explicit TapArea(QQuickItem* parent = nullptr);

    bool IsUsable();

Q_SIGNALS:
    void clicked();
    void pressedChanged();
    void interactableChanged();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void SetPressed(bool value);

    bool armed = false;
    bool pressed = false;
    bool interactable = true;
};

}  // namespace tessary
