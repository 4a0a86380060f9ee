/*
 * Finds a background in three steps: the shipped sprite, then one drawn earlier, then a new
 * drawing for the chapter parsed from the path. Drawn sprites are kept by full path, so each
 * language variant has its own entry.
 */
#include "scripts/ui/chapter/ChapterBackgrounds.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/res/Resources.h"
#include "engine/ui/Sprites.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/ui/chapter/ChapterPicture.h"

namespace Game {

namespace {

std::map<std::string, std::shared_ptr<Engine::Sprite>>& Drawn() {
    // Allocated once and never freed, so the map stays usable while other static objects are
    // destroyed at exit.
    static auto& drawn = *new std::map<std::string, std::shared_ptr<Engine::Sprite>>;
    return drawn;
}

}  // namespace

std::shared_ptr<Engine::Sprite> ChapterBackgrounds::Get(const std::string& spritePath) {
    // Checked before the drawn ones, so a shipped picture wins whenever the path has one.
    if (Engine::Resources::Resolve(spritePath, Engine::Resources::SpriteExtensions()))
        return Engine::Sprites::Load(spritePath);
    if (auto found = Drawn().find(spritePath); found != Drawn().end())
        return found->second;
    const std::optional<Key> key = Parse(spritePath);
    if (!key)
        return nullptr;
    auto sprite = std::make_shared<Engine::Sprite>(ChapterPicture::Draw(key->chapterId, key->language));
    Drawn().emplace(spritePath, sprite);
    return sprite;
}

std::shared_ptr<Engine::Sprite> ChapterBackgrounds::Get(const Scheme::ChapterData& chapter) {
    return Get(chapter.GetBackgroundSpritePath());
}

// "12" after the prefix gives chapter 12 with no language, and "12_ru" gives 12 and "ru". "12_",
// "12_EN" and "12x" are refused.
std::optional<ChapterBackgrounds::Key> ChapterBackgrounds::Parse(std::string_view spritePath) {
    if (!spritePath.starts_with(PathPrefix))
        return std::nullopt;
    std::string_view rest = spritePath.substr(PathPrefix.size());
    Key key;
    // Fails when no digits follow or the number does not fit 32 bits; otherwise end points just
    // past the last digit.
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), key.chapterId);
    if (error != std::errc{})
        return std::nullopt;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    if (rest.empty())
        return key;
    if (rest.size() < 2 || rest.front() != '_' ||
        !std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return std::nullopt;
    key.language = rest.substr(1);
    return key;
}

// Sprites already handed out stay valid, because their holders share ownership.
void ChapterBackgrounds::Reset() {
    Drawn().clear();
}

}  // namespace Game
