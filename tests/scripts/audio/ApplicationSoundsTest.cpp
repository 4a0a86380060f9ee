#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "scripts/core/Application.h"

namespace SoundTests {
namespace {

using Game::Application;

using ApplicationSoundsTest = SoundFixture;

TEST_F(ApplicationSoundsTest, SoundsAreTheApplicationsAndSilentWithoutOne) {
    ASSERT_EQ(Application::instance, nullptr);
    Application::snd().tapBtn.PlayEffect();  // no application object: nothing, and no crash
    EXPECT_TRUE(Played().empty());

    Application app;
    app.sounds.tapBtn = Clip("tap");
    Application::instance = &app;
    Application::snd().tapBtn.PlayEffect();
    Application::instance = nullptr;
    EXPECT_EQ(Played(), std::vector<std::string>{"tap"});
}

}  // namespace
}  // namespace SoundTests
