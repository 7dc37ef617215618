#pragma once

#include <string>
#include <vector>

#include "framework/localization/localization_manager.h"
#include "platform/engine/timeline.h"
#include "platform/random.h"

// The scripts of the custom clips in animation/qml. Their public fields start from the clip's QML properties and may be
// changed before the timeline plays: `Inject<PopulateAndTranslateConfig> flight{"EndGame/StarFlight"}`.
namespace tessary::ui {

/// `TranslationClip`: carries `Main` from one item to another, following both if they move.
class ElemTranslationConfig : public TimelineClip {
public:
    Node Main = Get("main").AsNode();
    Node StartPoint = Get("startPoint").AsNode();
    Node EndPoint = Get("endPoint").AsNode();
    /// Offsets from the two centres, in each item's own units.
    Vec2 DecalStartPoint;
    Vec2 DecalEndPoint;

    Curve XCurve = Get("xCurve").AsCurve();
    Curve YCurve = Get("yCurve").AsCurve();
    Curve AlphaCurve = Get("alphaCurve").AsCurve();
    /// Whether a pause past the end and a stop of the timeline place the element again, on the ends as they are then.
    bool Settles = Get("settles").AsBool();

    void ProcessFrame(const ClipTime& time) override;
    void OnPause(const ClipTime& time) override;
    void OnGraphStop() override;

private:
    void Place(const ClipTime& time) const;

    /// Until the playhead reaches the clip, the element's place is the start of its path.
    ClipTime last{0, 0, Get("duration").AsNumber()};
};

/// `FlightClip`: flies `NbElems` copies of a template, staggered, from one item to another.
class PopulateAndTranslateConfig : public TimelineClip {
public:
    int NbElems = Get("count").AsInt();
    Template Prefab = Get("piece").AsNode();
    /// The parent of the copies.
    Node Layer = Get("stage").AsNode();
    Node StartPoint = Get("startPoint").AsNode();
    Node EndPoint = Get("endPoint").AsNode();
    /// Where curved flights bend towards; without one, somewhere between the two ends.
    Node MiddlePoint = Get("middlePoint").AsNode();
    double BezierMidPointDispersion = Get("dispersion").AsNumber();
    Curve MoveCurve = Get("moveCurve").AsCurve();
    Curve XCurve = Get("xCurve").AsCurve();
    Curve YCurve = Get("yCurve").AsCurve();
    Curve ScaleCurve = Get("scaleCurve").AsCurve();
    Curve AlphaCurve = Get("alphaCurve").AsCurve();
    bool LazyInstantiate = Get("lazyInstantiate").AsBool();
    bool ImmediateDestroy = Get("immediateDestroy").AsBool();

    /// Once per copy, as it enters the last tenth of its flight.
    Observable<> OnSingleTranslateComplete() const { return singleTranslateCompleteEvent; }

    void OnGraphStart() override;
    void OnPlay() override;
    void ProcessFrame(const ClipTime& time) override;
    void OnPause(const ClipTime& time) override;
    void OnGraphStop() override { DestroyAll(); }

private:
    struct Copy {
        Node Item;
        Vec2 Bend;
        bool Arrived = false;
    };

    void OnDestroy() override { DestroyAll(); }
    bool IsConfigured() const;
    void Populate();
    void DestroyAll();
    void Place(const Copy& copy, double lerp) const;
    /// Between the two ends' own scales, as at the start and at the end of a flight.
    Vec2 EndsScale(double lerp) const;
    Vec2 GetLerpPos(double lerp, Vec2 bend) const;
    Vec2 DrawBend() const;
    Vec2 GetBezierMidPoint(Vec2 from, Vec2 to) const;
    Vec2 GetBezierMidPointRandom(Vec2 baseMidPoint) const;
    Vec2 Scatter(Vec2 center, Vec2 reach) const;
    void SingleTranslateComplete();

    /// The stagger: at 0 all copies move together, at 1 one after another.
    const double delta = Get("delta").AsNumber();
    bool curved = Get("curved").AsBool();
    Vec2 startPos;
    Vec2 endPos;
    std::vector<Copy> currentAnimation;
    Subject<> singleTranslateCompleteEvent;
    Inject<IRandom> random;
};

/// `CounterClip`: counts a number up or down in a label.
class ElementLerpingConfig : public TimelineClip {
public:
    Text Label = Get("label").AsNode();
    double StartValue = 0;
    double EndValue = 0;

    /// Shows the start value. The format holds the number as "{0}", or is empty for the bare number.
    void SetConfig(double startValue, double endValue, std::string lerpingTextConstructor = {});
    void SetText(double value) const;

    void ProcessFrame(const ClipTime& time) override;

private:
    std::string textConstructor;
    Curve curve = Get("curve").AsCurve();
    Inject<framework::ILocalizationManager> localizationManager;
};

/// `ProgressBarClip`: fills a `ProgressBar` at a steady pace.
class ProgressBarTimelineScript : public TimelineClip {
public:
    /// Shows the value at once.
    void SetStart(double value);
    void SetEnd(double value) { endPoint = value; }
    double GetStart() const { return startPoint; }
    double GetEnd() const { return endPoint; }
    double GetPrecision() const { return Get("precision").AsNumber(); }
    Node GetAsset() const { return Get("bar").AsNode(); }

    void ProcessFrame(const ClipTime& time) override;
    void OnPause(const ClipTime& time) override;

private:
    double startPoint = 0;
    double endPoint = 0;
};

/// `RotationClip`: turns an item at a constant speed.
class RotationBehaviour : public TimelineClip {
public:
    void ProcessFrame(const ClipTime& time) override;
};

/// `ParticlesClip`: runs an effect for exactly the span of the clip.
class ParticleSystemPlayStopCustomControlBehaviour : public TimelineClip {
public:
    void OnPlay() override;
    /// Starts the effect if it is not running, as when the clip is joined part-way or the effect is bound late.
    void ProcessFrame(const ClipTime& time) override;
    void OnPause(const ClipTime& /*time*/) override { effect.Stop(); }
    void OnGraphStop() override { effect.Stop(); }

private:
    Particles effect = Get("effect").AsNode();
};

}  // namespace tessary::ui
