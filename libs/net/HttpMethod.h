#pragma once
// How a request travels: a GET, a POST of a URL-encoded form, or a POST of a JSON body.

#include <cstdint>

namespace VardixGames::Net {

enum class HttpMethod : std::int32_t { Get = 0, Post = 1, PostJson = 2 };

}  // namespace VardixGames::Net
