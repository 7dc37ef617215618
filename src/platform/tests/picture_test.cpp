#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "driver/game_test.h"
#include "platform/finally.h"
#include "platform/http/internal/downloaded_pictures.h"
#include "platform/http/picture.h"
#include "platform/storage/data_folder.h"

namespace tessary {
namespace {

using Downloads = GameTest;

TEST_F(Downloads, APictureShowsAtOnceFromMemoryAndLeavesNoFileBehind) {
    const TemporaryFolder temporary;
    const char* const given = std::getenv("TMPDIR");
    const Finally restore([previous = std::string(given ? given : "")] {
        if (previous.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", previous.c_str(), 1);
    });
    setenv("TMPDIR", temporary.Path().c_str(), 1);

    std::optional<Picture> picture = DecodePicture(
        "promo",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30"/></svg>)");
    ASSERT_TRUE(picture);
    // A kill leaves whatever is there: a file for each picture, when they were shown from files.
    EXPECT_TRUE(std::filesystem::is_empty(temporary.Path()));

    StartScene(R"(Image { objectName: "Shown" })");
    Item("Shown").Set("source", picture->Source);
    EXPECT_EQ(Item("Shown").Get("status").AsNumber(), 1);
    EXPECT_EQ(Item("Shown").Get("implicitWidth").AsNumber(), 40);

    // Its memory goes with the last copy; Qt's cache keeps what it drew meanwhile.
    const QString id = QString::fromStdString(picture->Source).section('/', -1);
    QSize size;
    EXPECT_FALSE(DownloadedPictures().requestImage(id, &size, {}).isNull());
    picture.reset();
    EXPECT_TRUE(DownloadedPictures().requestImage(id, &size, {}).isNull());
}

}  // namespace
}  // namespace tessary
