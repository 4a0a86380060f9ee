#pragma once
// The console's row records: what a factory asks for (a button, a toggle, an input, a text area,
// a live value), built by the Admin operations and turned into rows when the window is made.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/ui/InputField.h"

namespace VardixGames::Admin {

using Getter = std::function<std::string()>;
// Accepts the value (true) or refuses it (false).
using Setter = std::function<bool(const std::string&)>;

class AdminAction {
public:
    virtual ~AdminAction() = default;

    std::string category;
    std::string name;
    // Where the category goes among the window's rows; none keeps the order of first use.
    std::optional<std::int32_t> order;

protected:
    AdminAction(std::string category, std::string name, std::optional<std::int32_t> order)
        : category(std::move(category)), name(std::move(name)), order(order) {}
};

class AdminButtonAction : public AdminAction {
public:
    AdminButtonAction(std::string category, std::string name, std::function<void()> action,
                      std::optional<std::int32_t> order = {})
        : AdminAction(std::move(category), std::move(name), order), action(std::move(action)) {}

    std::function<void()> action;
};

class AdminToggleAction : public AdminAction {
public:
    AdminToggleAction(std::string category, std::string name, std::function<void()> toggleAction,
                      std::function<bool()> getter, std::optional<std::int32_t> order = {})
        : AdminAction(std::move(category), std::move(name), order),
          toggleAction(std::move(toggleAction)),
          getter(std::move(getter)) {}

    std::function<void()> toggleAction;
    std::function<bool()> getter;
};

class AdminInputAction : public AdminAction {
public:
    AdminInputAction(std::string category, std::string name, Getter getter, Setter setter = {},
                     std::optional<std::int32_t> order = {})
        : AdminAction(std::move(category), std::move(name), order),
          getter(std::move(getter)),
          setter(std::move(setter)) {}

    Getter getter;
    Setter setter;
    Engine::InputField::ContentType contentType = {};
    // Kept for the row's template; the built-in one has a fixed height.
    std::optional<float> height;

    AdminInputAction& SetContentType(Engine::InputField::ContentType type) {
        contentType = type;
        return *this;
    }
    AdminInputAction& SetHeight(float value) {
        height = value;
        return *this;
    }
};

class AdminTextAreaAction : public AdminAction {
public:
    AdminTextAreaAction(std::string category, std::string name, Getter getter, Setter setter = {},
                        std::optional<std::int32_t> order = {})
        : AdminAction(std::move(category), std::move(name), order),
          getter(std::move(getter)),
          setter(std::move(setter)) {}

    Getter getter;
    Setter setter;
    bool editable = true;

    // The text window then offers copy and close only.
    AdminTextAreaAction& NotEditable() {
        editable = false;
        return *this;
    }
};

class AdminValueAction : public AdminAction {
public:
    AdminValueAction(std::string category, std::string name, Getter getter,
                     std::optional<std::int32_t> order = {})
        : AdminAction(std::move(category), std::move(name), order), getter(std::move(getter)) {}

    Getter getter;
};

}  // namespace VardixGames::Admin
