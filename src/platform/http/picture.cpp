/*
 * Decodes image bytes and puts the result on the in-memory shelf, passing on the source address
 * and the handle that keeps the image there.
 */
#include "platform/http/picture.h"

#include <QImage>

#include "platform/http/internal/downloaded_pictures.h"

namespace tessary {

std::optional<Picture> DecodePicture(std::string name, const std::string& bytes) {
    QImage image = QImage::fromData(QByteArray::fromStdString(bytes));
    if (image.isNull()) return std::nullopt;
    auto [source, storage] = DownloadedPictures::Keep(std::move(image));
    return Picture{std::move(name), std::move(source), std::move(storage)};
}

}  // namespace tessary
