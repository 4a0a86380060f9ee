#include "scripts/debug/Admin.h"

namespace Game {

void Admin::Show() {
    Engine::Action factory = std::move(cheatsFactory);
    cheatsFactory = {};
    if (!factory.IsEmpty())
        factory();
}

}  // namespace Game
