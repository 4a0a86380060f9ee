#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "sdk/overlay/AdPlaceholders.h"
#include "sdk/overlay/PurchaseSheetPanel.h"
#include "sdk/overlay/WindowOverlays.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/engine/ui/support/UiFrameSetup.h"
#include "tests/support/frame/FrameDriver.h"

namespace {

using testing::ElementsAre;

struct UiInFrames {
    UiInFrames() { TestSupport::UseUiInFrameDriver(); }
};

// A game screen with one full-window button under whatever the overlays show, on the game's
// top layer and order.
class OverlayTest : public testing::Test, private UiInFrames {
protected:
    OverlayTest() {
        Engine::GameObject* screen = Engine::GameObject::Create("GameScreen");
        auto* canvas = screen->AddComponent<Engine::Canvas>();
        canvas->SetSortingLayerName("Effect");
        canvas->SetSortingOrder(32767);
        Engine::GameObject* button = Engine::GameObject::Create("GameButton", screen);
        button->Transform().SetAnchors({0, 0}, {1, 1});
        button->Transform().SetSizeDelta({0, 0});
        button->AddComponent<Engine::Image>();
        button->AddComponent<Engine::Button>()->OnClick().AddListener([this] { ++gameTaps; });
    }

    TestSupport::FrameDriver frames;
    int gameTaps = 0;
    std::vector<std::string> journal;
};

TEST_F(OverlayTest, AFullscreenAdBlocksTheGameUntilItsCloseButton) {
    Sdk::SimulatedAdNetwork network;
    Sdk::AdPlaceholders placeholders(network);
    network.SetOverlay(&placeholders);
    Sdk::FullscreenAdEvents events;
    events.clicked = [this](const std::string&, const Sdk::AdInfo&) { journal.push_back("clicked"); };
    events.hidden = [this](const std::string&, const Sdk::AdInfo&) { journal.push_back("hidden"); };
    events.rewardReceived = [this](const std::string&, const Sdk::AdReward&, const Sdk::AdInfo&) {
        journal.push_back("reward");
    };
    network.SetRewardedListener(events);
    Sdk::AdUnitScript script;
    script.adSeconds = 5.0;
    network.ScriptUnit("r", script);
    network.Initialize({"r"});
    frames.StepFrame();
    network.LoadRewardedAd("r");
    frames.StepFrame();
    network.ShowRewardedAd("r", "bonus");
    frames.StepFrames(2);
    ASSERT_NE(frames.Find("AdFullscreen"), nullptr);
    EXPECT_EQ(frames.TextOf("AdCloseCaption"), "Close 5");

    EXPECT_TRUE(frames.Tap("GameButton"));  // lands on the ad, not on the game
    frames.StepFrame();
    EXPECT_EQ(gameTaps, 0);
    EXPECT_THAT(journal, ElementsAre("clicked"));

    frames.StepSeconds(5.0);
    EXPECT_EQ(frames.TextOf("AdCloseCaption"), "Close");
    EXPECT_TRUE(frames.Tap("AdClose"));
    frames.StepFrames(2);
    EXPECT_EQ(frames.Find("AdFullscreen"), nullptr);
    EXPECT_THAT(journal, ElementsAre("clicked", "reward", "hidden"));
    EXPECT_TRUE(frames.Tap("GameButton"));
    EXPECT_EQ(gameTaps, 1);
}

TEST_F(OverlayTest, BannersAreStripsThatTakeClicks) {
    Sdk::SimulatedAdNetwork network;
    Sdk::AdPlaceholders placeholders(network);
    network.SetOverlay(&placeholders);
    Sdk::BannerEvents events;
    events.clicked = [this](const std::string& unit, const Sdk::AdInfo&) {
        journal.push_back("clicked " + unit);
    };
    network.SetBannerListener(events);
    network.Initialize({"b"});
    frames.StepFrame();
    network.CreateBanner("b", Sdk::BannerPosition::BottomCenter);
    network.SetBannerPlacement("b", "level_screen");
    network.ShowBanner("b");
    frames.StepFrames(2);
    Engine::GameObject* strip = frames.Find("AdBanner b");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(frames.TextOf("AdBannerLabel"), "Simulated banner: level_screen");
    const Engine::Vector2 centre = TestSupport::FrameDriver::ScreenCentreOf(*strip);
    const Engine::Vector2 screenCentre = TestSupport::FrameDriver::ScreenCentreOf(*frames.Find("GameButton"));
    EXPECT_FLOAT_EQ(centre.x, screenCentre.x);
    EXPECT_LT(centre.y, screenCentre.y);  // bottom half (screen y grows upwards)
    EXPECT_TRUE(frames.Tap("AdBanner b"));
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("clicked b"));
    EXPECT_EQ(gameTaps, 0);

    network.SetBannerPlacement("b", "win_screen");
    frames.StepFrame();
    EXPECT_EQ(frames.TextOf("AdBannerLabel"), "Simulated banner: win_screen");

    network.HideBanner("b");
    frames.StepFrame();
    EXPECT_EQ(frames.Find("AdBanner b"), nullptr);
}

TEST_F(OverlayTest, ThePurchaseSheetReportsThePlayersChoice) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("wc-sdk-overlay-" + std::to_string(getpid()));
    fs::create_directories(dir);
    Engine::KeyValueStore::Open(dir / "prefs.db");
    {
        Sdk::SimulatedStore store(
            {true, "http://127.0.0.1:9000/", "com.example.words", "", dir / "simulated-store"});
        store.SetCatalogue(Sdk::StoreCatalogue({{"coins_100", 99.0, "RUB", "99,00 ₽", "Coins", "", true}}));
        Sdk::PurchaseSheetPanel sheet;
        store.SetSheet(&sheet);
        Sdk::StoreListener listener;
        listener.processPurchase = [&](const Sdk::StoreProduct& product) {
            journal.push_back(store.IsPurchasedProductDeferred(product) ? "deferred" : "purchased");
            return Sdk::ProcessingResult::Pending;
        };
        store.Initialize(listener, {{"coins_100", Sdk::ProductType::Consumable}});
        frames.StepFrames(3);
        store.InitiatePurchase("coins_100");
        frames.StepFrames(2);
        EXPECT_TRUE(sheet.IsShown());
        EXPECT_EQ(frames.TextOf("PurchaseSheetProduct"), "Coins\n99,00 ₽");
        EXPECT_TRUE(frames.Tap("SheetPayLater"));
        frames.StepFrames(2);
        EXPECT_FALSE(sheet.IsShown());
        EXPECT_EQ(frames.Find("PurchaseSheet"), nullptr);
        EXPECT_THAT(journal, ElementsAre("deferred"));
        EXPECT_EQ(gameTaps, 0);
    }
    Engine::KeyValueStore::DeleteAll();
    Engine::KeyValueStore::Close();
    fs::remove_all(dir);
}

TEST_F(OverlayTest, InstallingTheWindowOverlaysPutsTheSharedNetworksAdsOnScreen) {
    Sdk::SimulatedAdNetwork& network = Sdk::SimulatedAdNetwork::Shared();
    Sdk::WindowOverlays::Install();
    network.Initialize({"i"});
    frames.StepFrame();
    network.LoadInterstitial("i");
    frames.StepFrame();
    network.ShowInterstitial("i", "pause");
    frames.StepFrames(10);
    EXPECT_NE(frames.Find("AdFullscreen"), nullptr);  // stays until closed
    Sdk::WindowOverlays::Uninstall();
    EXPECT_FALSE(Sdk::WindowOverlays::IsInstalled());
    network.Reset();
}

}  // namespace
