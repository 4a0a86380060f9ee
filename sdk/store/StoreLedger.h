#pragma once
// The simulated store's own record of every transaction, kept in the key-value store under one
// key and written through at once, so a purchase outlives a crash or a restart and is delivered
// again until the game confirms it.

#include <optional>
#include <string>
#include <vector>

#include "sdk/store/LedgerEntry.h"

namespace Sdk {

class StoreLedger {
public:
    static constexpr const char* StoreKey = "SimulatedStore.ledger";

    // Reads the stored ledger; unreadable text is kept aside under StoreKey + ".damaged" and an
    // empty ledger is used.
    void Load();
    // Writes the ledger and flushes the store before anything depends on it.
    void Save() const;

    void Add(const LedgerEntry& entry);
    LedgerEntry* Find(const std::string& purchaseToken);
    const LedgerEntry* FindUnconfirmed(const std::string& productId) const;
    bool Owns(const std::string& productId) const;
    const std::vector<LedgerEntry>& Entries() const { return entries_; }

private:
    std::vector<LedgerEntry> entries_;
};

}  // namespace Sdk
