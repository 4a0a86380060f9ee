#include "tests/engine/ui/support/UiFrameSetup.h"

#include "engine/app/Host.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/support/frame/FrameDriver.h"

namespace TestSupport {

void UseUiInFrameDriver() {
    static bool done = false;
    if (done)
        return;
    done = true;
    FrameDriver::AddSetup([] {
        Engine::UISystem::Reset();
        Engine::UISystem::Install();
        if (Engine::Backend* backend = Engine::Host::CurrentBackend())
            Engine::RenderSystem::Install(*backend);
    });
    FrameDriver::SetTextReader([](const Engine::GameObject& object) -> std::optional<std::string> {
        if (auto* text = object.GetComponent<Engine::Text>())
            return text->GetText();
        return std::nullopt;
    });
}

}  // namespace TestSupport
