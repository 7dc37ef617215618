#include "platform/http/picture.h"

#include <QBuffer>
#include <QImage>

namespace tessary {

std::optional<Picture> DecodePicture(std::string name, const std::string& bytes) {
    const QImage image = QImage::fromData(QByteArray::fromStdString(bytes));
    QBuffer png;
    if (image.isNull() || !image.save(&png, "PNG")) return std::nullopt;
    return Picture{std::move(name), "data:image/png;base64," + png.data().toBase64().toStdString()};
}

}  // namespace tessary
