#include "engine/os/Clipboard.h"

#include <SDL.h>

namespace Engine {
namespace {

std::string& LocalBuffer() {
    static std::string& buffer = *new std::string;
    return buffer;
}

bool HasVideo() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string Clipboard::GetText() {
    if (!HasVideo())
        return LocalBuffer();
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void Clipboard::SetText(std::string_view text) {
    if (!HasVideo()) {
        LocalBuffer() = text;
        return;
    }
    SDL_SetClipboardText(std::string(text).c_str());
}

void Clipboard::Reset() {
    LocalBuffer().clear();
}

}  // namespace Engine
