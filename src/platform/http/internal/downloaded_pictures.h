#pragma once

#include <QtQuick/QQuickImageProvider>
#include <memory>
#include <string>

namespace tessary {

/// Shows the pictures that the game downloaded, from memory, so that a kill leaves no file of them behind. Qt asks a
/// provider in the frame that shows its picture.
class DownloadedPictures final : public QQuickImageProvider {
public:
    static constexpr const char* Name = "downloaded";

    struct Kept {
        /// What an image of a scene takes as its source.
        std::string Source;
        /// The picture is let go with the last copy of this.
        std::shared_ptr<void> Storage;
    };

    DownloadedPictures() : QQuickImageProvider(Image) {}

    /// Any thread may call this.
    static Kept Keep(QImage image);

    /// Every view takes the picture at its own size.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace tessary
