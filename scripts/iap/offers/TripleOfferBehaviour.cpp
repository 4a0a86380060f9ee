#include "scripts/iap/offers/TripleOfferBehaviour.h"

#include <algorithm>

#include "scripts/core/Cfg.h"
#include "scripts/iap/offers/OffersManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/ui/UI.h"

namespace Game {

namespace {

Engine::DateTime Now() {
    return Profile::events->GetTime();
}

bool IsUnset(const Engine::DateTime& date) {
    return date == Engine::DateTime();
}

Scheme::ProfilePaymentsData& Payments() {
    return *Profile::payments->data;
}

}  // namespace

TripleOfferData TripleOfferBehaviour::Cfg() {
    return ::Game::Cfg::tripleOffer.value_or(TripleOfferData{});
}

bool TripleOfferBehaviour::IsCorrectLevelForFirstShow() {
    return IsUnset(Payments().TripleOfferStartDate) &&
           Profile::levels->CurrentLevel() >= Cfg().firstShowLevel;
}

bool TripleOfferBehaviour::NeedShow() {
    if (!HasPacks())
        return false;
    if (IsCorrectLevelForFirstShow())
        return true;
    const Engine::DateTime now = Now();
    const bool weekday = now.DayOfWeek() == Cfg().GetDayOfWeek();
    const Scheme::ProfilePaymentsData& payments = Payments();
    const bool daysPassed =
        !IsUnset(payments.TripleOfferStartDate) &&
        (IsUnset(payments.TripleOfferNextStartDate) || now >= payments.TripleOfferNextStartDate);
    return weekday && daysPassed;
}

bool TripleOfferBehaviour::IsAvailable() {
    return Payments().TripleOfferNextStartDate > Now() && Payments().TripleOfferReady && HasPacks();
}

Tav::Panel& TripleOfferBehaviour::GetPanel() {
    return UI::TripleOfferPanel;
}

void TripleOfferBehaviour::OnShow() {
    if (!TryUpdateOfferDate())
        return;
    Payments().TripleOfferReady = true;
    Profile::payments->SaveLocal();
}

bool TripleOfferBehaviour::TryUpdateOfferDate() {
    Scheme::ProfilePaymentsData& payments = Payments();
    const Engine::DateTime now = Now();
    if (!IsUnset(payments.TripleOfferNextStartDate) && payments.TripleOfferNextStartDate > now)
        return false;
    const TripleOfferData config = Cfg();
    payments.TripleOfferStartDate = now;
    const Engine::DateTime afterDays = now.AddDays(config.daysToReset);
    // Today's time of day is never before 00:00, so the weekday itself means a week later.
    int days = (static_cast<int>(config.GetDayOfWeek()) - static_cast<int>(now.DayOfWeek()) + 7) % 7;
    if (days == 0)
        days = 7;
    const Engine::DateTime onWeekday = now.Date().AddDays(days) + TimeSpanForReset;
    payments.TripleOfferNextStartDate = std::max(afterDays, onWeekday);
    payments.TripleOfferCounter += 1;
    if (payments.TripleOfferCounter > 1)
        payments.TripleOfferCounter = 0;
    Profile::payments->SaveLocal();
    return true;
}

int TripleOfferBehaviour::Variant() {
    return std::clamp(Payments().TripleOfferCounter, 0, 1);
}

Engine::DateTime TripleOfferBehaviour::FinishTime() {
    return Payments().TripleOfferStartDate.AddSeconds(Cfg().activeSeconds);
}

bool TripleOfferBehaviour::HasPacks() {
    for (const OfferContentData& variant : contentVariations) {
        for (const char* id :
             {variant.FirstPackId, variant.SecondPackId, variant.ThirdPackId, variant.AllPackId}) {
            if (!OffersManager::GetPack(id))
                return false;
        }
    }
    return true;
}

}  // namespace Game
