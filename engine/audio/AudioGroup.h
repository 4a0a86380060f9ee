#pragma once
// The mixer groups a source plays through; each has one exposed volume parameter.

namespace Engine {

enum class AudioGroup { Music, Effects };

}  // namespace Engine
