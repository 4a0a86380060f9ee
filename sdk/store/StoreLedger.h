#pragma once
// The simulated store's own record of every transaction, kept as one JSON file in the store's
// folder (outside the game's key-value store, so a profile wipe keeps it) and written through
// at once, so a purchase outlives a crash or a restart and is delivered again until the game
// confirms it.

#include <filesystem>
#include <string>
#include <vector>

#include "sdk/store/LedgerEntry.h"

namespace Sdk {

class StoreLedger {
public:
    static constexpr const char* FileName = "ledger.json";

    // Reads the folder's ledger; an unreadable file is renamed aside (FileName + ".damaged",
    // numbered when taken) and an empty ledger is used.
    void Load(const std::filesystem::path& folder);
    // Writes the whole ledger atomically; false, logged, when it could not be written.
    bool Save() const;

    // Appends the entry and writes the ledger; the entry is dropped again when the write fails.
    bool Add(const LedgerEntry& entry);
    LedgerEntry* Find(const std::string& purchaseToken);
    const LedgerEntry* FindUnconfirmed(const std::string& productId) const;
    bool Owns(const std::string& productId) const;
    const std::vector<LedgerEntry>& Entries() const { return entries_; }

private:
    std::filesystem::path file_;
    std::vector<LedgerEntry> entries_;
};

}  // namespace Sdk
