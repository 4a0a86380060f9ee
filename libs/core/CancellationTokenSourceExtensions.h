#pragma once
// Ends a cancellation source in one call: `cts = CancelAndDispose(cts);` leaves the field
// holding either a live source or none.

#include <memory>

#include "engine/routine/CancellationToken.h"

namespace Game {

class CancellationTokenSourceExtensions {
public:
    static std::shared_ptr<Engine::CancellationSource> CancelAndDispose(
        const std::shared_ptr<Engine::CancellationSource>& source) {
        if (!source)
            return nullptr;
        if (!source->IsCancellationRequested())
            source->Cancel();
        source->Dispose();
        return nullptr;
    }
};

}  // namespace Game
