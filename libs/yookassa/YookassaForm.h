#pragma once
// The full-screen form of one web payment: asks once for the receipt e-mail, has the billing
// server create the payment, shows its confirmation page (in a web view laid over the view area,
// or in the system browser where there is none) and, when the page returns or the player closes
// the form, asks the payment's state to complete or fail the store's purchase. Shown and hidden
// by activating its object; the screen builder fills in the widgets.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Color.h"
#include "libs/yookassa/PaymentForm.h"
#include "libs/yookassa/YookassaCreatePaymentResponse.h"
#include "libs/yookassa/YookassaGetTransactionInfoResponse.h"
#include "libs/yookassa/YookassaLangKeys.h"
#include "sdk/webview/WebView.h"

namespace Engine {
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace Engine

namespace VardixGames::UI {
class TapHandler;
}

namespace Yookassa {

class StoreYookassa;

class YookassaForm : public Engine::Component, public PaymentForm {
public:
    static constexpr const char* ResourcePath = "YookassaBrowserGui";
    static constexpr std::uint32_t StateRetries = 2;

    struct Margins {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool operator==(const Margins&) const = default;
    };

    static inline YookassaLangKeys& lang = *new YookassaLangKeys;

    // Set by the screen builder.
    Engine::RectTransform* viewRect = nullptr;
    Engine::Text* message = nullptr;
    Engine::GameObject* emailBlock = nullptr;
    Engine::InputField* emailInput = nullptr;
    Engine::Text* emailPromptText = nullptr;
    Engine::Text* emailNextText = nullptr;
    Engine::Image* border = nullptr;
    Engine::Color colorNormal = Engine::Color::White();
    Engine::Color colorError = Engine::Color::White();
    VardixGames::UI::TapHandler* closeBtn = nullptr;
    VardixGames::UI::TapHandler* nextBtn = nullptr;

    // The form from its resource, hidden under the scene root; null when there is no builder.
    static YookassaForm* Make();

    void Show(StoreYookassa& store) override;
    Engine::LifeWatch FormLife() const override { return LifeWatch(); }
    void Close();
    void EmailSubmit();

    // "^", the address with every character but ASCII letters and digits escaped, then an
    // optional trailing "/" and the end.
    static std::string HookPattern(const std::string& returnUrl);
    // The pixel margins of a web view covering the corners' bounding box (origin lower left).
    static Margins MarginsFor(const std::array<Engine::Vector2, 4>& corners, Engine::Vector2 screen);

    const std::optional<std::string>& CurrentPurchaseTransactionId() const {
        return currentPurchaseTransactionId_;
    }
    bool IsWebViewAvailable() const { return webView_ != nullptr; }

    // Back to the built-in texts (tests).
    static void Reset();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RequestEmail();
    void Create();
    void Created(const YookassaCreatePaymentResponse& response);
    void Confirm(const std::string& url, const std::string& returnUrl);
    void Hooked(const std::string& url);
    void Finish(bool closedByUser);
    void Result(const YookassaPaymentData& data);
    void CloseWithFailure();
    void ShowError(const std::string& text);
    void Hide();
    void ResumeFromBrowser();

    // The store, while it lives.
    StoreYookassa* Store() const;

    StoreYookassa* store_ = nullptr;
    Engine::LifeWatch storeLife_;
    std::optional<std::string> currentPurchaseTransactionId_;
    // Changes with every show and hide: answers to an earlier purchase are dropped.
    std::uint64_t purchaseTag_ = 0;
    bool stateRequestInFlight_ = false;
    bool pausedByBrowser_ = false;
    std::unique_ptr<Sdk::WebView> webView_;
};

}  // namespace Yookassa
