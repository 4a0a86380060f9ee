#pragma once
// A presenter of a model and a View: keeps the first model it gets and shows or hides the view
// now or after the model's delay.

#include <memory>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Weak.h"
#include "scripts/ui/mvp/Presenter.h"

namespace Game::UI::MVP {

template <typename TModel, typename TView>
class ElementPresenter : public Presenter<TModel> {
public:
    Engine::Weak<TView> view;

    bool IsActive() const override { return view && view->IsActive(); }
    const std::shared_ptr<TModel>& GetModel() const override { return model_; }
    void SetModel(std::shared_ptr<TModel> model) override { model_ = std::move(model); }
    void SetActivate(bool activate) override {
        if (view)
            view->SetActive(activate);
    }
    void SetActivateFromDelay(bool activate) override {
        if (view && model_)
            view->SetActiveFromDelay(activate, model_->timeToActivateFromDelay);
    }
    void Init(const std::shared_ptr<TModel>& model) override {
        if (this->IsInit)
            return;
        this->IsInit = true;
        model_ = model;
        OnInit();
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(view); }

protected:
    ElementPresenter() = default;
    ElementPresenter(const ElementPresenter& other)
        : Presenter<TModel>(other), view(other.view), model_(other.model_) {}

    // What the first model sets up once.
    virtual void OnInit() {}

private:
    std::shared_ptr<TModel> model_;
};

}  // namespace Game::UI::MVP
