#include "libs/tav/ImageCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/os/DataFolder.h"
#include "engine/os/Files.h"
#include "tests/libs/tav/TestPictures.h"
#include "tests/libs/ui/support/WidgetFrame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/http/HttpTestServer.h"

namespace Tav {
namespace {

using TestSupport::HttpReply;

// Pictures served by a loopback server into a device folder of the test's own.
class ImageCacheTest : public ::testing::Test {
protected:
    ImageCacheTest() {
        ImageCache::Reset();
        folder = "/imagecache-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "/";
        std::filesystem::remove_all(Engine::DataFolder::Path().string() + folder);
        server.Route("GET", "/pics/a.png", HttpReply::Bytes(TavTest::kPng, "image/png"));
    }
    ~ImageCacheTest() override {
        ImageCache::Reset();
        Engine::HttpClient::Shutdown();
    }

    struct Result {
        std::shared_ptr<Engine::Texture> texture;
        std::string failure;
        int calls = 0;
    };

    void Get(const std::string& name, Result& result, const std::string& cacheFolder = "") {
        ImageCache::Get(
            name, cacheFolder.empty() ? folder : cacheFolder, server.Url("/pics/"),
            [&result](const ImageLoader::Texture& t) {
                result.texture = t;
                ++result.calls;
            },
            [&result](const std::runtime_error& e) {
                result.failure = e.what();
                ++result.calls;
            });
    }

    // Frames, waiting on the sockets between them, until the condition holds.
    bool FramesUntil(const std::function<bool()>& done) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            Engine::HttpClient::Wait(10);
            frame.Driver().StepFrame();
        }
        return true;
    }

    std::string DevicePath(const std::string& name) const {
        return Engine::DataFolder::Path().string() + folder + name;
    }
    int Downloads() const { return static_cast<int>(server.Requests().size()); }

    TestSupport::WidgetFrame frame;
    TestSupport::HttpTestServer server;
    std::string folder;
};

TEST_F(ImageCacheTest, TwoUsersShareOneDownloadAndTheNextRunReadsTheDevice) {
    Result first, second;
    Get("a.png", first);
    Get("a.png", second);
    ASSERT_TRUE(FramesUntil([&] { return first.calls && second.calls; }));
    ASSERT_NE(first.texture, nullptr);
    EXPECT_EQ(first.texture, second.texture);
    EXPECT_EQ(first.texture->Width(), 2);
    EXPECT_EQ(ImageCache::Find("a.png", folder)->usages, 2);
    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(Engine::Files::Read(DevicePath("a.png")), TavTest::kPng);

    ImageCache::Release("a.png", folder);
    ImageCache::Release("a.png", folder);
    ImageCache::ClearUnusedImages();
    EXPECT_EQ(ImageCache::Find("a.png", folder), nullptr);

    Result again;
    Get("a.png", again);
    EXPECT_EQ(again.calls, 1) << "the device copy arrives inside Get";
    EXPECT_NE(again.texture, nullptr);
    EXPECT_EQ(Downloads(), 1);
}

TEST_F(ImageCacheTest, ClearingOneFolderKeepsTheOthers) {
    Result mine, other;
    Get("a.png", mine);
    Get("a.png", other, folder + "other/");
    ASSERT_TRUE(FramesUntil([&] { return mine.calls && other.calls; }));
    ImageCache::Release("a.png", folder);
    ImageCache::Release("a.png", folder + "other/");
    ImageCache::ClearUnusedImages(folder);
    EXPECT_EQ(ImageCache::Find("a.png", folder), nullptr);
    EXPECT_NE(ImageCache::Find("a.png", folder + "other/"), nullptr);

    TestSupport::LogCapture log;
    ImageCache::DebugInfo();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "Cache: a.png:0 "));
}

TEST_F(ImageCacheTest, AnAnswerThatIsNoPictureFailsAndWritesNothing) {
    server.Route("GET", "/pics/page.png", HttpReply::Text("<html>gone</html>"));
    server.Route("GET", "/pics/missing.png", HttpReply::Text("no", 404));
    Result page, missing;
    Get("page.png", page);
    Get("missing.png", missing);
    ASSERT_TRUE(FramesUntil([&] { return page.calls && missing.calls; }));
    EXPECT_EQ(page.failure, "image not available");
    EXPECT_NE(missing.failure, "");
    EXPECT_NE(missing.failure, "image not available");
    EXPECT_FALSE(std::filesystem::exists(DevicePath("page.png")));
    EXPECT_EQ(ImageCache::Find("page.png", folder), nullptr) << "the next Get tries again";
}

TEST_F(ImageCacheTest, ACorruptDeviceCopyIsDownloadedAgainAndReplaced) {
    std::filesystem::create_directories(Engine::DataFolder::Path().string() + folder);
    std::ofstream(DevicePath("a.png"), std::ios::binary) << TavTest::kPng.substr(0, 30);
    Result result;
    Get("a.png", result);
    ASSERT_TRUE(FramesUntil([&] { return result.calls != 0; }));
    EXPECT_NE(result.texture, nullptr);
    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(Engine::Files::Read(DevicePath("a.png")), TavTest::kPng);
}

TEST_F(ImageCacheTest, NamesThatLeaveTheCacheFolderAreRefused) {
    TestSupport::LogCapture log;
    struct Case {
        std::string name;
        std::string folder;
    };
    for (const Case& c : {Case{"../a.png", "/avatars/"}, Case{"a/b.png", "/avatars/"},
                          Case{"a.png", "/avatars/../../"}, Case{"..", "/avatars/"}, Case{"", "/avatars/"}}) {
        SCOPED_TRACE(c.folder + c.name);
        Result result;
        Get(c.name, result, c.folder);
        EXPECT_EQ(result.calls, 1);
        EXPECT_EQ(result.texture, nullptr);
        EXPECT_EQ(ImageCache::Find(c.name, c.folder), nullptr);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 5);
    EXPECT_EQ(Downloads(), 0);
}

}  // namespace
}  // namespace Tav
