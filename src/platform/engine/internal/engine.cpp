/*
 * Runs the game in fixed steps on top of Qt. Engine::State owns the window, the canvas, the QML
 * engine, the services and the current scene; the Engine constructor binds the services into the
 * app container, initialises it and loads the first scene. After that State::Step moves everything
 * on by one step, called either by the timer in Run, which follows real time, or by Engine::Step,
 * which lets the caller set the pace. Requests to quit or to change scene are only noted when
 * made, and acted on once a step has done its work.
 */
#include "platform/engine/engine.h"

#include <QtCore/QAbstractAnimation>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>
#include <filesystem>
#include <set>

#include "platform/engine/internal/assets.h"
#include "platform/engine/internal/audio.h"
#include "platform/engine/internal/emoji_pictures.h"
#include "platform/engine/internal/hidden_items.h"
#include "platform/engine/internal/input.h"
#include "platform/engine/internal/scene.h"
#include "platform/engine/items/qml_types.h"
#include "platform/engine/timeline.h"
#include "platform/http/internal/downloaded_pictures.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace tessary {
namespace {

constexpr Vec2 ReferenceCanvas{540, 1140};

/// The game's own fonts, once for each folder: Qt keeps them as long as the process lives.
void AddGameFonts(const std::filesystem::path& folder) {
    static std::set<std::filesystem::path> added;
    if (!added.insert(folder).second) return;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception; the loop is skipped and the failure is logged below.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (QFontDatabase::addApplicationFont(QString::fromStdString(entry.path().string())) < 0)
            Log::Error("Could not load the font " + entry.path().string());
    }
    if (error) Log::Error("No fonts in " + folder.string() + ": " + error.message());
}

/// Added before the window exists: a window that sees them arrive lays out every text again in its first frame.
struct GameFonts {
    explicit GameFonts(const std::filesystem::path& folder) { AddGameFonts(folder); }
};

/// Starts loading the first scene's view on Qt's loader thread, so that it loads while the fonts are added and the
/// window and the app are set up; the scene's own load then finds it loaded, or waits only for the rest.
class FirstView {
public:
    FirstView(QQmlEngine& qml, const std::string& view) {
        qml.addImportPath("qrc:/qml");
        if (!view.contains('{'))
            loading = std::make_unique<QQmlComponent>(&qml, Scene::ViewUrl(view), QQmlComponent::Asynchronous);
    }

    // Called after each scene load. The first call releases the component, later ones find nothing
    // left to release.
    void Loaded() { loading.reset(); }

private:
    std::unique_ptr<QQmlComponent> loading;
};

/// Puts QML's own animations and timers on the frame loop.
class SteppedAnimations final : public QAnimationDriver {
public:
    // The driver is installed before the pacemaker starts, so that this animation already runs on
    // stepped time.
    SteppedAnimations() {
        install();
        pacemaker.start();
    }

    void Step() {
        if (!isRunning()) return;
        ++steps;
        advance();
    }

    // Computed from the total count instead of adding up rounded steps, so rounding errors do not
    // pile up. With steps of a sixtieth of a second it would give 17, 33 and 50 ms.
    qint64 elapsed() const override { return std::llround(static_cast<double>(steps) * FrameLoop::StepSeconds * 1000); }

private:
    /// While only pauses and timers run, Qt would fall back to real time; this endless animation prevents that.
    struct Pacemaker final : QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    };

    qint64 steps = 0;
    Pacemaker pacemaker;
};

}  // namespace

class Engine::State final : public IApplication, public ISceneLoader {
public:
    State(Options given, Settings& settings)
        : options(std::move(given)),
          assets(settings.AssetsFolder),
          audio(settings.AssetsFolder / "sounds", options.Output),
          firstView(qml, options.Scenes.front().View),
          fonts(settings.AssetsFolder / "fonts") {
        // The QML engine takes ownership of an image provider, so this one is not deleted here.
        qml.addImageProvider(EmojiPictures::Name, new EmojiPictures);
        qml.addImageProvider(PreparedPictures::Name, assets.Prepared());
        qml.addImageProvider(DownloadedPictures::Name, new DownloadedPictures);
        // The handler below sends warnings to the log; left on, Qt would print them a second time.
        qml.setOutputWarningsToStandardError(false);
        QObject::connect(&qml, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings) Log::Error(warning.toString().toStdString());
        });
        // The stage has to be known before SetUpWindow, which fits the canvas and thereby resizes
        // the stage.
        stage = &StageObject::Of(qml);
        stage->Connect(assets, audio, cues);
        SetUpWindow();
    }

    ~State() override {
        // This body runs before any member is destroyed, so the scene is taken down while the QML
        // engine, the canvas and the container it was given still exist. Only then is the
        // container disposed.
        scene.reset();
        app.Dispose();
        CancelWaits(Lifetime::App);
        Tween::DropAll();
    }

    const IReadOnlyReactiveProperty<bool>& Focus() const override { return focus; }
    void Quit() override { quit = true; }
    Vec2 CanvasSize() const override { return {canvas.width(), canvas.height()}; }
    Vec2 WindowPixels() const override { return Vec2(window.width(), window.height()) * window.devicePixelRatio(); }
    // Only notes the request, so the calling scene lives to the end of its step. If several are
    // made in one step, the last one counts.
    void LoadScene(int index) override { nextScene = index; }

    void SetCovered(bool value) override {
        covered = value;
        // Works the focus out again from the remembered window state: uncovering a focused window
        // gives the focus back, while uncovering one in the background does not.
        SetFocus(windowFocused);
    }

    void SetFocus(bool focused) {
        windowFocused = focused;
        focus.Set(focused && !covered);
    }

    void Step() {
        // Input comes first, so that the whole step sees the same pointer and back state. The
        // scene is changed after its EndFrame, and layout comes last, so that it also covers a
        // scene that was just loaded.
        input.BeginFrame();
        FrameLoop::Current().Step();
        animations.Step();
        scene->EndFrame();
        ChangeScene();
        Node::ForceLayout();
    }

    void ChangeScene() {
        if (!nextScene) return;
        // The request is cleared before loading, so one made during the load is kept for the next
        // step. An index outside the list makes at() throw before the old scene is touched.
        const SceneDefinition& definition = options.Scenes.at(static_cast<size_t>(*std::exchange(nextScene, {})));
        // The old scene is destroyed before the new one is built, so the two do not share the
        // canvas.
        scene.reset();
        scene = std::make_unique<Scene>(qml, canvas, app);
        scene->Load(definition);
        firstView.Loaded();
    }

    // Members are built in this order, and it matters: audio and firstView read options, firstView
    // needs qml, and it stands before fonts and window so that the view loads while they are set
    // up. Scenes must not be empty, since its first entry is read during construction.
    Options options;
    SteppedAnimations animations;
    FileAssets assets;
    Audio audio;
    Subject<TimelineCue> cues;
    QQmlEngine qml;
    FirstView firstView;
    GameFonts fonts;
    QQuickWindow window;
    QQuickItem canvas;
    WindowInput input{window, canvas};
    ReactiveProperty<bool> focus{true};
    Container app;
    std::unique_ptr<Scene> scene;
    bool quit = false;

private:
    void SetUpWindow() {
        window.setTitle(bridge::ToQt(options.Title));
        window.setColor(Qt::black);
        SkipHiddenItems(window);
        Vec2 size = options.Size;
        if (options.Output == Display::Window) {
            // The format counts only when the native window is created, so multisampling is asked
            // for before the window is shown.
            QSurfaceFormat format = window.requestedFormat();
            format.setSamples(4);
            window.setFormat(format);
            window.setIcon(QIcon(":/art/icons/app-icon.svg"));
            window.setMinimumSize({180, 380});
            // Shrinks a window too tall for the screen and keeps its proportions. A size of 540 by
            // 1140 with 900 available is scaled by 828 / 1140, to about 392 by 828.
            size = size * std::min(1.0, 0.92 * window.screen()->availableGeometry().height() / size.Y);
        }
        window.resize(static_cast<int>(size.X), static_cast<int>(size.Y));
        canvas.setParentItem(window.contentItem());
        canvas.setTransformOrigin(QQuickItem::TopLeft);
        QObject::connect(&window, &QWindow::widthChanged, &canvas, [this] { FitCanvas(); });
        QObject::connect(&window, &QWindow::heightChanged, &canvas, [this] { FitCanvas(); });
        // The resize above came before the handlers were connected, so the first fit is made by
        // hand.
        FitCanvas();
    }

    void FitCanvas() {
        // The smaller ratio makes the whole reference area fit, and the canvas grows along the
        // other axis instead of leaving bars. A window of 1080 by 1920 has ratios 2 and 1.684, so
        // the canvas is 641.25 by 1140 units.
        const double scale = std::min(window.width() / ReferenceCanvas.X, window.height() / ReferenceCanvas.Y);
        // A window without width or height would lead to a division by zero; the last fit is kept.
        if (scale <= 0) return;
        window.contentItem()->setSize(window.size());
        canvas.setScale(scale);
        canvas.setSize(QSizeF(window.size()) / scale);
        stage->Resize(canvas.size(), scale);
    }

    StageObject* stage = nullptr;
    // Starts at 0, so that the first ChangeScene, called by the Engine constructor, loads the
    // first scene.
    std::optional<int> nextScene = 0;
    bool windowFocused = true;
    bool covered = false;
};

Engine::Engine(Options options, Settings& settings, IClock& clock, IRandom& random)
    : state(std::make_unique<State>(std::move(options), settings)) {
    Container& app = state->app;
    app.BindInstance(settings);
    app.BindInstance(clock);
    app.BindInstance(random);
    app.BindInstance<IApplication>(*state);
    app.BindInstance<ISceneLoader>(*state);
    app.BindInstance<IAssets>(state->assets);
    app.BindInstance<IAudio>(state->audio);
    app.BindInstance<IInput>(state->input);
    app.BindInstance<IObservable<TimelineCue>>(state->cues);
    // Runs after the services are bound and before the container is initialised, so the app's own
    // bindings are in place when the first scene loads.
    if (state->options.InstallApp) state->options.InstallApp(app);
    app.Initialize();
    state->ChangeScene();
}

Engine::~Engine() = default;

int Engine::Run() {
    // After a longer stall the game carries on from where it was, rather than racing to catch up.
    constexpr int maxStepsAtOnce = 6;
    QTimer timer;
    QElapsedTimer realTime;
    double due = 0;
    const auto seconds = [&] { return static_cast<double>(realTime.nsecsElapsed()) / 1e9; };
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Exceptions must not pass through Qt's event loop; one that escapes a step is logged and
        // ends the program with exit code 1.
        try {
            const double now = seconds();
            // `due` is the real time at which the next step falls. Short delays are made up step
            // by step; if it lies further back than the limit, it is moved forward and the steps
            // between are dropped.
            for (due = std::max(due, now - maxStepsAtOnce * FrameLoop::StepSeconds); due <= now;
                 due += FrameLoop::StepSeconds) {
                state->Step();
            }
            if (state->quit) QCoreApplication::exit(0);
            // Rounded up to whole milliseconds, so that the timer does not aim for a moment before
            // the step is due.
            timer.start(std::max(0, static_cast<int>(std::ceil((due - seconds()) * 1000))));
        } catch (const std::exception& error) {
            Log::Exception(error);
            timer.stop();
            QCoreApplication::exit(1);
        }
    });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &timer,
                     [this](Qt::ApplicationState now) { SetFocus(now == Qt::ApplicationActive); });
    state->window.show();
    realTime.start();
    timer.start(0);
    return QGuiApplication::exec();
}

void Engine::Step() {
    QCoreApplication::processEvents();
    // Waits for pending jobs, so that what a step sees does not depend on how fast they happen to
    // finish.
    while (FrameLoop::Current().HasPendingJobs()) {
        QThread::usleep(50);
        QCoreApplication::processEvents();
    }
    // Without a running event loop, processEvents leaves deferred deletions in the queue, so they
    // are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state->Step();
    // A stepped game is as far on disk as on screen, so that a kill after any step loses nothing it showed.
    FinishWrites();
}

bool Engine::HasQuit() const {
    return state->quit;
}

void Engine::SetFocus(bool focused) {
    state->SetFocus(focused);
}

Container& Engine::SceneContainer() const {
    return state->scene->GetContainer();
}

void Engine::MakeEveryScreen() {
    state->scene->MakeEveryPart();
}

Node Engine::Canvas() const {
    return bridge::NodeOf(&state->canvas);
}

QQuickWindow& Engine::Window() const {
    return state->window;
}

}  // namespace tessary
