#include "scripts/ui/menu/GiftBox.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;
using Engine::Color;
using Channel = Engine::SkeletonAnimation::Channel;

constexpr Engine::Vector2 BodySize{420, 320};
constexpr Engine::Vector2 LidSize{480, 120};
constexpr float LidY = BodySize.y / 2 + 40;
constexpr float StarStartY = 40;

Engine::Image* Shape(const std::string& name, Engine::GameObject* parent, Engine::Vector2 size,
                     Engine::Vector2 position, int radius) {
    Engine::GameObject* object = W::Place(name, parent, size, position);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetSprite(Engine::ShapeSprites::RoundedRectangle(radius));
    image->SetType(Engine::Image::Type::Sliced);
    image->SetRaycastTarget(false);
    return image;
}

// The lid jumps off with a turn and fades; the star appears inside, rises and grows.
Engine::SkeletonAnimation::Animation Open() {
    Engine::SkeletonAnimation::Animation open;
    open.duration = 1.6f;
    open.bones = {
        {"box", Channel::Scale, {{0, 1}, {0.15f, 0.9f}, {0.3f, 1.08f}, {0.45f, 1}}},
        {"lid", Channel::Y, {{0.3f, LidY}, {0.75f, LidY + 300}}},
        {"lid", Channel::X, {{0.3f, 0}, {0.75f, 140}}},
        {"lid", Channel::Rotation, {{0.3f, 0}, {0.75f, -35}}},
        {GiftBox::StarBone, Channel::Active, {{0, 0}, {0.45f, 1}}},
        {GiftBox::StarBone, Channel::Y, {{0.45f, StarStartY}, {1.2f, GiftBox::StarTop.y}}},
        {GiftBox::StarBone, Channel::Scale, {{0.45f, 0.3f}, {1.2f, 1}}},
    };
    open.slots = {{"lid", {{0.4f, 1}, {0.9f, 0}}}, {GiftBox::StarBone, {{0.45f, 0}, {1.2f, 1}}}};
    return open;
}

}  // namespace

Engine::SkeletonAnimation* GiftBox::Build(Engine::GameObject* parent, Engine::Vector2 position) {
    Engine::GameObject* root = W::Place("GiftBox", parent, {LidSize.x, 900}, position);
    auto* skeleton = root->AddComponent<Engine::SkeletonAnimation>();

    Engine::GameObject* star = W::Place("Star", root, {200, 200}, {0, StarStartY});
    Engine::Image* starPicture = W::Emoji("Picture", star, {200, 200}, {0, 0}, "\u2B50");
    star->SetActive(false);

    Engine::GameObject* box = W::Place("Box", root, BodySize, {0, 0});
    // A darker lower edge gives the box its depth.
    Shape("Edge", box, BodySize, {0, -14}, 28)->SetColor(Color::FromRgb(0x2F5AA3));
    Engine::Image* body = Shape("Body", box, BodySize, {0, 0}, 28);
    Engine::Image* ribbon = Shape("Ribbon", box, {90, BodySize.y}, {0, 0}, 8);
    Engine::GameObject* lid = W::Place("Lid", root, LidSize, {0, LidY});
    Engine::Image* lidShape = Shape("Shape", lid, LidSize, {0, 0}, 28);
    W::Emoji("Bow", lid, {180, 180}, {0, LidSize.y / 2 + 50}, "\U0001F380");

    skeleton->AddBone("box", *box);
    skeleton->AddBone("lid", *lid);
    skeleton->AddBone(StarBone, *star);
    skeleton->AddSlot("body", body->Object(), *body);
    skeleton->AddSlot("ribbon", ribbon->Object(), *ribbon);
    skeleton->AddSlot("lid", *lid, *lidShape);
    skeleton->AddSlot(StarBone, *star, *starPicture);
    skeleton->AddAnimation(OpenAnimation, Open());
    skeleton->AddSkin(BlueSkin, {{"body", Color::FromRgb(0x4A7BD0)},
                                 {"ribbon", Color::FromRgb(0xFFD23F)},
                                 {"lid", Color::FromRgb(0x5B8DE0)}});
    skeleton->SetSkin(BlueSkin);
    return skeleton;
}

}  // namespace Game
