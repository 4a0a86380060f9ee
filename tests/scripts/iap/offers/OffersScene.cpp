/*
 * Sets up and drives the scene the offer tests run in: the four offer panels are built as
 * recorders, the bank is filled with one pack per listed id, and a test moves the level and the
 * clock before asking for an offer. What it then reads comes from two places, the panels' isShow
 * flags and the shared list of recorded shows. Singletons and that list outlive a test, so
 * construction clears both before anything is registered.
 */
#include "tests/scripts/iap/offers/OffersScene.h"

#include "engine/res/Resources.h"
#include "libs/core/Singleton.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/ui/UI.h"
#include "tests/scripts/ui/menu/RecordingPanel.h"

namespace Game::Testing {

namespace {

const std::vector<Tav::Panel*>& OfferPanels() {
    // This order also decides which panel OpenPanel() answers with if more than one is open.
    static const std::vector<Tav::Panel*> panels{&UI::OfferPanel, &UI::OfferProPanel, &UI::TripleOfferPanel,
                                                 &UI::AdsOfferPanel};
    return panels;
}

}  // namespace

OffersSceneTest::OffersSceneTest() {
    Core::Singletons::ResetAll();
    RecordingPanel::shows.clear();
    for (Tav::Panel* panel : OfferPanels())
        Engine::Resources::RegisterBuilder(panel->resourcePath,
                                           Engine::Resources::Builder(&RecordingPanel::Build));
    Cfg::bank.emplace().packs = OfferPacks();
    // The main menu shows the stars gift's progress.
    Cfg::starsGift.emplace();
}

OffersSceneTest::~OffersSceneTest() {
    Core::Singletons::ResetAll();
}

std::vector<Scheme::BankPackData> OffersSceneTest::OfferPacks() {
    std::vector<Scheme::BankPackData> packs;
    for (const char* id :
         {"starterBundle", "proBundle", "removeAds", "removeAdsBonus", "triple_offer_1", "triple_offer_2",
          "triple_offer_3", "triple_offer_all", "expensive_triple_offer_1", "expensive_triple_offer_2",
          "expensive_triple_offer_3", "expensive_triple_offer_all"}) {
        // The reference holds only until the next emplace_back, which may move the packs already
        // in the vector.
        Scheme::BankPackData& pack = packs.emplace_back();
        pack.id = id;
        pack.store->set("android", std::string("product_") + id);
        pack.items->set("coins", 100);
    }
    return packs;
}

void OffersSceneTest::SetLevel(std::int32_t level) {
    Profile::levels->data->currentLevel = level;
}

void OffersSceneTest::SetNow(Engine::DateTime utc) {
    driver.Clock().SetUtcNow(utc);
}

Engine::DateTime OffersSceneTest::Utc(int year, int month, int day, int hour, int minute) {
    return Engine::DateTime(year, month, day, Engine::DateTimeKind::Utc).AddHours(hour).AddMinutes(minute);
}

Tav::Panel* OffersSceneTest::OpenPanel() {
    for (Tav::Panel* panel : OfferPanels()) {
        if (panel->isShow)
            return panel;
    }
    return nullptr;
}

std::string OffersSceneTest::ShownPackId() {
    // back() on an empty vector is undefined, so that case is answered first. The last recorded
    // show counts even when its panel has since been closed.
    if (RecordingPanel::shows.empty())
        return "";
    const auto* pack = Tav::ShowArg<Scheme::BankPackData>(RecordingPanel::shows.back(), 0);
    return pack ? pack->id.value_or("") : "";
}

void OffersSceneTest::CloseOffers() {
    // With no offer open this just steps two frames, so callers need not check first.
    for (Tav::Panel* panel : OfferPanels()) {
        if (panel->isShow)
            panel->behaviour.Get()->Close();
    }
    driver.StepFrames(2);
}

}  // namespace Game::Testing
