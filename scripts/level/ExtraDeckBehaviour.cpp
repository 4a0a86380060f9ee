#include "scripts/level/ExtraDeckBehaviour.h"

#include "engine/base/TimeSpan.h"
#include "libs/core/DelayedCall.h"

namespace Game {

void ExtraDeckBehaviour::SetDeck(const std::string&, const VardixGames::Json::NullableString&, float dealTime,
                                 const Engine::Action& afterLoadAction) {
    afterLoadAction_ = afterLoadAction;
    VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(this, &ExtraDeckBehaviour::RunAfterLoad),
                                         Engine::TimeSpan::FromSeconds(dealTime));
}

void ExtraDeckBehaviour::RunAfterLoad() {
    if (!afterLoadAction_.IsEmpty())
        afterLoadAction_();
}

}  // namespace Game
