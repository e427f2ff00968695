/*
 * Gives render tests a fixed 800 × 600 screen, cameras that count as drawn, and helpers that build
 * cameras and boxes in the scene. MakeBox puts a VisibilityProbe beside the renderer, and Probe
 * fetches it again so that a test can read how often each callback came. The helpers return plain
 * pointers to components that belong to their game objects.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/assets/MeshBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace engine_test {

// Counts the visibility callbacks its object gets.
class VisibilityProbe : public engine::Behaviour {
public:
    int becameVisible = 0;
    int becameInvisible = 0;
    void OnBecameVisible() override { ++becameVisible; }
    void OnBecameInvisible() override { ++becameInvisible; }
};

class RenderFixture : public HeadlessFixture {
protected:
    // The cameras count as drawn, as in a window.
    RenderFixture() {
        engine::Screen::SetResolution(800, 600);
        engine::RenderWorld::Current().SetCamerasRender(true);
    }
    // This runs before the HeadlessFixture destructor, and puts back the default size so that 800
    // × 600 does not stay set after the test.
    ~RenderFixture() override {
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    static engine::Camera* MakeCamera(const std::string& name, engine::Vector3 position,
                                      engine::Vector3 euler = engine::Vector3::zero) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        // The camera is added after the transform is set, so it starts out at its final place.
        return object->AddComponent<engine::Camera>();
    }

    // A unit box at the position, with a probe beside its renderer.
    static engine::MeshRenderer* MakeBox(const std::string& name, engine::Vector3 position) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshBuilder::Box(engine::Vector3::one));
        object->AddComponent<VisibilityProbe>();
        return object->AddComponent<engine::MeshRenderer>();
    }

    // The result is dereferenced unchecked, so the renderer must sit on an object that has a
    // probe, as those from MakeBox do.
    static VisibilityProbe& Probe(engine::Renderer* renderer) { return *renderer->GetComponent<VisibilityProbe>(); }
};

}  // namespace engine_test
