#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"

namespace fs = std::filesystem;
using Engine::LogLevel;
using Engine::Resources;

namespace {

// A small assets folder of its own, with a secret file beside it that no path may reach.
class ResourcesTest : public testing::Test {
protected:
    ResourcesTest() {
        TestSupport::FreshGame::Reset();
        Write("assets/Configs/profile.json", "{\"json\":1}");
        Write("assets/Configs/profile.txt", "text");
        Write("assets/Lang/en.txt", "hello");
        Write("assets/Notes/readme", "plain");
        Write("assets/Levels/En/chapter_2.json", "2");
        Write("assets/Levels/En/chapter_1.json", "1");
        Write("assets/Sprites/coin.png", "png");
        Write("secret.txt", "secret");
        fs::create_directory_symlink(folder.Path(), folder.Path() / "assets/escape");
        Resources::SetAssetsRoot(folder.Path() / "assets");
    }
    ~ResourcesTest() override { TestSupport::FreshGame::Reset(); }
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((folder.Path() / relative).parent_path());
        std::ofstream(folder.Path() / relative) << text;
    }

    TestSupport::TestFolder folder;
};

TEST_F(ResourcesTest, TextIsFoundByExtensionInOrder) {
    EXPECT_EQ(Resources::LoadText("Configs/profile"), "{\"json\":1}");
    EXPECT_EQ(Resources::LoadText("Lang/en"), "hello");
    EXPECT_EQ(Resources::LoadText("Notes/readme"), "plain");
    EXPECT_EQ(Resources::LoadText("Configs/profile.txt"), "text");
}

TEST_F(ResourcesTest, MissingResourceLogsAndReturnsNothing) {
    TestSupport::LogCapture log;
    EXPECT_EQ(Resources::LoadText("Configs/nothing"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Resource Configs/nothing not found!"));
    EXPECT_EQ(Resources::TryLoadText("Configs/nothing"), std::nullopt);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(Resources::ResolveSprite("Sprites/gem"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Resource Sprites/gem not found!"));
    EXPECT_EQ(Resources::ResolveSprite("Sprites/coin")->filename(), "coin.png");
}

TEST_F(ResourcesTest, PathsThatWouldLeaveTheAssetsFolderAreRefused) {
    const char* refused[] = {
        "../secret",        "Configs/../../secret", "/etc/passwd", "Configs\\profile", "",
        "Configs//profile", "./Configs/profile",
        "escape/secret",  // a link inside assets pointing out of it
        "Configs/.."};
    for (const char* path : refused) {
        TestSupport::LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 1) << path;
    }
    EXPECT_FALSE(Resources::IsSafePath("a/../b"));
    EXPECT_TRUE(Resources::IsSafePath("Levels/En/chapter_1"));
    EXPECT_TRUE(Resources::ListFolder("..").empty());
    EXPECT_TRUE(Resources::ListFolder("escape").empty());
}

TEST_F(ResourcesTest, FolderListingIsSortedAndWithoutExtensions) {
    const std::vector<std::string> expected{"Levels/En/chapter_1", "Levels/En/chapter_2"};
    EXPECT_EQ(Resources::ListFolder("Levels/En"), expected);
    EXPECT_EQ(Resources::ListFolder("Levels/En/"), expected);
    EXPECT_TRUE(Resources::ListFolder("Levels/Ru").empty());
}

TEST_F(ResourcesTest, BuildersMakeScreensByPath) {
    Engine::GameObject* parent = Engine::GameObject::Create("Canvas");
    Resources::RegisterBuilder("UI/Panels/Message", Resources::Builder([](Engine::GameObject* under) {
                                   return Engine::GameObject::Create("MessagePanel", under);
                               }));
    EXPECT_TRUE(Resources::HasBuilder("UI/Panels/Message"));
    Engine::GameObject* made = Resources::Instantiate("UI/Panels/Message", parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), parent);

    TestSupport::LogCapture log;
    EXPECT_EQ(Resources::Instantiate("UI/Panels/Missing", parent), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Resource UI/Panels/Missing not found!"));
}

TEST(ResourcesRootTest, RootComesFromTheEnvironment) {
    Resources::Reset();
    const char* fromEnvironment = std::getenv("WC_ASSETS");
    ASSERT_NE(fromEnvironment, nullptr);
    EXPECT_EQ(Resources::AssetsRoot(), fs::path(fromEnvironment));
}

}  // namespace
