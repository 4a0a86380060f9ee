/*
 * Turns the game's aliases into store product ids and the store's results back into aliases.
 * AddProduct fills the shared list, Init hands a pointer to that list to the store, and Buy,
 * GetPrice and RestorePurchases do nothing until that store reports itself initialised. Results
 * come back through SuccessPayment and FailPayment, which look up the alias and fire the signals.
 */
#include "libs/iap/IAP.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/routine/Wait.h"
#include "libs/core/AsyncUtils.h"
#include "libs/iap/IAPServer.h"
#include "libs/iap/StoreAndroid.h"
#include "sdk/firebase/FirebaseService.h"

namespace VardixGames::IAP {

namespace {

// The parameters are taken by value so that the routine's frame owns them across frames;
// references to the caller's objects could dangle after the first wait.
Engine::Routine AwaitInit(Engine::Action callback, Engine::CancellationToken token, float timeoutSeconds) {
    Engine::CancellationSource timeout;
    timeout.CancelAfter(timeoutSeconds);
    const Engine::CancellationToken timeoutToken = timeout.Token();
    auto cancelled = [&] {
        return token.IsCancellationRequested() || timeoutToken.IsCancellationRequested();
    };
    try {
        while (!IAP::IsStoreInited() && !cancelled())
            co_await Engine::Wait::NextFrame();
        // Checked again because the loop also ends on cancellation. Cancellation wins a tie: if
        // the store comes up in the same frame as the time-out, the callback does not run.
        if (IAP::IsStoreInited() && !cancelled()) {
            if (callback.IsAlive())
                callback();
        } else {
            Engine::Log::Warning("IAP [AsyncAwaitInit] Cancelled or timed out");
        }
    } catch (const std::exception& error) {
        // An exception thrown by the callback lands here too, so it is logged and recorded instead
        // of leaving the routine.
        Engine::Log::Error(std::string("IAP [AsyncAwaitInit] Exception: ") + error.what());
        Sdk::FirebaseService::Current().RecordException(error.what(), "");
    }
    timeout.Dispose();
}

}  // namespace

void IAP::AddProduct(const std::string& alias, const std::string& productId, Sdk::ProductType productType) {
    AddProduct(IAPProduct{alias, productId, productType, std::nullopt});
}

void IAP::AddProduct(IAPProduct product) {
    // Duplicates are kept; both lookups scan from the front, so the first entry with a given alias
    // or product id wins.
    products.push_back(std::move(product));
}

void IAP::InitServer(const std::string& baseUrl, const std::string& projectName, bool serverValidation) {
    IAPServer::Init(baseUrl, projectName, serverValidation);
}

void IAP::Init(TextProvider country, TextProvider meta, std::unique_ptr<StoreInterface> customStore) {
    // The providers are in place before the store starts, so anything its start-up triggers can
    // already ask for the country and meta.
    countryProvider = std::move(country);
    metaProvider = std::move(meta);
    store = customStore ? std::move(customStore) : std::make_unique<StoreAndroid>();
    // The store receives the address of the list, not a copy, and needs it before Init.
    store->SetProducts(&products);
    store->Init();
}

// The result points into the vector, so it is valid only until the list next grows or is cleared.
const IAPProduct* IAP::FindByAlias(const std::string& alias) {
    for (const IAPProduct& product : products) {
        if (product.alias == alias)
            return &product;
    }
    return nullptr;
}

void IAP::Buy(const std::string& alias) {
    if (!IsStoreInited())
        return;
    // An unknown alias is dropped silently: no purchase starts and no signal fires here.
    if (const IAPProduct* product = FindByAlias(alias))
        store->Buy(product->productId);
}

std::string IAP::GetPrice(const std::string& alias) {
    const IAPProduct* product = IsStoreInited() ? FindByAlias(alias) : nullptr;
    return product ? store->GetPrice(product->productId) : std::string();
}

std::optional<std::string> IAP::GetCountry() {
    // An empty optional means that no provider is set, which differs from a provider that returns
    // an empty text.
    return countryProvider.IsAlive() ? std::optional(countryProvider()) : std::nullopt;
}

std::optional<std::string> IAP::GetProjectMeta() {
    return metaProvider.IsAlive() ? std::optional(metaProvider()) : std::nullopt;
}

bool IAP::TryGetAlias(const std::string& productId, std::string& alias) {
    for (const IAPProduct& product : products) {
        if (product.productId == productId) {
            alias = product.alias;
            return true;
        }
    }
    alias.clear();
    return false;
}

bool IAP::IsGranted(const std::string& transactionId) {
    // Without a check every transaction counts as not yet granted.
    return grantCheck.IsAlive() && grantCheck(transactionId);
}

void IAP::SuccessPayment(const std::string& productId, const std::string& transactionId,
                         const std::string& currencyCode, double price, const std::string& stringPrice) {
    std::string alias;
    if (!TryGetAlias(productId, alias))
        return;
    // Success fires before ended, so granting listeners have run by the time the end is announced.
    // The braces follow the field order of IAPPayment, which differs from the parameter order.
    onPurchaseSuccess.Fire(IAPPayment{alias, productId, transactionId, stringPrice, currencyCode, price});
    onPurchaseEnded.Fire(alias);
}

void IAP::FailPayment(const std::string& productId, const std::string& /*reason*/) {
    std::string alias;
    if (!TryGetAlias(productId, alias))
        return;
    onPurchaseFailed.Fire(alias);
    onPurchaseEnded.Fire(alias);
}

void IAP::RestorePurchases(const Engine::Action& successAction, const Engine::Action& completeAction) {
    if (IsStoreInited())
        store->RestorePurchases(successAction, completeAction);
}

Engine::RoutineHandle IAP::AsyncAwaitOnInit(Engine::Action callback, Engine::CancellationToken token,
                                            float timeoutSeconds) {
    return Core::AsyncUtils::RunRoutine(AwaitInit(std::move(callback), std::move(token), timeoutSeconds));
}

void IAP::Reset() {
    onPurchaseSuccess.RemoveAll();
    onPurchaseFailed.RemoveAll();
    onPurchaseEnded.RemoveAll();
    // The store goes before the list, because it holds a pointer to it.
    store.reset();
    products.clear();
    countryProvider = {};
    metaProvider = {};
    grantCheck = {};
    IAPServer::Reset();
}

}  // namespace VardixGames::IAP
