#pragma once
// Where web views come from. The desktop build has none, so callers take their external-browser
// path; tests install a maker of scripted views.

#include <functional>
#include <memory>

#include "sdk/webview/WebView.h"

namespace Sdk {

class WebViews {
public:
    using Maker = std::function<std::unique_ptr<WebView>()>;

    static bool IsAvailable();
    // Null when no web view is available.
    static std::unique_ptr<WebView> Create();
    // An empty maker goes back to none.
    static void SetMaker(Maker maker);
};

}  // namespace Sdk
