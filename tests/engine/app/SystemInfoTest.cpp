#include <gtest/gtest.h>

#include "engine/app/Host.h"
#include "engine/app/SystemInfo.h"
#include "tests/support/frame/FrameDriver.h"

using Engine::SystemInfo;

namespace {

TEST(SystemInfoTest, LanguageCodeOfLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "ru"}, {"uk_UA", "uk"}, {"de", "de"},      {"C", "en"},
        {"POSIX", "en"},       {"", "en"},      {"C.UTF-8", "en"}, {"EN_us", "en"},
    };
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(SystemInfo::LanguageCodeOfLocale(locale), code) << locale;
}

TEST(SystemInfoTest, LanguageNames) {
    EXPECT_EQ(SystemInfo::LanguageName("uk"), "Ukrainian");
    EXPECT_EQ(SystemInfo::LanguageName("be"), "Belarusian");
    EXPECT_EQ(SystemInfo::LanguageName("xx"), "Unknown");
}

TEST(SystemInfoTest, MachineFactsAndOverride) {
    SystemInfo::Reset();
    const SystemInfo::Facts& facts = SystemInfo::Current();
    EXPECT_GT(facts.cpuCount, 0);
    EXPECT_GT(facts.memoryMB, 0);
    EXPECT_EQ(facts.osName, "Linux");
    EXPECT_FALSE(facts.applicationId.empty());

    SystemInfo::Facts russian = facts;
    russian.languageCode = "ru";
    SystemInfo::Set(russian);
    EXPECT_EQ(SystemInfo::SystemLanguage(), "Russian");
    SystemInfo::Reset();
}

TEST(SystemInfoTest, ScreenSizeComesFromTheBackend) {
    TestSupport::FrameDriver frames;
    frames.Backend().SetScreenSize({720, 1280});
    EXPECT_EQ(SystemInfo::ScreenWidth(), 720);
    EXPECT_EQ(SystemInfo::ScreenHeight(), 1280);
    Engine::Host::SetBackend(nullptr);
    EXPECT_EQ(SystemInfo::ScreenWidth(), 0);
}

}  // namespace
