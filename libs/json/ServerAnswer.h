#pragma once
// A server's answer read into its response record, without throwing: an empty body, the literal
// null, text that is not the record's JSON, or a successful status whose record lacks the data it
// needs (see HasRequiredData) is invalid, with the reason, and never counts as a success.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "libs/json/BaseResponse.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonUtils.h"

namespace VardixGames::Json {

// Response records whose successful answers must carry data declare `bool HasRequiredData() const`.
template <typename T>
concept NeedsData = requires(const T& response) {
    { response.HasRequiredData() } -> std::convertible_to<bool>;
};

template <typename T>
requires std::derived_from<T, Scheme::BaseResponse>
class ServerAnswer {
public:
    static ServerAnswer Decode(std::string_view body) {
        ServerAnswer answer;
        if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) {
            answer.error_ = "empty answer";
            return answer;
        }
        try {
            answer.response_ = JsonUtils::FromJsonString<T>(body);
        } catch (const JsonError& error) {
            answer.error_ = error.what();
            return answer;
        }
        if (!answer.response_) {
            answer.error_ = "null answer";
            return answer;
        }
        if constexpr (NeedsData<T>) {
            if (answer.response_->IsSuccess() && !answer.response_->HasRequiredData()) {
                answer.error_ = "successful answer without its data";
                answer.response_.reset();
            }
        }
        return answer;
    }

    bool IsValid() const { return response_.has_value(); }
    bool IsSuccess() const { return response_ && response_->IsSuccess(); }
    // The record; only when IsValid.
    const T& Response() const { return *response_; }
    // Why the answer is invalid; empty when it is valid.
    const std::string& Error() const { return error_; }

private:
    std::optional<T> response_;
    std::string error_;
};

}  // namespace VardixGames::Json
