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

QImage PreparedPictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    std::shared_future<QImage> ready;
    QString path;
    {
        const std::scoped_lock lock(mutex);
        const auto known = paths.find(id);
        if (known == paths.end()) return {};
        path = known->second;
        if (const auto found = drawings.find(id); found != drawings.end()) {
            const bool fits = found->second.Pixels == requestedSize;
            if (fits) ready = found->second.Image;
            // A drawing of another size will not be asked for again.
            if (!fits || ++found->second.Served == Views) drawings.erase(found);
        }
    }
    QImage image = ready.valid() ? ready.get() : Draw(path, requestedSize);
    if (size) *size = image.size();
    return image;
}

QImage PreparedPictures::Draw(const QString& path, QSize pixels) {
    // The same reader as for any picture of the catalogue, so that both look alike.
    QImageReader reader(path);
    if (pixels.isValid()) reader.setScaledSize(pixels);
    return reader.read();
}

}  // namespace tessary
