#include "scripts/net/GeoInfoRequest.h"

namespace VardixGames::Net {

std::string GeoInfoRequest::Url() const {
    return "geo/country";
}

}  // namespace VardixGames::Net
