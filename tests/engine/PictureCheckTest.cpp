#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/Director.h"
#include "engine/Preloader.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/PngHeader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/sdl/SdlPicture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/EngineHarness.h"
#include "support/PngBytes.h"
#include "support/SdlHarness.h"

using engine::PngHeader;

namespace {

// Goes by the string's length, so the zero bytes that a PNG contains are kept.
std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

}  // namespace

TEST(PngHeaderCheck, RefusesWhatWouldKeepADecoderLongOrLarge) {
    const std::string good = test::pngBytes(48, 40);
    // A PNG's closing chunk is 12 bytes: length, type and checksum of 4 each, with no data.
    std::string noEnd = good.substr(0, good.size() - 12);
    // The first 33 bytes are the 8-byte signature and the 25-byte header chunk. With the closing
    // chunk put straight after them, the chunks are well formed but hold no picture data.
    std::string noData = good.substr(0, 33) + good.substr(good.size() - 12);
    // The two false lengths are one near the top of the range and one equal to the file's size,
    // which cannot fit because the data starts well after the beginning. 4097 is one past the
    // limit, and a side of zero gets the same message as one too long. Cut to 20 bytes, the file
    // ends inside its header chunk.
    const std::pair<std::string, const char*> cases[] = {
        {test::with32At(good, test::kPngDataLengthAt, 0x7fffffff), "its chunks do not end within the file"},
        {test::with32At(good, test::kPngDataLengthAt, uint32_t(good.size())),
         "its chunks do not end within the file"},
        {noEnd, "its chunks do not end within the file"},
        {noData, "no picture data within the file"},
        {test::with32At(good, test::kPngWidthAt, 0), "0 x 40, more than 4096 a side"},
        {test::with32At(good, test::kPngWidthAt, 4097), "4097 x 40, more than 4096 a side"},
        {test::with32At(good, test::kPngHeightAt, 12000), "48 x 12000, more than 4096 a side"},
        {"GIF89a" + good, "not a PNG"},
        {good.substr(0, 20), "not a PNG"},
    };
    for (const auto& [bytes, fault] : cases) {
        SCOPED_TRACE(fault);
        std::string why;
        EXPECT_FALSE(PngHeader::check(bytesOf(bytes), engine::kMostPictureSide, why));
        EXPECT_EQ(why, fault);
    }
    std::string why;
    auto header = PngHeader::check(bytesOf(good), engine::kMostPictureSide, why);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 48u);
    EXPECT_EQ(header->height, 40u);
    // The limit itself is still allowed.
    EXPECT_TRUE(PngHeader::check(test::pngData(4096, 1), engine::kMostPictureSide, why));
}

// A broken or oversized local picture, a folder and an unreadable file in a picture's place: each
// is a placeholder with one line naming it, however often it is asked for.
TEST(TextureCacheChecks, EveryPictureThatCannotBeUsedLogsOneLineOnce) {
    test::EngineHarness h;
    auto dir = std::filesystem::temp_directory_path() / ("pupcare-pictures-" + std::to_string(::getpid()));
    // Makes the temporary folder and, inside it, a directory that bears a picture's name.
    std::filesystem::create_directories(dir / "folder.png");
    std::ofstream(dir / "endless.png", std::ios::binary)
        << test::with32At(test::pngBytes(48, 40), test::kPngDataLengthAt, 0x7fffffff);
    test::writePng((dir / "vast.png").string(), 4097, 8);
    test::writePng((dir / "locked.png").string(), 8, 8);
    std::filesystem::permissions(dir / "locked.png", std::filesystem::perms::none);
    // Root can open a file whatever its permissions, so this is found out by trying; the locked
    // case is then left out, as the file would load.
    const bool rootReadsAnything = std::ifstream(dir / "locked.png").good();
    // Exactly at the limit on one side, to show that the cache does not refuse too early.
    test::writePng((dir / "largest.png").string(), 4096, 2);
    h.director().getFileUtils().addSearchPath(dir.string() + "/");

    auto& cache = h.director().getTextureCache();
    const std::pair<const char*, const char*> cases[] = {
        {"endless.png", "(its chunks do not end within the file)"},
        {"vast.png", "(4097 x 8, more than 4096 a side)"},
        {"folder.png", "(not a file that can be read)"},
        {"locked.png", "(not a file that can be read)"},
    };
    for (const auto& [name, why] : cases) {
        if (std::string(name) == "locked.png" && rootReadsAnything) continue;
        SCOPED_TRACE(name);
        size_t before = h.logLines().size();
        // Asking three times must still give one log line, so the cache has to remember failures
        // as well as pictures.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(cache.addImage(name)->isPlaceholder());
        ASSERT_EQ(h.logLines().size(), before + 1);
        EXPECT_EQ(h.logLines().back(), "unreadable picture: " + (dir / name).string() + " " + why);
    }
    EXPECT_EQ(cache.addImage("largest.png")->getContentSize(), engine::Size(4096, 2));
    std::filesystem::permissions(dir / "locked.png", std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir);
}

// A relative search path (`--res-dir res` from the program's folder) finds and reads the pictures the
// same folder given absolutely does: a found path is read again, so it must not be searched for inside
// the search path a second time.
TEST(TextureCacheChecks, ARelativeSearchPathReadsWhatTheAbsoluteOneDoes) {
    const std::string res = "pupcare-res-" + std::to_string(::getpid());  // in the working directory
    const auto dir = std::filesystem::absolute(res);
    test::writePng((dir / "logo.png").string(), 12, 10);
    for (const std::string& searchPath : {dir.string(), res, "./" + res + "/"}) {
        SCOPED_TRACE(searchPath);
        test::EngineHarness h;
        h.director().getFileUtils().addSearchPath(searchPath);
        auto texture = h.director().getTextureCache().addImage("logo.png");
        EXPECT_FALSE(texture->isPlaceholder());
        EXPECT_EQ(texture->getContentSize(), engine::Size(12, 10));
        EXPECT_TRUE(h.director().getFileUtils().getDataFromFile("logo.png"));
    }
    std::filesystem::remove_all(dir);
}

// The decoded pictures share one budget, counted from the sizes their headers declare: a picture
// that would take them past it is refused before any decode, with one line naming it, whichever way it
// comes (a file, bytes, pixels decoded elsewhere, the preloader), and a released picture gives its
// share back.
TEST(TextureCacheBudget, RefusesPicturesBeyondItWithOneLineEach) {
    test::EngineHarness h;
    const auto dir =
        std::filesystem::temp_directory_path() / ("pupcare-budget-" + std::to_string(::getpid()));
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        test::writePng((dir / name).string(), 100, 100);
    h.director().getFileUtils().addSearchPath(dir.string());
    auto& cache = h.director().getTextureCache();
    EXPECT_EQ(cache.pictureBudget(), uint64_t(256) << 20);
    constexpr uint64_t kPicture = 100 * 100 * 4;
    cache.setPictureBudget(2 * kPicture + kPicture / 2);

    EXPECT_FALSE(cache.addImage("a.png")->isPlaceholder());
    EXPECT_FALSE(cache.addImage("b.png")->isPlaceholder());
    EXPECT_EQ(cache.pictureBytes(), 2 * kPicture);
    const size_t before = h.logLines().size();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(cache.addImage("c.png")->isPlaceholder());
    ASSERT_EQ(h.logLines().size(), before + 1);
    EXPECT_EQ(h.logLines().back(), "picture beyond the memory budget: " + (dir / "c.png").string() +
                                       " (100 x 100 with 0.1 of 0.1 MB in use)");
    EXPECT_FALSE(cache.addImageFromData("bytes", test::pngData(100, 100)));
    engine::Picture pixels{100, 100, {}};
    EXPECT_FALSE(cache.addPicture("pixels", pixels));
    EXPECT_EQ(h.logLines().size(), before + 3);
    EXPECT_EQ(cache.pictureBytes(), 2 * kPicture);

    // The preloader decodes nothing the cache would refuse; the load that asks for it says why, once.
    auto& preloader = h.director().getPreloader();
    preloader.preload({"d.png"});
    preloader.waitForPictures();
    h.frame();
    EXPECT_FALSE(cache.getTextureForKey("d.png"));
    EXPECT_TRUE(cache.addImage("d.png")->isPlaceholder());
    EXPECT_EQ(h.logLines().size(), before + 4);

    cache.removeTextureForKey("a.png");
    EXPECT_EQ(cache.pictureBytes(), kPicture);
    EXPECT_TRUE(cache.addPicture("pixels", pixels));
    EXPECT_EQ(cache.pictureBytes(), 2 * kPicture);
    // A picture let go because nothing shows it gives its share back (one that came as pixels stays).
    cache.removeUnusedTextures();
    EXPECT_FALSE(cache.getTextureForKey("b.png"));
    EXPECT_EQ(cache.pictureBytes(), kPicture);
    cache.removeAllTextures();
    EXPECT_EQ(cache.pictureBytes(), 0u);
    std::filesystem::remove_all(dir);
}

// The SDL backend hands SDL_image only bytes that pass the header check, however it is reached: a PNG
// with no end that SDL_image would decode, and one whose data claims far more than the file holds.
TEST(SdlPictureDecode, DecodesNothingThatFailsTheHeaderCheck) {
    test::SdlHarness h;
    const std::string good = test::pngBytes(6, 4);
    engine::Picture picture;
    ASSERT_TRUE(h.backend().loadTexture("good", bytesOf(good)));
    ASSERT_TRUE(h.backend().decodePicture(bytesOf(good), picture));
    for (const std::string& bad :
         {good.substr(0, good.size() - 12), test::with32At(good, test::kPngDataLengthAt, 0x100000F2)}) {
        EXPECT_FALSE(h.backend().loadTexture("bad", bytesOf(bad)));
        EXPECT_FALSE(h.backend().decodePicture(bytesOf(bad), picture));
    }
}

// A picture whose chunks are whole but whose data is broken fails in SDL_image, which keeps an error
// text for the thread: a thread that ends after such a decode leaves nothing behind (LeakSanitizer,
// under the asan preset, checks).
TEST(SdlPictureDecode, AFailedDecodeOnAThreadLeavesNothingBehind) {
    test::SdlHarness h;
    std::string broken = test::pngBytes(8, 8);
    broken[test::kPngDataLengthAt + 8] ^= 0x5a;  // the first byte of the picture data
    engine::Picture picture;
    for (int i = 0; i < 3; ++i) {
        bool decoded = true;
        std::thread([&] { decoded = h.backend().decodePicture(bytesOf(broken), picture); }).join();
        EXPECT_FALSE(decoded);
    }
}

// A download is decoded on its own thread; the engine thread only makes the texture of its pixels, which
// draws the picture.
TEST(SdlPictureDecode, DecodesOffTheEngineThreadIntoPixels) {
    test::SdlHarness h;
    std::string file = h.writePng("red.png", 5, 3, {255, 0, 0, 255});
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Picture picture;
    bool decoded = false;
    std::thread([&] { decoded = h.backend().decodePicture(bytes, picture); }).join();
    ASSERT_TRUE(decoded);
    EXPECT_EQ(picture.width, 5);
    EXPECT_EQ(picture.height, 3);
    EXPECT_GE(picture.bytes(), 15u * 3);
    auto texture = engine::Director::getInstance().getTextureCache().addPicture("red", picture);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getContentSize(), engine::Size(5, 3));
    auto sprite = engine::Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    h.scene()->addChild(sprite);
    const auto pixels = h.draw();
    for (int x : {0, 4})
        for (int y : {0, 2}) EXPECT_EQ(pixels.at(x, y), (engine::Color4B{255, 0, 0, 255})) << x << "," << y;
    EXPECT_FALSE(h.backend().decodePicture(bytesOf("not a picture"), picture));
}

// A picture is read as it was decoded: an opaque one comes in the format it is drawn in, one with a
// part-transparent pixel in the decoded format, each with the colours of its file.
TEST(SdlPictureDecode, AnOpaquePictureTakesTheDrawingFormatAndKeepsItsColours) {
    test::SdlHarness h;
    const engine::Color4B top{10, 200, 30, 255};
    struct Case {
        const char* name;
        engine::Color4B bottom;
        bool opaque;
    };
    for (const Case& c :
         {Case{"opaque", {250, 40, 90, 255}, true}, Case{"part-transparent", {250, 40, 90, 128}, false}}) {
        SCOPED_TRACE(c.name);
        std::ifstream in(h.writePng(std::string(c.name) + ".png", 3, 4, top, c.bottom), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        for (uint32_t drawFormat : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
            const auto picture = engine::SdlPicture::decode(bytes, drawFormat, {});
            ASSERT_TRUE(picture.surface);
            EXPECT_EQ(picture.opaque, c.opaque);
            const SDL_Surface& s = *picture.surface;
            EXPECT_EQ(s.format->format == drawFormat, c.opaque);
            auto at = [&s](int y) {
                engine::Color4B p{};
                const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
                SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row), s.format, &p.r, &p.g, &p.b, &p.a);
                return p;
            };
            EXPECT_EQ(at(0), top);
            EXPECT_EQ(at(3), c.bottom);
        }
    }
}

// A folder where a file should be is a missing file to every reader: one line naming it, no throw.
TEST(ResourceReaders, TakeAFolderInAFilesPlaceForAFileThatIsNotThere) {
    test::EngineHarness h;
    auto dir = std::filesystem::temp_directory_path() / ("pupcare-folders-" + std::to_string(::getpid()));
    for (const char* name : {"a.json", "a.atlas", "a.plist", "a.ExportJson"})
        std::filesystem::create_directories(dir / name);
    const std::string d = dir.string() + "/";
    // One call per reader. Some are given several bad paths, such as a folder for both the
    // skeleton and its atlas, and must still log a single line.
    const std::function<void()> reads[] = {
        [&] { engine::SkeletonAnimation::createWithJsonFile(d + "a.json", d + "a.atlas"); },
        [&] { engine::ParticleSystem::create(d + "a.plist"); },
        [&] { h.director().getSpriteFrameCache().addSpriteFramesWithFile(d + "a.plist"); },
        [&] {
            h.director().getArmatureDataManager().addArmatureFileInfo(d + "a.png", d + "a.plist",
                                                                      d + "a.ExportJson");
        },
    };
    for (const auto& read : reads) {
        size_t before = h.logLines().size();
        EXPECT_NO_THROW(read());
        ASSERT_EQ(h.logLines().size(), before + 1);
        // Matches any of the case's names, which leaves open which of them the reader reports.
        EXPECT_NE(h.logLines().back().find(d + "a."), std::string::npos) << h.logLines().back();
    }
    std::filesystem::remove_all(dir);
}
