#pragma once
// Base of the element presenters: a screen fills a model and hands it over; the presenter keeps
// the model of its first update and writes it into its view.

#include <memory>

#include "engine/scene/Component.h"

namespace Game::UI::MVP {

template <typename T>
class Presenter : public Engine::Component {
public:
    bool IsInit = false;

    virtual bool IsActive() const = 0;
    virtual const std::shared_ptr<T>& GetModel() const = 0;
    virtual void SetModel(std::shared_ptr<T> model) = 0;
    virtual void UpdatePresenter(const std::shared_ptr<T>& model) = 0;
    virtual void SetActivate(bool activate) = 0;
    virtual void SetActivateFromDelay(bool activate) = 0;
    virtual void Init(const std::shared_ptr<T>& model) = 0;

protected:
    Presenter() = default;
    Presenter(const Presenter& other) : Engine::Component(other), IsInit(other.IsInit) {}
};

}  // namespace Game::UI::MVP
