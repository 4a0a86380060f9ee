#pragma once
// Items drawn by integer weights: weighted index, draws with repeats and draws without.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "libs/core/RNG.h"

namespace VardixGames::Core {

template <typename T>
class WeightList {
public:
    WeightList& Add(T item, std::int32_t weight) {
        items_.push_back(std::move(item));
        weights_.push_back(weight);
        totalWeight_ = Engine::Numbers::WrapAdd(totalWeight_, weight);
        return *this;
    }

    int Count() const { return static_cast<int>(items_.size()); }

    bool Remove(const T& item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end())
            return false;
        RemoveAt(static_cast<int>(it - items_.begin()));
        return true;
    }

    void RemoveAt(int index) {
        totalWeight_ = Engine::Numbers::WrapSub(totalWeight_, weights_[index]);
        items_.erase(items_.begin() + index);
        weights_.erase(weights_.begin() + index);
    }

    void Clear() {
        items_.clear();
        weights_.clear();
        totalWeight_ = 0;
    }

    std::vector<T> GetKeys() const { return items_; }
    std::vector<std::int32_t> GetWeights() const { return weights_; }
    std::int32_t GetTotalWeight() const { return totalWeight_; }

    // The first position whose running sum of non-zero weights reaches a draw from 1 to the total;
    // a uniform index (a second draw) when none does.
    static int GetRandomIndex(std::int32_t totalWeight, const std::vector<std::int32_t>& weights,
                              IRNG* rng = nullptr) {
        IRNG& generator = RNG::Use(rng);
        std::int32_t r = generator.IntRange(1, totalWeight);
        std::int32_t sum = 0;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (weights[i] == 0)
                continue;
            sum = Engine::Numbers::WrapAdd(sum, weights[i]);
            if (sum >= r)
                return static_cast<int>(i);
        }
        return generator.IntRange(0, static_cast<std::int32_t>(weights.size()) - 1);
    }

    // The default value for an empty list, without drawing.
    T GetRandomElement(IRNG* rng = nullptr) const {
        if (items_.empty())
            return T{};
        return items_[GetRandomIndex(totalWeight_, weights_, rng)];
    }

    std::vector<T> GetRandomDuplicatedList(int count, IRNG* rng = nullptr) const {
        std::vector<T> result;
        for (int i = 0; i < count; ++i)
            result.push_back(GetRandomElement(rng));
        return result;
    }

    // Up to `count` distinct positions without replacement, in the order drawn.
    std::vector<T> GetRandomUniqueList(int count, IRNG* rng = nullptr) const {
        std::vector<T> items = items_;
        std::vector<std::int32_t> weights = weights_;
        std::size_t n = std::min<std::size_t>(count < 0 ? 0 : count, items.size());
        std::int32_t remaining = totalWeight_;
        std::vector<T> result;
        while (result.size() < n) {
            int index = GetRandomIndex(remaining, weights, rng);
            result.push_back(std::move(items[index]));
            items.erase(items.begin() + index);
            remaining = Engine::Numbers::WrapSub(remaining, weights[index]);
            weights.erase(weights.begin() + index);
        }
        return result;
    }

    std::string ToString() const {
        std::string text = Engine::Format("totalWeight: {0}", totalWeight_);
        for (std::size_t i = 0; i < items_.size(); ++i)
            text += Engine::Format(", {0}:{1}", weights_[i], items_[i]);
        return text;
    }

private:
    std::vector<T> items_;
    std::vector<std::int32_t> weights_;
    std::int32_t totalWeight_ = 0;
};

}  // namespace VardixGames::Core
