#pragma once
// A player on the shell with a bank holding every offer's pack, the offer panels recording what
// they are shown with, and the game clock set by the test.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "libs/tav/Panel.h"
#include "scripts/scheme/BankPackData.h"
#include "tests/scripts/ui/menu/MenuScene.h"

namespace Game::Testing {

class OffersSceneTest : public MenuSceneTest {
protected:
    OffersSceneTest();
    ~OffersSceneTest() override;

    static std::vector<Scheme::BankPackData> OfferPacks();
    static void SetLevel(std::int32_t level);
    // The game clock at that moment (UTC, no debug shift).
    void SetNow(Engine::DateTime utc);
    static Engine::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0);
    // The offer panel now open, none if none; its pack id when shown with one.
    static Tav::Panel* OpenPanel();
    static std::string ShownPackId();
    // Closes whatever offer panel is open and lets its close signal run.
    void CloseOffers();
};

}  // namespace Game::Testing
