#pragma once
// The billing server client: receipt validation and payment completion, both as JSON posts with
// four retries. Without a usable base URL (empty, or plain http to another machine) it logs one
// error and sends nothing, so every purchase stays pending in its store.

#include <string>

#include "engine/base/Delegate.h"
#include "libs/iap/PaymentCompleteResponse.h"
#include "libs/iap/ValidateReceiptData.h"
#include "libs/iap/ValidateReceiptResponse.h"
#include "libs/net/Server.h"

namespace VardixGames::IAP {

class IAPServer {
public:
    IAPServer() = delete;

    static constexpr std::uint32_t Retries = 4;
    static constexpr std::uint32_t TimeoutSeconds = 30;

    // Null until Init accepts a base URL. The client object lives for the process: requests
    // under way hold it across frames.
    static inline Net::Server* server = nullptr;
    static inline std::string& projectName = *new std::string;
    static inline bool useServerValidation = false;

    static void Init(const std::string& url, const std::string& projectName, bool useServerValidation);
    static void ValidateReceipt(ValidateReceiptData data,
                                Engine::Delegate<void(const ValidateReceiptResponse&)> statusHandler,
                                Engine::Action failHandler);
    static void CompletePayment(const std::string& transactionId,
                                Engine::Delegate<void(const PaymentCompleteResponse&)> statusHandler,
                                Engine::Action failHandler);

    static void Reset();
};

}  // namespace VardixGames::IAP
