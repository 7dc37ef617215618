/*
 * Maps picture keys to the URLs of art compiled into the program, and reads other content from a
 * folder on disk. The constructor fills the catalogue, and every picture lookup goes through it.
 * Preparing a picture hands it to `PreparedPictures`, after which `PictureUrl` can answer with the
 * prepared version.
 */
#include "platform/engine/internal/assets.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>

#include "platform/engine/internal/emoji_pictures.h"

namespace tessary {

FileAssets::FileAssets(std::filesystem::path folder) : folder(std::move(folder)) {
    const QString art = ":/art/";
    for (QDirIterator files(art, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        // ":/art/icons/coin.png" gives the key "icons/coin".
        const std::string key = path.first(path.lastIndexOf('.')).sliced(art.size()).toStdString();
        if (path.endsWith(".emoji")) {
            for (const auto& picture : EmojiPictures::ReadSheet(path)) {
                pictures[key + "/" + picture.Name] = picture.Url;
                pictures["grey/" + key + "/" + picture.Name] = picture.GreyUrl;
                // `emplace` keeps the first picture that claims a bare name, while the full keys
                // above replace what they find.
                pictures.emplace(picture.Name, picture.Url);
            }
            continue;
        }
        const std::string url = "qrc" + path.toStdString();
        pictures[key] = url;
        pictures.emplace(files.fileInfo().completeBaseName().toStdString(), url);
    }
}

std::optional<std::string> FileAssets::Read(std::string_view key) const {
    // Appending an absolute path would replace the folder, and ".." could climb out of it.
    if (key.starts_with('/') || key.contains("..")) return std::nullopt;
    QFile file(folder / key);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    std::string bytes(static_cast<size_t>(file.size()), '\0');
    if (file.read(bytes.data(), file.size()) != file.size()) return std::nullopt;
    return bytes;
}

void FileAssets::PreparePicture(std::string_view key, Vec2 pixels) {
    const auto found = pictures.find(key);
    if (found == pictures.end() || !found->second.starts_with("qrc:")) return;
    const QSize size(static_cast<int>(pixels.X), static_cast<int>(pixels.Y));
    // Without its first three letters, "qrc:/art/icons/coin.png" is the resource path that Qt's
    // file classes open.
    prepared->Prepare(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())),
                      QString::fromStdString(found->second.substr(3)), size);
}

bool FileAssets::PrepareForView(std::string_view key, QSize requested, bool fit) const {
    const auto found = pictures.find(key);
    if (found == pictures.end()) return false;
    if (found->second.starts_with("qrc:")) {
        prepared->PrepareForView(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())),
                                 QString::fromStdString(found->second.substr(3)), requested, fit);
    }
    // True for every key in the catalogue, even when its URL is not a resource and nothing was
    // prepared.
    return true;
}

std::string FileAssets::PictureUrl(std::string_view key) const {
    const auto found = pictures.find(key);
    if (found == pictures.end()) return "";
    const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    return prepared->Knows(name) ? fmt::format("image://{}/{}", PreparedPictures::Name, key) : found->second;
}

}  // namespace tessary
