#pragma once
// The development billing server's memory of every purchase token it has judged: its server
// transaction id, product and status. Each change reaches the file (written atomically) before
// the server answers, so a token is validated and completed at most once, across restarts too.

#include <filesystem>
#include <string>
#include <vector>

namespace DevTools {

struct BillingEntry {
    std::string token;
    std::string transactionId;
    std::string productId;
    int status = 0;  // the billing server's purchase status
};

class BillingLedger {
public:
    // Reads the file when there is one; an unreadable file is renamed aside and the ledger starts empty.
    explicit BillingLedger(std::filesystem::path file);

    const BillingEntry* FindToken(const std::string& token) const;
    const BillingEntry* FindTransaction(const std::string& transactionId) const;
    // Adds or replaces the token's entry and writes the file; false (nothing changed) when it
    // cannot be written.
    bool Put(const BillingEntry& entry);

private:
    std::filesystem::path file_;
    std::vector<BillingEntry> entries_;
};

}  // namespace DevTools
