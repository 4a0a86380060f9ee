#pragma once
// A fresh Lang with the default parsers and a small table, and a scene for text components.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/scene/Scene.h"
#include "libs/lang/Lang.h"
#include "tests/support/FreshGame.h"

namespace LangTests {

inline VardixGames::Lang::LangValues Values(
    std::initializer_list<std::pair<std::string, VardixGames::Lang::LangValue>> entries) {
    VardixGames::Lang::LangValues values;
    for (const auto& [name, value] : entries)
        values[name] = value;
    return values;
}

inline VardixGames::Lang::LangTable Table(
    std::initializer_list<std::pair<std::string, std::string>> entries) {
    VardixGames::Lang::LangTable table;
    for (const auto& [key, text] : entries)
        table[key] = text;
    return table;
}

class LangFixture : public ::testing::Test {
protected:
    LangFixture() {
        TestSupport::FreshGame::Reset();
        VardixGames::Lang::Lang::RegisterDefaultParsers();
    }
    ~LangFixture() override { TestSupport::FreshGame::Reset(); }

    static VardixGames::Lang::LangTable Units() {
        return Table({{"#timer_d", "d"},
                      {"#timer_h", "h"},
                      {"#timer_m", "m"},
                      {"#timer_s", "s"},
                      {"#ui_hint_timer_h", "H"}});
    }
};

}  // namespace LangTests
