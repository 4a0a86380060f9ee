#include "scripts/audio/SoundCfg.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "SoundFixture.h"
#include "tests/support/LogCapture.h"

namespace SoundTests {
namespace {

using Game::SoundCfg;

using SoundCfgTest = SoundFixture;

TEST_F(SoundCfgTest, ShippedConfigurationLoadsEveryClip) {
    SoundCfg config = SoundCfg::Load();
    int clips = 0;
    std::apply(
        [&](const auto&... member) {
            auto check = [&](const auto& entry, std::string_view key) {
                if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, SoundCfg::GroupAudioClip>) {
                    EXPECT_GE(entry.variations.size(), 2u) << key;
                    for (const auto& variation : entry.variations)
                        EXPECT_NE(variation.clip, nullptr) << key;
                } else {
                    EXPECT_NE(entry.clip, nullptr) << key;
                    EXPECT_GT(entry.volume, 0.0f) << key;
                }
                ++clips;
            };
            (check(config.*member.pointer, member.key), ...);
        },
        SoundCfg::JsonMembers());
    EXPECT_EQ(clips, 25);

    config.tapBtn.PlayEffect();
    config.addCard.PlayEffect();
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_EQ(Played()[0], "tapBtn");
    EXPECT_EQ(Played()[1].rfind("addCard", 0), 0u);
}

TEST_F(SoundCfgTest, MissingConfigurationGivesSilentClips) {
    TestSupport::LogCapture log;
    SoundCfg config = SoundCfg::Load("Sounds/NoSuchConfig");
    EXPECT_EQ(config.tapBtn.clip, nullptr);
    config.tapBtn.PlayEffect();
    config.flipCard.PlayEffect();
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Sounds/NoSuchConfig"));
}

}  // namespace
}  // namespace SoundTests
