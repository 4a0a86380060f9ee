#include "libs/json/JsonError.h"

namespace VardixGames::Json {

JsonError::JsonError(std::string kind, std::string reason)
    : std::runtime_error(""), kind_(std::move(kind)), reason_(reason.empty() ? kind_ : std::move(reason)) {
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

std::string JsonError::Detailed() const {
    return Message(reason_);
}

void JsonError::Rebuild() {
    // Segments were added innermost first.
    path_.clear();
    for (auto segment = segments_.rbegin(); segment != segments_.rend(); ++segment) {
        path_.append(*segment);
    }
    message_ = Message(kind_);
}

std::string JsonError::Message(const std::string& cause) const {
    std::string message("JSON error");
    if (!member_.empty()) {
        message.append(" in ").append(member_);
    }
    if (!path_.empty()) {
        message.append(" (at ").append(path_).append(")");
    }
    message.append(": ").append(cause);
    return message;
}

}  // namespace VardixGames::Json
