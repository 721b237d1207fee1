/*
 * Checks where pictures are kept, how they are written as PNG files, and how a photo travels from
 * request to saver. Photos' takePhoto just notes the request; the next player step calls the
 * grabber for the picture and passes it to the saver under a name made from the clock. A saver
 * must be set first, or the request is refused. The last test keeps its pictures in memory, the
 * others use a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/HeadlessPlayer.h"
#include "engine/frontend/PngFile.h"
#include "engine/photo/FolderPictureSaver.h"
#include "engine/photo/MemoryPictureSaver.h"
#include "engine/photo/Photos.h"

namespace {

namespace fs = std::filesystem;
using engine::FolderPictureSaver;

// A temporary folder that lives as long as the object. It must be made inside a running test,
// because its name includes that test's name.
class Folder {
public:
    Folder() : path_(fs::temp_directory_path() / ("muddle-photo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // Runs as well when a failed ASSERT leaves the test early.
    ~Folder() { fs::remove_all(path_); }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    std::string str() const { return path_.string(); }

private:
    fs::path path_;
};

TEST(FolderPictureSaver, PicturesFolderFromTheVariableTheUserDirsFileOrHome) {
    Folder home;
    fs::create_directories(home / ".config");
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before anything reads it.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                          "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                          "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    const std::string h = home.str();
    struct Case {
        std::map<std::string, std::string> variables;
        std::string folder;
    };
    // An absolute path in the variable wins; a relative one is passed over for the user-dirs file,
    // where $HOME is filled in. The fourth case moves the configuration to a folder without that
    // file, so the one in .config is not consulted and Pictures under the home folder is used.
    // With no variables the answer is empty.
    const Case cases[] = {
        {{{"XDG_PICTURES_DIR", "/srv/photos"}, {"HOME", h}}, "/srv/photos"},
        {{{"XDG_PICTURES_DIR", "relative/photos"}, {"HOME", h}}, h + "/Bilder"},  // not a folder one can name
        {{{"HOME", h}}, h + "/Bilder"},
        {{{"HOME", h}, {"XDG_CONFIG_HOME", h + "/elsewhere"}}, h + "/Pictures"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // Answers as getenv does, with null for a variable that is not set.
        EXPECT_EQ(FolderPictureSaver::picturesFolder([&](const char* name) -> const char* {
                      const auto it = c.variables.find(name);
                      return it == c.variables.end() ? nullptr : it->second.c_str();
                  }),
                  c.folder);
    }
}

TEST(FolderPictureSaver, WritesPngsUnderNamesOfTheirOwnAndRefusesWhatItCannotKeep) {
    Folder folder;
    const engine::PixelImage picture(4, 3, {10, 200, 30, 255});
    FolderPictureSaver saver((folder / "new" / "Pictures").string());  // made when needed
    const auto first = saver.save(picture, "wondrous-muddle-2027-01-03-101500");
    ASSERT_TRUE(first);
    EXPECT_EQ(fs::path(*first).filename(), "wondrous-muddle-2027-01-03-101500.png");
    const auto read = engine::PngFile::read(*first);
    ASSERT_TRUE(read);
    // PNG loses nothing, so the pixels must match exactly.
    EXPECT_EQ(read->rgba, picture.rgba);
    // A name already taken gets a number before its extension, and the first picture is not
    // overwritten.
    const auto second = saver.save(picture, "wondrous-muddle-2027-01-03-101500");
    ASSERT_TRUE(second);
    EXPECT_EQ(fs::path(*second).filename(), "wondrous-muddle-2027-01-03-101500 2.png");

    EXPECT_FALSE(saver.save(engine::PixelImage{}, "empty"));
    // A name that would lead out of the folder is refused.
    EXPECT_FALSE(saver.save(picture, "../outside"));
    std::ofstream(folder / "a-file") << "not a folder";
    EXPECT_FALSE(FolderPictureSaver((folder / "a-file").string()).save(picture, "x"));
    EXPECT_FALSE(FolderPictureSaver("").save(picture, "x"));
    // nothing half-written is left behind
    for (const auto& entry : fs::recursive_directory_iterator(folder.str()))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
}

TEST(Photos, APhotoAskedForIsTakenAtTheEndOfTheFrameAndNamedByTheClock) {
    engine::HeadlessPlayer player;
    engine::Photos& photos = player.engine().system<engine::Photos>();
    // Nowhere to keep it, said once however often the button is tapped.
    EXPECT_FALSE(photos.takePhoto());
    EXPECT_FALSE(photos.takePhoto());
    ASSERT_EQ(player.engine().log().count(), 1u);
    EXPECT_TRUE(player.engine().log().contains("Photo: there is nowhere to keep it", engine::LogLevel::Warning));
    auto saver = std::make_unique<engine::MemoryPictureSaver>();
    // Taken before the move: the saver stays at the same address once photos owns it, so the test
    // can still look inside.
    engine::MemoryPictureSaver& kept = *saver;
    photos.setSaver(std::move(saver));
    int grabs = 0;
    photos.setGrabber([&] {
        ++grabs;
        return engine::PixelImage(2, 2, {1, 2, 3, 255});
    });
    // Steps without a request must not grab a picture.
    player.step(3);
    EXPECT_EQ(grabs, 0);
    ASSERT_TRUE(photos.takePhoto());
    player.step();
    EXPECT_EQ(grabs, 1);
    ASSERT_EQ(kept.kept.size(), 1u);
    // without a clock: 2000-01-01 and the engine's unscaled time
    EXPECT_EQ(kept.kept[0].first, "wondrous-muddle-2000-01-01-000000");
    photos.setClock([] { return engine::Photos::Stamp{2027, 1, 3, 14, 5, 9}; });
    photos.takePhoto();
    // Two steps but one more grab: the first step uses up the request.
    player.step(2);
    EXPECT_EQ(grabs, 2);
    ASSERT_EQ(kept.kept.size(), 2u);
    // Single digits are padded, so 14, 5 and 9 become 140509 and the names sort by time.
    EXPECT_EQ(kept.kept[1].first, "wondrous-muddle-2027-01-03-140509");
    EXPECT_EQ(photos.photosKept(), 2);

    // A picture that could not be made keeps nothing and says so.
    photos.setGrabber([] { return engine::PixelImage{}; });
    photos.takePhoto();
    player.step();
    EXPECT_EQ(kept.kept.size(), 2u);
    // A failed photo also clears the name of the one saved before it.
    EXPECT_EQ(photos.lastSaved(), "");
}

}  // namespace
