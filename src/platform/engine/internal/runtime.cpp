#include <malloc.h>

#include <QtCore/QLocale>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QOpenGLContext>
#include <QtQuick/QQuickWindow>
#include <clocale>

#include "platform/engine/engine.h"
#include "platform/engine/items/qml_types.h"
#include "platform/log.h"

namespace tessary {
namespace {

void RelayQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool remark = type == QtDebugMsg || type == QtInfoMsg || message.contains("XDG_RUNTIME_DIR");
    Log::Write(remark                 ? LogLevel::Info
               : type == QtWarningMsg ? LogLevel::Warning
                                      : LogLevel::Error,
               message.toStdString());
}

/// Quicksand Bold with even figures, which the build makes into the assets' fonts/ folder.
constexpr const char* GameFontFamily = "Letterfield Quicksand";

}  // namespace

struct Runtime::State {
    char name[12] = "letterfield";
    char* arguments[2] = {name, nullptr};
    int count = 1;
    QGuiApplication application{count, arguments};
};

Runtime::Runtime(Display display) {
    qInstallMessageHandler(RelayQtMessage);
    // Left to adapt, the threshold rises until full-screen pictures come from the heap, which never gives them back.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The threaded loop would drive QML's animations from a clock of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Compiling a binding to machine code costs more than running it a hundred times, and most run only a few.
    qputenv("QV4_JIT_CALL_THRESHOLD", "300");
    if (display == Display::None) qputenv("QT_QPA_PLATFORM", "offscreen");
    state = std::make_unique<State>();
    // Qt has just adopted the user's locale, whose decimal comma would leak into stored numbers.
    std::setlocale(LC_NUMERIC, "C");

    if (display == Display::None || !QOpenGLContext().create())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication::setFont(QFont(GameFontFamily, -1, QFont::Bold));
    RegisterQmlTypes();
}

Runtime::~Runtime() = default;

void Runtime::EnsureWithoutDisplay() {
    // Never destroyed: Qt's own statics would be gone before it.
    [[maybe_unused]] static const Runtime* const shared = new Runtime(Display::None);
}

std::string Runtime::SystemLocale() {
    const QLocale locale = QLocale::system();
    return locale.language() == QLocale::C ? "en_US" : locale.name().toStdString();
}

}  // namespace tessary
