#include "sdk/webview/ScriptedWebView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/webview/WebViews.h"
#include "tests/support/frame/FrameDriver.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScriptedWebViewTest : public testing::Test {
protected:
    ScriptedWebViewTest() {
        Sdk::WebViewCallbacks callbacks;
        callbacks.error = [this](const std::string& text) { journal.push_back("error " + text); };
        callbacks.httpError = [this](const std::string& text) { journal.push_back("http error " + text); };
        callbacks.started = [this](const std::string& url) { journal.push_back("started " + url); };
        callbacks.loaded = [this](const std::string& url) { journal.push_back("loaded " + url); };
        callbacks.hooked = [this](const std::string& url) { journal.push_back("hooked " + url); };
        view.Init(callbacks);
    }

    TestSupport::FrameDriver frames;
    Sdk::ScriptedWebView view;
    std::vector<std::string> journal;
};

TEST_F(ScriptedWebViewTest, AnAddressMatchingTheHookIsReportedInsteadOfLoaded) {
    view.SetUrlPattern("", "", R"(^https\:\/\/pay\.example\/return\/42($|\/$))");
    view.LoadHtml("<!doctype html><title>.</title>", "");
    view.LoadUrl("https://pay.example/confirm/42");
    EXPECT_THAT(journal, IsEmpty());
    frames.StepFrame();
    view.Navigate("https://pay.example/return/42?x=1");
    view.Navigate("https://pay.example/return/42/");
    frames.StepFrame();
    EXPECT_THAT(
        journal,
        ElementsAre("started ", "loaded ", "started https://pay.example/confirm/42",
                    "loaded https://pay.example/confirm/42", "started https://pay.example/return/42?x=1",
                    "loaded https://pay.example/return/42?x=1", "hooked https://pay.example/return/42/"));
    EXPECT_EQ(view.CurrentUrl(), "https://pay.example/return/42?x=1");
}

TEST_F(ScriptedWebViewTest, ScriptedLoadErrorsAndBadPatternsAreReported) {
    view.SetUrlPattern("", "", "(unclosed");
    view.FailNextLoad("net::ERR_NAME_NOT_RESOLVED");
    view.LoadUrl("https://pay.example/a");
    view.FailNextLoadWithHttpError("502");
    view.LoadUrl("https://pay.example/b");
    frames.StepFrame();
    EXPECT_THAT(journal, ElementsAre("error invalid address pattern (unclosed",
                                     "started https://pay.example/a", "error net::ERR_NAME_NOT_RESOLVED",
                                     "started https://pay.example/b", "http error 502"));
}

TEST_F(ScriptedWebViewTest, PlacementAndVisibilityAreRecorded) {
    view.SetMargins(10, 20, 30, 40);
    view.SetVisibility(true);
    EXPECT_TRUE(view.IsVisible());
    EXPECT_EQ(view.Calls().Last("SetMargins")->parameters.dump(),
              R"({"left":10,"top":20,"right":30,"bottom":40})");
}

TEST(WebViewsTest, TheDesktopBuildHasNoneUntilATestInstallsAMaker) {
    EXPECT_FALSE(Sdk::WebViews::IsAvailable());
    EXPECT_EQ(Sdk::WebViews::Create(), nullptr);
    Sdk::WebViews::SetMaker([] { return std::make_unique<Sdk::ScriptedWebView>(); });
    EXPECT_TRUE(Sdk::WebViews::IsAvailable());
    EXPECT_NE(Sdk::WebViews::Create(), nullptr);
    Sdk::WebViews::SetMaker({});
    EXPECT_FALSE(Sdk::WebViews::IsAvailable());
}

}  // namespace
