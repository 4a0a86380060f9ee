#pragma once
// The hint's word search, remembered: which word can still be made from the board's letters and
// the open letters. Its answer depends only on the board's letters and on the open letters as a
// set with repeats, case ignored, so equal questions are asked of the dictionary once.

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

namespace Game {

class HintWordSearch {
public:
    // (word found, board letters, open letters): whether a word can be made, and which.
    using Query = std::function<bool(std::string&, const std::string&, const std::string&)>;

    // The level controller's word query unless another is given.
    explicit HintWordSearch(Query query = {});

    // `wordResult` is empty when no word can be made.
    bool Find(std::string& wordResult, const std::string& inputLetters, const std::string& availableLetters);

private:
    Query query_;
    std::unordered_map<std::string, std::pair<bool, std::string>> answers_;
};

}  // namespace Game
