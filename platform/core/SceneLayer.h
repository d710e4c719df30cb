// Layers above the scene: platform content that is no scene object and covers the scene (the
// advert overlay of platform/services). The engine asks its layers in frame step 2, before the
// scene: a layer that holds the input takes the pointer, and the scene's buttons and scripts
// see none of it that frame. The renderer adds each layer's quads after the scene's.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;

// One quad a layer shows, in design space (design pixels, top-left corner and size).
struct LayerQuad {
    std::string sprite;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    std::string tapTarget; // not empty where a tap does something, named for tools ("close")
};

class SceneLayer {
  public:
    virtual ~SceneLayer() = default;

    // True while the layer covers the scene and holds all input in this engine.
    virtual bool holdsInput(const Engine& engine) const = 0;

    // Turns this frame's pointer input, and a back press (Engine::takeBackPress), into the
    // layer's own actions and clears them, so that nothing under the layer sees them (called
    // only while holdsInput).
    virtual void takeInput(Engine& engine) = 0;

    // Adds what the layer shows in this engine, drawn in this order after the scene.
    virtual void addQuads(const Engine& engine, std::vector<LayerQuad>& quads) const = 0;
};

} // namespace engine
