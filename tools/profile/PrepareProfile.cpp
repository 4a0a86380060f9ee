// Writes a prepared player into the game's data folder, for checking later screens by hand:
//   wc_profile --level N [--coins N] [--clock-shift SPAN]
// The profile is loaded (or made new) and saved through the game's own profile code, so the
// game reads it as its own on the next start. SPAN is the game clock's shift, e.g. "1d2h" or "-30m".

#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/os/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/calendar/CalendarSpan.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/StringUtils.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"

namespace {

struct Arguments {
    std::int32_t level = 0;
    std::optional<std::int32_t> coins;
    std::optional<Scheme::CalendarSpan> clockShift;
};

std::optional<std::int32_t> NonNegative(const char* text) {
    std::optional<std::int32_t> number = VardixGames::Core::StringUtils::TryParseInt32(text);
    return number && *number >= 0 ? number : std::nullopt;
}

std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* value = argv[i + 1];
        if (std::strcmp(argv[i], "--level") == 0) {
            std::optional<std::int32_t> level = NonNegative(value);
            if (!level || *level < 1) {
                std::cerr << "--level needs a level number from 1, not " << value << "\n";
                return std::nullopt;
            }
            arguments.level = *level;
        } else if (std::strcmp(argv[i], "--coins") == 0) {
            if (!(arguments.coins = NonNegative(value))) {
                std::cerr << "--coins needs a whole number from 0, not " << value << "\n";
                return std::nullopt;
            }
        } else if (std::strcmp(argv[i], "--clock-shift") == 0) {
            arguments.clockShift = Scheme::CalendarSpan::FromString(value);
        } else {
            std::cerr << "Unknown argument " << argv[i] << "\n";
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || arguments.level == 0) {
        std::cerr << "Usage: wc_profile --level N [--coins N] [--clock-shift SPAN]\n";
        return std::nullopt;
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Arguments> arguments = Parse(argc, argv);
    if (!arguments) {
        return 2;
    }
    const std::filesystem::path store = Engine::DataFolder::Path() / "prefs.db";
    if (!Engine::KeyValueStore::Open(store)) {
        std::cerr << "Cannot open " << store << "\n";
        return 1;
    }
    // The start-up's order: the settings pick the language the configuration is loaded for.
    Game::Profile::LoadSettings();
    try {
        Game::Cfg::Init(false);
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    Game::Profile::LoadLocal();

    Game::LevelsProgress& levels = *Game::Profile::levels;
    levels.data->currentLevel = arguments->level;
    levels.ResetTries();
    if (arguments->coins) {
        Game::Profile::items->SetCountByCheat(Game::ProfileItems::Coins, *arguments->coins);
    }
    if (arguments->clockShift) {
        Game::Profile::events->data->clockSpan = *arguments->clockShift;
        Game::Profile::events->SetDirty();
    }
    // The modules' pending saves, then the store's commit.
    VardixGames::Core::DelayedCall::Tick();
    Engine::KeyValueStore::Close();

    std::cout << "Profile in " << store << ": level " << arguments->level << ", "
              << Game::Profile::items->GetCount(Game::ProfileItems::Coins) << " coins, clock shift "
              << Game::Profile::events->data->clockSpan.ToString() << "\n";
    return 0;
}
