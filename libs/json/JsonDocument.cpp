#include "libs/json/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "libs/json/JsonError.h"
#include "libs/json/JsonValue.h"

namespace VardixGames::Json {

// Receives nlohmann's parse events and appends tokens; containers get their end on closing.
class DocumentBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DocumentBuilder(JsonDocument& document) : document_(document) {}

    bool null() override { return Push(JsonKind::Null); }
    bool boolean(bool value) override {
        Push(JsonKind::Bool);
        document_.tokens_.back().boolean = value;
        return true;
    }
    bool number_integer(number_integer_t value) override {
        Push(JsonKind::Integer);
        document_.tokens_.back().integer = value;
        return true;
    }
    bool number_unsigned(number_unsigned_t value) override {
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return number_integer(static_cast<std::int64_t>(value));
        }
        Push(JsonKind::Unsigned);
        document_.tokens_.back().unsignedInteger = value;
        return true;
    }
    bool number_float(number_float_t value, const string_t&) override {
        Push(JsonKind::Float);
        document_.tokens_.back().number = value;
        return true;
    }
    bool string(string_t& value) override { return PushText(JsonKind::String, value); }
    bool key(string_t& value) override { return PushText(JsonKind::Key, value); }
    bool binary(binary_t&) override { return Fail("binary values are not JSON"); }

    bool start_object(std::size_t) override { return Open(JsonKind::Object); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonKind::Array); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        return Fail("invalid JSON", std::string("invalid JSON: ") + error.what());
    }

    // The failure as an error; a parse that stopped without one is plain invalid JSON.
    JsonError Failure() const {
        return kind_.empty() ? JsonError("invalid JSON") : JsonError(kind_, reason_);
    }

private:
    bool Push(JsonKind kind) {
        auto& tokens = document_.tokens_;
        if (tokens.size() >= std::numeric_limits<std::uint32_t>::max() - 1) {
            return Fail("document too large");
        }
        tokens.emplace_back();
        tokens.back().kind = kind;
        tokens.back().end = static_cast<std::uint32_t>(tokens.size());
        return true;
    }
    bool PushText(JsonKind kind, const std::string& text) {
        auto& strings = document_.strings_;
        if (strings.size() + text.size() >= std::numeric_limits<std::uint32_t>::max()) {
            return Fail("document too large");
        }
        if (!Push(kind)) {
            return false;
        }
        auto& token = document_.tokens_.back();
        token.text.offset = static_cast<std::uint32_t>(strings.size());
        token.text.length = static_cast<std::uint32_t>(text.size());
        strings += text;
        return true;
    }
    bool Open(JsonKind kind) {
        if (open_.size() >= JsonDocument::MaxDepth) {
            return Fail("nesting deeper than " + std::to_string(JsonDocument::MaxDepth) + " levels");
        }
        if (!Push(kind)) {
            return false;
        }
        open_.push_back(static_cast<std::uint32_t>(document_.tokens_.size() - 1));
        return true;
    }
    bool Close() {
        document_.tokens_[open_.back()].end = static_cast<std::uint32_t>(document_.tokens_.size());
        open_.pop_back();
        return true;
    }
    // The kind never quotes the input; the reason may.
    bool Fail(std::string kind, std::string reason = {}) {
        if (kind_.empty()) {
            kind_ = std::move(kind);
            reason_ = std::move(reason);
        }
        return false;
    }

    JsonDocument& document_;
    std::vector<std::uint32_t> open_;
    std::string kind_;
    std::string reason_;
};

JsonDocument JsonDocument::Parse(std::string_view text) {
    JsonDocument document;
    document.tokens_.reserve(text.size() / 8 + 4);
    document.strings_.reserve(text.size() / 4 + 16);
    DocumentBuilder builder(document);
    bool parsed = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder,
                                            nlohmann::json::input_format_t::json, true);
    if (!parsed || document.tokens_.empty()) {
        throw builder.Failure();
    }
    return document;
}

JsonValue JsonDocument::Root() const {
    return JsonValue(this, 0);
}

std::string_view JsonValue::Describe() const {
    switch (Kind()) {
        case JsonKind::Null:
            return "null";
        case JsonKind::Bool:
            return Bool() ? "true" : "false";
        case JsonKind::Integer:
        case JsonKind::Unsigned:
            return "an integer";
        case JsonKind::Float:
            return "a floating-point number";
        case JsonKind::String:
        case JsonKind::Key:
            return "a string";
        case JsonKind::Array:
            return "an array";
        case JsonKind::Object:
            return "an object";
    }
    return "a value";
}

}  // namespace VardixGames::Json
