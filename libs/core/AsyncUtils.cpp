#include "libs/core/AsyncUtils.h"

#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace VardixGames::Core {

Engine::Weak<AsyncUtils>& AsyncUtils::instance = *new Engine::Weak<AsyncUtils>;

void AsyncUtils::Init() {
    if (instance.IsAlive())
        return;
    Engine::GameObject* host = Engine::GameObject::Create("AsyncUtils");
    Engine::Scene::DontDestroyOnLoad(host);
    instance = host->AddComponent<AsyncUtils>();
}

Engine::RoutineHandle AsyncUtils::RunRoutine(Engine::Routine routine) {
    Init();
    return Engine::Routines::Start(*instance, std::move(routine));
}

void AsyncUtils::StopRoutine(const Engine::RoutineHandle& routine) {
    Init();
    Engine::Routines::Stop(routine);
}

}  // namespace VardixGames::Core
