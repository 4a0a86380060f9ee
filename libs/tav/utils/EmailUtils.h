#pragma once
// Decides whether a typed e-mail address is acceptable before a payment form sends it: one "@",
// no white space, a dot inside the domain, which may be internationalised (checked in its
// punycode form).

#include <optional>
#include <string>
#include <string_view>

namespace Tav {

class EmailUtils {
public:
    EmailUtils() = delete;

    static bool IsValidEmail(std::string_view email);

    // The address with everything after its first "@" turned into the ASCII form of an
    // internationalised domain name; null when that part is no domain name that converts.
    // An address without such a part comes back unchanged.
    static std::optional<std::string> NormalizeDomain(std::string_view email);
};

}  // namespace Tav
