#pragma once
// One item slot of a pack card: the item it stands for, the slot shown only when the pack gives
// that item, and the text its count goes in.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Text.h"

namespace Game::Bank {

struct BankPackItem {
    std::string id;
    Engine::Weak<Engine::GameObject> slot;
    Engine::Weak<Engine::Text> count;
};

}  // namespace Game::Bank
