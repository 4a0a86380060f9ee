#include "libs/json/RemoteConfigSource.h"

namespace VardixGames::Json {

namespace {
RemoteConfigSource::Getter& Current() {
    static RemoteConfigSource::Getter& getter = *new RemoteConfigSource::Getter;
    return getter;
}
}  // namespace

void RemoteConfigSource::Set(Getter getter) {
    Current() = std::move(getter);
}

void RemoteConfigSource::Reset() {
    Current() = Getter();
}

std::string RemoteConfigSource::Get(std::string_view key) {
    const Getter& getter = Current();
    if (!getter.IsAlive()) {
        return {};
    }
    return getter(key);
}

}  // namespace VardixGames::Json
