#pragma once

#include <QtQuick/QQuickImageProvider>
#include <string>
#include <vector>

namespace tessary {

/// Draws the pictures that are an emoji on a coloured disc. Qt's SVG renderer cannot: it draws text as outlines.
class EmojiPictures final : public QQuickImageProvider {
public:
    static constexpr const char* Name = "emoji";

    struct Picture {
        std::string Name;
        std::string Url;
        std::string GreyUrl;
    };

    /// A sheet has one picture a line: its name, its emoji, the colour of its disc and maybe that of a rim.
    static std::vector<Picture> ReadSheet(const QString& path);

    EmojiPictures() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace tessary
