#pragma once
// Whether a base URL points at this machine only (http or https to localhost, 127.0.0.0/8 or
// [::1], with no user part that could hide another host).

#include <string_view>

namespace Sdk {

class LoopbackUrl {
public:
    static bool IsLoopback(std::string_view url);
};

}  // namespace Sdk
