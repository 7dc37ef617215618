#pragma once

#include <QtQuick/private/qquickpixmapcache_p.h>

#include <future>
#include <map>
#include <mutex>
#include <tuple>

namespace tessary {

/// Pictures drawn on another thread before a view asks for them, such as a landscape that a scene shows in its first
/// frame: the view's own work goes on while the picture is drawn. A view that wants another size, or keeps the
/// picture's proportions within its size, gets it drawn then, as Qt would have drawn it.
class PreparedPictures final : public QQuickImageProviderWithOptions {
public:
    static constexpr const char* Name = "prepared";

    PreparedPictures() : QQuickImageProviderWithOptions(Image) {}

    /// `path` is the picture's file in the catalogue, and `pixels` the size that a view stretches it over. The loading
    /// scene and the main scene both open on the player's landscape, so a drawing is kept for two views, and then left
    /// to Qt's cache.
    void Prepare(const QString& key, const QString& path, QSize pixels);
    /// For a view that is being made and will ask with `requested` as its source size, `fit` if it keeps the picture's
    /// proportions. The drawing is kept for that one view, and the views of the same size then share Qt's cache.
    void PrepareForView(const QString& key, const QString& path, QSize requested, bool fit);
    /// Lets go of the drawings prepared for views that did not ask after all.
    void DropUnasked();
    bool Knows(const QString& key) const;

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize,
                        const QQuickImageProviderOptions& options) override;

private:
    struct Drawn {
        QImage Image;
        QSize Natural;
    };
    struct Drawing {
        std::shared_future<Drawn> Result;
        int Views = 1;
        int Served = 0;
    };
    /// A picture as a view asks for it: its key, its source size and whether it keeps its proportions.
    using Asked = std::tuple<QString, int, int, bool>;

    static Drawn Draw(const QString& path, QSize pixels);
    static Drawn DrawAsAsked(const QString& path, QSize requested, bool fit);
    void Add(const Asked& asked, const QString& path, Drawing drawing);

    mutable std::mutex mutex;
    std::map<Asked, Drawing> drawings;
    /// Every picture that was ever prepared, so that its address stays valid after its drawing has gone.
    std::map<QString, QString> paths;
};

}  // namespace tessary
