#pragma once
// A keyframed skeleton for animated pictures: named bones (transforms of the object's tree) and
// slots (parts drawn on a bone, each fading as a whole), animations that key the bones' place,
// turn, scale and activity and the slots' alpha, and skins that colour the slots. One track
// plays one animation once; keys are linear in between (activity switches at its keys) and held
// after the last.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class GameObject;
class RectTransform;

class SkeletonAnimation : public Component {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };
    enum class Channel { X, Y, Rotation, Scale, Active };
    struct BoneTrack {
        std::string bone;
        Channel channel = Channel::X;
        std::vector<Key> keys;
    };
    struct SlotTrack {
        std::string slot;
        std::vector<Key> alpha;
    };
    struct Animation {
        float duration = 0;
        std::vector<BoneTrack> bones;
        std::vector<SlotTrack> slots;
    };
    // The colour each listed slot's attachment takes.
    using Skin = std::map<std::string, Color>;

    // The bone is the object itself: its children move with it, and hide while it is inactive.
    void AddBone(const std::string& name, GameObject& bone);
    // The slot fades through a canvas group on its object; `attachment` is what it draws.
    void AddSlot(const std::string& name, GameObject& slot, Graphic& attachment);
    void AddAnimation(const std::string& name, Animation animation);
    void AddSkin(const std::string& name, Skin skin);

    // False, changing nothing, for an unknown skin.
    bool SetSkin(const std::string& name);
    const std::string& CurrentSkin() const { return skin_; }
    // Starts the animation from its first key; only track 0 exists. False for anything else.
    bool PlayOnce(int track, const std::string& animation);
    bool IsPlaying() const { return playing_ != nullptr; }
    // The slot draws nothing from now on; its keyed alpha still counts.
    void ClearAttachment(const std::string& slot);

    bool IsBoneActive(std::string_view bone) const;
    // The slot's keyed alpha (1 for a slot no animation has keyed, 0 for an unknown one).
    float SlotAlpha(std::string_view slot) const;

    // Moves the animation on; the frame loop calls it with the frame time.
    void Step(float deltaTime);

protected:
    void Update() override;

private:
    struct Slot {
        Weak<GameObject> object;
        Weak<CanvasGroup> group;
        Weak<Graphic> attachment;
        float alpha = 1;
    };

    void Apply(float time);

    std::map<std::string, Weak<GameObject>, std::less<>> bones_;
    std::map<std::string, Slot, std::less<>> slots_;
    std::map<std::string, Animation> animations_;
    std::map<std::string, Skin> skins_;
    std::string skin_;
    const Animation* playing_ = nullptr;
    float time_ = 0;
};

}  // namespace Engine
