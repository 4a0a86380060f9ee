/*
 * Maps the units that the inline header versions do not settle by arithmetic, by way of the
 * engine's code point functions. Strings are mapped unit by unit, so the result is as long as the
 * input.
 */
#include "scripts/dictionary/WordCase.h"

#include "engine/base/Utf8.h"

namespace Game {

namespace {

char16_t InPlane(char32_t mapped, char16_t unit) {
    return mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : unit;
}

}  // namespace

char16_t WordCase::MapUpper(char16_t unit) {
    return InPlane(Engine::Utf8::ToUpper(static_cast<char32_t>(unit)), unit);
}

char16_t WordCase::MapLower(char16_t unit) {
    return InPlane(Engine::Utf8::ToLower(static_cast<char32_t>(unit)), unit);
}

std::u16string WordCase::Upper(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t& unit : result) {
        // The char16_t argument picks the single-unit overload, not this function again.
        unit = Upper(unit);
    }
    return result;
}

std::u16string WordCase::Lower(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t& unit : result) {
        unit = Lower(unit);
    }
    return result;
}

}  // namespace Game
