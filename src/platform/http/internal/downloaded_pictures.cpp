#include "platform/http/internal/downloaded_pictures.h"

#include <map>
#include <mutex>

namespace tessary {
namespace {

/// Ids are never used twice, so that Qt's cache never shows an old picture under a new one's address.
struct Shelf {
    std::mutex Mutex;
    std::map<int, QImage> Pictures;
    int LastId = 0;
};

Shelf& TheShelf() {
    static Shelf shelf;
    return shelf;
}

}  // namespace

DownloadedPictures::Kept DownloadedPictures::Keep(QImage image) {
    Shelf& shelf = TheShelf();
    const std::scoped_lock lock(shelf.Mutex);
    const int id = ++shelf.LastId;
    shelf.Pictures.emplace(id, std::move(image));
    const auto letGo = [id](void*) {
        const std::scoped_lock lock(TheShelf().Mutex);
        TheShelf().Pictures.erase(id);
    };
    return {fmt::format("image://{}/{}", Name, id), std::shared_ptr<void>(nullptr, letGo)};
}

QImage DownloadedPictures::requestImage(const QString& id, QSize* size, const QSize& /*requestedSize*/) {
    Shelf& shelf = TheShelf();
    const std::scoped_lock lock(shelf.Mutex);
    const auto found = shelf.Pictures.find(id.toInt());
    if (found == shelf.Pictures.end()) return {};
    *size = found->second.size();
    return found->second;
}

}  // namespace tessary
