#pragma once
// An embedded web view as the payment form uses it: placed by pixel margins, shown and hidden,
// loaded with HTML or an address, and reporting errors, page starts and loads, and addresses
// that match its hook pattern (a regular expression), which it then does not load.

#include <string>

#include "engine/base/Delegate.h"

namespace Sdk {

struct WebViewCallbacks {
    using Text = Engine::Delegate<void(const std::string& text)>;
    Text error;
    Text httpError;
    Text started;  // the address
    Text loaded;   // the address
    Text hooked;   // the address that matched the hook pattern
};

class WebView {
public:
    virtual ~WebView() = default;

    virtual void Init(const WebViewCallbacks& callbacks) = 0;
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void SetVisibility(bool visible) = 0;
    // Empty patterns match nothing.
    virtual void SetUrlPattern(const std::string& allow, const std::string& deny,
                               const std::string& hook) = 0;
    virtual void LoadHtml(const std::string& html, const std::string& baseUrl) = 0;
    virtual void LoadUrl(const std::string& url) = 0;
};

}  // namespace Sdk
