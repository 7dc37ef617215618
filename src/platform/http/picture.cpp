#include "platform/http/picture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryFile>
#include <QUrl>

namespace tessary {

std::optional<Picture> DecodePicture(std::string name, const std::string& bytes) {
    const QImage image = QImage::fromData(QByteArray::fromStdString(bytes));
    // A file, because QML shows one in the frame that asks for it, and any other source some time later.
    const auto file = std::make_shared<QTemporaryFile>(QDir::temp().filePath("letterfield-XXXXXX.png"));
    if (image.isNull() || !file->open() || !image.save(file.get(), "PNG") || !file->flush()) return std::nullopt;
    return Picture{std::move(name), QUrl::fromLocalFile(file->fileName()).toString().toStdString(), file};
}

}  // namespace tessary
