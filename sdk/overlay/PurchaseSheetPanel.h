#pragma once
// The simulated store's purchase sheet in the window: a modal over everything with the product,
// its price and the buttons Buy, Cancel, Decline and Pay later; a choice closes it. While it is
// open the game is paused, as a phone pauses it for the store.

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "sdk/store/PurchaseSheet.h"

namespace Sdk {

class PurchaseSheetPanel : public PurchaseSheet {
public:
    PurchaseSheetPanel() = default;
    ~PurchaseSheetPanel() override;
    PurchaseSheetPanel(const PurchaseSheetPanel&) = delete;
    PurchaseSheetPanel& operator=(const PurchaseSheetPanel&) = delete;

    void Show(const StoreProduct& product, const Answer& answer) override;
    bool IsShown() const { return sheet_.IsAlive(); }

private:
    void Choose(SheetChoice choice);
    void Close();

    Engine::Weak<Engine::GameObject> sheet_;
    Answer answer_;
    bool pausedBySheet_ = false;
};

}  // namespace Sdk
