#include "scripts/ab/AbTest.h"

#include <memory>
#include <vector>

#include "scripts/core/Cfg.h"

namespace Game {

namespace {

template <typename T>
const std::vector<T>& Items(const std::optional<std::vector<T>>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

}  // namespace

bool AbTest::StartRequirements() {
    if (data.minVersion > version)
        return false;
    for (const Scheme::TestRequirementData& rule : Items(data.start)) {
        if (!StartRuleHolds(rule))
            return false;
    }
    return true;
}

bool AbTest::StartRuleHolds(const Scheme::TestRequirementData& rule) const {
    const std::string name = rule.rule.value_or(std::string());
    const std::string id = rule.id.value_or(std::string());
    if (name == "IsFirstSession")
        return IsFirstSession();
    if (name == "IsRemoteActive")
        return IsRemoteActive();
    if (name == "IsLevelOrMore")
        return IsLevelOrMore(rule.value);
    if (name == "IsLevelLessThan")
        return IsLevelLessThan(rule.value);
    if (name == "NotActiveTest")
        return NotActiveTest(id);
    if (name == "IsLanguage")
        return IsLanguage(id);
    return false;
}

bool AbTest::StopRequirements() {
    for (const Scheme::TestRequirementData& rule : Items(data.stop)) {
        if (StopRuleFails(rule))
            return false;
    }
    return true;
}

bool AbTest::StopRuleFails(const Scheme::TestRequirementData& rule) const {
    const std::string name = rule.rule.value_or(std::string());
    if (name == "!IsRemoteActive")
        return IsRemoteActive();
    if (name == "IsTimeFromStartElapsed")
        return !IsTimeFromStartElapsed(Engine::TimeSpan::FromDays(rule.value));
    return false;
}

VardixGames::Core::WeightList<std::int32_t> AbTest::GetGroups() {
    VardixGames::Core::WeightList<std::int32_t> groups;
    const auto& list = Items(data.groups);
    for (std::size_t i = 0; i < list.size(); ++i)
        groups.Add(static_cast<std::int32_t>(i), list[i].weight);
    return groups;
}

void AbTest::ApplyConfig() {
    const auto& groups = Items(data.groups);
    if (abGroup < 0 || abGroup >= static_cast<std::int32_t>(groups.size()))
        return;
    Cfg::Replace(data.cfg.value_or(std::string()), groups[abGroup].cfg.value_or(std::string()));
}

}  // namespace Game

std::unique_ptr<Game::AbTest> Scheme::AbTestData::GetTest() const {
    return std::make_unique<Game::AbTest>(*this);
}
