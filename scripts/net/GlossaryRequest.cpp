#include "scripts/net/GlossaryRequest.h"

#include "engine/net/UrlEncoding.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"

namespace VardixGames::Net {

GlossaryRequest::GlossaryRequest(std::string word)
    : word_(std::move(word)), language_(Game::Profile::settings->GetServerLanguage()) {}

std::string GlossaryRequest::Url() const {
    return "words/definition/" + language_ + "/" + Engine::UrlEncoding::PercentEncodeSegment(word_);
}

}  // namespace VardixGames::Net
