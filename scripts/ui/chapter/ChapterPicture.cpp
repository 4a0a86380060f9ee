/*
 * Paints a chapter's background in memory from its id and language alone, so the same pair gives
 * the same picture. Draw works from back to front on a Canvas: gradient, glow and discs, a faint
 * emoji, letters for a known language, then two hills. Positions and sizes come from IdDraws,
 * whose sequence depends on its key and on the number of earlier draws. Moving, adding or removing
 * a draw therefore changes what follows it.
 */
#include "scripts/ui/chapter/ChapterPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/ui/Sprites.h"

namespace Game {

namespace {

using Engine::Color;

const Color BackgroundTop = Color::FromRgb(0x3B3F9E);
const Color BackgroundBottom = Color::FromRgb(0x1B1F5C);
constexpr const char* LetterFontPath = "fonts/DejaVuSans-Bold";
constexpr float MotifOpacity = 0.15f;

// Places a chapter can be, one per chapter in turn.
constexpr std::array<const char*, 20> Motifs = {"🌲", "🏰", "🌊", "🌵", "🍄", "🌻",    "🌙", "⛵", "🗻", "🌴",
                                                "🍂", "🌸", "🏯", "🐚", "🎪", "🦋", "🌋", "🐠", "🌾", "🏕"};

// An empty result means the language has no letters to scatter, and Draw then skips that step.
std::u32string AlphabetOf(std::string_view language) {
    if (language == "en")
        return U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (language == "ru")
        return U"АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЭЮЯ";
    return {};
}

// Numbers that follow from the id alone, so a picture never depends on a random source's state.
class IdDraws {
public:
    explicit IdDraws(std::uint32_t key) : state_(key) {}

    // Advances the state by a fixed step and mixes a copy of it, with unsigned arithmetic that
    // wraps by definition. The upper 24 bits are kept because a float holds them exactly, giving a
    // fraction from 0 to just under 1. With from at 0 the result stays below to, so cutting it to
    // an integer gives a usable index.
    float Next(float from, float to) {
        state_ += 0x9E3779B9u;
        std::uint32_t x = state_;
        x ^= x >> 16;
        x *= 0x7FEB352Du;
        x ^= x >> 15;
        x *= 0x846CA68Bu;
        x ^= x >> 16;
        return from + (to - from) * static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state_;
};

// An opaque picture held in float colours, row by row with row 0 at the top. Gradient overwrites
// the whole picture and so comes first; the other shapes blend over what is there.
class Canvas {
public:
    Canvas() : pixels_(static_cast<std::size_t>(ChapterPicture::Width) * ChapterPicture::Height) {}

    // Pixels outside the picture are dropped, so shapes may hang over its edges. Alpha is the
    // share of the new colour, and the stored pixel stays opaque.
    void Blend(int x, int y, Color color, float alpha) {
        if (x < 0 || y < 0 || x >= ChapterPicture::Width || y >= ChapterPicture::Height || alpha <= 0)
            return;
        Color& pixel = pixels_[static_cast<std::size_t>(y) * ChapterPicture::Width + x];
        pixel = Color::Lerp(pixel, color, alpha).WithAlpha(1);
    }

    void Gradient(Color top, Color bottom) {
        for (int y = 0; y < ChapterPicture::Height; ++y) {
            // Dividing by Height - 1 makes the last row exactly the bottom colour.
            Color row = Color::Lerp(top, bottom, static_cast<float>(y) / (ChapterPicture::Height - 1));
            for (int x = 0; x < ChapterPicture::Width; ++x)
                pixels_[static_cast<std::size_t>(y) * ChapterPicture::Width + x] = row;
        }
    }

    // A disc with an anti-aliased rim, or with `softness` > 0 a glow fading over that many pixels.
    void Disc(float cx, float cy, float radius, Color color, float alpha, float softness = 1) {
        // The box reaches softness beyond the radius to hold the whole fade, and the loops clip it
        // to the picture.
        const int left = static_cast<int>(std::floor(cx - radius - softness));
        const int right = static_cast<int>(std::ceil(cx + radius + softness));
        const int top = static_cast<int>(std::floor(cy - radius - softness));
        const int bottom = static_cast<int>(std::ceil(cy + radius + softness));
        for (int y = std::max(top, 0); y <= std::min(bottom, ChapterPicture::Height - 1); ++y) {
            for (int x = std::max(left, 0); x <= std::min(right, ChapterPicture::Width - 1); ++x) {
                const float distance = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                // Strength is one half at the radius itself and fades over softness pixels around
                // it. With radius 90 and softness 80 it is full up to distance 50, half at 90 and
                // zero from 130.
                Blend(x, y, color, alpha * std::clamp((radius - distance) / softness + 0.5f, 0.0f, 1.0f));
            }
        }
    }

    // Ground below a wavy line across the picture.
    void Hill(float baseline, float amplitude, float wavelength, float phase, Color color, float alpha) {
        constexpr float Tau = 2 * std::numbers::pi_v<float>;
        for (int x = 0; x < ChapterPicture::Width; ++x) {
            // The second, shorter wave breaks up the regular rhythm of the first. Together they
            // keep the edge within 1.4 amplitudes of the baseline.
            const float edge = baseline + amplitude * std::sin(Tau * x / wavelength + phase) +
                               amplitude * 0.4f * std::sin(Tau * x / (wavelength * 0.37f) + phase * 2.3f);
            // Starts at the pixel the edge crosses and fills down to the bottom. An edge at 100.3
            // gives row 100 a strength of 0.2 and row 101 the full strength, which smooths the
            // line.
            for (int y = std::max(static_cast<int>(edge), 0); y < ChapterPicture::Height; ++y)
                Blend(x, y, color, alpha * std::clamp(y + 0.5f - edge, 0.0f, 1.0f));
        }
    }

    // A picture scaled to `size` pixels high around a centre, sampled bilinearly; `tint` multiplies it.
    void Stamp(const Engine::Texture& picture, float cx, float cy, float size, Color tint, float alpha) {
        // An empty picture would make the scale divide by zero.
        if (picture.Width() == 0 || picture.Height() == 0)
            return;
        const float scale = size / static_cast<float>(picture.Height());
        const float width = picture.Width() * scale;
        const int left = static_cast<int>(cx - width / 2);
        const int top = static_cast<int>(cy - size / 2);
        for (int y = 0; y < static_cast<int>(size); ++y) {
            for (int x = 0; x < static_cast<int>(width); ++x) {
                // Maps the centre of a target pixel back into the source. A picture 100 high
                // stamped at 50 has scale 0.5, so target column 0 reads at 0.5, midway between
                // source columns 0 and 1.
                Color sample = Sample(picture, (x + 0.5f) / scale - 0.5f, (y + 0.5f) / scale - 0.5f) * tint;
                // The picture's own transparency multiplies the given alpha, so its clear parts
                // leave the canvas untouched.
                Blend(left + x, top + y, sample, alpha * sample.a);
            }
        }
    }

    // Converts only at the end, so the many faint blends before it do not each round to whole
    // colour steps.
    std::vector<Engine::Color32> Pixels() const {
        std::vector<Engine::Color32> out;
        out.reserve(pixels_.size());
        for (const Color& pixel : pixels_)
            out.push_back(pixel.ToColor32());
        return out;
    }

private:
    // Blends the four pixels around a point, first along x, then along y. Needs a picture that is
    // not empty, which Stamp checks.
    static Color Sample(const Engine::Texture& picture, float u, float v) {
        const int x0 = std::clamp(static_cast<int>(std::floor(u)), 0, picture.Width() - 1);
        const int y0 = std::clamp(static_cast<int>(std::floor(v)), 0, picture.Height() - 1);
        // In the last column both neighbours are the same pixel, so the blend stays inside the
        // picture.
        const int x1 = std::min(x0 + 1, picture.Width() - 1);
        const int y1 = std::min(y0 + 1, picture.Height() - 1);
        const float fx = std::clamp(u - std::floor(u), 0.0f, 1.0f);
        const float fy = std::clamp(v - std::floor(v), 0.0f, 1.0f);
        auto at = [&picture](int x, int y) {
            return Color::FromColor32(picture.Pixels()[static_cast<std::size_t>(y) * picture.Width() + x]);
        };
        return Color::Lerp(Color::Lerp(at(x0, y0), at(x1, y0), fx), Color::Lerp(at(x0, y1), at(x1, y1), fx),
                           fy);
    }

    std::vector<Color> pixels_;
};

}  // namespace

// Turns the id into a hue with fixed saturation and value, then into red, green and blue. The
// channels lie between 0.315 and 0.7, so no chapter gets a glaring or black tint.
Color ChapterPicture::Tint(std::int32_t chapterId) {
    constexpr float value = 0.7f;
    constexpr float saturation = 0.55f;
    // Each id moves the hue by 47 degrees, so neighbours differ clearly and a hue returns only
    // after 360 ids. Chapter 1 gets 47 degrees and chapter 8 gets 16. The 64-bit product cannot
    // overflow, and the added 360 keeps negative ids in range. Dividing by 60 leaves the sector in
    // the whole part.
    const float hue =
        static_cast<float>((static_cast<std::int64_t>(chapterId) * 47 % 360 + 360) % 360) / 60.0f;
    const float chroma = value * saturation;
    const float x = chroma * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    const float m = value - chroma;
    static constexpr std::array<std::array<int, 3>, 6> Order = {
        {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}}};
    // Per sector of 60 degrees: which channel takes the chroma, which the rise, which nothing.
    const std::array<float, 3> levels = {chroma, x, 0};
    // For chapter 1 the hue is 0.783, which is sector 0: red takes the chroma and ends at 0.7,
    // green the rise at about 0.617, blue nothing at 0.315.
    const auto& order = Order[static_cast<std::size_t>(std::min(static_cast<int>(hue), 5))];
    return {levels[order[0]] + m, levels[order[1]] + m, levels[order[2]] + m, 1};
}

std::shared_ptr<Engine::Texture> ChapterPicture::Draw(std::int32_t chapterId, std::string_view language) {
    const Color tint = Tint(chapterId);
    IdDraws draws(static_cast<std::uint32_t>(chapterId));
    Canvas canvas;
    const Color top = Color::Lerp(BackgroundTop, tint, 0.45f);
    const Color bottom = Color::Lerp(BackgroundBottom, tint, 0.35f);
    canvas.Gradient(top, bottom);

    canvas.Disc(draws.Next(60, Width - 60), draws.Next(70, 150), 90, Color::White(), 0.10f, 80);
    // The draw is cut to 0, 1 or 2, so there are three to five discs.
    const int shapes = 3 + static_cast<int>(draws.Next(0, 3));
    for (int i = 0; i < shapes; ++i) {
        canvas.Disc(draws.Next(0, Width), draws.Next(0, Height * 0.7f), draws.Next(30, 100), Color::White(),
                    draws.Next(0.04f, 0.08f));
    }

    const auto motifs = static_cast<std::int64_t>(Motifs.size());
    // Chapters 1 and 21 share the first motif. The added size keeps the index valid for ids below
    // 1: chapter 0 takes the last one.
    const char* motif = Motifs[static_cast<std::size_t>(((chapterId - 1) % motifs + motifs) % motifs)];
    // Without a sprite for the emoji the picture simply goes without a motif.
    if (auto emoji = Engine::Sprites::Emoji(motif))
        canvas.Stamp(*emoji->GetTexture(), Width / 2.0f, Height * 0.42f, 150, Color::White(), MotifOpacity);

    const std::u32string alphabet = AlphabetOf(language);
    if (!alphabet.empty()) {
        if (auto font = Engine::Sprites::LoadFont(LetterFontPath)) {
            // Letters have their own sequence, so the discs and hills of a chapter stay the same
            // in every language. The alphabet's size is part of the key: chapter 1 starts from 57
            // in English and 58 in Russian.
            IdDraws letters(static_cast<std::uint32_t>(chapterId) * 31u + alphabet.size());
            for (int i = 0; i < 9; ++i) {
                const char32_t letter = alphabet[static_cast<std::size_t>(letters.Next(0, alphabet.size()))];
                if (auto glyph = font->RenderLine(Engine::Utf8::Encode(letter), 96)) {
                    // Three rows of three, each letter shifted within its cell.
                    const float cx = (i % 3 + 0.5f) * Width / 3 + letters.Next(-25, 25);
                    // i / 3 is a whole row number, so the rows centre on 0.11, 0.33 and 0.55 of
                    // the height plus 20 pixels, before the shift.
                    const float cy = (i / 3 + 0.5f) * Height * 0.22f + 20 + letters.Next(-20, 20);
                    canvas.Stamp(*glyph, cx, cy, letters.Next(40, 80), Color::White(),
                                 letters.Next(0.06f, 0.1f));
                }
            }
        }
    }

    // The farther hill comes first, at 0.74 of the height and a quarter towards black. The nearer
    // one starts lower, at 0.83, is darker, and overlaps it.
    for (int layer = 0; layer < 2; ++layer) {
        const Color ground =
            Color::Lerp(Color::Lerp(BackgroundBottom, tint, 0.5f), Color::Black(), 0.25f + 0.2f * layer);
        canvas.Hill(Height * (0.74f + 0.09f * layer), draws.Next(10, 22), draws.Next(180, 320),
                    draws.Next(0, 6.28f), ground, 0.7f);
    }
    return std::make_shared<Engine::Texture>(Width, Height, canvas.Pixels(),
                                             "chapter " + std::to_string(chapterId) + std::string(language));
}

}  // namespace Game
