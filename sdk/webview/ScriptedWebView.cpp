#include "sdk/webview/ScriptedWebView.h"

#include <utility>

namespace Sdk {

void ScriptedWebView::Init(const WebViewCallbacks& callbacks) {
    calls_.Add("Init");
    callbacks_ = callbacks;
}

void ScriptedWebView::SetMargins(int left, int top, int right, int bottom) {
    calls_.Add("SetMargins", {{"left", left}, {"top", top}, {"right", right}, {"bottom", bottom}});
}

void ScriptedWebView::SetVisibility(bool visible) {
    calls_.Add("SetVisibility", {{"visible", visible}});
    visible_ = visible;
}

std::optional<std::regex> ScriptedWebView::Compile(const std::string& pattern) {
    if (pattern.empty())
        return std::nullopt;
    try {
        return std::regex(pattern, std::regex::ECMAScript);
    } catch (const std::regex_error&) {
        answers_.Post("error", [this, pattern] {
            if (callbacks_.error.IsAlive())
                callbacks_.error("invalid address pattern " + pattern);
        });
        return std::nullopt;
    }
}

void ScriptedWebView::SetUrlPattern(const std::string& allow, const std::string& deny,
                                    const std::string& hook) {
    calls_.Add("SetUrlPattern", {{"allow", allow}, {"deny", deny}, {"hook", hook}});
    allow_ = Compile(allow);
    deny_ = Compile(deny);
    hook_ = Compile(hook);
}

bool ScriptedWebView::Matches(const std::optional<std::regex>& pattern, const std::string& url) {
    return pattern && std::regex_search(url, *pattern);
}

void ScriptedWebView::LoadHtml(const std::string& html, const std::string& baseUrl) {
    calls_.Add("LoadHtml", {{"html", html}, {"baseUrl", baseUrl}});
    Reach(baseUrl);
}

void ScriptedWebView::LoadUrl(const std::string& url) {
    calls_.Add("LoadUrl", {{"url", url}});
    Reach(url);
}

void ScriptedWebView::Navigate(const std::string& url) {
    Reach(url);
}

void ScriptedWebView::Reach(const std::string& url) {
    // A denied address is not loaded unless the allow pattern lets it through.
    if (Matches(deny_, url) && !Matches(allow_, url))
        return;
    if (Matches(hook_, url)) {
        answers_.Post("hooked", [this, url] {
            if (callbacks_.hooked.IsAlive())
                callbacks_.hooked(url);
        });
        return;
    }
    std::optional<std::string> error = std::exchange(nextError_, std::nullopt);
    std::optional<std::string> httpError = std::exchange(nextHttpError_, std::nullopt);
    answers_.Post("started and loaded", [this, url, error, httpError] {
        if (callbacks_.started.IsAlive())
            callbacks_.started(url);
        if (error) {
            if (callbacks_.error.IsAlive())
                callbacks_.error(*error);
            return;
        }
        if (httpError) {
            if (callbacks_.httpError.IsAlive())
                callbacks_.httpError(*httpError);
            return;
        }
        currentUrl_ = url;
        if (callbacks_.loaded.IsAlive())
            callbacks_.loaded(url);
    });
}

}  // namespace Sdk
