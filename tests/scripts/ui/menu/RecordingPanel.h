#pragma once
// Stands in for the panels a screen opens, keeping what each show was given.

#include <vector>

#include "engine/scene/GameObject.h"
#include "libs/tav/PanelBehaviour.h"

namespace Game::Testing {

class RecordingPanel : public Tav::PanelBehaviour {
public:
    static inline std::vector<Tav::ShowData> shows;
    static Engine::GameObject* Build(Engine::GameObject* parent) {
        Engine::GameObject* root = Engine::GameObject::Create("RecordingPanel", parent);
        root->AddComponent<RecordingPanel>();
        return root;
    }
    void OnShow(const Tav::ShowData& data) override { shows.push_back(data); }
};

}  // namespace Game::Testing
