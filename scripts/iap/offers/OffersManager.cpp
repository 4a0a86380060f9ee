/*
 * Decides which offers are due and opens their panels. The starter pack with its pro successor and
 * the removal of ads are handled here, while offers with a behaviour object are found by type. For
 * both of the former, a Need method asks whether to show, and a Try method waits for the store and
 * then tests the conditions again, as the player's state may have changed meanwhile. Dates and
 * shown marks live in the profile. GetAdsOfferState may write there too, so it is more than a
 * query.
 */
#include "scripts/iap/offers/OffersManager.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "libs/iap/IAP.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/offers/TripleOfferBehaviour.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/StarterPackData.h"
#include "scripts/ui/UI.h"

namespace Game {

namespace {

StarterPackData StarterCfg() {
    return ::Game::Cfg::starterPack.value_or(StarterPackData{});
}

std::int32_t Level() {
    return Profile::levels->CurrentLevel();
}

Engine::DateTime Now() {
    return Profile::events->GetTime();
}

bool WasBought(const std::string& id) {
    return Profile::payments->WasBoughtAtLeastOnce(id);
}

// The mark that the offer of this pack was shown at this level.
std::string ShownMark(const std::string& packId) {
    // A pack "abc" at level 12 gives "abc12", so each level has a mark of its own.
    return packId + std::to_string(Level());
}

bool IsUnset(const Engine::DateTime& date) {
    // A default date stands for one that was never set.
    return date == Engine::DateTime();
}

}  // namespace

OffersManager::OffersManager() {
    OfferBehaviours.push_back(std::make_unique<TripleOfferBehaviour>());
}

OffersManager::~OffersManager() {
    Dispose();
}

OfferBehaviour* OffersManager::GetOfferBehaviour(OfferType offerType) {
    // The returned pointer is borrowed; the list keeps ownership of the behaviour.
    for (const auto& offer : OfferBehaviours) {
        if (offer->Type() == offerType)
            return offer.get();
    }
    Engine::Log::Error("OffersManager: Не найден оффер " + OfferTypeName(offerType));
    return nullptr;
}

void OffersManager::Dispose() {
    cancellationTokenSource_.Cancel();
    cancellationTokenSource_.Dispose();
    for (const auto& offer : OfferBehaviours)
        offer->Dispose();
}

Engine::CancellationToken OffersManager::NextToken() {
    // A disposed source is replaced at the next request; until then all waits share one source,
    // and a single Dispose ends them together.
    if (cancellationTokenSource_.IsDisposed())
        cancellationTokenSource_ = Engine::CancellationSource();
    return cancellationTokenSource_.Token();
}

const Scheme::BankPackData* OffersManager::GetPack(const std::string& packId) {
    const Scheme::BankPackData* pack = ::Game::Cfg::bank ? ::Game::Cfg::bank->GetPackData(packId) : nullptr;
    if (!pack)
        Engine::Log::Error("OffersManager: no bank pack " + packId + ", its offer is not shown");
    return pack;
}

// Starter and pro -----------------------------------------------------------------------------

std::string OffersManager::GetActiveOfferId() const {
    // Buying the starter pack moves the offer on to the pro pack. GetActiveOfferPanel makes the
    // same test, so the id and the panel belong together.
    return IsStarterOfferBuy() ? PackProID : PackStarterID;
}

bool OffersManager::IsStarterOfferBuy() const {
    return WasBought(PackStarterID);
}

Tav::Panel& OffersManager::GetActiveOfferPanel() const {
    return IsStarterOfferBuy() ? UI::OfferProPanel : UI::OfferPanel;
}

bool OffersManager::NeedShowOffer() const {
    const std::string id = GetActiveOfferId();
    if (WasBought(id) || !GetPack(id))
        return false;
    // Kept in a local because StarterCfg returns a copy, and the level list below refers into it.
    const StarterPackData config = StarterCfg();
    const auto& levels = config.levelsForStarterPack;
    // On a listed level the mark alone decides: the offer is due once there, whatever the upgrade
    // level and the date say.
    if (levels && std::ranges::find(*levels, Level()) != levels->end())
        return !Profile::tutorialProgress->IsCompleted(ShownMark(id));
    if (Level() < config.starterPackUpgradeLevel)
        return false;
    return Now() >= Profile::payments->data->nextStarterOfferAppearDate;
}

void OffersManager::TryShowOffer() {
    VardixGames::IAP::IAP::AsyncAwaitOnInit(Engine::Action::Bind(this, &OffersManager::ShowActiveOffer),
                                            NextToken(), StoreWaitSeconds);
}

void OffersManager::ShowActiveOffer() {
    // Worked out only now, after the wait: if the starter pack was bought meanwhile, the pro pack
    // is shown instead.
    const std::string id = GetActiveOfferId();
    const Scheme::BankPackData* pack = GetPack(id);
    if (!pack || WasBought(id))
        return;
    Tav::Panel& panel = GetActiveOfferPanel();
    const StarterPackData config = StarterCfg();
    auto scheduleNext = [&config] {
        // Counted from this show: with a frequency of 3 days, an offer shown on the 10th is next
        // due on the 13th at the same time.
        Profile::payments->data->nextStarterOfferAppearDate =
            Now().AddDays(config.starterPackAppearFrequencyDays);
        Profile::payments->SaveLocal();
    };
    const auto& levels = config.levelsForStarterPack;
    if (levels && std::ranges::find(*levels, Level()) != levels->end()) {
        if (Profile::tutorialProgress->IsCompleted(ShownMark(id)))
            return;
        panel.Show({*pack});
        Profile::tutorialProgress->AddCompleted(ShownMark(id));
        // With levels {3, 6, 9} only the show at 9 starts the dated cycle. The list cannot be
        // empty here, since the level was found in it.
        if (Level() == levels->back())
            scheduleNext();
        return;
    }
    if (Level() < config.starterPackUpgradeLevel ||
        Now() < Profile::payments->data->nextStarterOfferAppearDate)
        return;
    // The next date is saved before the panel opens, so closing the game with the panel up does
    // not bring the offer back early.
    scheduleNext();
    panel.Show({*pack});
    Profile::tutorialProgress->AddCompleted(ShownMark(id));
}

// Remove ads ----------------------------------------------------------------------------------

Scheme::AdsOfferData OffersManager::Cfg() {
    return ::Game::Cfg::adsOffer.value_or(Scheme::AdsOfferData{});
}

bool OffersManager::IsAdsOffersAvailable() const {
    const Scheme::AdsOfferData config = Cfg();
    const std::int32_t level = Level();
    // With start 10, end 20 and upgrade 30, the offer is available at levels 10 to 19 and again
    // from 30 on; the end level itself is outside.
    return !Profile::settings->data->adsDisabled &&
           (level >= config.AdsOfferUpgradeLevel ||
            (config.AdsOfferStartLevel <= level && level < config.AdsOfferEndLevel));
}

AdsOfferState OffersManager::GetAdsOfferState() const {
    if (!IsAdsOffersAvailable())
        return AdsOfferState::Disabled;
    const Scheme::AdsOfferData config = Cfg();
    const std::int32_t level = Level();
    // Tested first, so the start window gives Normal even where it overlaps the upgrade levels.
    if (config.AdsOfferStartLevel <= level && level < config.AdsOfferEndLevel)
        return AdsOfferState::Normal;
    if (level < config.AdsOfferUpgradeLevel)
        return AdsOfferState::Disabled;
    Scheme::ProfilePaymentsData& payments = *Profile::payments->data;
    // A next start date that has passed closes the previous round: its start is cleared and the
    // state falls back to Disabled, which NeedShowAdsOffer requires before a new round.
    if (payments.AdsOfferNextStartDate < Now()) {
        payments.AdsOfferStartDate = Engine::DateTime();
        Profile::payments->SaveLocal();
    }
    return IsUnset(payments.AdsOfferStartDate) ? AdsOfferState::Disabled : AdsOfferState::Bonus;
}

Engine::DateTime OffersManager::GetAdsOfferTime() const {
    // Has a meaning only while a start date is set: a start at 10:00 with 24 hours gives 10:00 the
    // next day.
    return Profile::payments->data->AdsOfferStartDate.AddHours(Cfg().AdsOfferTimeHours);
}

bool OffersManager::NeedShowAdsPopup() const {
    // The level must match exactly, and popupShown, raised by ShowAdsPopup, holds back a second
    // popup at that level.
    return !popupShown && IsAdsOffersAvailable() && Level() == Cfg().AdsOfferPopupLevel;
}

Tav::Panel& OffersManager::ShowAdsPopup() {
    popupShown = true;
    UI::AdsOfferPanel.Show();
    return UI::AdsOfferPanel;
}

bool OffersManager::NeedShowAdsOffer() const {
    // The state is asked before the dates are read, because asking may clear an old start date
    // that the test below depends on.
    if (!IsAdsOffersAvailable() || GetAdsOfferState() != AdsOfferState::Disabled ||
        Level() < Cfg().AdsOfferUpgradeLevel)
        return false;
    const Scheme::ProfilePaymentsData& payments = *Profile::payments->data;
    if (IsUnset(payments.AdsOfferNextStartDate))
        return IsUnset(payments.AdsOfferStartDate);
    return Now() >= payments.AdsOfferNextStartDate;
}

void OffersManager::TryShowAdsOffer() {
    VardixGames::IAP::IAP::AsyncAwaitOnInit(Engine::Action::Bind(this, &OffersManager::ShowAdsOffer),
                                            NextToken(), StoreWaitSeconds);
}

void OffersManager::ShowAdsOffer() {
    // Of two requests waiting for the store, the first starts the round and the second is stopped
    // here by the dates just set.
    if (!NeedShowAdsOffer())
        return;
    const Scheme::AdsOfferData config = Cfg();
    Scheme::ProfilePaymentsData& payments = *Profile::payments->data;
    payments.AdsOfferStartDate = Now();
    // With 24 hours and a delay of 3 days, a round started on Monday at noon allows the next one
    // on Friday at noon.
    payments.AdsOfferNextStartDate =
        Now().AddHours(config.AdsOfferTimeHours).AddDays(config.AdsOfferDelayDays);
    Profile::payments->SaveLocal();
    // Fired after the dates are stored, so a listener that asks for the state sees the new round.
    AdsOfferChanged.Fire();
    UI::AdsOfferPanel.Show();
}

}  // namespace Game
