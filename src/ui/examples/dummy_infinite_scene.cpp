/*
 * Fills two demo lists with numbered rows and lets keys or finger counts change a list while it
 * runs. The list calls the configuration back for its rows: RefreshVisualElement writes a row's
 * content and leaves its label at scale 0, and InformItemEvent grows the label once the row is
 * fully visible. Clicks and keys go the other way, through the intent subjects and settings of the
 * base class. An unrelated script keeps rescaling one node.
 */
#include "platform/engine/services.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text/format.h"
#include "ui/examples/example_installers.h"
#include "ui/lists/infinite_list.h"
#include "ui/lists/over_drag_bars.h"

namespace tessary::ui {
namespace {

constexpr Color Black{0, 0, 0};
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color White{1, 1, 1};

struct DummyVisualExposer final : IVisualElementExposer {
    Button Image = Find("image");
    Text Label = Find("label");
};

class DummyVisualListConfiguration final : public ComponentInfiniteListConfiguration<DummyVisualExposer> {
    // Inclusive: rows 0 to 50 can show, which makes 51.
    static constexpr int LastIndex = 50;
    static constexpr double TextSeconds = 0.2;

    void Start() override {
        OnSwitch("Space", 2, [this] { Enabled.Set(!Enabled.Value()); });
        OnSwitch("Return", 3, [this] { ManualDragEnabled.Set(!ManualDragEnabled.Value()); });
        OnSwitch("Shift", 5,
                 [this] { ListReactiveOrientation.Set(IsUpwards() ? Orientation::Downwards : Orientation::Upwards); });
        OnSwitch("R", 4, [this] { ReddenShownRows(); });

        ListLinearDrag = 1;
        ListGeometricDrag = 0.999;
        ListScrollThreshold = 100;
        ManualDragEnabled.Set(true);
        Enabled.Set(true);
    }

    /// Once per press of the key, and in every frame with exactly that many fingers down.
    void OnSwitch(std::string key, int touches, std::function<void()> action) {
        const auto pressed = input->OnKey().Where([key](const KeyPress& press) { return press.Name == key; });
        const auto touched = EveryUpdate().Where([this, touches] { return fingers->Get("count").AsInt() == touches; });
        Merge(pressed.AsUnit(), touched).Subscribe(std::move(action)).AddTo(Disposable);
    }

    // Sends a function, not a value, for the list to run on its shown rows. A refresh with reason
    // ManualRefresh returns before it sets the color, so the red survives it.
    void ReddenShownRows() {
        ListApplyOnAllListElementsIntentSubject.OnNext([this](const ShownRows& rows) {
            for (const auto& [index, row] : rows) {
                // The cast relies on each shown row being a DummyVisualExposer, the type this
                // configuration names.
                static_cast<DummyVisualExposer*>(row)->Label.SetColor(Red);
                ListManualRefreshFromIndexIntentSubject.OnNext(index);
            }
        });
    }

    void RefreshVisualElement(int index, DummyVisualExposer& row, RefreshReason reason) override {
        // Comes before the early return, so a manual refresh hides the label too, until the next
        // BecomeFullyVisible.
        row.Label.SetScale(0);
        if (reason == RefreshReason::ManualRefresh) return;

        row.IsFirst = index == 0;
        row.IsLast = index == LastIndex;
        row.Label.SetText(std::to_string(index));
        row.Label.SetColor(Black);
        row.Set("height", random->Range(30, 150));

        const bool wanted = reason == RefreshReason::Show || reason == RefreshReason::ShowInstant;
        // Index -1 or 51 stays switched off even when the reason is Show.
        row.SetActive(wanted && index >= 0 && index <= LastIndex);
        // The click handler holds its index by value, so a row that goes inactive must drop it
        // before it stands for another index.
        if (!row.IsActive()) return cancelClickListening.OnNext(&row);

        // The list counts downwards, whichever way its rows do.
        const int listIndex = IsUpwards() ? -index : index;
        // In an upward list, a click on row 7 logs 7 but asks for a refresh from -7.
        row.Image.OnClick()
            .TakeUntil(cancelClickListening.Where([&row](const DummyVisualExposer* sent) { return sent == &row; }))
            .Subscribe([this, index, listIndex] {
                Log::Info("{}", index);
                ListManualRefreshFromIndexIntentSubject.OnNext(listIndex);
            })
            .AddTo(Disposable);
    }

    void InformItemEvent(int, DummyVisualExposer& row, ItemEventInformation event) override {
        if (event == ItemEventInformation::Unknown) return;
        // Each known event other than BecomeFullyVisible shrinks the label to 0.
        row.Label.ScaleTo(event == ItemEventInformation::BecomeFullyVisible ? 1 : 0, TextSeconds);
    }

    void HandleDragEvent(bool dragging) override {
        dragImage->SetColor(dragging ? Green : White);
        Log::Info(Format("{0}", dragging));
    }

    void HandleOverDragEvent(double overDrag) override { overDragElements.Stretch(overDrag); }
    bool IsUpwards() const { return ListReactiveOrientation.Value() == Orientation::Upwards; }

    OverDragBars overDragElements{Find("overDragTopElement"), Find("overDragBottomElement"), 0.25};
    // Carries the row whose click subscription must end. Each subscription reacts to its own row
    // alone, so the other rows keep theirs.
    Subject<DummyVisualExposer*> cancelClickListening;
    Inject<IInput> input;
    Inject<IRandom> random;
    Inject<Node> dragImage{"DragImage"};
    Inject<Node> fingers{"Fingers"};
};

// Draws a new scale each time the interval fires. The tween lasts as long as the interval, so one
// motion ends about when the next begins.
class YoyoScalerScript final : public SceneComponent {
public:
    Node TargetRectTransform = Find("targetRectTransform");

private:
    void Start() override {
        Interval(1).Subscribe([this] { TargetRectTransform.ScaleTo(random->Range(0.01, 1.0), 1); }).AddTo(Disposable);
    }

    Inject<IRandom> random;
};

}  // namespace

void DummyInfiniteSceneInstaller::InstallBindings(Container& container) const {
    // One configuration type serves both lists; the names tell the two installs apart.
    container.Install<InfiniteListV3Installer<DummyVisualListConfiguration>>("test1");
    container.Install<InfiniteListV3Installer<DummyVisualListConfiguration>>("test2");
    BindScript<YoyoScalerScript>(container);
}

}  // namespace tessary::ui
