#pragma once
// The one-time request for a rating: five stars; all five offer the platform's in-app review,
// fewer offer a mail to support. Every way out marks "rateus", so the prompt never comes back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"
#include "sdk/review/ReviewFlow.h"

namespace Engine {
class Button;
class GameObject;
class Routine;
}  // namespace Engine

namespace RateUs {

class RateUsStar;

class RateUsPanelBehaviour : public Tav::PanelBehaviour {
public:
    static constexpr const char* CompletedName = "rateus";
    static constexpr const char* MailSubjectKey = "#rateus_mail_subject";
    static constexpr const char* MailBodyKey = "#rateus_mail_body";

    Engine::Weak<Engine::Button> CloseButton;
    Engine::Weak<Engine::Button> RateButton;
    Engine::Weak<Engine::Button> HelpButton;
    Engine::Weak<Engine::GameObject> EmptyState;
    std::vector<Engine::Weak<RateUsStar>> stars;
    // The number of the last chosen star.
    int currentStar = 5;

    // The panel's tree under `parent`: "Window" with "Stars/Star1".."Star5", "EmptyState",
    // "RateButton", "HelpButton" and "CloseButton".
    static Engine::GameObject* Build(Engine::GameObject* parent);

    void OnShow(const Tav::ShowData& data) override;
    void RefreshStars(RateUsStar& star);
    virtual void Rate();
    void Help();
    void CloseByUser();
    // The store page; the panel closes.
    void OpenStore();

    // Opened with the desktop's URL opener directly, so the next interstitial stays allowed.
    static void MailTo(const std::string& email, std::string_view subject, std::string_view body);
    // A blank becomes "%20", never "+".
    static std::string MyEscapeURL(std::string_view text);

private:
    static void MarkCompleted();
    Engine::Routine ReviewSequence();
    Engine::Routine RequestReview();

    std::optional<Sdk::ReviewInfo> reviewInfo_;
    Engine::RoutineHandle sequence_;
};

}  // namespace RateUs
