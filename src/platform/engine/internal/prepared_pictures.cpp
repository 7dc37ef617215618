/*
 * Draws pictures on threads of their own ahead of time and hands them to the views that ask
 * through Qt's image provider. A drawing is filed under its key, source size and fit; requestImage
 * takes it if its size matches what Qt would want, and otherwise draws the picture on the spot.
 * The mutex guards both maps but is not held while a picture is drawn or waited for.
 */
#include "platform/engine/internal/prepared_pictures.h"

#include <QtGui/QImageReader>

namespace tessary {
namespace {

constexpr int ScenesOnTheLandscape = 2;

QQuickImageProviderOptions Options(bool fit) {
    QQuickImageProviderOptions options;
    options.setPreserveAspectRatioFit(fit);
    return options;
}

}  // namespace

void PreparedPictures::Add(const Asked& asked, const QString& path, Drawing drawing) {
    const std::scoped_lock lock(mutex);
    if (drawings.contains(asked)) return;
    paths[std::get<QString>(asked)] = path;
    drawings.emplace(asked, std::move(drawing));
}

void PreparedPictures::Prepare(const QString& key, const QString& path, QSize pixels) {
    const Asked asked{key, pixels.width(), pixels.height(), false};
    // The lock ends with this statement, since Add takes the same mutex, which one thread cannot
    // lock twice.
    if (const std::scoped_lock lock(mutex); drawings.contains(asked)) return;
    Add(asked, path, {std::async(std::launch::async, Draw, path, pixels).share(), ScenesOnTheLandscape});
}

void PreparedPictures::PrepareForView(const QString& key, const QString& path, QSize requested, bool fit) {
    const Asked asked{key, requested.width(), requested.height(), fit};
    if (const std::scoped_lock lock(mutex); drawings.contains(asked)) return;
    Add(asked, path, {std::async(std::launch::async, DrawAsAsked, path, requested, fit).share()});
}

void PreparedPictures::DropUnasked() {
    // Declared before the lock and so destroyed after it: letting go of the last future of
    // std::async waits for its thread, which must not hold up others at the mutex.
    std::vector<Drawing> dropped;
    const std::scoped_lock lock(mutex);
    for (auto it = drawings.begin(); it != drawings.end();) {
        // Leaves the drawings meant for two views.
        if (it->second.Views == 1) {
            dropped.push_back(std::move(it->second));
            it = drawings.erase(it);
        } else {
            ++it;
        }
    }
}

bool PreparedPictures::Knows(const QString& key) const {
    const std::scoped_lock lock(mutex);
    return paths.contains(key);
}

QImage PreparedPictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize,
                                      const QQuickImageProviderOptions& options) {
    QString path;
    std::optional<Drawing> drawing;
    const Asked asked{id, requestedSize.width(), requestedSize.height(), options.preserveAspectRatioFit()};
    {
        const std::scoped_lock lock(mutex);
        const auto known = paths.find(id);
        if (known == paths.end()) return {};
        path = known->second;
        if (const auto found = drawings.find(asked); found != drawings.end()) {
            // Taken out while it is in use; another request for it meanwhile draws its own.
            drawing = found->second;
            drawings.erase(found);
        }
    }
    const QSize natural = drawing ? drawing->Result.get().Natural : QImageReader(path).size();
    // As Qt sizes any picture of the catalogue, all of which are SVG.
    const QSize wanted = loadSize(natural, requestedSize, "svg", options);
    Drawn drawn;
    if (drawing && drawing->Result.get().Image.size() == wanted) {
        drawn = drawing->Result.get();
        // With two views the first serving puts the drawing back (1 < 2) and the second does not.
        if (++drawing->Served < drawing->Views) {
            const std::scoped_lock lock(mutex);
            drawings.try_emplace(asked, *drawing);
        }
    } else {
        drawn = Draw(path, wanted);
    }
    if (size) *size = drawn.Image.size();
    return drawn.Image;
}

PreparedPictures::Drawn PreparedPictures::Draw(const QString& path, QSize pixels) {
    // The same reader as for any picture of the catalogue, so that both look alike.
    QImageReader reader(path);
    const QSize natural = reader.size();
    // An invalid size leaves the picture at its natural size.
    if (pixels.isValid()) reader.setScaledSize(pixels);
    return {reader.read(), natural};
}

PreparedPictures::Drawn PreparedPictures::DrawAsAsked(const QString& path, QSize requested, bool fit) {
    const QSize natural = QImageReader(path).size();
    return Draw(path, loadSize(natural, requested, "svg", Options(fit)));
}

}  // namespace tessary
