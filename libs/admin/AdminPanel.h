#pragma once
// The console window: a list of collapsed categories in the order of their first row, each
// holding its rows in the order they were added, and an exit button.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "libs/admin/AdminActions.h"

namespace VardixGames::Admin {

class AdminCategory;
class IRefreshCheat;

class AdminPanel : public Engine::Component {
public:
    static constexpr const char* ResourcePath = "AdminPanel";

    // The open window.
    static inline AdminPanel* instance = nullptr;

    Engine::Button* exitBtn = nullptr;
    // The vertical list of category headers and contents.
    Engine::GameObject* container = nullptr;
    std::unordered_map<std::string, AdminCategory*> categories;
    // The toggle, input and value rows.
    std::vector<IRefreshCheat*> refreshCheats;

    static Engine::GameObject* Build(Engine::GameObject* parent);
    // Makes the window and the text window known under their resource paths.
    static void Register();

    void Init(const std::vector<std::shared_ptr<AdminAction>>& cheats);
    void WhenExit();
    void Refresh();
    // A read-only text window inside this one, gone with it.
    void ShowLog(const std::string& text, const std::string& headerText = "Log");

protected:
    void OnDestroy() override;

private:
    AdminCategory& CategoryOf(const AdminAction& cheat);
    void AddRow(const std::shared_ptr<AdminAction>& cheat, Engine::GameObject* content);
};

}  // namespace VardixGames::Admin
