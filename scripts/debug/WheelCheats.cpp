/*
 * Lets a tester view and replace the wheel configuration in memory, estimate its value and open
 * the gold wheel. The text area, its setter and the simulation all work on the shared optional
 * Cfg::wheel, so a configuration pasted here is the one the next calculation uses.
 */
#include "scripts/debug/WheelCheats.h"

#include "libs/admin/Admin.h"
#include "scripts/core/Cfg.h"
#include "scripts/debug/CheatForms.h"
#include "scripts/debug/WheelValueCalculator.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileWheel.h"
#include "scripts/scheme/WheelData.h"
#include "scripts/ui/wheel/GoldWheelPanel.h"

namespace Game {

using VardixGames::Admin::Admin;

std::string WheelCheats::Config() {
    // An unset configuration is shown as the JSON text "null", since the optional may not be
    // dereferenced while empty.
    return Cfg::wheel ? VardixGames::Json::JsonUtils::GetJsonStringPretty(*Cfg::wheel) : std::string("null");
}

bool WheelCheats::SetConfig(std::string_view text) {
    std::optional<Scheme::WheelData> config = CheatForms::ParseRecord<Scheme::WheelData>(text);
    if (!config) {
        Engine::Log::Warning("[Cheats] The text is no wheel configuration; nothing changed");
        return false;
    }
    // Reached only after a successful parse, so a bad text leaves the previous configuration in
    // place.
    Cfg::wheel = std::move(config);
    return true;
}

void WheelCheats::CalculateProbabilities() {
    // Calculate takes a reference, so the optional must hold a value before it is dereferenced
    // below.
    if (!Cfg::wheel) {
        Engine::Log::Warning("[Cheats] No wheel configuration is loaded");
        return;
    }
    Admin::ShowLog(WheelValueCalculator::Calculate(*Cfg::wheel), WheelValueCalculator::Title());
}

void WheelCheats::OpenGoldWheel() {
    GoldWheelPanel::Show(true);
    Admin::Hide();
}

void WheelCheats::Init() {
    Admin::AddFactory(Engine::Action(&WheelCheats::AddCheats));
}

void WheelCheats::AddCheats() {
    CheatForms::AddProfileData(Category, Profile::wheel);
    CheatForms::AddCleanAllData(Category, Profile::wheel);
    Admin::AddTextArea(Category, "Config", &Config, &SetConfig);
    Admin::AddAction(Category, "Calculate probabilities", &CalculateProbabilities);
    Admin::AddAction(Category, "Open gold wheel", &OpenGoldWheel);
}

}  // namespace Game
