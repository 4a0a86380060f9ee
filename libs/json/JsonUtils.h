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

#include "engine/storage/KeyValueStore.h"
#include "libs/json/JsonCodec.h"
#include "libs/json/JsonDocument.h"
#include "libs/json/RemoteConfigSource.h"

namespace VardixGames::Json {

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
