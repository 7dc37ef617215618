// What the game is measured against: a bare Qt Quick window with a grid of 10 by 10 letters and one moving line.
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>
#include <memory>

#include "scenarios.h"

namespace {

using namespace tessary::bench;

// The bar starts at the grid's corner and is declared first, so it is painted beneath the letters.
// Its width follows reach: 0.5 gives 50 + 315 = 365. The letters wrap after Z, so item 26 is A
// again.
constexpr const char* View = R"(
import QtQuick
Window {
    property real reach
    width: 540; height: 1140
    Rectangle { x: 20; y: 320; width: 50 + reach * 630; height: 44; radius: 22; color: "orange"
                transform: Rotation { origin.x: 22; origin.y: 22; angle: 45 } }
    Grid { x: 20; y: 320; columns: 10
        Repeater { model: 100
            Text { width: 50; height: 50; text: String.fromCharCode(65 + index % 26)
                   horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                   font { family: "Quicksand"; bold: true; pixelSize: 32 } }
        }
    }
})";

}  // namespace

int main(int count, char** arguments) {
    // Qt picks its platform plugin while the application is constructed, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QGuiApplication application(count, arguments);
    // This counts only before the first window sets up its scene graph, hence ahead of create().
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(View, {});
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    Show(*window);
    Report("first-frame", ProcessSeconds());

    constexpr int framesPerLine = 40;
    std::vector<double> frames;
    for (int frame = 0; frame < 10 * framesPerLine; ++frame) {
        const double start = ThreadSeconds();
        // Reach climbs from 0 to 39/40 and falls back to 0, ten times over. Frame 50 gives 10/40 =
        // 0.25. The changed width is what gives the next drawing something to do.
        window->setProperty("reach", static_cast<double>(frame % framesPerLine) / framesPerLine);
        Draw(*window);
        frames.push_back(ThreadSeconds() - start);
    }
    Report("frame", Percentile(frames, 0.5));
    Report("peak-memory", Memory("VmHWM"));
}
