#pragma once
// The web payment store against a scripted billing server on loopback, with the purchase
// module's products of the platform-store tests and a form stand-in that records its shows.

#include <memory>
#include <string>

#include "engine/base/Lifetime.h"
#include "libs/devices/PlatformUtils.h"
#include "libs/yookassa/PaymentForm.h"
#include "libs/yookassa/StoreYookassa.h"
#include "tests/libs/iap/IapFixture.h"

namespace YookassaTests {

using IapTests::IAP;

inline const char* const PricesPath = "/product/mirolan/google/";
inline const char* const CreatePath = "/payment/mirolan/google/yookassa";

inline std::string DevicePaymentsPath() {
    return "/transaction/mirolan/google/device/" + VardixGames::Core::PlatformUtils::GetDeviceId();
}

inline std::string Envelope(const std::string& data, int status = 200) {
    return R"({"data":)" + data + R"(,"status":)" + std::to_string(status) +
           R"(,"version":"1","timestamp":1704067200000})";
}

// One entry of the device's payment list, paid and marked as a web payment unless told.
inline std::string Payment(const std::string& productId, const std::string& transactionId, int status = 1,
                           const std::string& extra = R"({"yookassa":{"value":"v"}})") {
    return R"({"productId":")" + productId + R"(","extra":)" + extra + R"(,"transactionId":")" +
           transactionId + R"(","status":)" + std::to_string(status) + R"(,"currency":"RUB","cost":149})";
}

class RecordingForm : public Yookassa::PaymentForm {
public:
    void Show(Yookassa::StoreYookassa& store) override {
        ++shows;
        shownFor = store.CurrentPurchasing();
    }
    Engine::LifeWatch FormLife() const override { return life.Watch(); }

    int shows = 0;
    std::string shownFor;
    Engine::Lifetime life;
};

class YookassaWorld : public IapTests::IapWorld {
public:
    YookassaWorld() {
        http.Route("GET", PricesPath,
                   TestSupport::HttpReply::Json(
                       Envelope(R"([{"productId":"coins_100","cost":149,"currency":"RUB"}])")));
        PayOnDevice("[]");
    }

    void PayOnDevice(const std::string& list, int status = 200) {
        http.Route("GET", DevicePaymentsPath(), TestSupport::HttpReply::Json(Envelope(list, status)));
    }

    // The web store as the game starts it; waits for its price list when told.
    // Without a maker, the form stand-in.
    Yookassa::StoreYookassa& StartWebStore(bool awaitPrices = true,
                                           Yookassa::StoreYookassa::FormMaker maker = {}) {
        if (!maker)
            maker = [this] { return &form; };
        auto made = std::make_unique<Yookassa::StoreYookassa>(std::move(maker));
        made->ProvideEmail(email, [this](const std::optional<std::string>& e) { storedEmail = e; });
        Yookassa::StoreYookassa& web = *made;
        IAP::InitServer(http.Url("/"), "mirolan", true);
        IAP::Init([] { return std::string("ru"); }, [] { return std::string(R"({"uuid":"u"})"); },
                  std::move(made));
        if (awaitPrices) {
            EXPECT_TRUE(NetworkUntil([] { return IAP::IsStoreInited(); }));
            Settle();
        }
        return web;
    }

    RecordingForm form;
    std::optional<std::string> email;
    std::optional<std::string> storedEmail;
};

class YookassaFixture : public testing::Test, public YookassaWorld {};

}  // namespace YookassaTests
