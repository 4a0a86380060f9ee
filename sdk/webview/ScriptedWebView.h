#pragma once
// A web view for tests: it shows nothing, records every call, and plays what a page would do
// when told an address was reached (a load, a redirect, a link): start, then load, or the hook
// report when the address matches the hook pattern, all on a later frame. Loads can be scripted
// to fail with an error or an HTTP error.

#include <optional>
#include <regex>
#include <string>

#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallLog.h"
#include "sdk/webview/WebView.h"

namespace Sdk {

class ScriptedWebView : public WebView {
public:
    // The page reaches this address, as after a redirect.
    void Navigate(const std::string& url);
    // The next load reports this instead of loading.
    void FailNextLoad(std::string error) { nextError_ = std::move(error); }
    void FailNextLoadWithHttpError(std::string error) { nextHttpError_ = std::move(error); }

    bool IsVisible() const { return visible_; }
    const std::string& CurrentUrl() const { return currentUrl_; }
    const CallLog& Calls() const { return calls_; }

    void Init(const WebViewCallbacks& callbacks) override;
    void SetMargins(int left, int top, int right, int bottom) override;
    void SetVisibility(bool visible) override;
    void SetUrlPattern(const std::string& allow, const std::string& deny, const std::string& hook) override;
    void LoadHtml(const std::string& html, const std::string& baseUrl) override;
    void LoadUrl(const std::string& url) override;

private:
    static bool Matches(const std::optional<std::regex>& pattern, const std::string& url);
    std::optional<std::regex> Compile(const std::string& pattern);
    void Reach(const std::string& url);

    AnswerQueue answers_{"webview"};
    CallLog calls_{"webview"};
    WebViewCallbacks callbacks_;
    std::optional<std::regex> allow_;
    std::optional<std::regex> deny_;
    std::optional<std::regex> hook_;
    std::optional<std::string> nextError_;
    std::optional<std::string> nextHttpError_;
    std::string currentUrl_;
    bool visible_ = false;
};

}  // namespace Sdk
