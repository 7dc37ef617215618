#include "platform/engine/internal/assets.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>

#include "platform/engine/internal/emoji_pictures.h"

namespace tessary {

FileAssets::FileAssets(std::filesystem::path folder) : folder(std::move(folder)) {
    const QString art = ":/art/";
    for (QDirIterator files(art, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        const std::string key = path.first(path.lastIndexOf('.')).sliced(art.size()).toStdString();
        if (path.endsWith(".emoji")) {
            for (const auto& picture : EmojiPictures::ReadSheet(path)) {
                pictures[key + "/" + picture.Name] = picture.Url;
                pictures["grey/" + key + "/" + picture.Name] = picture.GreyUrl;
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
    if (key.starts_with('/') || key.contains("..")) return std::nullopt;
    QFile file(folder / key);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    std::string bytes(static_cast<size_t>(file.size()), '\0');
    if (file.read(bytes.data(), file.size()) != file.size()) return std::nullopt;
    return bytes;
}

std::string FileAssets::PictureUrl(std::string_view key) const {
    const auto found = pictures.find(key);
    return found == pictures.end() ? "" : found->second;
}

}  // namespace tessary
