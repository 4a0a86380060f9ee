#pragma once
// What a tap on the hint button gives.

namespace Game {

enum class HintType { Free = 0, Paid = 1, Replay = 2, Canceled = 3 };

}  // namespace Game
