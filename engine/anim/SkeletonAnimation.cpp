/*
 * Plays one keyframed animation at a time on bones and slots registered by name. PlayOnce selects
 * it and shows its first pose; after that Update calls Step, which advances time_ and has Apply
 * write each track into transforms, activity and canvas group alpha. Names are looked up again at
 * every Apply and objects are held weakly, so tracks for unknown names or destroyed objects are
 * skipped. Skins are separate: they colour attachments once, when set.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/app/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

namespace {

// Linear between the keys around `time`; the first key before it, the last after it.
float Evaluate(const std::vector<SkeletonAnimation::Key>& keys, float time) {
    if (keys.empty())
        return 0;
    if (time <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const SkeletonAnimation::Key& next = keys[i];
        // Relies on keys sorted by time: the first key later than `time` closes the segment. Keys
        // (0, 10) and (2, 30) at time 0.5 give t = 0.25 and the value 15.
        if (time < next.time) {
            const SkeletonAnimation::Key& previous = keys[i - 1];
            const float span = next.time - previous.time;
            const float t = span > 0 ? (time - previous.time) / span : 1;
            return previous.value + (next.value - previous.value) * t;
        }
    }
    return keys.back().value;
}

// The value of the last key at or before `time`: activity switches, it does not fade.
float Held(const std::vector<SkeletonAnimation::Key>& keys, float time) {
    // Before the first key its value already holds. Of two keys at the same time, the later in the
    // list wins.
    float value = keys.empty() ? 0 : keys.front().value;
    for (const SkeletonAnimation::Key& key : keys)
        if (key.time <= time)
            value = key.value;
    return value;
}

}  // namespace

void SkeletonAnimation::AddBone(const std::string& name, GameObject& bone) {
    bones_[name] = &bone;
}

void SkeletonAnimation::AddSlot(const std::string& name, GameObject& slot, Graphic& attachment) {
    // A group already on the object is reused, so its alpha is overwritten once an animation keys
    // this slot.
    CanvasGroup* group = slot.GetComponent<CanvasGroup>();
    if (!group)
        group = slot.AddComponent<CanvasGroup>();
    slots_[name] = Slot{&slot, group, &attachment, 1};
}

void SkeletonAnimation::AddAnimation(const std::string& name, Animation animation) {
    // playing_ points into this map. Adding other names leaves that pointer valid, while reusing
    // the playing name swaps the content under it, and the next Step plays the new one.
    animations_[name] = std::move(animation);
}

void SkeletonAnimation::AddSkin(const std::string& name, Skin skin) {
    skins_[name] = std::move(skin);
}

bool SkeletonAnimation::SetSkin(const std::string& name) {
    auto found = skins_.find(name);
    if (found == skins_.end()) {
        Log::Warning("[Skeleton] No skin " + name);
        return false;
    }
    skin_ = name;
    // Slots the skin does not list keep their colour, and a slot added later is coloured only by
    // another SetSkin.
    for (const auto& [slotName, colour] : found->second) {
        auto slot = slots_.find(slotName);
        if (slot != slots_.end())
            if (Graphic* attachment = slot->second.attachment.Get())
                attachment->SetColor(colour);
    }
    return true;
}

bool SkeletonAnimation::PlayOnce(int track, const std::string& animation) {
    auto found = animations_.find(animation);
    if (track != 0 || found == animations_.end()) {
        Log::Warning("[Skeleton] Cannot play " + animation + " on track " + std::to_string(track));
        return false;
    }
    // Replaces an animation still running. Whatever the new one does not key stays as the old one
    // left it.
    playing_ = &found->second;
    time_ = 0;
    // Applied at once, so the first pose does not wait for the next Step.
    Apply(0);
    return true;
}

void SkeletonAnimation::ClearAttachment(const std::string& slot) {
    auto found = slots_.find(slot);
    if (found == slots_.end())
        return;
    // Hidden first, then forgotten: with the reference reset, later skins pass this slot by.
    if (Graphic* attachment = found->second.attachment.Get())
        attachment->Object().SetActive(false);
    found->second.attachment.Reset();
}

bool SkeletonAnimation::IsBoneActive(std::string_view bone) const {
    auto found = bones_.find(bone);
    // An unknown name and a destroyed bone both count as inactive.
    const GameObject* object = found == bones_.end() ? nullptr : found->second.Get();
    return object && object->ActiveSelf();
}

float SkeletonAnimation::SlotAlpha(std::string_view slot) const {
    auto found = slots_.find(slot);
    return found == slots_.end() ? 0.0f : found->second.alpha;
}

void SkeletonAnimation::Update() {
    Step(Clock::DeltaTime());
}

void SkeletonAnimation::Step(float deltaTime) {
    if (!playing_)
        return;
    // Clamped so the final pose is taken exactly at the duration, however far the frame
    // overshoots: 0.95 plus 0.1 with duration 1 applies 1.
    time_ = std::min(time_ + deltaTime, playing_->duration);
    Apply(time_);
    // Cleared only after Apply, which reads playing_. The last pose stays on the objects.
    if (time_ >= playing_->duration)
        playing_ = nullptr;
}

void SkeletonAnimation::Apply(float time) {
    for (const BoneTrack& track : playing_->bones) {
        auto found = bones_.find(track.bone);
        GameObject* bone = found == bones_.end() ? nullptr : found->second.Get();
        if (!bone)
            continue;
        const float value =
            track.channel == Channel::Active ? Held(track.keys, time) : Evaluate(track.keys, time);
        RectTransform& transform = bone->Transform();
        switch (track.channel) {
            case Channel::X:
                // X and Y come from separate tracks, so each write keeps the other axis as it
                // stands.
                transform.SetAnchoredPosition({value, transform.AnchoredPosition().y});
                break;
            case Channel::Y:
                transform.SetAnchoredPosition({transform.AnchoredPosition().x, value});
                break;
            case Channel::Rotation:
                transform.SetLocalRotationZ(value);
                break;
            case Channel::Scale:
                transform.SetLocalScale({value, value, 1});
                break;
            case Channel::Active:
                // Any value from 0.5 up switches the bone on; a track without keys yields 0 and
                // switches it off.
                bone->SetActive(value >= 0.5f);
                break;
        }
    }
    for (const SlotTrack& track : playing_->slots) {
        auto found = slots_.find(track.slot);
        if (found == slots_.end())
            continue;
        // Stored in the slot as well as in the group, so SlotAlpha still answers when the group is
        // gone. A track without keys gives 0, which is fully faded.
        found->second.alpha = Evaluate(track.alpha, time);
        if (CanvasGroup* group = found->second.group.Get())
            group->SetAlpha(found->second.alpha);
    }
}

}  // namespace Engine
