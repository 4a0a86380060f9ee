#pragma once
// A localized label that shows the whole seconds left until a moment, once a second, and reports
// when the moment has come; optional blocks switch between the running and the finished look.

#include <memory>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "libs/core/Signal.h"
#include "libs/lang/LangKey.h"
#include "libs/lang/LangText.h"
#include "libs/ui/blocks/AnimatedBlock.h"

namespace VardixGames::UI {

class CountdownTimer : public Engine::Component {
public:
    using TimeProvider = Engine::Delegate<Engine::DateTime()>;

    Core::Signal<> onComplete;
    Engine::Weak<Lang::LangText> label;
    // The argument of the active key that receives the seconds left.
    std::string timeKey = "seconds";
    Engine::Weak<AnimatedBlock> activeBlock;
    Engine::Weak<AnimatedBlock> elapsedBlock;
    TimeProvider timeProvider{&CountdownTimer::UTCTimeProvider};
    Engine::DateTime finishDate;
    Lang::LangKey activeKey;
    // Without one the label keeps the active key showing 0.
    std::optional<Lang::LangKey> elapsedKey;

    CountdownTimer& SetKeys(const Lang::LangKey& active, std::optional<Lang::LangKey> elapsed = std::nullopt);
    // An empty provider keeps the one set.
    CountdownTimer& SetProvider(const TimeProvider& provider);
    // Starts, or on a running timer only moves the finish.
    void Countdown(Engine::DateTime finish);
    // The finished look at once, without stopping the ticks or reporting the end.
    void SetElapsed();
    // The label keeps its last text.
    void Stop();

    static Engine::DateTime LocalTimeProvider();
    static Engine::DateTime UTCTimeProvider();

    void Tick();
    void Complete();

protected:
    void OnDestroy() override;
};

}  // namespace VardixGames::UI
