/*
 * Makes pictures of an emoji on a disc in two steps that share no state but the URL. ReadSheet
 * turns each line of a text sheet into a name and two image URLs, with the whole drawing recipe
 * packed inside them. When Qt Quick loads such a URL, requestImage unpacks the recipe and paints
 * it, so no table of pictures has to be kept.
 */
#include "platform/engine/internal/emoji_pictures.h"

#include <QtCore/QFile>
#include <QtGui/QPainter>

namespace tessary {
namespace {

constexpr double EmojiShare = 0.62;
constexpr double RimShare = 0.06;

void TurnGrey(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* const line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The pixels are premultiplied. A weighted mean of the three channels cannot exceed
            // the alpha that bounds each of them, so the result is still a valid premultiplied
            // pixel.
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
}

}  // namespace

std::vector<EmojiPictures::Picture> EmojiPictures::ReadSheet(const QString& path) {
    std::vector<Picture> pictures;
    QFile sheet(path);
    if (!sheet.open(QIODevice::ReadOnly)) return pictures;

    const std::string provider = std::string("image://") + Name;
    while (!sheet.atEnd()) {
        const QByteArray line = sheet.readLine().simplified();
        const qsizetype nameEnd = line.indexOf(' ');
        // A line without a space has a name but no recipe, or is blank, and gives no picture.
        if (line.startsWith('#') || nameEnd < 0) continue;
        // In hexadecimal, the recipe passes through a URL untouched.
        const std::string recipe = line.sliced(nameEnd + 1).toHex().toStdString();
        pictures.push_back(
            {line.first(nameEnd).toStdString(), provider + "/colour/" + recipe, provider + "/grey/" + recipe});
    }
    return pictures;
}

QImage EmojiPictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QStringList recipe = QString::fromUtf8(QByteArray::fromHex(id.section('/', 1).toLatin1())).split(' ');
    const int side = requestedSize.width() > 0 ? requestedSize.width() : 128;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const bool rimmed = recipe.size() > 2;
    // The pen is centred on the outline, so the ellipse is drawn in by half its width. At side 128
    // the rim is 7.68 wide, the outline runs from 3.84 to 124.16, and the outer edge just touches
    // 0 and 128.
    const double rim = rimmed ? side * RimShare : 0;
    painter.setPen(rimmed ? QPen(QColor(recipe[2]), rim) : QPen(Qt::NoPen));
    painter.setBrush(QColor(recipe.value(1)));
    painter.drawEllipse(QRectF(rim / 2, rim / 2, side - rim, side - rim));

    QFont font("Noto Color Emoji");
    font.setPixelSize(std::max(1, qRound(side * EmojiShare)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, recipe.front());
    painter.end();

    if (id.startsWith("grey/")) TurnGrey(image);
    *size = image.size();
    return image;
}

}  // namespace tessary
