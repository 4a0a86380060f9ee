#pragma once
// A console row that shows live state and reads it again on request.

namespace VardixGames::Admin {

class IRefreshCheat {
public:
    virtual ~IRefreshCheat() = default;
    virtual void UpdateState() = 0;
};

}  // namespace VardixGames::Admin
