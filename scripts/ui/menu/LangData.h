#pragma once
// One language the settings offer: its code and the name the list shows.

#include <string>

namespace Game {

struct LangData {
    std::string code;
    std::string name;
};

}  // namespace Game
