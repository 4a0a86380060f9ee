#include "scripts/debug/AllCheats.h"

#include "scripts/debug/AbTestsCheats.h"
#include "scripts/debug/AdsCheats.h"
#include "scripts/debug/AdventureCheats.h"
#include "scripts/debug/DailyGiftCheats.h"
#include "scripts/debug/EventsCheats.h"
#include "scripts/debug/ItemsCheats.h"
#include "scripts/debug/LevelCheats.h"
#include "scripts/debug/PaymentsCheats.h"
#include "scripts/debug/PiggyBankCheats.h"
#include "scripts/debug/ProfileCheats.h"
#include "scripts/debug/ProgressCheats.h"
#include "scripts/debug/StarsGiftCheats.h"
#include "scripts/debug/StatsCheats.h"
#include "scripts/debug/WheelCheats.h"

namespace Game {

void AllCheats::AddCheats() {
    ProfileCheats::Init();
    EventsCheats::Init();
    ItemsCheats::Init();
    LevelCheats::Init();
    AbTestsCheats::Init();
    StarsGiftCheats::Init();
    DailyGiftCheats::Init();
    AdventureCheats::Init();
    AdsCheats::Init();
    PaymentsCheats::Init();
    ProgressCheats::Init();
    StatsCheats::Init();
    PiggyBankCheats::Init();
    WheelCheats::Init();
}

}  // namespace Game
