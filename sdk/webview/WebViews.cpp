#include "sdk/webview/WebViews.h"

namespace Sdk {

namespace {

WebViews::Maker& CurrentMaker() {
    static WebViews::Maker* maker = new WebViews::Maker;  // outlives every static user
    return *maker;
}

}  // namespace

bool WebViews::IsAvailable() {
    return static_cast<bool>(CurrentMaker());
}

std::unique_ptr<WebView> WebViews::Create() {
    return IsAvailable() ? CurrentMaker()() : nullptr;
}

void WebViews::SetMaker(Maker maker) {
    CurrentMaker() = std::move(maker);
}

}  // namespace Sdk
