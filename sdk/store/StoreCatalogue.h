#pragma once
// The products the simulated store sells, with prices and currency: set by a test, or read from
// the JSON file a development setting names. A product the game asks for that is not listed is
// unavailable.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Sdk {

struct CatalogueEntry {
    std::string id;
    double price = 0.0;
    std::string currency;   // ISO 4217
    std::string priceText;  // as shown; "<price with two decimals> <currency>" when empty
    std::string title;
    std::string description;
    bool available = true;
};

class StoreCatalogue {
public:
    StoreCatalogue() = default;
    explicit StoreCatalogue(std::vector<CatalogueEntry> entries) : entries_(std::move(entries)) {}

    // A JSON list of {"id", "price", "currency", "priceText", "title", "description", "available"};
    // an unreadable file logs an error and gives an empty catalogue.
    static StoreCatalogue FromFile(const std::filesystem::path& file);

    std::optional<CatalogueEntry> Find(const std::string& productId) const;

private:
    std::vector<CatalogueEntry> entries_;
};

}  // namespace Sdk
