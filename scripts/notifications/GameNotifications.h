#pragma once
// The game's local notifications: set up once from the main menu; while set up, a pause would
// schedule the pending reminders and a resume take them back. No reminder is defined yet.

namespace Game {

class GameNotifications {
public:
    GameNotifications() = delete;

    static inline bool isInitialized = false;
    // How often the pause and resume reports reached the notifications (tests); FreshGame resets
    // them.
    static inline int pauses = 0;
    static inline int resumes = 0;

    static void Initialize() { isInitialized = true; }
    static void OnAppPause() { ++pauses; }
    static void OnAppResume() { ++resumes; }

    static void Reset() {
        isInitialized = false;
        pauses = 0;
        resumes = 0;
    }
};

}  // namespace Game
