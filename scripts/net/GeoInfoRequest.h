#pragma once
// Asks the game server for the player's country.

#include "libs/net/BaseRequest.h"
#include "scripts/scheme/GeoInfoResponse.h"

namespace VardixGames::Net {

class GeoInfoRequest : public BaseRequest<Scheme::GeoInfoResponse> {
public:
    HttpMethod Method() const override { return HttpMethod::Get; }
    std::string Url() const override;
};

}  // namespace VardixGames::Net
