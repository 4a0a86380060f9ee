/*
 * Builds the full list of tutorials, creating one object per kind and handing ownership of them
 * all to the caller. Position in the list carries meaning, since it settles ties in priority, so a
 * new kind must be inserted at its alphabetical place and not appended.
 */
#include "scripts/tutorial/tutorials/TutorialKinds.h"

#include "scripts/tutorial/tutorials/TutorialCardLock.h"
#include "scripts/tutorial/tutorials/TutorialCardReuse.h"
#include "scripts/tutorial/tutorials/TutorialCardShuffle.h"
#include "scripts/tutorial/tutorials/TutorialFirstLevel.h"
#include "scripts/tutorial/tutorials/TutorialFourthLevel.h"
#include "scripts/tutorial/tutorials/TutorialHammer.h"
#include "scripts/tutorial/tutorials/TutorialMainMenu1.h"
#include "scripts/tutorial/tutorials/TutorialMainMenu2.h"
#include "scripts/tutorial/tutorials/TutorialMainMenuBank.h"
#include "scripts/tutorial/tutorials/TutorialRandomizer.h"
#include "scripts/tutorial/tutorials/TutorialSecondLevel.h"
#include "scripts/tutorial/tutorials/TutorialThirdLevel.h"
#include "scripts/tutorial/tutorials/TutorialWildCard.h"
#include "scripts/tutorial/tutorials/TutorialWordFinder.h"

namespace Game {

std::vector<std::unique_ptr<Tutorial>> TutorialKinds::Make() {
    // Filled by push_back because unique_ptr can't be copied, which rules out a braced initializer
    // list.
    std::vector<std::unique_ptr<Tutorial>> kinds;
    // The card, menu and booster kinds take their places between these by name.
    kinds.push_back(std::make_unique<TutorialCardLock>());
    kinds.push_back(std::make_unique<TutorialCardReuse>());
    kinds.push_back(std::make_unique<TutorialCardShuffle>());
    // "First" precedes "Fourth" because i sorts before o; the level number plays no part, so the
    // second level's kind comes six places after the fourth's.
    kinds.push_back(std::make_unique<TutorialFirstLevel>());
    kinds.push_back(std::make_unique<TutorialFourthLevel>());
    kinds.push_back(std::make_unique<TutorialHammer>());
    kinds.push_back(std::make_unique<TutorialMainMenu1>());
    kinds.push_back(std::make_unique<TutorialMainMenu2>());
    // Digits sort before letters, so MainMenu1 and MainMenu2 both come ahead of MainMenuBank.
    kinds.push_back(std::make_unique<TutorialMainMenuBank>());
    kinds.push_back(std::make_unique<TutorialRandomizer>());
    kinds.push_back(std::make_unique<TutorialSecondLevel>());
    kinds.push_back(std::make_unique<TutorialThirdLevel>());
    kinds.push_back(std::make_unique<TutorialWildCard>());
    kinds.push_back(std::make_unique<TutorialWordFinder>());
    return kinds;
}

}  // namespace Game
