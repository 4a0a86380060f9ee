/*
 * Builds one quad per live particle of the ParticleSystem on the same object and tags it with a
 * page number, which Page later turns into a texture. That number is the particle's index into
 * settings.sprites, so OnPopulateMesh and Page have to read the same list in the same order. The
 * system is looked up on each call and not kept.
 */
#include "engine/anim/ParticleRenderer.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Engine {

ParticleSystem* ParticleRenderer::System() const {
    return Object().GetComponent<ParticleSystem>();
}

MeshPage ParticleRenderer::Page(int index) const {
    MeshPage page;
    const ParticleSystem* system = System();
    // A missing system, an index outside the list and a null sprite entry all give the default
    // page, without a texture set here.
    if (!system || index < 0 || index >= static_cast<int>(system->settings.sprites.size()))
        return page;
    if (const auto& sprite = system->settings.sprites[index])
        page.texture = sprite->GetTexture();
    return page;
}

void ParticleRenderer::OnPopulateMesh(VertexStream& stream) {
    const ParticleSystem* system = System();
    if (!system)
        return;
    const auto& sprites = system->settings.sprites;
    for (const Particle& p : system->Particles()) {
        // The size is the full side of the square: size 10 at x = 0 spans -5 to 5.
        const float half = p.size / 2.0f;
        const Color32 color = (p.color * GetColor()).ToColor32();
        const Sprite* sprite = p.sprite >= 0 ? sprites[p.sprite].get() : nullptr;
        const auto page = static_cast<std::uint16_t>(p.sprite >= 0 ? p.sprite : 0);
        if (sprite) {
            stream.AddRect(p.position.x - half, p.position.y - half, p.position.x + half, p.position.y + half,
                           sprite->U0(), sprite->V0(), sprite->U1(), sprite->V1(), color, page);
        } else {
            stream.AddRect(p.position.x - half, p.position.y - half, p.position.x + half, p.position.y + half,
                           0, 0, 1, 1, color, page);
        }
    }
}

}  // namespace Engine
