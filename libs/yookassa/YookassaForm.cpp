#include "libs/yookassa/YookassaForm.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "engine/app/Host.h"
#include "engine/app/Input.h"
#include "engine/base/Log.h"
#include "engine/os/UrlOpener.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "libs/iap/IAPServer.h"
#include "libs/tav/utils/EmailUtils.h"
#include "libs/ui/TapHandler.h"
#include "libs/yookassa/StoreYookassa.h"
#include "libs/yookassa/YookassaCreatePaymentRequest.h"
#include "libs/yookassa/YookassaGetTransactionInfoRequest.h"
#include "sdk/webview/WebViews.h"

namespace Yookassa {

using VardixGames::IAP::IAPServer;

namespace {

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Nearest whole pixel, ties to the even one.
int RoundPixel(float value) {
    return static_cast<int>(std::nearbyint(value));
}

bool Compiles(const std::string& pattern) {
    try {
        std::regex compiled(pattern);
        return true;
    } catch (const std::regex_error&) {
        return false;
    }
}

}  // namespace

YookassaForm* YookassaForm::Make() {
    Engine::GameObject* root = Engine::Resources::Instantiate(ResourcePath);
    if (!root)
        return nullptr;
    // The form is kept for the run, across scene loads.
    Engine::Scene::DontDestroyOnLoad(root);
    root->SetActive(false);
    return root->GetComponent<YookassaForm>();
}

void YookassaForm::Awake() {
    if (emailInput)
        emailInput->OnValueChanged().AddListener(
            Engine::Delegate<void(const std::string&)>([this](const std::string&) {
                if (border)
                    border->SetColor(colorNormal);
            }).WatchedBy(LifeWatch()));
    if (closeBtn)
        closeBtn->onTap.Add(Engine::Action::Bind(this, &YookassaForm::Close));
    if (nextBtn)
        nextBtn->onTap.Add(Engine::Action::Bind(this, &YookassaForm::EmailSubmit));
    webView_ = Sdk::WebViews::Create();
    if (!webView_)
        return;
    Sdk::WebViewCallbacks callbacks;
    auto logged = [this](const char* prefix) {
        return Sdk::WebViewCallbacks::Text(
                   [prefix](const std::string& text) { Engine::Log::Message(prefix + text); })
            .WatchedBy(LifeWatch());
    };
    callbacks.error = logged("Yookassa: WebView error: ");
    callbacks.httpError = logged("Yookassa: WebView error: ");
    callbacks.started = logged("Yookassa: Started: ");
    callbacks.loaded = logged("Yookassa: Loaded: ");
    callbacks.hooked = Sdk::WebViewCallbacks::Text::Bind(this, &YookassaForm::Hooked);
    webView_->Init(callbacks);
}

void YookassaForm::OnDestroy() {
    ResumeFromBrowser();
}

void YookassaForm::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
        Finish(true);
}

StoreYookassa* YookassaForm::Store() const {
    return store_ && storeLife_.IsAlive() ? store_ : nullptr;
}

void YookassaForm::Show(StoreYookassa& store) {
    store_ = &store;
    storeLife_ = store.LifeWatch();
    ++purchaseTag_;
    stateRequestInFlight_ = false;
    Object().SetActive(true);
    if (message)
        message->Object().SetActive(false);
    currentPurchaseTransactionId_.reset();
    if (store.Email().value_or("").empty()) {
        RequestEmail();
    } else {
        if (emailBlock)
            emailBlock->SetActive(false);
        Create();
    }
}

void YookassaForm::RequestEmail() {
    emailBlock->SetActive(true);
    emailInput->SetTextWithoutNotify(Store()->Email().value_or(""));
    emailPromptText->SetText(lang.email);
    emailNextText->SetText(lang.next);
    border->SetColor(colorNormal);
    nextBtn->disabled = false;
    emailInput->SetInteractable(true);
    if (emailInput->GetText().empty()) {
        Engine::EventSystem::SetSelected(&emailInput->Object());
        emailInput->ActivateInputField();
    }
}

void YookassaForm::EmailSubmit() {
    StoreYookassa* store = Store();
    if (!store || nextBtn->disabled)
        return;
    const std::string text = emailInput->GetText();
    if (!Tav::EmailUtils::IsValidEmail(text)) {
        border->SetColor(colorError);
        return;
    }
    store->SetEmail(text);
    border->SetColor(colorNormal);
    nextBtn->disabled = true;
    emailInput->SetInteractable(false);
    emailBlock->SetActive(false);
    Create();
}

void YookassaForm::Create() {
    StoreYookassa* store = Store();
    auto request = std::make_shared<YookassaCreatePaymentRequest>(store->Email().value_or(""),
                                                                  store->CurrentPurchasing());
    request->UseServer(IAPServer::server);
    const std::uint64_t tag = purchaseTag_;
    auto answered = [this, tag](const YookassaCreatePaymentResponse& response) {
        if (tag == purchaseTag_)
            Created(response);
    };
    auto failed = [this, tag] {
        if (tag == purchaseTag_)
            Finish(false);
    };
    request->Process(YookassaCreatePaymentRequest::Handler(answered).WatchedBy(LifeWatch()),
                     Engine::Action(failed).WatchedBy(LifeWatch()),
                     Engine::Action(failed).WatchedBy(LifeWatch()), 0, false, StoreYookassa::TimeoutSeconds);
}

void YookassaForm::Created(const YookassaCreatePaymentResponse& response) {
    const auto& data = response.data;
    if (data && !data->transactionId.value_or("").empty() && !data->confirmationUrl.value_or("").empty()) {
        currentPurchaseTransactionId_ = data->transactionId;
        Confirm(*data->confirmationUrl, data->returnUrl.value_or(""));
        return;
    }
    ShowError(lang.error);
    if (StoreYookassa* store = Store())
        store->FailCurrentPurchase();
}

std::string YookassaForm::HookPattern(const std::string& returnUrl) {
    std::string pattern = "^";
    for (char c : returnUrl) {
        // Bytes of UTF-8 sequences stand for themselves.
        if (!IsAsciiAlnum(c) && static_cast<unsigned char>(c) < 0x80)
            pattern += '\\';
        pattern += c;
    }
    return pattern + "($|\\/$)";
}

YookassaForm::Margins YookassaForm::MarginsFor(const std::array<Engine::Vector2, 4>& corners,
                                               Engine::Vector2 screen) {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Engine::Vector2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {RoundPixel(minX), RoundPixel(screen.y - maxY), RoundPixel(screen.x - maxX), RoundPixel(minY)};
}

void YookassaForm::Confirm(const std::string& url, const std::string& returnUrl) {
    if (webView_) {
        const std::string pattern = HookPattern(returnUrl);
        Engine::Log::Message("Yookassa: hooking return url: " + pattern);
        if (!Compiles(pattern)) {
            Finish(false);
            return;
        }
        const Margins margins = MarginsFor(viewRect->WorldCorners(), Engine::Canvas::ScreenSize());
        webView_->SetMargins(margins.left, margins.top, margins.right, margins.bottom);
        webView_->SetVisibility(true);
        webView_->SetUrlPattern("", "", pattern);
        webView_->LoadHtml("<!doctype html><title>.</title>", "");
        webView_->LoadUrl(url);
        return;
    }
    // The address comes from the server: only the engine's opener, with its allow-list, starts a
    // program for it.
    if (!Engine::UrlOpener::Open(url)) {
        ShowError(lang.error);
        return;
    }
    // The player leaves for the browser as for a store's sheet: the game hears a pause now and a
    // resume when the form is closed.
    if (!Engine::Host::IsPaused()) {
        pausedByBrowser_ = true;
        Engine::Host::SetPaused(true);
    }
    ShowError(lang.externalBrowser);
}

void YookassaForm::ResumeFromBrowser() {
    if (!pausedByBrowser_)
        return;
    pausedByBrowser_ = false;
    Engine::Host::SetPaused(false);
}

void YookassaForm::Hooked(const std::string& url) {
    Engine::Log::Message("Yookassa: WebView hooked: " + url);
    Finish(false);
}

void YookassaForm::Finish(bool closedByUser) {
    if (webView_)
        webView_->SetVisibility(false);
    ResumeFromBrowser();
    Engine::Log::Message(std::string("Yookassa complete purchase: closedByUser=") +
                         (closedByUser ? "True" : "False"));
    if (stateRequestInFlight_)
        return;
    if (!currentPurchaseTransactionId_) {
        CloseWithFailure();
        return;
    }
    stateRequestInFlight_ = true;
    const std::string transactionId = *currentPurchaseTransactionId_;
    auto request = std::make_shared<YookassaGetTransactionInfoRequest>(transactionId);
    request->UseServer(IAPServer::server);
    const std::uint64_t tag = purchaseTag_;
    // An answer counts only for the payment of the purchase it was asked for.
    auto current = [this, tag, transactionId] {
        return tag == purchaseTag_ && currentPurchaseTransactionId_ == transactionId;
    };
    auto answered = [this, current](const YookassaGetTransactionInfoResponse& response) {
        if (!current())
            return;
        stateRequestInFlight_ = false;
        if (response.data)
            Result(*response.data);
        else
            CloseWithFailure();
    };
    auto failed = [this, current] {
        if (!current())
            return;
        stateRequestInFlight_ = false;
        CloseWithFailure();
    };
    request->Process(YookassaGetTransactionInfoRequest::Handler(answered).WatchedBy(LifeWatch()),
                     Engine::Action(failed).WatchedBy(LifeWatch()),
                     Engine::Action(failed).WatchedBy(LifeWatch()), StateRetries, false,
                     StoreYookassa::TimeoutSeconds);
}

void YookassaForm::Result(const YookassaPaymentData& data) {
    Engine::Log::Message("Payment status: " + std::to_string(data.status));
    if (StoreYookassa* store = Store()) {
        // Any state but paid is not paid: a state outside the known ones must not leave the
        // purchase open for the rest of the run.
        if (data.status == 1)
            store->CompletePurchase(data);
        else
            store->FailCurrentPurchase();
    }
    Hide();
}

void YookassaForm::CloseWithFailure() {
    if (StoreYookassa* store = Store())
        store->FailCurrentPurchase();
    Hide();
}

void YookassaForm::Close() {
    Engine::Log::Message("Close");
    Finish(true);
}

void YookassaForm::ShowError(const std::string& text) {
    if (webView_)
        webView_->SetVisibility(false);
    message->Object().SetActive(true);
    message->SetText(text);
}

void YookassaForm::Hide() {
    ++purchaseTag_;
    stateRequestInFlight_ = false;
    Object().SetActive(false);
}

void YookassaForm::Reset() {
    lang = YookassaLangKeys{};
}

}  // namespace Yookassa
