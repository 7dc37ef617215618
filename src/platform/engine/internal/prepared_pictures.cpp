#include "platform/engine/internal/prepared_pictures.h"

#include <QtGui/QImageReader>

namespace tessary {
namespace {

constexpr int Views = 2;

}  // namespace

void PreparedPictures::Prepare(const QString& key, const QString& path, QSize pixels) {
    const std::scoped_lock lock(mutex);
    if (const auto known = drawings.find(key); known != drawings.end() && known->second.Pixels == pixels) return;
    paths[key] = path;
    drawings[key] = {pixels, std::async(std::launch::async, Draw, path, pixels).share()};
}

bool PreparedPictures::Knows(const QString& key) const {
    const std::scoped_lock lock(mutex);
    return paths.contains(key);
}

QImage PreparedPictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize,
                                      const QQuickImageProviderOptions& options) {
    QString path;
    std::optional<Drawing> drawing;
    {
        const std::scoped_lock lock(mutex);
        const auto known = paths.find(id);
        if (known == paths.end()) return {};
        path = known->second;
        if (const auto found = drawings.find(id); found != drawings.end()) {
            drawing = found->second;
            drawings.erase(found);
        }
    }
    const QSize natural = drawing ? drawing->Result.get().Natural : QImageReader(path).size();
    // As Qt sizes any picture of the catalogue, all of which are SVG.
    const QSize wanted = loadSize(natural, requestedSize, "svg", options);
    Drawn drawn;
    if (drawing && drawing->Pixels == wanted) {
        drawn = drawing->Result.get();
        if (++drawing->Served < Views) {
            const std::scoped_lock lock(mutex);
            drawings.try_emplace(id, *drawing);
        }
    } else {
        // A drawing of another size will not be asked for again.
        drawn = Draw(path, wanted);
    }
    if (size) *size = drawn.Image.size();
    return drawn.Image;
}

PreparedPictures::Drawn PreparedPictures::Draw(const QString& path, QSize pixels) {
    // The same reader as for any picture of the catalogue, so that both look alike.
    QImageReader reader(path);
    const QSize natural = reader.size();
    if (pixels.isValid()) reader.setScaledSize(pixels);
    return {reader.read(), natural};
}

}  // namespace tessary
