#pragma once
// The game's JSON entry points: parse a record from text, write it compact or indented, load it
// from the key-value store, and pick a configuration record from its remote or shipped copy.
// Reading operations return std::nullopt where there is no input (a missing entry, an empty remote
// value, the JSON literal null); text that is not a valid record raises JsonError.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/json/JsonCodec.h"
#include "libs/json/JsonDocument.h"
#include "libs/json/RemoteConfigSource.h"
#include "libs/json/VersionedConfig.h"

namespace VardixGames::Json {

// A configuration record that reads well but cannot serve names the member at fault ("gifts[2].amount
// below 1"), or none.
template <typename T>
concept NamesUnusableMember = requires(const T& record) {
    { record.UnusableMember() } -> std::same_as<std::optional<std::string>>;
};

class JsonUtils {
public:
    template <typename T>
    static std::optional<T> FromJsonString(std::string_view jsonStr) {
        JsonDocument document = JsonDocument::Parse(jsonStr);
        JsonValue root = document.Root();
        if (root.IsNull()) {
            return std::nullopt;
        }
        T value{};
        try {
            Codec<T>::Read(root, value);
        } catch (JsonError& error) {
            error.SetRoot(TypeName<T>());
            throw;
        }
        return value;
    }

    template <typename T>
    static std::string GetJsonString(const T& scheme) {
        JsonWriter writer;
        Codec<T>::Write(writer, scheme);
        return writer.Take();
    }

    // The compact text as UTF-8 bytes, without a byte-order mark.
    template <typename T>
    static std::vector<std::uint8_t> GetJsonBytes(const T& scheme) {
        std::string text = GetJsonString(scheme);
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }

    template <typename T>
    static std::string GetJsonStringPretty(const T& scheme) {
        return Pretty(GetJsonString(scheme));
    }

    // The record of the shipped text resource at `path` (without extension); none when there is
    // no such resource.
    template <typename T>
    static std::optional<T> LoadResource(std::string_view path) {
        std::optional<std::string> text = Engine::Resources::TryLoadText(path);
        if (!text) {
            return std::nullopt;
        }
        return FromJsonString<T>(*text);
    }

    // One record per text resource in the folder, in the folder's sorted order.
    template <typename T>
    static std::vector<T> LoadResources(std::string_view path) {
        std::vector<T> records;
        for (const std::string& resource : Engine::Resources::ListFolder(path)) {
            if (std::optional<T> record = LoadResource<T>(resource)) {
                records.push_back(std::move(*record));
            }
        }
        return records;
    }

    template <typename T>
    static std::optional<T> LoadPref(std::string_view prefName) {
        if (!Engine::KeyValueStore::HasKey(prefName)) {
            return std::nullopt;
        }
        return FromJsonString<T>(Engine::KeyValueStore::GetString(prefName));
    }

    // Replaces the store's entry; the store reaches the disk on its own schedule.
    template <typename T>
    static void SavePref(std::string_view prefName, const T& scheme) {
        Engine::KeyValueStore::SetString(prefName, GetJsonString(scheme));
    }

    template <typename T>
    static std::optional<T> FromFirebase(std::string_view configName) {
        std::string text = RemoteConfigSource::Get(configName);
        if (text.empty()) {
            return std::nullopt;
        }
        return FromJsonString<T>(text);
    }

    // The remote copy when its version is higher than the shipped copy's, else the shipped copy
    // (logging both versions when both exist). A remote copy that cannot be read or cannot serve is
    // outside input: it is logged and the shipped copy serves; a shipped copy that cannot be read
    // raises.
    template <typename T>
    requires std::derived_from<T, Scheme::VersionedConfig>
    static std::optional<T> FromFirebaseOrConfig(std::string_view configName, std::string_view folder) {
        std::optional<T> remote = ReadableRemote<T>(configName);
        std::optional<T> shipped = LoadResource<T>(std::string(folder) + "/" + std::string(configName));
        if (remote && shipped) {
            LogVersions(configName, remote->version, shipped->version);
            return shipped->version < remote->version ? remote : shipped;
        }
        return remote ? remote : shipped;
    }

    // The remote copy, or none when it cannot be read or cannot serve (logged).
    template <typename T>
    static std::optional<T> ReadableRemote(std::string_view configName) {
        std::optional<T> remote = ParsedRemote<T>(configName);
        if constexpr (NamesUnusableMember<T>) {
            if (std::optional<std::string> member = remote ? remote->UnusableMember() : std::nullopt) {
                LogUnusableRemote(configName, *member);
                return std::nullopt;
            }
        }
        return remote;
    }

    template <typename T>
    static std::optional<T> FromFirebaseOrPrefs(std::string_view configName) {
        if (std::optional<T> remote = FromFirebase<T>(configName)) {
            SavePref(configName, *remote);
            return remote;
        }
        return LoadPref<T>(configName);
    }

    // `str` as an ASCII JSON string literal: every unit outside 32..126 is escaped as \uXXXX
    // (short escapes for \b \t \n \f \r), each half of a surrogate pair on its own.
    static std::string SerializeString(std::string_view str);

    static std::string Pretty(std::string_view json);

private:
    // The remote copy, or none when it cannot be read (logged).
    template <typename T>
    static std::optional<T> ParsedRemote(std::string_view configName) {
        try {
            return FromFirebase<T>(configName);
        } catch (const JsonError& error) {
            LogUnreadableRemote(configName, error);
            return std::nullopt;
        }
    }

    static void LogVersions(std::string_view configName, std::int32_t remote, std::int32_t shipped);
    static void LogUnreadableRemote(std::string_view configName, const JsonError& error);
    static void LogUnusableRemote(std::string_view configName, const std::string& member);

    template <typename T>
    static std::string_view TypeName() {
        if constexpr (JsonRecordType<T>) {
            return T::JsonRecordName;
        } else {
            return "value";
        }
    }
};

}  // namespace VardixGames::Json
