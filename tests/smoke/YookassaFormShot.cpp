// The web payment form in the real game, in a window under a virtual X server: the e-mail block
// of a first payment, then the browser hint once a scripted billing server on loopback has
// created the payment. Each screen is written as a PNG into the given folder for a look.

#include <cstdio>
#include <filesystem>
#include <string>

#include "SmokeWindow.h"
#include "engine/app/Host.h"
#include "engine/os/UrlOpener.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/InputField.h"
#include "libs/iap/IAPServer.h"
#include "libs/yookassa/StoreYookassa.h"
#include "libs/yookassa/YookassaForm.h"
#include "scripts/app/MainScene.h"
#include "scripts/core/Application.h"
#include "tests/support/http/HttpTestServer.h"

namespace {

using namespace Engine;

std::unique_ptr<SdlBackend> backend;
std::filesystem::path folder;
bool allWritten = true;

void Shot(const char* name) {
    allWritten = SmokeWindow::Screenshot(*backend, folder / name) && allWritten;
}

bool MessageShown() {
    GameObject* message = Scene::Find("YookassaBrowserGui/Message", true);
    return message && message->ActiveInHierarchy();
}

bool Payment(const TestSupport::HttpTestServer& billing) {
    if (!SmokeWindow::RunUntil([] { return Game::Application::isStarted; }, 30))
        return false;
    Yookassa::StoreYookassa store(&Yookassa::YookassaForm::Make);
    store.ProvideEmail(std::nullopt, {});
    store.ShowForm();
    SmokeWindow::RunSeconds(0.5);
    Shot("yookassa_email.png");
    GameObject* input = Scene::Find("EmailInput", true);
    if (!input)
        return false;
    input->GetComponent<InputField>()->SetText("buyer@example.com");
    // The game's own start-up has set its billing server by now.
    VardixGames::IAP::IAPServer::Init(billing.Url("/"), "mirolan", true);
    Scene::Find("YookassaBrowserGui", true)->GetComponent<Yookassa::YookassaForm>()->EmailSubmit();
    if (!SmokeWindow::RunUntil(&MessageShown, 10))
        return false;
    SmokeWindow::RunSeconds(0.3);
    Shot("yookassa_browser.png");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: yookassa_form_shot OUTPUT_FOLDER\n");
        return 2;
    }
    folder = argv[1];
    std::filesystem::create_directories(folder);
    TestSupport::HttpTestServer billing;
    billing.Route(
        "POST", "/payment/mirolan/google/yookassa",
        TestSupport::HttpReply::Json(
            R"({"data":{"transactionId":"srv-1","status":0,"confirmationUrl":"https://pay.example.com/c",)"
            R"("returnUrl":"https://pay.example.com/r"},"status":200,"version":"1","timestamp":1704067200000})"));
    // No browser opens on the test machine.
    UrlOpener::SetOpenerProgram("true");
    backend = SmokeWindow::Open({});
    int result = 1;
    if (backend) {
        Host::SetTargetFrameRate(60);
        SmokeWindow::OpenNewPlayerStore();
        Game::MainScene::Load(true);
        const bool ran = Payment(billing);
        if (!ran)
            std::fprintf(stderr, "the payment form did not reach every screen\n");
        SmokeWindow::Close(backend);
        KeyValueStore::Close();
        result = ran && allWritten ? 0 : 1;
    }
    return result;
}
