#include "libs/json/JsonError.h"

namespace VardixGames::Json {

JsonError::JsonError(std::string reason) : std::runtime_error(""), reason_(std::move(reason)) {
    Rebuild();
}

void JsonError::AddMember(std::string_view record, std::string_view member) {
    if (member_.empty()) {
        member_.append(record).append(".").append(member);
    }
    path_.insert(0, std::string(".").append(member));
    Rebuild();
}

void JsonError::AddIndex(std::size_t index) {
    path_.insert(0, "[" + std::to_string(index) + "]");
    Rebuild();
}

void JsonError::AddKey(std::string_view key) {
    path_.insert(0, std::string("[\"").append(key).append("\"]"));
    Rebuild();
}

void JsonError::SetRoot(std::string_view type) {
    path_.insert(0, type);
    Rebuild();
}

void JsonError::Rebuild() {
    message_ = "JSON error";
    if (!member_.empty()) {
        message_ += " in " + member_;
    }
    if (!path_.empty()) {
        message_ += " (at " + path_ + ")";
    }
    message_ += ": " + reason_;
}

}  // namespace VardixGames::Json
