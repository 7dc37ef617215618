/*
 * Makes the engine's items known to QML and implements the small ones. The stage links QML to the
 * assets, sounds and cue listeners it is given in Connect, which must come before they are used.
 * Scripts and on-demand screens report themselves to the current scene while QML builds them, so a
 * scene must exist by then. The tap area turns mouse events into clicks.
 */
#include "platform/engine/items/qml_types.h"

#include <QtQuick/private/qquickimage_p.h>

#include "platform/engine/internal/assets.h"
#include "platform/engine/internal/scene.h"
#include "platform/engine/items/animator_object.h"

namespace tessary {
namespace {

constexpr const char* Module = "Letterfield";

template <class T>
void Register(const char* name) {
    qmlRegisterType<T>(Module, 1, 0, name);
}

}  // namespace

void RegisterQmlTypes() {
    Register<TapArea>("TapArea");
    Register<OnDemandItem>("OnDemandScreen");
    Register<TimelineObject>("Timeline");
    Register<TrackObject>("Track");
    Register<TrackGroupObject>("TrackGroup");
    Register<CueObject>("Cue");
    Register<NestedObject>("Nested");
    Register<ClipObject>("Clip");
    Register<AnimatorObject>("Animator");
    Register<AnimatorStateObject>("AnimatorState");
    qmlRegisterAnonymousType<TimelinePart>(Module, 1);
    qmlRegisterUncreatableType<SceneAttached>(Module, 1, 0, "Scene", "Scene only attaches properties");
    qmlRegisterSingletonType<StageObject>(Module, 1, 0, "Stage",
                                          [](QQmlEngine*, QJSEngine*) { return new StageObject; });
    qmlRegisterSingletonType<AudioObject>(Module, 1, 0, "Audio",
                                          [](QQmlEngine*, QJSEngine*) { return new AudioObject; });
}

// The type id is looked up once, so RegisterQmlTypes must run before the first call; the instance
// belongs to the engine passed in.
StageObject& StageObject::Of(QQmlEngine& engine) {
    static const int type = qmlTypeId(Module, 1, 0, "Stage");
    return *engine.singletonInstance<StageObject*>(type);
}

// Keeps only the addresses, so all three must live as long as the stage uses them.
void StageObject::Connect(const FileAssets& catalogue, IAudio& sounds, const Subject<TimelineCue>& listeners) {
    assets = &catalogue;
    audio = &sounds;
    cues = &listeners;
}

void StageObject::Resize(QSizeF size, double pixelsPerUnit) {
    width = size.width();
    height = size.height();
    pixelRatio = pixelsPerUnit;
    Q_EMIT resized();
}

void StageObject::Raise(const QString& cue) const {
    cues->OnNext({cue.toStdString()});
}

QString StageObject::pictureUrl(const QString& key) const {
    return bridge::ToQt(assets->PictureUrl(key.toStdString()));
}

// With no hold the picture is marked as wanted at once. Under a hold its preparation starts now,
// with the fallback key if the first cannot be prepared, and the mark waits for ReleasePictures.
void StageObject::want(QObject* picture) {
    if (holding == 0 || !picture) {
        if (picture) picture->setProperty("wanted", true);
        return;
    }
    const QSize requested(picture->property("pixelWidth").toInt(), picture->property("pixelHeight").toInt());
    const bool fit = picture->property("fillMode").toInt() == QQuickImage::PreserveAspectFit;
    if (!assets->PrepareForView(picture->property("key").toString().toStdString(), requested, fit))
        assets->PrepareForView(picture->property("fallback").toString().toStdString(), requested, fit);
    // Held weakly, since a picture may be destroyed before the release.
    wanted.emplace_back(picture);
}

// Pairs with HoldPictures and nests: after two holds the first release only lowers the count to 1,
// and the second marks the pictures.
void StageObject::ReleasePictures() {
    if (--holding > 0) return;
    for (const QPointer<QObject>& picture : std::exchange(wanted, {})) {
        if (picture) picture->setProperty("wanted", true);
    }
    // Comes after the marks, so that the views can ask for their prepared pictures before the rest
    // is dropped.
    assets->Prepared()->DropUnasked();
}

void StageObject::Play(const QString& sound) const {
    audio->Play(sound.toStdString());
}

void AudioObject::play(const QString& sound) const {
    StageObject::Of(*qmlEngine(this)).Play(sound);
}

// Declares one script per name, in the order written; empty entries are skipped.
void SceneAttached::SetScript(const QString& names) {
    script = names;
    for (const QString& name : names.split(',', Qt::SkipEmptyParts)) Scene::Current().Declare(parent(), name.trimmed());
}

// Offered only now, when QML has set the `names` and `view` of the item.
void OnDemandItem::componentComplete() {
    QQuickItem::componentComplete();
    Scene::Current().Offer(*this);
}

TapArea::TapArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

bool TapArea::IsUsable() {
    return interactable && bridge::IsInteractable(this);
}

// A press on an unusable area leaves it disarmed, so it cannot click even if it becomes usable
// before the release.
void TapArea::mousePressEvent(QMouseEvent*) {
    SetPressed(armed = IsUsable());
}

// Leaving the area clears only `pressed`; `armed` stays, so sliding back in shows it pressed
// again.
void TapArea::mouseMoveEvent(QMouseEvent* event) {
    SetPressed(armed && contains(event->position()));
}

void TapArea::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before the ungrab, which clears `armed`. The click comes last, so its handler
    // sees the area released.
    const bool hit = armed && IsUsable() && contains(event->position());
    mouseUngrabEvent();
    if (hit) Q_EMIT clicked();
}

// Also runs when the grab is lost without a release, and that press then ends without a click.
void TapArea::mouseUngrabEvent() {
    SetPressed(armed = false);
}

void TapArea::SetPressed(bool value) {
    if (std::exchange(pressed, value) != value) Q_EMIT pressedChanged();
}

}  // namespace tessary
