// The bank in the whole game with web payments on, as `tools/dev.sh server --web-store` serves
// them: the confirmation page opens in a stand-in browser, which pays it the way a browser posts
// the page's form.

#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/app/Host.h"
#include "libs/yookassa/YookassaForm.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/IAPManager.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/BankConfigData.h"
#include "tests/scripts/ui/bank/BankGame.h"
#include "tests/support/OpenedLinks.h"

namespace Game::Testing {
namespace {

const char* const Form = "YookassaBrowserGui";

// What a browser does with the page: reads it, posts the form of the named button, follows the
// redirect. The page answered last.
std::string PressOnPage(const std::string& pageUrl, const std::string& button) {
    const std::regex split(R"(^http://127\.0\.0\.1:([0-9]+)(/.*)$)");
    std::smatch parts;
    if (!std::regex_match(pageUrl, parts, split)) {
        ADD_FAILURE() << "not a development page: " << pageUrl;
        return {};
    }
    httplib::Client browser("127.0.0.1", std::stoi(parts[1]));
    browser.set_follow_location(true);
    const auto page = browser.Get(parts[2].str());
    if (!page || page->status != 200) {
        ADD_FAILURE() << "the page did not open: " << pageUrl;
        return {};
    }
    const std::regex form("<form method=post action='([^']+)'><button[^>]*>" + button + "</button>");
    std::smatch found;
    if (!std::regex_search(page->body, found, form)) {
        ADD_FAILURE() << "no " << button << " button on " << page->body;
        return {};
    }
    const auto answer = browser.Post(found[1].str());
    return answer && answer->status == 200 ? answer->body : std::string();
}

// A player whose country the development server named "ru", served the server's remote
// configuration, sits in the main menu at level 14; no e-mail is stored yet.
class BankWebStoreGameTest : public BankGame {
protected:
    BankWebStoreGameTest() : BankGame(true) {
        ::setenv("WC_GAME_SERVER_URL", server.Url().c_str(), 1);
        game.ServeRemoteConfig(server.RemoteConfig());
        // The country is asked on the first start and kept for the next ones.
        game.Boot();
        EXPECT_TRUE(game.StepUntilAnswered([] { return Profile::settings->data->country == "ru"; }));
        Driver().StepFrames(2);
        BootAtLevel(14);
        links.emplace(folder.Path());
    }
    ~BankWebStoreGameTest() override { ::unsetenv("WC_GAME_SERVER_URL"); }

    bool FormShown() {
        Engine::GameObject* form = Driver().FindAny(Form);
        return form && form->ActiveInHierarchy();
    }
    // The bank opened from the coins counter and the first coin pack tapped.
    void TapTheFirstCoinPack() {
        ASSERT_TRUE(Driver().Tap("Panels/FrontCanvas/MainMenuPanel/Hud/Counter_coins"));
        Driver().StepFrames(2);
        ASSERT_TRUE(UI::BankPanel.isShow);
        ScrollToTheCoinPacks();
        EXPECT_NE(Driver().TextOf(std::string(GoldCard) + "/BuyButton/Price").find("RUB"), std::string::npos);
        ASSERT_TRUE(Driver().Tap(std::string(GoldCard) + "/BuyButton"));
        Driver().StepFrames(2);
    }
    // The pages opened so far, once there are `count` of them: the game runs on while the opener
    // writes its record.
    std::vector<std::string> Opened(std::size_t count) {
        std::vector<std::string> opened;
        game.StepUntilAnswered([&] {
            opened = links->Await(count, std::chrono::milliseconds(0));
            return opened.size() >= count;
        });
        game.Settle();
        return opened;
    }
    // The e-mail entered on the form; the confirmation page it opened in the browser.
    std::string EnterEmailAndOpenThePage() {
        EXPECT_TRUE(FormShown());
        EXPECT_NE(Driver().Find("EmailBlock"), nullptr);
        if (!Driver().Tap("EmailInput"))
            return {};
        Driver().TypeText("buyer@example.com");
        if (!Driver().Tap("NextButton"))
            return {};
        const std::vector<std::string> opened = Opened(1);
        return opened.empty() ? std::string() : opened.front();
    }
    // A new run of the game; the stand-in browser stays.
    void Restart() {
        game.Boot();
        links.emplace(folder.Path());
        game.Settle();
    }
    void CloseTheForm() {
        ASSERT_TRUE(Driver().Tap(std::string(Form) + "/Header/CloseButton"));
        game.Settle();
    }

    // A game start resets the opener, so each start points it at the recorder again.
    std::optional<TestSupport::OpenedLinks> links;
};

TEST_F(BankWebStoreGameTest, APackPaidOnThePageIsGrantedOnceWhenTheFormCloses) {
    ASSERT_TRUE(IAPManager::IsYookassaStore());
    const int coins = game.Coins();
    TapTheFirstCoinPack();
    const std::string page = EnterEmailAndOpenThePage();
    EXPECT_EQ(Profile::settings->data->email, "buyer@example.com");
    EXPECT_EQ(page.rfind(server.Url() + "webpay/", 0), 0u) << page;
    EXPECT_EQ(Driver().TextOf(std::string(Form) + "/Message"), Yookassa::YookassaForm::lang.externalBrowser);
    EXPECT_TRUE(Engine::Host::IsPaused());
    EXPECT_EQ(game.Coins(), coins) << "nothing before the page is paid";

    EXPECT_NE(PressOnPage(page, "Pay").find("Done"), std::string::npos);
    CloseTheForm();
    EXPECT_FALSE(FormShown());
    EXPECT_FALSE(Engine::Host::IsPaused());
    EXPECT_EQ(game.Coins(), coins + 1000);
    EXPECT_EQ(game.History(), 1u);
    EXPECT_TRUE(UI::GoodsReceivingPanel.isShow);

    // The next start's restore finds the payment completed: nothing more.
    Restart();
    EXPECT_EQ(game.Coins(), coins + 1000);
    EXPECT_EQ(game.History(), 1u);
}

TEST_F(BankWebStoreGameTest, APagePaidAfterTheFormClosedIsGrantedOnceAtTheNextStart) {
    const int coins = game.Coins();
    TapTheFirstCoinPack();
    const std::string page = EnterEmailAndOpenThePage();
    CloseTheForm();
    EXPECT_FALSE(FormShown());
    EXPECT_EQ(game.Coins(), coins) << "not paid when the form closed";

    EXPECT_NE(PressOnPage(page, "Pay").find("Done"), std::string::npos);
    Restart();
    EXPECT_EQ(game.Coins(), coins + 1000);
    EXPECT_EQ(game.History(), 1u);
    Restart();
    EXPECT_EQ(game.Coins(), coins + 1000);
    EXPECT_EQ(game.History(), 1u);
}

TEST_F(BankWebStoreGameTest, ACancelledPageGrantsNothingAndTheNextPurchaseSkipsTheEmail) {
    const int coins = game.Coins();
    TapTheFirstCoinPack();
    const std::string page = EnterEmailAndOpenThePage();
    EXPECT_NE(PressOnPage(page, "Cancel").find("Done"), std::string::npos);
    CloseTheForm();
    EXPECT_EQ(game.Coins(), coins);
    EXPECT_EQ(game.History(), 0u);

    ASSERT_TRUE(Driver().Tap(std::string(GoldCard) + "/BuyButton"));
    Driver().StepFrames(2);
    ASSERT_TRUE(FormShown());
    EXPECT_EQ(Driver().Find("EmailBlock"), nullptr) << "the e-mail is stored";
    EXPECT_EQ(Opened(2).size(), 2u);
}

}  // namespace
}  // namespace Game::Testing
