/*
 * Builds the scene the wheel tests share and gives them short ways to change it and read it. The
 * constructor replaces the wheel sounds with recorded clips, installs the panels, builds the HUD,
 * and fills a configuration in which each wheel has a single sector that can win, so results do
 * not depend on chance. It then listens for balance changes and writes each into `changes` as
 * text. The setters write directly to the live configuration and profile, so tests call them
 * before the step that is to see the new value.
 */
#include "tests/scripts/ui/wheel/WheelScene.h"

#include <memory>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "libs/core/Stats.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/scheme/WheelData.h"
#include "scripts/stats/BalanceChangeEvent.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "scripts/ui/menu/HudBehaviour.h"
#include "scripts/ui/wheel/GoldWheelPanel.h"
#include "scripts/ui/wheel/WheelPanel.h"
#include "scripts/ui/wheel/WheelScreens.h"

namespace Game::Testing {

namespace {

// A panel of another type, or none, is recorded as a failure. Idle is then returned only so that
// the test can go on; a test expecting Idle still fails.
template <typename Panel>
WheelState StateOf(const Tav::Panel& entry) {
    const auto* panel = dynamic_cast<const Panel*>(entry.behaviour.Get());
    EXPECT_NE(panel, nullptr);
    return panel ? panel->state : WheelState::Idle;
}

}  // namespace

WheelSceneTest::WheelSceneTest() {
    // The name given to a clip is the one tests pass to Plays() to count how often it was played.
    auto recorded = [](const char* name) {
        return std::make_shared<Engine::AudioClip>(std::string(name), Engine::AudioDevice::Recorder(),
                                                   std::make_shared<bool>(true));
    };
    app->sounds.wheelSpin.clip = recorded("wheelSpin");
    app->sounds.wheelPrize.clip = recorded("wheelPrize");
    app->sounds.windowOpen.clip = recorded("windowOpen");
    GoodsReceivingPanel::Install();
    WheelScreens::Install();
    HudBehaviour::Build(screen, false);
    Scheme::WheelData& wheel = Cfg::wheel.emplace();
    // Amounts are listed by level: the first win pays 100, the second 250, the third and later
    // ones 1500. The hammer sector has weight 0, so coins win each time.
    wheel.slots = std::vector<Scheme::WheelSlotData>{Sector("coins", {100, 250, 1500}, {1}),
                                                     Sector("hammer", {1}, {0}, 0xF5A524)};
    // On the gold wheel "wild" is the only possible win. It pays 3 each time and never reaches 9,
    // so three spins give 9 in all.
    wheel.extra =
        std::vector<Scheme::WheelSlotData>{Sector("coins", {1000, 5000}, {0}), Sector("wild", {3, 9}, {1})};
    wheel.urls = Engine::OrderedMap<std::string, std::string>{};
    // The lowest level at which the wheel's button is shown; at 3 it is hidden.
    SetLevel(4);
    VardixGames::Core::Stats::Add<BalanceChangeEvent>(
        Engine::Delegate<void(const BalanceChangeEvent&)>([this](const BalanceChangeEvent& event) {
            // The sign comes from `income`, and the amount itself carries none. A source without a
            // type leaves the part before the slash empty, as in "gold_spin -1 /spin_gold_wheel".
            changes.push_back(event.resource + (event.income ? " +" : " -") + std::to_string(event.amount) +
                              " " + event.source.type.value_or("") + "/" + event.source.name.value_or(""));
        }));
    driver.StepFrame();
}

Scheme::WheelSlotData WheelSceneTest::Sector(const char* give, std::vector<std::int32_t> count,
                                             std::vector<std::int32_t> weight, std::uint32_t color) {
    Scheme::WheelSlotData sector;
    sector.give = give;
    sector.count = std::move(count);
    sector.weight = std::move(weight);
    sector.color = color;
    return sector;
}

void WheelSceneTest::SetSlots(std::vector<Scheme::WheelSlotData> slots) {
    Cfg::wheel->slots = std::move(slots);
}

void WheelSceneTest::SetExtra(std::vector<Scheme::WheelSlotData> extra) {
    Cfg::wheel->extra = std::move(extra);
}

void WheelSceneTest::SetLevel(std::int32_t level) {
    Profile::levels->data->currentLevel = level;
}

std::int32_t WheelSceneTest::Count(const char* item) {
    return Profile::items->GetCount(item);
}

WheelState WheelSceneTest::DailyState() {
    return StateOf<WheelPanel>(UI::WheelPanel);
}

WheelState WheelSceneTest::GoldState() {
    return StateOf<GoldWheelPanel>(UI::GoldWheelPanel);
}

}  // namespace Game::Testing
