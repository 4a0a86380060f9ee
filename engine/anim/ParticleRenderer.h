#pragma once
// Draws the particles of the ParticleSystem on its object as UI quads: each particle a square of
// its size around its position, in its colour times the graphic's, with its sprite if it has one.
// The system asks for a redraw after every step.

#include "engine/ui/Graphic.h"

namespace Engine {

class ParticleSystem;

class ParticleRenderer : public Graphic {
public:
    ParticleRenderer() { SetRaycastTarget(false); }

    MeshPage Page(int index) const override;

protected:
    void OnPopulateMesh(VertexStream& stream) override;

private:
    ParticleSystem* System() const;
};

}  // namespace Engine
