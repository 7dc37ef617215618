/*
 * Plays the game through its Qt Quick scene as a person at the window would: it finds items by
 * name, works out what can be seen and tapped, sends mouse, wheel and key events, and reads texts,
 * buttons and pictures back. For a tap, VisibleItem turns the id into an item, TapPointWithin
 * finds a point where the tap arrives, and Press and Release send the events. The input methods
 * step the game after what they send, so that it can react before the next call. Items are looked
 * up afresh on each call, since stepping may change the scene.
 */
#include "driver/player.h"

#include <array>

#include <QtGui/qpa/qwindowsysteminterface.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtQuick/QQuickWindow>

#include "platform/engine/items/qml_types.h"
#include "platform/engine/qt_bridge.h"
#include "platform/text/strings.h"

namespace tessary::driver {
namespace {

QPointF ToQt(Vec2 point) {
    return {point.X, point.Y};
}

/// The part of the item that its window and clipping ancestors leave; empty when it is hidden or transparent.
QRectF VisibleArea(const QQuickItem* item) {
    if (!item || !item->isVisible() || !item->window()) return {};
    const auto areaOf = [](const QQuickItem* any) {
        // An item without a width or height counts as one unit wide or high, so that a bare
        // container around visible children still has an area.
        return any->mapRectToScene({0, 0, std::max(any->width(), 1.0), std::max(any->height(), 1.0)});
    };
    QRectF area = areaOf(item) & QRectF({}, item->window()->size());
    double opacity = 1;
    for (; item; item = item->parentItem()) {
        // Opacity multiplies up the tree: 0.1 inside a parent of 0.1 makes 0.01, which counts as
        // hidden.
        opacity *= item->opacity();
        if (item->clip()) area &= areaOf(item);
    }
    return opacity > 0.02 ? area : QRectF();
}

Seen Describe(const QString& name, const QRectF& area) {
    return {name.toStdString(), {{area.left(), area.top()}, {area.right(), area.bottom()}}};
}

/// A point at which a tap reaches the item or something inside it.
std::optional<Vec2> TapPoint(QQuickItem* item) {
    const QRectF area = VisibleArea(item);
    if (area.isEmpty()) return std::nullopt;
    // The centre comes first, then points nearer the edges, in case something covers the middle.
    // For a 100x40 item at (10, 20), the second point is (60, 26).
    for (const Vec2 part : {Vec2{0.5, 0.5}, {0.5, 0.15}, {0.5, 0.85}, {0.1, 0.5}, {0.9, 0.5}, {0.03, 0.97}}) {
        const Vec2 point{area.x() + area.width() * part.X, area.y() + area.height() * part.Y};
        QQuickItem* hit = bridge::InputItemAt(item->window()->contentItem(), ToQt(point));
        // Input that lands on anything but the item or its descendants means that the item is
        // covered at this point.
        if (!hit || (hit != item && !item->isAncestorOf(hit))) continue;
        auto* tapArea = qobject_cast<TapArea*>(hit);
        // A tap area must also be usable at the moment; other items that take input count as they
        // are.
        if (!tapArea || tapArea->IsUsable()) return point;
    }
    return std::nullopt;
}

void ForEachVisibleItem(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    // An invisible item ends its whole branch. Transparent or clipped items are still visited, so
    // callers that care check VisibleArea as well.
    if (!item || !item->isVisible()) return;
    visit(item);
    for (QQuickItem* child : item->childItems()) ForEachVisibleItem(child, visit);
}

/// Where a tap reaches the item, or else one of the tap areas inside it, which `Buttons` lists under its name.
std::optional<Vec2> TapPointWithin(QQuickItem* item) {
    std::optional<Vec2> point = TapPoint(item);
    ForEachVisibleItem(item, [&](QQuickItem* inner) {
        // The first reachable tap area in tree order wins; the walk goes on, but changes nothing
        // more.
        if (!point && qobject_cast<TapArea*>(inner)) point = TapPoint(inner);
    });
    return point;
}

std::vector<QQuickItem*> VisibleItemsNamed(QQuickItem* root, const QString& name) {
    std::vector<QQuickItem*> found;
    ForEachVisibleItem(root, [&](QQuickItem* item) {
        if (item->objectName() == name && !VisibleArea(item).isEmpty()) found.push_back(item);
    });
    return found;
}

QQuickItem* VisibleItem(QQuickItem* root, std::string_view id) {
    // Each step between `>` signs is searched within the item found before it, and `@` picks among
    // namesakes, counted from 0. "List@2>Button" is the first Button in the third List. Without a
    // number the index is 0.
    for (const QString& step : bridge::ToQt(id).split('>')) {
        const auto found = VisibleItemsNamed(root, step.section('@', 0, 0));
        const size_t index = step.section('@', 1).toUInt();
        // Once a step fails, the root is null and later steps find nothing either, so the answer
        // is null.
        root = index < found.size() ? found[index] : nullptr;
    }
    return root;
}

void Send(QQuickWindow& window, QInputEvent&& event) {
    // Qt's pointer outlives each game and its clock, and loses its velocity if time runs backwards.
    static quint64 epoch = 0;
    // In milliseconds. If the last event had 5000 and a new game sends one at 16, the epoch moves
    // to 6000 and the event gets 6016. Within one game the epoch stays, so distances in time are
    // those of the game's clock.
    static quint64 latest = 0;
    const auto now = static_cast<quint64>(FrameLoop::Current().Time(TimeMode::Unscaled) * 1000);
    if (epoch + now < latest) epoch = latest + 1000;
    event.setTimestamp(latest = epoch + now);
    QCoreApplication::sendEvent(&window, &event);
}

void SendMouse(QQuickWindow& window, QEvent::Type type, Vec2 point) {
    // Qt wants the button that changed and the buttons held afterwards. A move changes none but
    // holds the left one, which makes it a drag; a release changes the left one and holds none.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    Send(window, QMouseEvent(type, ToQt(point), ToQt(point), ToQt(point), changed, held, Qt::NoModifier));
}

void SendKey(QQuickWindow& window, int key, const QString& text) {
    if (QGuiApplication::focusWindow() != &window) {
        window.create();
        // Synchronous delivery has the window activated before the keys below are sent, rather
        // than at some later turn of the event loop.
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(&window);
    }
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
        Send(window, QKeyEvent(type, key, Qt::NoModifier, text));
}

}  // namespace

void Player::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepOnce();
}

void Player::Wait(double seconds) {
    // Rounded to whole frames, so a wait of less than half a frame does not step at all.
    Step(static_cast<int>(std::lround(seconds / FrameLoop::StepSeconds)));
}

bool Player::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first step, so what already holds costs no frame, and
    // once more after the last step before giving up.
    for (double waited = 0; !condition(); waited += FrameLoop::StepSeconds) {
        if (waited > seconds) return false;
        Step();
    }
    return true;
}

Node Player::Item(std::string_view id) const {
    const Node canvas = GetEngine().Canvas();
    QQuickItem* visible = VisibleItem(bridge::As(canvas), id);
    // The fallback also finds items that are not visible, which lets Tap tell a hidden item from a
    // missing one.
    return visible ? bridge::NodeOf(visible) : canvas.TryFind(id);
}

bool Player::IsVisible(std::string_view id) const {
    return VisibleItem(bridge::As(GetEngine().Canvas()), id) != nullptr;
}

bool Player::CanTap(std::string_view id) const {
    // An id that is not found passes null on, which has no area and so no point: the answer is
    // false, not an exception.
    return TapPointWithin(VisibleItem(bridge::As(GetEngine().Canvas()), id)).has_value();
}

Vec2 Player::ToPixels(Vec2 world) const {
    const QQuickItem& canvas = *bridge::As(GetEngine().Canvas());
    // World points start at the middle of the canvas with Y upwards, scene points at the top left
    // with Y downwards. On a 540x1140 canvas, (100, 270) becomes (370, 300) before the canvas's
    // own scaling.
    const QPointF point = canvas.mapToScene({canvas.width() / 2 + world.X, canvas.height() / 2 - world.Y});
    return {point.x(), point.y()};
}

std::vector<Seen> Player::Texts() const {
    std::vector<Seen> texts;
    ForEachVisibleItem(bridge::As(GetEngine().Canvas()), [&](QQuickItem* item) {
        if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput")) return;
        if (item->property("echo").toBool()) return;
        // Styled text is read as the player sees it, without its tags and entities.
        const QString source = item->property("text").toString();
        // A text input has no such property, which reads as 0, Qt::PlainText, so its content is
        // taken literally.
        const int format = item->property("textFormat").toInt();
        const bool isStyled = format == Qt::AutoText ? Qt::mightBeRichText(source) : format != Qt::PlainText;
        const QString text = isStyled ? QTextDocumentFragment::fromHtml(source).toPlainText() : source;
        // Icon fonts draw pictures from their text, which a player would not read as words.
        const bool isIcon = item->property("font").value<QFont>().family().startsWith("Material");
        const QRectF area = VisibleArea(item);
        if (!text.isEmpty() && !isIcon && !area.isEmpty()) texts.push_back(Describe(text, area));
    });
    return texts;
}

bool Player::Shows(std::string_view text) const {
    // A player cannot tell a no-break space, which keeps a number with its unit, from a plain one.
    const auto asRead = [](std::string_view seen) { return Replace(seen, "\u00a0", " "); };
    // The text must lie within a single item; words spread over two items do not match.
    return std::ranges::any_of(Texts(), [&](const Seen& seen) { return asRead(seen.Name).contains(asRead(text)); });
}

std::vector<Seen> Player::Buttons() const {
    QQuickItem* canvas = bridge::As(GetEngine().Canvas());
    std::vector<Seen> buttons;
    ForEachVisibleItem(canvas, [&](QQuickItem* item) {
        if (!qobject_cast<TapArea*>(item) || !TapPoint(item)) return;
        // A tap area without a name goes by its nearest named ancestor, so several areas in one
        // item can share an id.
        QQuickItem* named = item;
        while (named != canvas && named->objectName().isEmpty()) named = named->parentItem();
        const auto namesakes = VisibleItemsNamed(canvas, named->objectName());
        // Counted in the same list that VisibleItem searches, so the id can be handed back to Tap.
        // Two visible items called Row are listed as "Row@0" and "Row@1", a single one as "Row".
        const auto index = std::ranges::find(namesakes, named) - namesakes.begin();
        const QString id =
            namesakes.size() > 1 ? named->objectName() + '@' + QString::number(index) : named->objectName();
        // The area is that of the tap area, not of the ancestor that lends its name.
        if (named != canvas) buttons.push_back(Describe(id, VisibleArea(item)));
    });
    return buttons;
}

std::vector<Seen> Player::WaysOut() const {
    std::vector<Seen> ways = Buttons();
    std::erase_if(ways, [](const Seen& button) {
        // The number of a namesake is cut off first, or "Popup/BackButton@1" would not match its
        // ending.
        const std::string_view id = std::string_view(button.Name).substr(0, button.Name.find('@'));
        return std::ranges::none_of(std::array<std::string_view, 5>{"/BackButton", "/TapToContinue", "CloseButton",
                                                                    "DeclineButton", "NextButton"},
                                    [&](std::string_view end) { return id.ends_with(end); });
    });
    return ways;
}

void Player::Shot(const std::string& file) const {
    QQuickWindow& window = GetEngine().Window();
    // The grab has the renderer's higher resolution. Scaled to the window's size, a pixel in the
    // picture has the same coordinates as a tap.
    const QImage picture = window.grabWindow().scaled(window.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!picture.save(bridge::ToQt(file), "PNG")) throw DriverError("Cannot write " + file);
}

Picture Player::Grab() const {
    // Unlike Shot, this keeps the renderer's resolution. The format makes a pixel one 32-bit
    // value, which the cast of each row depends on.
    const QImage image = GetEngine().Window().grabWindow().convertToFormat(QImage::Format_ARGB32);
    Picture picture{.Width = image.width(), .Height = image.height(), .Pixels = {}};
    picture.Pixels.reserve(static_cast<size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        picture.Pixels.insert(picture.Pixels.end(), row, row + image.width());
    }
    return picture;
}

void Player::Tap(std::string_view id) {
    QQuickItem* item = VisibleItem(bridge::As(GetEngine().Canvas()), id);
    if (!item) throw DriverError(fmt::format("\"{}\" is {}", id, Item(id) ? "hidden" : "not in the scene"));
    const auto point = TapPointWithin(item);
    if (!point) throw DriverError(fmt::format("\"{}\" is covered or takes no taps", id));
    Tap(*point);
}

void Player::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void Player::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Press has covered the start, so moves begin one part along and end exactly on the target:
    // from 0 to 100 in 4 frames they go to 25, 50, 75 and 100.
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<double>(i) / frames));
    Release(to);
}

void Player::Press(Vec2 point) {
    SendMouse(GetEngine().Window(), QEvent::MouseButtonPress, point);
    Step();
}

void Player::Move(Vec2 point) {
    SendMouse(GetEngine().Window(), QEvent::MouseMove, point);
    Step();
}

void Player::Release(Vec2 point) {
    SendMouse(GetEngine().Window(), QEvent::MouseButtonRelease, point);
    Step();
}

void Player::Scroll(Vec2 point, int notches) {
    // Qt counts wheel angles in eighths of a degree, and a usual notch is 15 degrees, hence 120
    // for each.
    Send(GetEngine().Window(), QWheelEvent(ToQt(point), ToQt(point), {}, {0, 120 * notches}, Qt::NoButton,
                                           Qt::NoModifier, Qt::NoScrollPhase, false));
    Step();
}

void Player::Type(std::string_view text) {
    // One key per character, as a keyboard sends it: a character beyond 16 bits comes as one pair of units.
    for (const char32_t letter : bridge::ToQt(text).toUcs4()) {
        // Qt's codes for plain letters are those of the capitals, so "a" is sent as Key_A while
        // the text with it stays "a".
        const int key = letter == '\n'   ? Qt::Key_Return
                        : letter == '\b' ? Qt::Key_Backspace
                                         : static_cast<int>(QChar::toUpper(letter));
        SendKey(GetEngine().Window(), key, QString::fromUcs4(&letter, 1));
        Step();
    }
}

void Player::PressKey(std::string_view name) {
    const QKeySequence keys(bridge::ToQt(name));
    if (keys.isEmpty() || keys[0].key() == Qt::Key_unknown)
        throw DriverError(fmt::format("There is no key \"{}\"", name));
    // Only the first key of the sequence is sent, with no text and no modifiers.
    SendKey(GetEngine().Window(), keys[0].key(), {});
    Step();
}

void Player::SetFocus(bool focused) {
    GetEngine().SetFocus(focused);
    Step();
}

}  // namespace tessary::driver
