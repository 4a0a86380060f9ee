#include "tools/devserver/DevCatalogue.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/os/Files.h"

namespace DevTools {

int DevCatalogue::Write(const std::filesystem::path& file, const std::filesystem::path& bank) {
    std::ifstream in(bank, std::ios::binary);
    if (!in)
        throw std::runtime_error("no bank configuration at " + bank.string());
    const nlohmann::json config = nlohmann::json::parse(in);
    nlohmann::ordered_json products = nlohmann::ordered_json::array();
    for (const auto& pack : config.at("packs")) {
        const auto store = pack.find("store");
        if (store == pack.end() || !store->contains("android") ||
            (*store)["android"].get<std::string>().empty())
            continue;
        const double price = 0.99 + static_cast<double>(products.size());
        products.push_back({{"id", (*store)["android"]},
                            {"price", price},
                            {"currency", "USD"},
                            {"title", pack.value("id", "")}});
    }
    if (!Engine::Files::WriteAtomic(file, products.dump(1)))
        throw std::runtime_error("the catalogue " + file.string() + " cannot be written");
    return static_cast<int>(products.size());
}

}  // namespace DevTools
