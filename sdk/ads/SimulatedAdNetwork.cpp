/*
 * Plays an ad network in memory: scripts decide how each ad unit behaves, and the results come
 * back as queued answers. units_ keeps one state per ad unit id, going from Idle through Loading
 * to Loaded, and for full-screen ads on to Showing and back to Idle. showing_ holds the single
 * full-screen ad in progress, shared by interstitials and rewarded ads. Between a call and its
 * answer the state can change, so answers that depend on it look the unit or show up again. The
 * optional overlay draws the ads; without one, full-screen ads end on a timer.
 */
#include "sdk/ads/SimulatedAdNetwork.h"

#include "engine/app/Clock.h"
#include "engine/base/Log.h"

namespace Sdk {

SimulatedAdNetwork::SimulatedAdNetwork() = default;

std::string_view SimulatedAdNetwork::StateName(UnitState state) {
    switch (state) {
        case UnitState::Idle:
            return "not loaded";
        case UnitState::Loading:
            return "loading";
        case UnitState::Loaded:
            return "loaded";
        case UnitState::Showing:
            return "showing";
    }
    return "unknown";
}

SimulatedAdNetwork& SimulatedAdNetwork::Shared() {
    static SimulatedAdNetwork* network = new SimulatedAdNetwork;  // outlives every static user
    return *network;
}

// Listeners, scripts and the overlay go too, so they must be set again afterwards. A listener may
// call this in the middle of an event, so code that goes on after a callback must not rely on
// references into units_ or scripts_.
void SimulatedAdNetwork::Reset() {
    answers_.Clear();
    calls_.Clear();
    initMode_ = AdInitMode::Normal;
    initFrames_ = 1;
    countryCode_ = "US";
    defaultScript_ = {};
    scripts_.clear();
    units_.clear();
    showing_.reset();
    nextShowId_ = 1;
    overlay_ = nullptr;
    initializedListener_ = {};
    bannerEvents_ = {};
    interstitialEvents_ = {};
    rewardedEvents_ = {};
    initialized_ = false;
    initializing_ = false;
    muted_ = false;
    sdkKeyGiven_ = false;
}

// Initialize reads both values when it is called, so a later change does not affect an
// initialisation already queued.
void SimulatedAdNetwork::ScriptInit(AdInitMode mode, int initFrames) {
    initMode_ = mode;
    initFrames_ = initFrames;
}

void SimulatedAdNetwork::SetCountryCode(std::string countryCode) {
    countryCode_ = std::move(countryCode);
}

// Replaces the unit's whole script but not its count of answered loads. After two answered loads,
// a new script with failFirstLoads = 2 fails none.
void SimulatedAdNetwork::ScriptUnit(const std::string& adUnitId, const AdUnitScript& script) {
    scripts_[adUnitId] = script;
}

void SimulatedAdNetwork::SetDefaultScript(const AdUnitScript& script) {
    defaultScript_ = script;
}

void SimulatedAdNetwork::SetOverlay(AdOverlay* overlay) {
    overlay_ = overlay;
}

// A unit's own script replaces the default as a whole; fields are not merged. The reference points
// at the stored script, so it sees later edits and must not be used after a callback that may
// reset the network.
const AdUnitScript& SimulatedAdNetwork::ScriptOf(const std::string& adUnitId) const {
    auto it = scripts_.find(adUnitId);
    return it != scripts_.end() ? it->second : defaultScript_;
}

AdInfo SimulatedAdNetwork::InfoOf(const std::string& adUnitId, AdFormat format,
                                  const std::string& placement) const {
    const AdUnitScript& script = ScriptOf(adUnitId);
    // Filled by position, so the order must match the fields of AdInfo. Many neighbours are
    // strings, and a swap would still compile.
    return {adUnitId,
            format,
            script.networkName,
            script.networkPlacement,
            placement,
            script.creativeIdentifier,
            script.revenue,
            script.revenuePrecision,
            script.waterfallName};
}

// Anything but Rewarded gets the interstitial events, so banner code has to branch off before
// calling this.
const FullscreenAdEvents& SimulatedAdNetwork::EventsOf(AdFormat format) const {
    return format == AdFormat::Rewarded ? rewardedEvents_ : interstitialEvents_;
}

// Events reach the game from actions queued here, directly or by way of AnswerLoad and
// AnswerDisplayed, so no listener runs inside the call that caused its event.
void SimulatedAdNetwork::Answer(std::string callback, const Engine::Action& answer, int frames,
                                double seconds) {
    answers_.Post(std::move(callback), answer, frames, seconds);
}

void SimulatedAdNetwork::SetSdkKey(std::string_view sdkKey) {
    // An empty key counts as none given. The log receives what Presence makes of the key, not the
    // key itself.
    sdkKeyGiven_ = !sdkKey.empty();
    calls_.Add("SetSdkKey", {{"sdkKey", CallLog::Presence(sdkKey)}});
}

void SimulatedAdNetwork::SetInitializedListener(const InitializedEvent& listener) {
    initializedListener_ = listener;
}

// The ids are only logged; a unit comes into being with its first load or CreateBanner. Calls made
// while initialisation is pending or done are logged and otherwise ignored, and in Never mode no
// event follows.
void SimulatedAdNetwork::Initialize(const std::vector<std::string>& adUnitIds) {
    calls_.Add("Initialize", {{"adUnitIds", adUnitIds}});
    if (initialized_ || initializing_ || initMode_ == AdInitMode::Never)
        return;
    initializing_ = true;
    Answer(
        "initialized",
        [this] {
            // The flags change before the listener runs, so it can start loading ads at once.
            initializing_ = false;
            initialized_ = true;
            Engine::Log::Message("[Ads] Simulated ad network initialised");
            if (initializedListener_.IsAlive())
                initializedListener_(AdNetworkConfiguration{countryCode_});
        },
        initFrames_);
}

void SimulatedAdNetwork::SetMuted(bool muted) {
    calls_.Add("SetMuted", {{"muted", muted}});
    muted_ = muted;
}

void SimulatedAdNetwork::ShowMediationDebugger() {
    calls_.Add("ShowMediationDebugger");
    Engine::Log::Message(std::string("[Ads] Mediation debugger: ") +
                         (initialized_ ? "initialised" : "not initialised") + ", " +
                         std::to_string(units_.size()) + " units");
    for (const auto& [id, unit] : units_) {
        std::string line = "[Ads]   " + id + " (" + std::string(AdFormatName(unit.format)) +
                           "): " + std::string(StateName(unit.state));
        // This is the requested visibility, so a banner can be listed as loading and visible; its
        // strip appears once the load succeeds.
        if (unit.format == AdFormat::Banner)
            line += unit.visible ? ", visible" : ", hidden";
        line += ", loads answered " + std::to_string(unit.loadsAnswered);
        Engine::Log::Message(line);
    }
}

// Banners ------------------------------------------------------------------------------------

void SimulatedAdNetwork::SetBannerListener(const BannerEvents& events) {
    bannerEvents_ = events;
}

// Loads at once. Calling it again for a loaded banner starts a new load, and until the answer
// IsBannerVisible returns false. The visible flag and the placement are kept.
void SimulatedAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    calls_.Add("CreateBanner", {{"adUnitId", adUnitId}, {"position", static_cast<int>(position)}});
    Unit& unit = units_[adUnitId];
    unit.format = AdFormat::Banner;
    unit.position = position;
    Load(adUnitId, AdFormat::Banner);
}

void SimulatedAdNetwork::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    calls_.Add("SetBannerPlacement", {{"adUnitId", adUnitId}, {"placement", placement}});
    // A placement for an unknown unit is logged and dropped, so CreateBanner has to come first.
    auto it = units_.find(adUnitId);
    if (it == units_.end())
        return;
    Unit& unit = it->second;
    unit.placement = placement;
    // A strip on screen shows the placement it now reports.
    if (unit.visible && unit.state == UnitState::Loaded && overlay_)
        overlay_->ShowBanner(adUnitId, unit.position, placement);
}

void SimulatedAdNetwork::ShowBanner(const std::string& adUnitId) {
    calls_.Add("ShowBanner", {{"adUnitId", adUnitId}});
    auto it = units_.find(adUnitId);
    if (it == units_.end() || it->second.format != AdFormat::Banner) {
        Engine::Log::Warning("[Ads] ShowBanner for a banner that was not created: " + adUnitId);
        return;
    }
    if (it->second.visible)
        return;
    // Records the wish even while the banner is loading; AnswerLoad then shows the strip. A
    // repeated call returns above and so counts no second impression.
    it->second.visible = true;
    if (it->second.state == UnitState::Loaded)
        ShowBannerImpression(adUnitId);
}

// The unit must exist, since at() throws otherwise; both callers have just looked it up.
void SimulatedAdNetwork::ShowBannerImpression(const std::string& adUnitId) {
    const Unit& unit = units_.at(adUnitId);
    if (overlay_)
        overlay_->ShowBanner(adUnitId, unit.position, unit.placement);
    // Visibility is checked again when the answer runs: a banner shown and hidden before then pays
    // nothing. The info is also built at that point, so it carries the placement of that moment.
    Answer("revenuePaid", [this, adUnitId] {
        auto it = units_.find(adUnitId);
        if (it != units_.end() && it->second.visible && bannerEvents_.revenuePaid.IsAlive())
            bannerEvents_.revenuePaid(adUnitId, InfoOf(adUnitId, AdFormat::Banner, it->second.placement));
    });
}

void SimulatedAdNetwork::HideBanner(const std::string& adUnitId) {
    calls_.Add("HideBanner", {{"adUnitId", adUnitId}});
    auto it = units_.find(adUnitId);
    if (it == units_.end() || !it->second.visible)
        return;
    // The state stays Loaded, so a later ShowBanner needs no new load and counts as a new
    // impression.
    it->second.visible = false;
    if (overlay_)
        overlay_->HideBanner(adUnitId);
}

void SimulatedAdNetwork::UpdateBannerPosition(const std::string& adUnitId, BannerPosition position) {
    calls_.Add("UpdateBannerPosition", {{"adUnitId", adUnitId}, {"position", static_cast<int>(position)}});
    auto it = units_.find(adUnitId);
    if (it == units_.end())
        return;
    it->second.position = position;
    // Goes straight to the overlay, so a move earns no revenue event. The overlay must therefore
    // accept ShowBanner for a strip it already shows.
    if (it->second.visible && it->second.state == UnitState::Loaded && overlay_)
        overlay_->ShowBanner(adUnitId, position, it->second.placement);
}

void SimulatedAdNetwork::ClickBanner(const std::string& adUnitId) {
    auto it = units_.find(adUnitId);
    if (it == units_.end() || !it->second.visible || it->second.state != UnitState::Loaded)
        return;
    // Taken at the click, so a placement changed before the answer does not alter what is
    // reported.
    const AdInfo info = InfoOf(adUnitId, AdFormat::Banner, it->second.placement);
    Answer("clicked", [this, adUnitId, info] {
        if (bannerEvents_.clicked.IsAlive())
            bannerEvents_.clicked(adUnitId, info);
    });
}

bool SimulatedAdNetwork::IsBannerVisible(const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.visible && it->second.state == UnitState::Loaded;
}

// Loading -------------------------------------------------------------------------------------

void SimulatedAdNetwork::Load(const std::string& adUnitId, AdFormat format) {
    // A load for a unit that is loading or showing is dropped without an event. A loaded unit is
    // loaded again and is not ready until the new answer.
    Unit& unit = units_[adUnitId];
    if (unit.state == UnitState::Loading || unit.state == UnitState::Showing)
        return;
    unit.format = format;
    if (!initialized_) {
        Engine::Log::Warning("[Ads] Load before the network is initialised: " + adUnitId);
        // The unit keeps its state and its count of answered loads, so this failure uses up none
        // of the script's failFirstLoads. Banner reloads are queued only by AnswerLoad, not here.
        Answer("loadFailed", [this, adUnitId, format] {
            if (format == AdFormat::Banner) {
                if (bannerEvents_.loadFailed.IsAlive())
                    bannerEvents_.loadFailed(adUnitId, AdErrorCode::NotInitialized);
            } else if (EventsOf(format).loadFailed.IsAlive()) {
                EventsOf(format).loadFailed(adUnitId, AdErrorCode::NotInitialized);
            }
        });
        return;
    }
    // Set before the answer is queued, so further loads are dropped meanwhile. The delay is read
    // from the script now, the outcome when the answer runs.
    unit.state = UnitState::Loading;
    Answer(
        "loaded or loadFailed", [this, adUnitId] { AnswerLoad(adUnitId); }, 1,
        ScriptOf(adUnitId).loadSeconds);
}

void SimulatedAdNetwork::AnswerLoad(const std::string& adUnitId) {
    auto it = units_.find(adUnitId);
    if (it == units_.end() || it->second.state != UnitState::Loading)
        return;
    Unit& unit = it->second;
    const AdUnitScript& script = ScriptOf(adUnitId);
    // The count is compared before it grows: with failFirstLoads = 2 the loads at counts 0 and 1
    // fail and the third, at count 2, succeeds. neverFill overrides the count.
    const bool fails = script.neverFill || unit.loadsAnswered < script.failFirstLoads;
    ++unit.loadsAnswered;
    // The new state is in place before any listener runs, so a listener can load or show the unit
    // straight away.
    unit.state = fails ? UnitState::Idle : UnitState::Loaded;
    const AdFormat format = unit.format;
    if (format == AdFormat::Banner) {
        if (fails) {
            if (bannerEvents_.loadFailed.IsAlive())
                bannerEvents_.loadFailed(adUnitId, script.loadError);
            // Banners reload by themselves, as the mediation SDKs do.
            Answer(
                "banner reload",
                [this, adUnitId] {
                    auto failed = units_.find(adUnitId);
                    // If the game started a load of its own during the wait, the unit is no longer
                    // Idle and this retry is left out.
                    if (failed != units_.end() && failed->second.state == UnitState::Idle)
                        Load(adUnitId, AdFormat::Banner);
                },
                1, BannerReloadSeconds);
            return;
        }
        if (bannerEvents_.loaded.IsAlive())
            bannerEvents_.loaded(adUnitId, InfoOf(adUnitId, format, unit.placement));
        auto loaded = units_.find(adUnitId);  // the listener may have reset the network
        // Covers a ShowBanner that came before the load was done. A reload of a visible banner
        // passes here too and counts as another impression.
        if (loaded != units_.end() && loaded->second.visible)
            ShowBannerImpression(adUnitId);
        return;
    }
    // Full-screen units are not retried: after a failure the game has to load again. The loaded
    // event has an empty placement, because one is given only with the show.
    const FullscreenAdEvents& events = EventsOf(format);
    if (fails) {
        if (events.loadFailed.IsAlive())
            events.loadFailed(adUnitId, script.loadError);
    } else if (events.loaded.IsAlive()) {
        events.loaded(adUnitId, InfoOf(adUnitId, format, ""));
    }
}

// Full-screen ads -----------------------------------------------------------------------------

bool SimulatedAdNetwork::IsLoaded(const std::string& adUnitId, AdFormat format) const {
    // A unit has one format at a time, so an id loaded as an interstitial is not ready as a
    // rewarded ad.
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.format == format && it->second.state == UnitState::Loaded;
}

void SimulatedAdNetwork::SetInterstitialListener(const FullscreenAdEvents& events) {
    interstitialEvents_ = events;
}

void SimulatedAdNetwork::LoadInterstitial(const std::string& adUnitId) {
    calls_.Add("LoadInterstitial", {{"adUnitId", adUnitId}});
    Load(adUnitId, AdFormat::Interstitial);
}

bool SimulatedAdNetwork::IsInterstitialReady(const std::string& adUnitId) const {
    return IsLoaded(adUnitId, AdFormat::Interstitial);
}

void SimulatedAdNetwork::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    calls_.Add("ShowInterstitial", {{"adUnitId", adUnitId}, {"placement", placement}});
    Show(adUnitId, AdFormat::Interstitial, placement);
}

void SimulatedAdNetwork::SetRewardedListener(const FullscreenAdEvents& events) {
    rewardedEvents_ = events;
}

void SimulatedAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
    calls_.Add("LoadRewardedAd", {{"adUnitId", adUnitId}});
    Load(adUnitId, AdFormat::Rewarded);
}

bool SimulatedAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
    return IsLoaded(adUnitId, AdFormat::Rewarded);
}

void SimulatedAdNetwork::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    calls_.Add("ShowRewardedAd", {{"adUnitId", adUnitId}, {"placement", placement}});
    Show(adUnitId, AdFormat::Rewarded, placement);
}

// Only reports; the unit's state is left to the caller. The info is taken now, so later script
// changes do not reach it.
void SimulatedAdNetwork::FailShow(const std::string& adUnitId, AdFormat format, AdErrorCode code,
                                  const std::string& placement) {
    const AdInfo info = InfoOf(adUnitId, format, placement);
    Answer("displayFailed", [this, adUnitId, format, code, info] {
        if (EventsOf(format).displayFailed.IsAlive())
            EventsOf(format).displayFailed(adUnitId, code, info);
    });
}

void SimulatedAdNetwork::Show(const std::string& adUnitId, AdFormat format, const std::string& placement) {
    auto it = units_.find(adUnitId);
    // Tested first, so a show attempted during another ad fails without using up its own loaded
    // unit. The limit holds across both full-screen formats.
    if (showing_) {
        FailShow(adUnitId, format, AdErrorCode::AlreadyShowing, placement);
        return;
    }
    if (it == units_.end() || it->second.format != format || it->second.state != UnitState::Loaded) {
        FailShow(adUnitId, format, AdErrorCode::NotReady, placement);
        return;
    }
    const AdUnitScript& script = ScriptOf(adUnitId);
    if (script.displayError) {
        it->second.state = UnitState::Idle;  // a failed show uses the ad up
        FailShow(adUnitId, format, *script.displayError, placement);
        return;
    }
    it->second.state = UnitState::Showing;
    // Tells this show from later ones. If show 1 is closed early and show 2 begins, an end timer
    // still carrying 1 no longer matches and does nothing.
    const int showId = nextShowId_++;
    // The ad is taken as showing from here, but its times are filled in by AnswerDisplayed. Until
    // then a negative shownAt makes clicks and closing do nothing.
    showing_ = Showing{adUnitId, InfoOf(adUnitId, format, placement), showId};
    Answer("displayed and revenuePaid", [this, showId] { AnswerDisplayed(showId); });
}

void SimulatedAdNetwork::AnswerDisplayed(int showId) {
    if (!showing_ || showing_->id != showId)
        return;
    const AdUnitScript& script = ScriptOf(showing_->adUnitId);
    showing_->shownAt = Engine::Clock::MonotonicSeconds();
    showing_->endsAt = showing_->shownAt + script.adSeconds;
    // Copied because the overlay or a listener may close the ad, which empties showing_ while the
    // events below still need its data.
    const Showing shown = *showing_;
    // With an overlay the ad stays until CloseShowingAd is called from outside. Without one, the
    // queued answer closes it after adSeconds, as if watched to the end.
    if (overlay_)
        overlay_->ShowFullscreen(shown.info, script.adSeconds);
    else
        Answer(
            "ad end",
            [this, showId] {
                if (showing_ && showing_->id == showId)
                    CloseShowingAd();
            },
            1, script.adSeconds);
    const FullscreenAdEvents& events = EventsOf(shown.info.format);
    if (events.displayed.IsAlive())
        events.displayed(shown.adUnitId, shown.info);
    if (events.revenuePaid.IsAlive())
        events.revenuePaid(shown.adUnitId, shown.info);
}

void SimulatedAdNetwork::ClickShowingAd() {
    if (!showing_ || showing_->shownAt < 0.0)
        return;
    const Showing shown = *showing_;
    // Uses the copy, so the click is still reported when the ad closes before the answer runs.
    Answer("clicked", [this, shown] {
        const FullscreenAdEvents& events = EventsOf(shown.info.format);
        if (events.clicked.IsAlive())
            events.clicked(shown.adUnitId, shown.info);
    });
}

// Common end for the overlay's close button and the timer. The show is copied and cleared and the
// unit set to Idle before any event is queued, so a hidden or reward listener can load the next ad
// at once.
void SimulatedAdNetwork::CloseShowingAd() {
    if (!showing_ || showing_->shownAt < 0.0)
        return;
    const Showing shown = *showing_;
    showing_.reset();
    if (auto it = units_.find(shown.adUnitId); it != units_.end())
        it->second.state = UnitState::Idle;  // ready again only after a new load
    if (overlay_)
        overlay_->HideFullscreen();
    const AdUnitScript& script = ScriptOf(shown.adUnitId);
    // The same moment the closing answer is due at: never a rounding apart from it.
    const bool watched = Engine::Clock::MonotonicSeconds() >= shown.endsAt;
    // Only a rewarded ad watched to its end pays. Shown at 100 s with adSeconds = 5, it gives
    // nothing when closed at 103 s and pays from 105 s on; with adSeconds = 0 any close counts as
    // watched.
    const bool rewards =
        shown.info.format == AdFormat::Rewarded && watched && script.rewardOrder != RewardOrder::NoReward;
    // Copied, so the reward is the one scripted at closing time even if the script changes before
    // the answer runs.
    const AdReward reward = script.reward;
    // This and the next lambda queue an event instead of raising it, so the order of the calls
    // below sets the order in which the answers are posted.
    const auto hidden = [this, shown] {
        Answer("hidden", [this, shown] {
            const FullscreenAdEvents& events = EventsOf(shown.info.format);
            if (events.hidden.IsAlive())
                events.hidden(shown.adUnitId, shown.info);
        });
    };
    const auto rewarded = [this, shown, reward] {
        Answer("rewardReceived", [this, shown, reward] {
            if (rewardedEvents_.rewardReceived.IsAlive())
                rewardedEvents_.rewardReceived(shown.adUnitId, reward, shown.info);
        });
    };
    // Two answers of one frame, so a callback that throws does not take the other with it.
    if (!rewards) {
        hidden();
    } else if (script.rewardOrder == RewardOrder::RewardThenHidden) {
        rewarded();
        hidden();
    } else if (script.rewardOrder == RewardOrder::RewardTwiceThenHidden) {
        // The same reward is queued twice, for trying out how the game copes with a repeated
        // report.
        rewarded();
        rewarded();
        hidden();
    } else {
        // Only HiddenThenReward is left here, as NoReward was ruled out by rewards. The game then
        // hears of the reward after the ad has closed.
        hidden();
        rewarded();
    }
}

}  // namespace Sdk
