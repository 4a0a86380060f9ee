#pragma once
// The simulated store's catalogue for development runs: every product the shipped bank sells on
// the platform ("android"), each with a price, so any pack can be bought against the development
// billing server.

#include <filesystem>

namespace DevTools {

class DevCatalogue {
public:
    // Reads the bank configuration and writes the catalogue file; the number of products.
    static int Write(const std::filesystem::path& file, const std::filesystem::path& bank);
};

}  // namespace DevTools
