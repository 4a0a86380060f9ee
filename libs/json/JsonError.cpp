#include "libs/json/JsonError.h"

namespace VardixGames::Json {

JsonError::JsonError(std::string reason) : std::runtime_error(""), reason_(std::move(reason)) {
    Rebuild();
}

void JsonError::AddMember(std::string_view record, std::string_view member) {
    if (member_.empty()) {
        member_.append(record).append(".").append(member);
    }
    std::string segment(".");
    segment.append(member);
    segments_.push_back(std::move(segment));
    Rebuild();
}

void JsonError::AddIndex(std::size_t index) {
    std::string segment("[");
    segment.append(std::to_string(index)).append("]");
    segments_.push_back(std::move(segment));
    Rebuild();
}

void JsonError::AddKey(std::string_view key) {
    std::string segment("[\"");
    segment.append(key).append("\"]");
    segments_.push_back(std::move(segment));
    Rebuild();
}

void JsonError::SetRoot(std::string_view type) {
    segments_.emplace_back(type);
    Rebuild();
}

void JsonError::Rebuild() {
    // Segments were added innermost first.
    path_.clear();
    for (auto segment = segments_.rbegin(); segment != segments_.rend(); ++segment) {
        path_.append(*segment);
    }
    message_.assign("JSON error");
    if (!member_.empty()) {
        message_.append(" in ").append(member_);
    }
    if (!path_.empty()) {
        message_.append(" (at ").append(path_).append(")");
    }
    message_.append(": ").append(reason_);
}

}  // namespace VardixGames::Json
