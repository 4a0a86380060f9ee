#include "scripts/ui/chapter/ChapterBackgrounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/ui/Texture.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/SchemeContext.h"
#include "scripts/ui/chapter/ChapterPicture.h"
#include "tests/support/FreshGame.h"
#include "tests/support/TestFolder.h"

namespace Game {
namespace {

using Key = ChapterBackgrounds::Key;

class ChapterBackgroundsTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::FreshGame::Reset(); }
    void TearDown() override { TestSupport::FreshGame::Reset(); }
};

std::string PathOf(const std::string& name) {
    return std::string(ChapterBackgrounds::PathPrefix) + name;
}

TEST_F(ChapterBackgroundsTest, ParseReadsTheChapterAndLanguageOfAChapterPathOnly) {
    struct Case {
        std::string path;
        std::optional<Key> key;
    };
    const std::vector<Case> cases = {
        {PathOf("7"), Key{7, ""}},        {PathOf("1_en"), Key{1, "en"}},
        {PathOf("2_ru"), Key{2, "ru"}},   {PathOf("0_en"), Key{0, "en"}},
        {PathOf("-3"), Key{-3, ""}},      {PathOf(""), std::nullopt},
        {PathOf("x"), std::nullopt},      {PathOf("3_"), std::nullopt},
        {PathOf("3_EN"), std::nullopt},   {PathOf("3.png"), std::nullopt},
        {PathOf("3_en/4"), std::nullopt}, {"UI/Other/chapter_3", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChapterBackgrounds::Parse(c.path), c.key) << c.path;
}

TEST_F(ChapterBackgroundsTest, EveryChapterGetsAPictureAndTheSameOneOnEachAsk) {
    Scheme::SchemeContext::SetLanguageSource([] { return std::string("ru"); });
    for (std::int32_t id : {1, 2, 3, 160, 5000}) {
        Scheme::ChapterData chapter;
        chapter.chapterId = id;
        auto sprite = ChapterBackgrounds::Get(chapter);
        ASSERT_NE(sprite, nullptr) << id;
        EXPECT_GT(sprite->GetTexture()->Width(), 0);
        EXPECT_EQ(ChapterBackgrounds::Get(chapter), sprite) << id;
    }
    EXPECT_EQ(ChapterBackgrounds::Get("UI/Other/missing"), nullptr);
}

TEST_F(ChapterBackgroundsTest, AShippedPictureWinsOverTheDrawnOne) {
    TestSupport::TestFolder folder;
    const std::filesystem::path dir = folder.Path() / "UI/Adventure/ChaptersSprite";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(Engine::Texture::Solid({10, 20, 30, 255}, 4, 6)->SavePng((dir / "chapter_9.png").string()));
    Engine::Resources::SetAssetsRoot(folder.Path());

    auto shipped = ChapterBackgrounds::Get(PathOf("9"));
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->GetTexture()->Width(), 4);
    EXPECT_EQ(shipped->GetTexture()->Pixels().front(), (Engine::Color32{10, 20, 30, 255}));
    EXPECT_EQ(ChapterBackgrounds::Get(PathOf("10"))->GetTexture()->Width(), ChapterPicture::Width);
}

TEST(ChapterPictureTest, AnIdAndLanguageAlwaysDrawTheSameOpaquePictureAndOthersDiffer) {
    auto first = ChapterPicture::Draw(1, "en");
    ASSERT_EQ(first->Width(), ChapterPicture::Width);
    ASSERT_EQ(first->Height(), ChapterPicture::Height);
    EXPECT_EQ(ChapterPicture::Draw(1, "en")->Pixels(), first->Pixels());
    for (const Engine::Color32& pixel : first->Pixels())
        ASSERT_EQ(pixel.a, 255);
    EXPECT_NE(ChapterPicture::Draw(1, "ru")->Pixels(), first->Pixels());
    EXPECT_NE(ChapterPicture::Draw(1, "")->Pixels(), first->Pixels());
    EXPECT_NE(ChapterPicture::Draw(2, "en")->Pixels(), first->Pixels());
}

TEST(ChapterPictureTest, TheTintTurnsByFortySevenDegreesAChapter) {
    struct Case {
        std::int32_t id;
        Engine::Color tint;
    };
    // Hue 0 (red), 47 x 2 = 94 (green side), 47 x 5 = 235 (blue), and -1 wraps to 313.
    const std::vector<Case> cases = {
        {0, {0.7f, 0.315f, 0.315f, 1}},
        {2, {0.4818f, 0.7f, 0.315f, 1}},
        {5, {0.315f, 0.3471f, 0.7f, 1}},
        {-1, {0.7f, 0.315f, 0.6166f, 1}},
    };
    for (const Case& c : cases) {
        const Engine::Color tint = ChapterPicture::Tint(c.id);
        EXPECT_NEAR(tint.r, c.tint.r, 1e-3) << c.id;
        EXPECT_NEAR(tint.g, c.tint.g, 1e-3) << c.id;
        EXPECT_NEAR(tint.b, c.tint.b, 1e-3) << c.id;
    }
}

}  // namespace
}  // namespace Game
