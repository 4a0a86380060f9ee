// Opens a window, shows a test screen of the drawing features for a few frames (a gradient
// background, rounded sliced panels and buttons, outlined and shadowed Cyrillic text, text shrunk
// to fit, a circular avatar and a rounded card mask), writes a screenshot and checks it: enough
// distinct colours, and probes where the shapes and masks must show their ground or their fill.
//   ui_smoke OUTPUT.png [WIDTHxHEIGHT]   (540x960 by default; the screen scales to the width)

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "SmokeWindow.h"
#include "engine/app/Host.h"
#include "engine/app/SdlBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

const Color kPanel = Color::FromRgb(0xFFF8EC);
const Color kInk = Color::FromRgb(0x3A2E2A);
const Color kOrange = Color::FromRgb(0xF5A524);
const Color kOrangeEdge = Color::FromRgb(0xC77C0E);

// A child whose lower-left corner is at (x, y) of its parent.
GameObject* Place(const char* name, GameObject* parent, Rect at) {
    GameObject* object = GameObject::Create(name, parent);
    object->Transform().SetAnchors({0, 0}, {0, 0});
    object->Transform().SetPivot({0, 0});
    object->Transform().SetSizeDelta(at.Size());
    object->Transform().SetAnchoredPosition(at.Position());
    return object;
}

Image* Rounded(const char* name, GameObject* parent, Rect at, Color color, int radius = 24) {
    Image* image = Place(name, parent, at)->AddComponent<Image>();
    image->SetSprite(ShapeSprites::RoundedRectangle(radius));
    image->SetType(Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

Text* Label(const char* name, GameObject* parent, const char* text, int size, Color color) {
    GameObject* object = GameObject::Create(name, parent);
    object->Transform().SetAnchors({0, 0}, {1, 1});
    return SmokeWindow::Label(object, text, size, color);
}

// A pressable button: a darker lower edge under the face, a white caption with a shadow.
Text* AddButton(const char* name, GameObject* parent, Rect at, Color face, Color edge, const char* caption) {
    Rounded("Edge", parent, {at.x, at.y - 6, at.width, at.height}, edge);
    Image* button = Rounded(name, parent, at, face);
    button->Object().AddComponent<Button>();
    Text* text = Label("Caption", &button->Object(), caption, 28, Color::White());
    text->SetShadow(TextShadow{edge, {0, -2}});
    return text;
}

struct TestScreen {
    Text* fitted = nullptr;
    Text* body = nullptr;
};

TestScreen BuildScreen() {
    TestScreen scene;
    GameObject* root = GameObject::Create("Screen");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->SetReferenceResolution({540, 960});
    Image* background = Place("Background", root, {0, 0, 540, 960})->AddComponent<Image>();
    background->SetGradient(CornerGradient::Vertical(Color::FromRgb(0x1B1F5C), Color::FromRgb(0x3B3F9E)));

    // The panel: a shadow 4 px down at 35 % black, the body, an orange header with its title.
    Rounded("Shadow", root, {40, 76, 460, 800}, Color::Black().WithAlpha(0.35f));
    GameObject* panel = &Rounded("Panel", root, {40, 80, 460, 800}, kPanel)->Object();
    Image* header = Rounded("Header", panel, {0, 710, 460, 90}, Color::White());
    header->SetGradient(CornerGradient::Vertical(kOrangeEdge, kOrange));
    Label("Title", &header->Object(), "Настройки", 34, Color::White())
        ->SetOutline(TextOutline{kOrangeEdge, 2});

    // A circular avatar: an emoji on a coloured square, both cut to the circle.
    GameObject* avatar = Place("Avatar", panel, {30, 540, 140, 140});
    avatar->AddComponent<Mask>()->SetShape(Mask::Shape::Circle);
    Image* ground = Place("Ground", avatar, {-20, -20, 180, 180})->AddComponent<Image>();
    ground->SetGradient(CornerGradient::Horizontal(Color::FromRgb(0x4A7BD0), Color::FromRgb(0x3BA55C)));
    Image* face = Place("Face", avatar, {10, 10, 120, 120})->AddComponent<Image>();
    face->SetSprite(Sprites::Emoji("\xF0\x9F\x90\xB1"));  // cat face

    // A card cut to rounded corners, and a pill badge.
    GameObject* card = Place("Card", panel, {200, 540, 230, 140});
    Mask* cardMask = card->AddComponent<Mask>();
    cardMask->SetShape(Mask::Shape::RoundedRectangle);
    cardMask->SetCornerRadius(24);
    Image* picture = Place("Picture", card, {-10, -10, 250, 160})->AddComponent<Image>();
    picture->SetGradient(CornerGradient{Color::FromRgb(0xD9534F), Color::FromRgb(0xFFD23F),
                                        Color::FromRgb(0x3BA55C), Color::FromRgb(0x4A7BD0)});
    Label("Word", card, "СЛОВО", 44, Color::White())->SetOutline(TextOutline{kInk, 2});
    Image* badge = Rounded("Badge", panel, {380, 660, 70, 40}, Color::FromRgb(0xD9534F), 20);
    Label("Count", &badge->Object(), "99+", 18, Color::White());

    // Long Russian texts shrunk to their boxes: one line, and a wrapped paragraph.
    GameObject* fittedBox = Place("FittedBox", panel, {30, 450, 400, 60});
    scene.fitted = Label("Fitted", fittedBox, "Получить ежедневный подарок", 34, kInk);
    scene.fitted->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    scene.fitted->SetBestFit(true);
    scene.fitted->SetBestFitSizes(14, 34);
    GameObject* bodyBox = Place("BodyBox", panel, {30, 320, 400, 100});
    scene.body = Label("Body", bodyBox,
                       "Соберите слово из карт на столе. Чем длиннее слово, тем больше очков и звёзд "
                       "вы получите в конце уровня.",
                       24, kInk);
    scene.body->SetFont("fonts/DejaVuSans");
    scene.body->SetBestFit(true);
    scene.body->SetBestFitSizes(14, 24);

    AddButton("Play", panel, {40, 180, 380, 90}, Color::FromRgb(0x3BA55C), Color::FromRgb(0x23793E),
              "Играть");
    AddButton("Back", panel, {40, 60, 380, 90}, Color::FromRgb(0x4A7BD0), Color::FromRgb(0x2F5AA3), "Назад");
    return scene;
}

class Screenshot {
public:
    // Canvas points map to pixels by the canvas's scale factor.
    Screenshot(const char* path, float scale) : scale_(scale) {
        if (SDL_Surface* loaded = IMG_Load(path)) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Screenshot() { SDL_FreeSurface(surface_); }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    bool Loaded() const { return surface_ != nullptr; }
    std::size_t DistinctColours() const {
        std::set<std::uint32_t> colours;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x)
                colours.insert(Pixel(x, y));
        return colours.size();
    }
    // The pixel at a point of the canvas (y up), as 0xBBGGRR.
    std::uint32_t At(float x, float y) const {
        return Pixel(static_cast<int>(x * scale_), surface_->h - 1 - static_cast<int>(y * scale_));
    }

private:
    std::uint32_t Pixel(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0x00FFFFFFu;
    }
    float scale_;
    SDL_Surface* surface_ = nullptr;
};

bool Near(std::uint32_t pixel, Color color) {
    Color32 c = color.ToColor32();
    int channels[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(static_cast<int>((pixel >> (8 * i)) & 0xFF) - channels[i]) > 3)
            return false;
    }
    return true;
}

int Check(bool ok, const char* what) {
    if (!ok)
        std::fprintf(stderr, "screenshot check failed: %s\n", what);
    return ok ? 0 : 1;
}

int CheckScreenshot(const char* path, const TestScreen& scene, float scale) {
    Screenshot shot(path, scale);
    if (!shot.Loaded()) {
        std::fprintf(stderr, "no screenshot at %s: %s\n", path, IMG_GetError());
        return 1;
    }
    std::printf("screenshot %s: %zu colours; fitted text at %d px, body at %d px\n", path,
                shot.DistinctColours(), scene.fitted->Layout().fontSize, scene.body->Layout().fontSize);
    // In canvas points: the panel at (40, 80); the avatar's box at (70, 620) to (210, 760), the
    // card's at (240, 620).
    int failures = 0;
    failures += Check(shot.DistinctColours() > 200, "gradients and smooth edges give many colours");
    failures +=
        Check(Near(shot.At(41, 879), Color::FromRgb(0x3B3F9E)) == false && !Near(shot.At(41, 879), kOrange),
              "the panel's top-left corner is rounded off (neither ground nor header)");
    failures += Check(Near(shot.At(72, 622), kPanel), "the avatar's corner shows the panel, not the picture");
    failures += Check(!Near(shot.At(140, 690), kPanel), "the avatar's middle shows the picture");
    failures += Check(Near(shot.At(241, 621), kPanel), "the card's corner is cut round");
    failures += Check(!Near(shot.At(250, 690), kPanel), "the card's edge shows the picture");
    const TextLayoutResult& fitted = scene.fitted->Layout();
    failures += Check(fitted.fontSize < 34 && fitted.lines.size() == 1 && fitted.lines[0].width <= 400,
                      "the long line shrank to fit on one line");
    failures += Check(scene.body->Layout().fontSize < 24, "the paragraph shrank to fit its box");
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    SdlBackend::Options options;
    if (argc < 2 || argc > 3 ||
        (argc == 3 && std::sscanf(argv[2], "%dx%d", &options.width, &options.height) != 2)) {
        std::fprintf(stderr, "usage: ui_smoke OUTPUT.png [WIDTHxHEIGHT]\n");
        return 2;
    }
    auto backend = SmokeWindow::Open(options);
    if (!backend)
        return 1;
    TestScreen scene = BuildScreen();
    for (int frame = 0; frame < 5; ++frame) {
        if (frame == 4)
            backend->RequestScreenshot(argv[1]);
        Host::RunFrame();
    }
    bool written = SmokeWindow::ScreenshotWritten(*backend);
    float scale = backend->ScreenSize().x / 540.0f;
    int result = written ? CheckScreenshot(argv[1], scene, scale) : 1;
    SmokeWindow::Close(backend);
    return result;
}
