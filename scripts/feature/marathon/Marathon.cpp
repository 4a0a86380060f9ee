#include "scripts/feature/marathon/Marathon.h"

#include "scripts/profile/ProfileEvents.h"

namespace Game {

void Marathon::Install() {
    ProfileEvents::checkMarathon = Engine::Action(&Marathon::CheckEvent);
}

}  // namespace Game
