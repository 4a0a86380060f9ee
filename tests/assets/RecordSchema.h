#pragma once
// The member table of one shipped record, as the content tests check it: which JSON keys the
// record has, of what kind, and which values the game's rules forbid (a zero renewal time, an
// empty list where the feature needs entries). A key the record does not have is an error too,
// because the reader would skip it and keep the member's default.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct RecordSchema {
    enum class Kind {
        Int,          // any 32-bit integer
        NonNegative,  // integer >= 0
        Positive,     // integer > 0
        Color,        // integer 0 to 0xFFFFFF
        Bool,
        Fraction,        // number in (0, 1]
        PositiveNumber,  // number > 0
        String,          // string, may be empty
        Text,            // non-empty string
        Char,            // string of one character
        Record,          // object of `record`
        Records,         // non-empty array of `record` objects
        RecordsOrEmpty,  // array of `record` objects
        RecordMap,       // object: string keys to `record` objects
        LevelRecordMap,  // object: decimal keys to `record` objects
        Ints,            // non-empty array of integers >= 0
        IntsOrEmpty,     // array of integers >= 0
        Strings,         // array of strings
        IntMap,          // object: string keys to integers >= 0
        LevelIntMap,     // object: decimal keys to integers >= 0
        StringMap,       // object: string keys to strings
    };

    struct Member {
        std::string key;
        Kind kind;
        const RecordSchema* record = nullptr;
        bool optional = false;
    };

    std::string name;
    std::vector<Member> members;

    // Every problem of `json` as this record, each naming the path of the member; none when fine.
    std::vector<std::string> Check(const nlohmann::ordered_json& json, const std::string& path) const;
};
