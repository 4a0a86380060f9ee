#pragma once
// The hint button of the level screen: a tap shows the hint in a bubble that hides by itself, or
// hides a showing bubble; a paid hint is bought first. Under the button a small label shows the
// free hints left, or the price once they are spent.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "scripts/ui/mvp/ElementButtonModel.h"
#include "scripts/ui/mvp/ElementButtonPresenter.h"
#include "scripts/ui/mvp/ElementCounterModel.h"
#include "scripts/ui/mvp/ElementCounterPresenter.h"

namespace Game {

class HintService;
class InputBoardBehaviour;

class HintProvider : public Engine::Component {
public:
    std::shared_ptr<UI::MVP::ElementButtonModel> elementButtonModel =
        std::make_shared<UI::MVP::ElementButtonModel>();
    Engine::Weak<UI::MVP::ElementButtonPresenter> elementButtonPresenter;
    std::shared_ptr<UI::MVP::ElementCounterModel> elementHintModel =
        std::make_shared<UI::MVP::ElementCounterModel>();
    Engine::Weak<UI::MVP::ElementCounterPresenter> elementHintPresenter;
    std::shared_ptr<UI::MVP::ElementCounterModel> elementCounterModel =
        std::make_shared<UI::MVP::ElementCounterModel>();
    Engine::Weak<UI::MVP::ElementCounterPresenter> elementCounterPresenter;
    std::shared_ptr<UI::MVP::ElementCounterModel> elementPriceModel =
        std::make_shared<UI::MVP::ElementCounterModel>();
    Engine::Weak<UI::MVP::ElementCounterPresenter> elementPricePresenter;
    Engine::Weak<InputBoardBehaviour> inputBoardBehaviour;
    Engine::Weak<HintService> hintService;

    // The button's click.
    void UpdateHintState();
    // Shows the bubble with the hint, or hides it; then the counter and price labels.
    void UpdatePresenters(bool active);
    void HideHint() { UpdatePresenters(false); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool add);
    void UpdateLabels();

    bool started_ = false;
};

}  // namespace Game
