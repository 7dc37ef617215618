#pragma once

#include <QtQuick/QQuickImageProvider>
#include <future>
#include <map>
#include <mutex>

namespace tessary {

/// Pictures drawn on another thread before a view asks for them, such as a landscape that a scene shows in its first
/// frame: the view's own work goes on while the picture is drawn. A view that asks for another size gets it drawn then.
class PreparedPictures final : public QQuickImageProvider {
public:
    static constexpr const char* Name = "prepared";

    PreparedPictures() : QQuickImageProvider(Image) {}

    /// `path` is the picture's file in the catalogue. The loading scene and the main scene both open on the player's
    /// landscape, so a picture is kept for two views, and then left to Qt's cache.
    void Prepare(const QString& key, const QString& path, QSize pixels);
    bool Knows(const QString& key) const;

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    struct Drawing {
        QSize Pixels;
        std::shared_future<QImage> Image;
        int Served = 0;
    };

    static QImage Draw(const QString& path, QSize pixels);

    mutable std::mutex mutex;
    std::map<QString, Drawing> drawings;
    /// Every picture that was ever prepared: its address stays valid after its drawing has gone.
    std::map<QString, QString> paths;
};

}  // namespace tessary
