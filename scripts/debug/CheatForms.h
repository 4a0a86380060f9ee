#pragma once
// The forms that repeat across the cheat groups: a profile module's record as editable indented
// JSON, a module wiped to a new record, and whole numbers typed by a tester. A module is reached
// through the profile's slot for it at every call, never kept: a wipe of the profile replaces the
// module objects.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "libs/admin/Admin.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonUtils.h"

namespace Game {

class CheatForms {
public:
    CheatForms() = delete;

    // A 32-bit integer with an optional sign, blanks around it allowed; none for anything else.
    static std::optional<std::int32_t> ParseInt(std::string_view text);

    // None for text that is no valid record (or the literal null).
    // Returned, never assigned inside the try: GCC 12 can lose an optional's empty state there.
    template <typename Record>
    static std::optional<Record> ParseRecord(std::string_view text) {
        try {
            return VardixGames::Json::JsonUtils::FromJsonString<Record>(text);
        } catch (const VardixGames::Json::JsonError&) {
            return std::nullopt;
        }
    }

    template <typename Module>
    static std::string RecordText(const std::unique_ptr<Module>& module) {
        if (!module || !module->data)
            return "null";
        return VardixGames::Json::JsonUtils::GetJsonStringPretty(*module->data);
    }

    // Text that is no valid record changes nothing and is refused with a log line.
    template <typename Module>
    static bool ReplaceRecord(const std::unique_ptr<Module>& module, std::string_view text) {
        using Record = typename decltype(module->data)::value_type;
        std::optional<Record> record = ParseRecord<Record>(text);
        if (!record) {
            Engine::Log::Warning("[Cheats] The text is no " + module->GetModuleName() +
                                 " record; nothing changed");
            return false;
        }
        module->data = std::move(record);
        module->SetDirty();
        return true;
    }

    // A new record; no signal of the module fires.
    template <typename Module>
    static void CleanRecord(const std::unique_ptr<Module>& module) {
        module->data.emplace();
        module->SetDirty();
    }

    // The "Profile data" row over the module the profile's slot holds at each use.
    template <typename Module>
    static void AddProfileData(const std::string& category, const std::unique_ptr<Module>& module) {
        VardixGames::Admin::Admin::AddTextArea(
            category, "Profile data", [&module] { return RecordText(module); },
            [&module](const std::string& text) { return ReplaceRecord(module, text); });
    }

    template <typename Module>
    static void AddCleanAllData(const std::string& category, const std::unique_ptr<Module>& module) {
        VardixGames::Admin::Admin::AddAction(category, "Clean all data", [&module] { CleanRecord(module); });
    }
};

}  // namespace Game
