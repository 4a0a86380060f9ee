/*
 * Runs web-store purchases through the payment form against scripted HTTP replies. A purchase asks
 * for an email unless one is stored, creates a transaction on the server, then opens the
 * confirmation page in the browser or in a web view. Closing the form, or the page reaching its
 * return address, starts a state check, and only a paid state leads to completion and the grant.
 * The tests follow that path through the requests made, the links opened and the purchase events
 * in `heard`. Routes and the stored email must be in place before the step that uses them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/Host.h"
#include "engine/app/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "libs/yookassa/YookassaForm.h"
#include "scripts/ui/yookassa/YookassaBrowserGui.h"
#include "sdk/webview/ScriptedWebView.h"
#include "sdk/webview/WebViews.h"
#include "tests/engine/ui/support/UiFrameSetup.h"
#include "tests/libs/yookassa/YookassaWorld.h"
#include "tests/support/OpenedLinks.h"

namespace {

using IapTests::CompletePath;
using IapTests::IAP;
using TestSupport::HttpReply;
using Yookassa::YookassaForm;
using YookassaTests::CreatePath;
using YookassaTests::Envelope;

const char* const ConfirmationUrl = "https://pay.example.com/confirm?id=srv-1";
const char* const ReturnUrl = "https://game.example.com/return";
// Ends in the transaction id that Created() and State() put in their replies, so the state check
// after a purchase reaches this route.
const char* const StatePath = "/transaction/mirolan/google/srv-1";

// The address goes into the JSON text as it is, so it must not contain quotes or backslashes.
std::string Created(const std::string& confirmationUrl = ConfirmationUrl) {
    return Envelope(R"({"transactionId":"srv-1","status":0,"confirmationUrl":")" + confirmationUrl +
                    R"(","returnUrl":")" + ReturnUrl + R"(","currency":"RUB","cost":149})");
}

std::string State(int status) {
    return Envelope(R"({"transactionId":"srv-1","status":)" + std::to_string(status) +
                    R"(,"currency":"RUB","cost":149})");
}

// The UI joins the frame driver before the world makes its driver.
struct WithUi {
    WithUi() { TestSupport::UseUiInFrameDriver(); }
};

// Base classes are constructed in the order listed, so WithUi has to stay first.
class YookassaFormWorld : private WithUi, public YookassaTests::YookassaWorld {
public:
    YookassaFormWorld() {
        Game::YookassaBrowserGui::Register();
        // Default replies: the transaction is created and then found paid. A test that needs
        // something else routes the same path again, and the later route is the one used.
        http.Route("POST", CreatePath, HttpReply::Json(Created()));
        http.Route("GET", StatePath, HttpReply::Json(State(1)));
    }

    // Kept apart from the constructor so that a test can first set the stored email or the web
    // view maker.
    Yookassa::StoreYookassa& Start() { return StartWebStore(true, &YookassaForm::Make); }

    Engine::GameObject* Form() const { return frames.FindAny(YookassaForm::ResourcePath); }
    bool FormShown() const { return Form() && Form()->ActiveInHierarchy(); }
    bool Shown(const char* name) const {
        Engine::GameObject* object = frames.FindAny(name);
        return object && object->ActiveInHierarchy();
    }
    // Neither the object nor the component is checked for null, so the form must already have been
    // built; the same goes for BorderColor() and FormComponent().
    Engine::InputField& Input() const {
        return *frames.FindAny("EmailInput")->GetComponent<Engine::InputField>();
    }
    Engine::Color BorderColor() const {
        return frames.FindAny("Border")->GetComponent<Engine::Image>()->GetColor();
    }
    YookassaForm& FormComponent() const { return *Form()->GetComponent<YookassaForm>(); }

    // The confirmation page opened (or the web view loaded) and the state check may follow.
    void AwaitConfirmation() {
        // The transaction id appears once the create reply has been handled, which also happens
        // when its address is then refused. The two extra frames let the form act on it.
        ASSERT_TRUE(
            NetworkUntil([this] { return FormComponent().CurrentPurchaseTransactionId().has_value(); }));
        frames.StepFrames(2);
    }

    // Members are built after the bases, so the base's folder already exists here.
    TestSupport::OpenedLinks links{folder.Path()};
};

class YookassaFormTest : public testing::Test, public YookassaFormWorld {};

TEST_F(YookassaFormTest, AnEmailEnteredOnceBuysThroughTheBrowserAndIsGrantedOnceAfterClose) {
    Start();
    IAP::Buy("coins");
    frames.StepFrames(2);
    ASSERT_TRUE(FormShown());
    EXPECT_TRUE(Shown("EmailBlock"));
    EXPECT_EQ(frames.TextOf(*frames.FindAny("Prompt")), YookassaForm::lang.email);

    Input().SetText("not an address");
    ASSERT_TRUE(frames.Tap("NextButton"));
    frames.StepFrames(2);
    // The bad address is stopped in the form: the border changes colour and no create request is
    // sent.
    EXPECT_EQ(BorderColor(), FormComponent().colorError);
    EXPECT_EQ(RequestsTo(CreatePath), 0);
    // The tap gives the field the focus, without which the typed key would not reach it. Typing,
    // not a new press of the button, clears the error colour.
    ASSERT_TRUE(frames.Tap("EmailInput"));
    frames.TypeText("x");
    EXPECT_EQ(BorderColor(), FormComponent().colorNormal);

    Input().SetText("buyer@example.com");
    ASSERT_TRUE(frames.Tap("NextButton"));
    EXPECT_EQ(storedEmail, "buyer@example.com");
    AwaitConfirmation();
    EXPECT_FALSE(Shown("EmailBlock"));
    EXPECT_EQ(links.Await(1), std::vector<std::string>{ConfirmationUrl});
    EXPECT_EQ(frames.TextOf(*frames.FindAny("Message")), YookassaForm::lang.externalBrowser);
    // The game is paused while the player is in the outside browser, and nothing has been granted,
    // since opening the page proves no payment.
    EXPECT_TRUE(Engine::Host::IsPaused());
    EXPECT_TRUE(heard.empty());

    // Closing the form starts the only state check. Its paid answer leads to one completion
    // request, and then to success before "ended".
    ASSERT_TRUE(frames.Tap("CloseButton"));
    Settle();
    EXPECT_FALSE(Engine::Host::IsPaused());
    EXPECT_EQ(heard, (std::vector<std::string>{"success coins srv-1", "ended coins"}));
    EXPECT_EQ(RequestsTo(CompletePath), 1);
    EXPECT_EQ(RequestsTo(StatePath), 1);
    EXPECT_FALSE(FormShown());
}

TEST_F(YookassaFormTest, AStoredEmailGoesStraightToThePayment) {
    email = "kept@example.com";
    Start();
    IAP::Buy("coins");
    AwaitConfirmation();
    EXPECT_FALSE(Shown("EmailBlock"));
    ASSERT_EQ(RequestsTo(CreatePath), 1);
    for (const auto& request : http.Requests()) {
        if (request.path == CreatePath) {
            // The receipt is a JSON text inside the JSON body, so it has to be parsed a second
            // time.
            const auto receipt =
                nlohmann::json::parse(nlohmann::json::parse(request.body).at("receipt").get<std::string>());
            EXPECT_EQ(receipt.at("Payload").at("email"), "kept@example.com");
        }
    }
}

TEST_F(YookassaFormTest, BackDuringTheEmailStepFailsThePurchaseAndHides) {
    Start();
    IAP::Buy("coins");
    frames.StepFrames(2);
    // The Escape key stands for the Back button. No transaction exists at this step, so the
    // purchase fails without a create request.
    frames.PressKey(Engine::KeyCode::Escape);
    frames.StepFrames(2);
    Settle();
    EXPECT_FALSE(FormShown());
    EXPECT_EQ(heard, (std::vector<std::string>{"failed coins", "ended coins"}));
    EXPECT_EQ(RequestsTo(CreatePath), 0);
    // The cast relies on Start() having made the web store the current one; it is evaluated only
    // if the store is initialised.
    EXPECT_FALSE(IAP::store->IsInited() &&
                 static_cast<Yookassa::StoreYookassa&>(*IAP::store).IsPurchaseProcessing());
}

// Not a fixture test: each case builds its own world, so no purchase, request count or event
// carries over to the next.
TEST(YookassaFormStateTest, OnlyAPaidStateGrants) {
    struct Case {
        const char* name;
        HttpReply reply;
        bool grants;
    };
    // Status 1 is the only one that grants; even 2, "completed", does not. The last two replies
    // carry no state at all: one is an envelope with code 500, the other plain text with HTTP
    // status 503.
    const Case cases[] = {
        {"paid", HttpReply::Json(State(1)), true},
        {"not validated", HttpReply::Json(State(0)), false},
        {"completed", HttpReply::Json(State(2)), false},
        {"refunded", HttpReply::Json(State(3)), false},
        {"invalid", HttpReply::Json(State(-1)), false},
        {"unknown", HttpReply::Json(State(7)), false},
        {"refused", HttpReply::Json(Envelope("null", 500)), false},
        {"down", HttpReply::Text("down", 503), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YookassaFormWorld world;
        world.email = "kept@example.com";
        Yookassa::StoreYookassa& web = world.Start();
        // Replaces the paid reply set by the constructor, and does so before the purchase starts.
        world.http.Route("GET", StatePath, c.reply);
        IAP::Buy("coins");
        world.AwaitConfirmation();
        world.frames.PressKey(Engine::KeyCode::Escape);
        // Past the pauses between the retries of a failing check.
        for (int i = 0; i < 6; ++i) {
            world.Settle();
            // Six rounds step 18 seconds in all, and Settle() comes before each step so that
            // pending requests are answered first.
            world.frames.StepSeconds(3);
        }
        const std::vector<std::string> granted = {"success coins srv-1", "ended coins"};
        const std::vector<std::string> failed = {"failed coins", "ended coins"};
        EXPECT_EQ(world.heard, c.grants ? granted : failed);
        EXPECT_EQ(world.RequestsTo(CompletePath), c.grants ? 1 : 0);
        EXPECT_FALSE(web.IsPurchaseProcessing());
        EXPECT_FALSE(world.FormShown());
    }
}

TEST_F(YookassaFormTest, ACreateAnswerAfterCloseOpensNothing) {
    email = "kept@example.com";
    Start();
    // The delay keeps the create request unanswered while the form is closed two frames later.
    http.Route("POST", CreatePath, HttpReply::Json(Created()).Delay(0.5));
    IAP::Buy("coins");
    frames.StepFrames(2);
    ASSERT_TRUE(frames.Tap("CloseButton"));
    // Checked before Settle(), so the failure is reported at the close and does not wait for the
    // server. The late answer must then leave no transaction id, state check or opened link
    // behind.
    EXPECT_EQ(heard, (std::vector<std::string>{"failed coins", "ended coins"}));
    Settle();
    EXPECT_EQ(RequestsTo(CreatePath), 1);
    EXPECT_EQ(RequestsTo(StatePath), 0);
    EXPECT_FALSE(FormShown());
    EXPECT_FALSE(FormComponent().CurrentPurchaseTransactionId().has_value());
    // Waits up to 300 ms for a link, because one opened by mistake would arrive with some delay.
    EXPECT_TRUE(links.Await(1, std::chrono::milliseconds(300)).empty());
}

TEST_F(YookassaFormTest, CloseAndBackDuringAStateCheckAskOnce) {
    email = "kept@example.com";
    Yookassa::StoreYookassa& web = Start();
    // The delay keeps the check from the close button running when Escape follows. The second
    // request to close must join it and not start another check or grant twice.
    http.Route("GET", StatePath, HttpReply::Json(State(1)).Delay(0.3));
    IAP::Buy("coins");
    AwaitConfirmation();
    ASSERT_TRUE(frames.Tap("CloseButton"));
    frames.PressKey(Engine::KeyCode::Escape);
    frames.StepFrames(2);
    Settle();
    EXPECT_EQ(RequestsTo(StatePath), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"success coins srv-1", "ended coins"}));
    // The next purchase is not completed by anything left of this one.
    IAP::Buy("noads");
    frames.StepFrames(2);
    // The store reports its own product id, "no_ads", for the product bought as "noads". Finding
    // it still in progress shows that the first purchase's check did not end this one.
    EXPECT_EQ(web.CurrentPurchasing(), "no_ads");
}

TEST_F(YookassaFormTest, ARefusedConfirmationAddressShowsTheError) {
    email = "kept@example.com";
    Start();
    // The server's answer is valid except for its address, which is not a web page. The form shows
    // its error text, opens nothing and does not pause the game.
    http.Route("POST", CreatePath, HttpReply::Json(Created("file:///etc/passwd")));
    IAP::Buy("coins");
    AwaitConfirmation();
    EXPECT_EQ(frames.TextOf(*frames.FindAny("Message")), YookassaForm::lang.error);
    EXPECT_FALSE(Engine::Host::IsPaused());
    EXPECT_TRUE(links.Await(1, std::chrono::milliseconds(300)).empty());
}

TEST_F(YookassaFormTest, TheWebViewShowsThePageAndItsReturnFinishesThePayment) {
    Sdk::ScriptedWebView* view = nullptr;
    // The form's side owns the view; the test keeps only a plain pointer to drive it. The maker
    // captures the local `view` by reference, so it is cleared at the end of the test.
    Sdk::WebViews::SetMaker([&view] {
        auto made = std::make_unique<Sdk::ScriptedWebView>();
        view = made.get();
        return made;
    });
    email = "kept@example.com";
    Start();
    IAP::Buy("coins");
    AwaitConfirmation();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(view->CurrentUrl(), ConfirmationUrl);
    // With a web view at hand the page stays inside the game: no browser link is opened and the
    // game is not paused.
    EXPECT_TRUE(links.Await(1, std::chrono::milliseconds(200)).empty());
    EXPECT_FALSE(Engine::Host::IsPaused());

    // The return address with an added query does not count as the return, so no state check
    // follows. With just a trailing slash it does, and the payment is finished without the player
    // closing the form.
    view->Navigate(std::string(ReturnUrl) + "?noise=1");
    frames.StepFrames(3);
    EXPECT_EQ(RequestsTo(StatePath), 0);
    view->Navigate(std::string(ReturnUrl) + "/");
    frames.StepFrames(3);
    Settle();
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(heard, (std::vector<std::string>{"success coins srv-1", "ended coins"}));
    EXPECT_FALSE(FormShown());
    Sdk::WebViews::SetMaker({});
}

}  // namespace
