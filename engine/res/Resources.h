#pragma once
// Shipped assets by resource path ("Configs/profile", "Levels/En/chapter_1"): text assets, the
// files of sprites, fonts and sounds, and screen builders. Paths are relative to the assets
// folder and can never leave it; a missing resource logs "Resource <path> not found!".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Delegate.h"

namespace Engine {

class GameObject;

class Resources {
public:
    // Makes a screen's object tree under `parent` and returns its root.
    using Builder = Delegate<GameObject*(GameObject* parent)>;

    // The text of "<path>.json", "<path>.txt" or "<path>", the first that exists.
    static std::optional<std::string> LoadText(std::string_view path);
    // The same without the log line for a missing resource (a path refused is still logged).
    static std::optional<std::string> TryLoadText(std::string_view path);

    // The file of a resource with one of the extensions (each with its dot), tried in order.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        const std::vector<std::string>& extensions);
    static std::optional<std::filesystem::path> ResolveSprite(std::string_view path);
    static std::optional<std::filesystem::path> ResolveSound(std::string_view path);
    // The extensions tried for each kind of file, in order.
    static const std::vector<std::string>& TextExtensions();
    static const std::vector<std::string>& SpriteExtensions();
    static const std::vector<std::string>& FontExtensions();
    static const std::vector<std::string>& SoundExtensions();
    // Resource paths (without extension) of the files directly in a folder ("Levels/En" or
    // "Levels/En/"), sorted.
    static std::vector<std::string> ListFolder(std::string_view folder);

    static void RegisterBuilder(const std::string& path, const Builder& builder);
    static bool HasBuilder(const std::string& path);
    // Null, with the not-found line, when no builder has the path.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);

    // WC_ASSETS when set, else the nearest "assets" folder beside or above the executable.
    static const std::filesystem::path& AssetsRoot();
    static void SetAssetsRoot(const std::filesystem::path& root);
    // A relative path of plain names: no "..", ".", empty parts, backslashes or leading "/".
    static bool IsSafePath(std::string_view path);

    // Forgets builders and the assets folder found (tests).
    static void Reset();
};

}  // namespace Engine
