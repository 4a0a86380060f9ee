#include "engine/app/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/app/Host.h"
#include "engine/app/Input.h"
#include "engine/base/Log.h"

namespace Engine {

namespace {

KeyCode ToKeyCode(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9) || key == SDLK_SPACE)
        return static_cast<KeyCode>(key);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + static_cast<int>(key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // the back button of a phone maps to Escape
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    std::string driver = SDL_GetCurrentVideoDriver();
    Log::Message("Video driver: " + driver);
    // Without a display SDL falls back to a driver that shows nothing; only a driver asked for by
    // name (SDL_VIDEODRIVER, as tests do) may be one of those.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        Log::Error("no display: run with --headless, or under xvfb-run");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer = nullptr;
    if (!options.software)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("No renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer));
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
    // SDL starts with text input on; it is switched on only while a field wants text.
    SDL_StopTextInput();
    SetScreenshotWriter(ScreenshotWriter::Bind(this, &SdlBackend::WritePng));
}

SdlBackend::~SdlBackend() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::PollEvents() {
    SyncTextInput();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void SdlBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Host::Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            hidden_ = true;
            ReportPause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            hidden_ = false;
            ReportPause();
            break;
        case SDL_MOUSEMOTION:
            Input::Apply(InputEvent::PointerMove(ToScreen(event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::Apply(InputEvent::PointerDown(ToScreen(event.button.x, event.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::Apply(InputEvent::PointerUp(ToScreen(event.button.x, event.button.y)));
            break;
        case SDL_MOUSEWHEEL:
            Input::Apply(InputEvent::Scroll({event.wheel.preciseX, event.wheel.preciseY}));
            break;
        case SDL_KEYDOWN:
            if (KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None)
                Input::Apply(InputEvent::KeyDown(key));
            break;
        case SDL_KEYUP:
            if (KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None)
                Input::Apply(InputEvent::KeyUp(key));
            break;
        case SDL_TEXTINPUT:
            Input::Apply(InputEvent::Text(event.text.text));
            break;
        default:
            break;  // touches arrive as SDL's mouse events: one pointer
    }
}

void SdlBackend::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            break;
        default:
            return;  // focus alone: the game stays in front of the player, as on a phone
    }
    ReportPause();
}

void SdlBackend::ReportPause() {
    // The host drops a report that changes nothing, so each pause and resume reaches the game once.
    Host::SetPaused(minimised_ || hidden_);
}

void SdlBackend::SyncTextInput() {
    if (Input::TextInputActive() == textInput_)
        return;
    textInput_ = Input::TextInputActive();
    if (textInput_)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

Vector2 SdlBackend::ToScreen(int windowX, int windowY) const {
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    Vector2 pixels = ScreenSize();
    float scaleX = pixels.x / static_cast<float>(windowWidth > 0 ? windowWidth : 1);
    float scaleY = pixels.y / static_cast<float>(windowHeight > 0 ? windowHeight : 1);
    // SDL counts y downwards from the top; the screen space counts up from the bottom.
    return {static_cast<float>(windowX) * scaleX, pixels.y - static_cast<float>(windowY) * scaleY};
}

void SdlBackend::BeginFrame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlBackend::Present() {
    TakePendingScreenshot();
    SDL_RenderPresent(renderer_);
}

void SdlBackend::WaitForNextFrame(double seconds) {
    pacer_.Wait(seconds);
}

Vector2 SdlBackend::ScreenSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlBackend::SetVSync(bool on) {
    SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

bool SdlBackend::WritePng(const std::string& path) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
        return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface)
        return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels,
                                   surface->pitch) == 0 &&
              IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok)
        Log::Error(std::string("Screenshot: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace Engine
