#include "scripts/scheme/ActiveAbTestsData.h"

#include <algorithm>

#include "libs/devices/PlatformUtils.h"
#include "libs/json/RemoteConfigSource.h"

namespace Scheme {

namespace {

bool Reaches(const std::optional<std::string>& filter, const std::string& value) {
    return filter && !filter->empty() && (*filter == "all" || filter->find(value) != std::string::npos);
}

}  // namespace

const std::vector<std::string>& ActiveAbTestsData::GetActiveTests(std::int32_t room) const {
    if (activeTests_)
        return *activeTests_;
    std::string roomText = std::to_string(room);
    if (roomText == "-1")
        roomText = GetFirebaseRoom();
    const std::string platform = VardixGames::Core::PlatformUtils::GetName();
    std::vector<std::string>& active = activeTests_.emplace();
    for (const ActiveAbTestConfigData& entry : list.value_or(std::vector<ActiveAbTestConfigData>{})) {
        const std::string name = entry.name.value_or(std::string());
        if (Reaches(entry.rooms, roomText) && Reaches(entry.platforms, platform) &&
            std::find(active.begin(), active.end(), name) == active.end())
            active.push_back(name);
    }
    return active;
}

bool ActiveAbTestsData::IsTestActivatedRemotely(const std::string& name, std::int32_t room) const {
    const std::vector<std::string>& active = GetActiveTests(room);
    return std::find(active.begin(), active.end(), name) != active.end();
}

const ActiveAbTestConfigData* ActiveAbTestsData::GetTest(const std::string& name) const {
    if (!list)
        return nullptr;
    auto it = std::find_if(list->begin(), list->end(),
                           [&name](const ActiveAbTestConfigData& entry) { return entry.name == name; });
    return it != list->end() ? &*it : nullptr;
}

std::string ActiveAbTestsData::GetFirebaseRoom() {
    return VardixGames::Json::RemoteConfigSource::Get("room");
}

}  // namespace Scheme
