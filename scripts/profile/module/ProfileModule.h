#pragma once
// One part of the player's persistent state: a save record kept as one compact JSON text in the
// key-value store under the module's name. Changes mark the module dirty; the whole record is
// written once on the next delayed-call tick, however many changes came before.

#include <optional>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/base/Lifetime.h"
#include "libs/core/DelayedCall.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonUtils.h"
#include "scripts/profile/module/ProfileQuarantine.h"

namespace Game {

template <typename T>
class ProfileModule {
public:
    ProfileModule() = default;
    virtual ~ProfileModule() = default;
    ProfileModule(const ProfileModule&) = delete;
    ProfileModule& operator=(const ProfileModule&) = delete;

    // The record; none until the module is loaded or created.
    std::optional<T> data;

    bool WasCreatedOnLoad() const { return wasCreatedOnLoad_; }

    // The store key.
    virtual std::string GetModuleName() const = 0;

    // Reads the stored record; an absent key or a stored null creates an empty one. A stored text
    // that cannot be read is kept aside under a quarantine key before the empty record replaces it.
    void LoadLocal() {
        const std::string name = GetModuleName();
        try {
            data = VardixGames::Json::JsonUtils::LoadPref<T>(name);
        } catch (const VardixGames::Json::JsonError& error) {
            ProfileQuarantine::KeepAside(name, error);
            data.reset();
        }
        if (!data) {
            CreateEmpty();
        }
    }

    void CreateEmpty() {
        data.emplace();
        wasCreatedOnLoad_ = true;
        SetDirty();
    }

    void SetDirty() {
        const Engine::Action save = Engine::Action::Bind(this, &ProfileModule::SaveLocal);
        VardixGames::Core::DelayedCall::Remove(save);
        VardixGames::Core::DelayedCall::Once(save);
    }

    // Writes the whole record now; a save that SetDirty scheduled still runs afterwards.
    void SaveLocal() {
        if (data) {
            VardixGames::Json::JsonUtils::SavePref(GetModuleName(), *data);
        }
    }

    // A dropped module's pending save never runs.
    Engine::LifeWatch LifeWatch() const { return life_.Watch(); }

private:
    bool wasCreatedOnLoad_ = false;
    Engine::Lifetime life_;
};

}  // namespace Game
