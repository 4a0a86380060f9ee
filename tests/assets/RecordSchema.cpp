#include "tests/assets/RecordSchema.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/Utf8.h"

namespace {

using Json = nlohmann::ordered_json;
using Kind = RecordSchema::Kind;

bool IsInt32(const Json& value) {
    if (!value.is_number_integer())
        return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

bool IsDecimalKey(const std::string& key) {
    return !key.empty() && key.size() <= 9 &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class Checker {
public:
    explicit Checker(std::vector<std::string>& problems) : problems_(problems) {}

    void Record(const RecordSchema& schema, const Json& json, const std::string& path) {
        if (!json.is_object())
            return Fail(path, "is not an object of " + schema.name);
        for (const auto& [key, value] : json.items()) {
            const auto member = std::find_if(schema.members.begin(), schema.members.end(),
                                             [&](const RecordSchema::Member& m) { return m.key == key; });
            if (member == schema.members.end()) {
                Fail(path + "." + key, "is not a member of " + schema.name);
            } else {
                Value(*member, value, path + "." + key);
            }
        }
        for (const auto& member : schema.members) {
            if (!member.optional && !json.contains(member.key))
                Fail(path + "." + member.key, "is missing");
        }
    }

private:
    void Value(const RecordSchema::Member& member, const Json& value, const std::string& path) {
        switch (member.kind) {
            case Kind::Int:
                return Expect(IsInt32(value), path, "must be an integer");
            case Kind::NonNegative:
                return Expect(IsInt32(value) && value.get<int>() >= 0, path, "must be an integer >= 0");
            case Kind::Positive:
                return Expect(IsInt32(value) && value.get<int>() > 0, path, "must be an integer > 0");
            case Kind::Color:
                return Expect(value.is_number_unsigned() && value.get<std::uint64_t>() <= 0xFFFFFF, path,
                              "must be a colour 0xRRGGBB");
            case Kind::Bool:
                return Expect(value.is_boolean(), path, "must be true or false");
            case Kind::Fraction:
                return Expect(value.is_number() && value.get<double>() > 0 && value.get<double>() <= 1, path,
                              "must be a number in (0, 1]");
            case Kind::PositiveNumber:
                return Expect(value.is_number() && value.get<double>() > 0, path, "must be a number > 0");
            case Kind::String:
                return Expect(value.is_string(), path, "must be a string");
            case Kind::Text:
                return Expect(value.is_string() && !value.get<std::string>().empty(), path,
                              "must be a non-empty string");
            case Kind::Char:
                return Expect(value.is_string() && Engine::Utf8::Decode(value.get<std::string>()).size() == 1,
                              path, "must be one character");
            case Kind::Record:
                return Record(*member.record, value, path);
            case Kind::Records:
                Expect(value.is_array() && !value.empty(), path, "must be a non-empty list");
                return Elements(*member.record, value, path);
            case Kind::RecordsOrEmpty:
                Expect(value.is_array(), path, "must be a list");
                return Elements(*member.record, value, path);
            case Kind::RecordMap:
            case Kind::LevelRecordMap:
                if (!value.is_object())
                    return Fail(path, "must be an object");
                for (const auto& [key, element] : value.items()) {
                    if (member.kind == Kind::LevelRecordMap)
                        Expect(IsDecimalKey(key), path, "key " + key + " is not a number");
                    Record(*member.record, element, path + "." + key);
                }
                return;
            case Kind::Ints:
            case Kind::IntsOrEmpty:
                if (!value.is_array())
                    return Fail(path, "must be a list");
                Expect(member.kind == Kind::IntsOrEmpty || !value.empty(), path, "must not be empty");
                for (const auto& element : value)
                    Expect(IsInt32(element) && element.get<int>() >= 0, path, "holds a bad number");
                return;
            case Kind::Strings:
                if (!value.is_array())
                    return Fail(path, "must be a list");
                for (const auto& element : value)
                    Expect(element.is_string(), path, "holds a non-string");
                return;
            case Kind::IntMap:
            case Kind::LevelIntMap:
                if (!value.is_object())
                    return Fail(path, "must be an object");
                for (const auto& [key, element] : value.items()) {
                    if (member.kind == Kind::LevelIntMap)
                        Expect(IsDecimalKey(key), path, "key " + key + " is not a number");
                    Expect(IsInt32(element) && element.get<int>() >= 0, path + "." + key,
                           "must be an integer >= 0");
                }
                return;
            case Kind::StringMap:
                if (!value.is_object())
                    return Fail(path, "must be an object");
                for (const auto& [key, element] : value.items())
                    Expect(element.is_string(), path + "." + key, "must be a string");
                return;
        }
    }

    void Elements(const RecordSchema& schema, const Json& list, const std::string& path) {
        if (!list.is_array())
            return;
        for (std::size_t i = 0; i < list.size(); ++i)
            Record(schema, list[i], path + "[" + std::to_string(i) + "]");
    }

    void Expect(bool holds, const std::string& path, const std::string& what) {
        if (!holds)
            Fail(path, what);
    }

    void Fail(const std::string& path, const std::string& what) { problems_.push_back(path + " " + what); }

    std::vector<std::string>& problems_;
};

}  // namespace

std::vector<std::string> RecordSchema::Check(const nlohmann::ordered_json& json,
                                             const std::string& path) const {
    std::vector<std::string> problems;
    Checker(problems).Record(*this, json, path);
    return problems;
}
