#pragma once
// Asks the game server for a word's definition, in the profile's server language.

#include <string>

#include "libs/net/BaseRequest.h"
#include "scripts/scheme/GlossaryResponse.h"

namespace VardixGames::Net {

class GlossaryRequest : public BaseRequest<Scheme::GlossaryResponse> {
public:
    explicit GlossaryRequest(std::string word);

    HttpMethod Method() const override { return HttpMethod::Get; }
    // The word travels as one path segment, so no character of it can change the path.
    std::string Url() const override;

    const std::string& Word() const { return word_; }

private:
    std::string word_;
    std::string language_;
};

}  // namespace VardixGames::Net
