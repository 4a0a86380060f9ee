#include "sdk/store/StoreCatalogue.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace Sdk {

StoreCatalogue StoreCatalogue::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Engine::Log::Error("[SimulatedStore] No catalogue file " + file.string());
        return {};
    }
    try {
        std::vector<CatalogueEntry> entries;
        for (const auto& item : nlohmann::json::parse(in)) {
            CatalogueEntry entry;
            entry.id = item.at("id").get<std::string>();
            entry.price = item.at("price").get<double>();
            entry.currency = item.at("currency").get<std::string>();
            entry.priceText = item.value("priceText", "");
            entry.title = item.value("title", "");
            entry.description = item.value("description", "");
            entry.available = item.value("available", true);
            entries.push_back(std::move(entry));
        }
        return StoreCatalogue(std::move(entries));
    } catch (const std::exception& error) {
        Engine::Log::Error("[SimulatedStore] The catalogue " + file.string() +
                           " cannot be read: " + error.what());
        return {};
    }
}

std::optional<CatalogueEntry> StoreCatalogue::Find(const std::string& productId) const {
    for (const CatalogueEntry& entry : entries_) {
        if (entry.id == productId) {
            CatalogueEntry found = entry;
            if (found.priceText.empty()) {
                char text[64];
                std::snprintf(text, sizeof text, "%.2f", found.price);
                found.priceText = std::string(text) + " " + found.currency;
            }
            return found;
        }
    }
    return std::nullopt;
}

}  // namespace Sdk
