#pragma once
// A read-only view of one value inside a JsonDocument; valid while the document lives.

#include <cstdint>
#include <string_view>

#include "libs/json/JsonDocument.h"

namespace VardixGames::Json {

class JsonValue {
public:
    JsonValue(const JsonDocument* document, std::uint32_t index) : document_(document), index_(index) {}

    JsonKind Kind() const { return Token().kind; }
    bool IsNull() const { return Kind() == JsonKind::Null; }
    bool IsNumber() const {
        JsonKind kind = Kind();
        return kind == JsonKind::Integer || kind == JsonKind::Unsigned || kind == JsonKind::Float;
    }

    bool Bool() const { return Token().boolean; }
    std::int64_t Integer() const { return Token().integer; }
    std::uint64_t Unsigned() const { return Token().unsignedInteger; }
    double Float() const { return Token().number; }
    std::string_view String() const { return document_->Text(Token()); }

    // Visits an object's members as (key, value) in document order.
    template <typename F>
    void ForEachMember(F&& visit) const {
        std::uint32_t end = Token().end;
        for (std::uint32_t i = index_ + 1; i < end;) {
            JsonValue value(document_, i + 1);
            visit(document_->Text(document_->At(i)), value);
            i = document_->At(i + 1).end;
        }
    }

    // Visits an array's elements in order.
    template <typename F>
    void ForEachElement(F&& visit) const {
        std::uint32_t end = Token().end;
        for (std::uint32_t i = index_ + 1; i < end; i = document_->At(i).end) {
            visit(JsonValue(document_, i));
        }
    }

    std::size_t ElementCount() const {
        std::size_t count = 0;
        ForEachElement([&](JsonValue) { ++count; });
        return count;
    }

    // "an object", "true", "a string", ... for error messages.
    std::string_view Describe() const;

private:
    const JsonDocument::Token& Token() const { return document_->At(index_); }

    const JsonDocument* document_;
    std::uint32_t index_;
};

}  // namespace VardixGames::Json
