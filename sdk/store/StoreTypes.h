#pragma once
// The purchasing framework's plain values: product kinds and records, and the reasons it gives
// when starting up or a purchase fails.

#include <string>
#include <string_view>

namespace Sdk {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
};

// What the game answers for a delivered purchase.
enum class ProcessingResult { Complete = 0, Pending = 1 };

std::string_view ProductTypeName(ProductType type);
std::string_view InitializationFailureReasonName(InitializationFailureReason reason);
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
    std::string localizedTitle;
    std::string localizedDescription;
};

// A product as the framework reports it; the transaction fields are set on a delivered purchase.
struct StoreProduct {
    ProductDefinition definition;
    bool availableToPurchase = false;
    ProductMetadata metadata;
    std::string transactionId;
    bool hasReceipt = false;
    std::string receipt;
};

}  // namespace Sdk
