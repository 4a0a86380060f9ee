#pragma once
// Helpers over lists: safe and clamped indexing, removal that returns the element, random picks,
// shuffles and subsets through the generators, joining. Each keeps the caller's list unless its
// name says that it removes or reorders. Draw counts are fixed: reproducible sequences rely on them.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"
#include "libs/core/RNG.h"

namespace VardixGames::Core {

class ListExtensions {
public:
    template <typename T>
    static T At(const std::vector<T>& list, int index) {
        if (index < 0 || index >= static_cast<int>(list.size()))
            return T{};
        return list[index];
    }

    // Clamped into the list; the default value for an empty one.
    template <typename T>
    static T AtBounds(const std::vector<T>& list, int index) {
        if (list.empty())
            return T{};
        return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
    }

    template <typename T>
    static T RemoveAndGetAt(std::vector<T>& list, int index) {
        T element = std::move(list[index]);
        list.erase(list.begin() + index);
        return element;
    }
    template <typename T>
    static T RemoveAndGetFirst(std::vector<T>& list) {
        return list.empty() ? T{} : RemoveAndGetAt(list, 0);
    }
    template <typename T>
    static T RemoveAndGetLast(std::vector<T>& list) {
        return list.empty() ? T{} : RemoveAndGetAt(list, static_cast<int>(list.size()) - 1);
    }
    template <typename T>
    static T RemoveAndGetRandom(std::vector<T>& list, IRNG* rng = nullptr) {
        if (list.empty())
            return T{};
        return RemoveAndGetAt(list, RNG::IntRange(0, static_cast<std::int32_t>(list.size()) - 1, rng));
    }

    template <typename T>
    static int GetRandomIndex(const std::vector<T>& list, IRNG* rng = nullptr) {
        return RNG::GetRandomElementIndex(list, rng);
    }
    template <typename T>
    static T GetRandom(const std::vector<T>& list, IRNG* rng = nullptr) {
        return RNG::GetRandomElement(list, rng);
    }

    template <typename T>
    static std::vector<T> NewShuffle(const std::vector<T>& list, IRNG* rng = nullptr) {
        std::vector<T> copy = list;
        std::vector<T> result;
        result.reserve(copy.size());
        while (!copy.empty())
            result.push_back(RemoveAndGetRandom(copy, rng));
        return result;
    }
    template <typename T>
    static void Shuffle(std::vector<T>& list, IRNG* rng = nullptr) {
        list = NewShuffle(list, rng);
    }

    template <typename T>
    static void AddUnique(std::vector<T>& list, const T& element) {
        if (std::find(list.begin(), list.end(), element) == list.end())
            list.push_back(element);
    }

    // Up to `count` distinct indices among the first `useFirstCount` (all when -1), as drawn.
    template <typename T>
    static std::vector<int> GetRandomIndexList(const std::vector<T>& list, int count, IRNG* rng = nullptr,
                                               int useFirstCount = -1) {
        int n = static_cast<int>(list.size());
        if (useFirstCount != -1)
            n = std::min(n, useFirstCount);
        std::vector<int> candidates;
        for (int i = 0; i < n; ++i)
            candidates.push_back(i);
        std::vector<int> result;
        while (static_cast<int>(result.size()) < count && !candidates.empty()) {
            int i = RNG::IntRange(0, static_cast<std::int32_t>(candidates.size()) - 1, rng);
            result.push_back(RemoveAndGetAt(candidates, i));
        }
        return result;
    }
    template <typename T>
    static std::vector<T> GetRandomList(const std::vector<T>& list, int count, int useFirstCount = -1) {
        std::vector<T> result;
        for (int index : GetRandomIndexList(list, count, nullptr, useFirstCount))
            result.push_back(list[index]);
        return result;
    }

    // The element after the first equal one, wrapping; the first element when absent.
    template <typename T>
    static T NextOrFirstAfterElement(const std::vector<T>& list, const T& value) {
        if (list.empty())
            return T{};
        auto it = std::find(list.begin(), list.end(), value);
        if (it == list.end() || it + 1 == list.end())
            return list.front();
        return *(it + 1);
    }

    template <typename T>
    static std::string ToJoinedString(const std::vector<T>& list, std::string_view separator = ", ") {
        std::string text;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0)
                text += separator;
            text += Engine::Format("{0}", list[i]);
        }
        return text;
    }

    template <typename T>
    static bool IsNullOrEmpty(const std::optional<std::vector<T>>& list) {
        return !list || list->empty();
    }
    template <typename T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return !list || list->empty();
    }

    static std::vector<std::string> GenerateList(std::string_view prefix, int from, int to) {
        std::vector<std::string> result;
        for (long long i = from; i <= to; ++i)
            result.push_back(Engine::Format("{0}{1}", prefix, i));
        return result;
    }
};

}  // namespace VardixGames::Core
