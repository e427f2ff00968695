/*
 * Checks that the engine's services run after `LateUpdate` in a fixed order, even when they are
 * first used in the opposite one. One scene gives each service something to do, and callbacks on
 * its objects write a name into a shared trace as that service acts. The first frame settles the
 * scene with tracing off; the second is recorded and compared. The mixer has no callback, so its
 * turn is worked out from the movement of an audio source's play position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Tween.h"
#include "engine/animation/TweenRunner.h"
#include "engine/assets/MeshBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace engine_test {
namespace {

using Trace = std::vector<std::string>;

// What ran after LateUpdate, in order. The mixer has no callback: it shows as "audio" before the first note
// that finds the source's play position moved since LateUpdate.
struct AfterLateUpdateTrace {
    // Null means that tracing is off. It points at a vector owned by the running test.
    static inline Trace* notes = nullptr;
    static inline engine::AudioSource* source = nullptr;
    static inline float audioAtLateUpdate = 0.0f;
    static inline bool audioNoted = false;

    static void Note(const char* what) {
        if (!notes) return;
        // Must come before the push below: if the mixer has already run, its entry belongs ahead
        // of the service that is reporting now.
        NoteAudio();
        notes->push_back(what);
    }
    // After the frame, for a mixer that ran last.
    static void NoteAudio() {
        // Adds the entry at most once per `LateUpdate`, and only when the position differs from
        // the one saved there. `notes` must be set when this is called directly.
        if (audioNoted || !source || source->time() == audioAtLateUpdate) return;
        audioNoted = true;
        notes->push_back("audio");
    }
};

// Takes the baseline for the frame: the play position before any of the traced services has run.
// It does nothing until a source is set, so the settling frame leaves no baseline.
class LateUpdateMark : public engine::Behaviour {
protected:
    void LateUpdate() override {
        if (!AfterLateUpdateTrace::source) return;
        AfterLateUpdateTrace::audioAtLateUpdate = AfterLateUpdateTrace::source->time();
        AfterLateUpdateTrace::audioNoted = false;
    }
};

class VisibilityNote : public engine::Behaviour {
public:
    void OnBecameVisible() override { AfterLateUpdateTrace::Note("visibility"); }
};

// Told when the animation writes its transform.
class PoseNote : public engine::Component {
public:
    // Opts in to transform notifications, on which `OnTransformChanged` depends.
    PoseNote() { receivesTransformChanges = true; }

protected:
    void OnTransformChanged() override { AfterLateUpdateTrace::Note("animation"); }
};

class HookOrderTest : public HeadlessFixture {
protected:
    // These statics outlive a test while their targets don't, so both are cleared before the next
    // test could use them.
    ~HookOrderTest() override {
        AfterLateUpdateTrace::notes = nullptr;
        AfterLateUpdateTrace::source = nullptr;
    }
};

TEST_F(HookOrderTest, ServicesRunAfterLateUpdateInTheTablesOrderWhateverWasUsedFirst) {
    engine::Runtime& engineRuntime = runtime.runtime();
    // First use in the reverse of the table's order.
    engineRuntime.Service<engine::TweenRunner>();
    engineRuntime.Service<engine::Mixer>();
    engineRuntime.Service<engine::AnimationSystem>();
    engineRuntime.Service<engine::RenderWorld>().SetCamerasRender(true);  // visibility is worked out only while drawing

    auto* marks = engine::GameObject::Create("marks");
    auto* source = marks->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->SetClip(engine::AudioClip::Create("tone", std::vector<float>(1000, 0.5f), 1, 1000));
    // The source must keep playing through both frames; if its position stood still, "audio" would
    // never enter the trace.
    source->Play();
    marks->AddComponent<LateUpdateMark>();

    engine::GameObject::Create("camera")->AddComponent<engine::Camera>()->transform()->SetPosition({0, 0, -10});
    auto* box = engine::GameObject::Create("box");
    box->transform()->SetPosition({0, 0, -20});  // behind the camera until the frame that is traced
    box->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshBuilder::Box(engine::Vector3::one));
    box->AddComponent<engine::MeshRenderer>();
    box->AddComponent<VisibilityNote>();
    box->AddComponent<PoseNote>();
    auto clip = std::make_shared<engine::AnimationClip>("slide");
    // The curve rises over time, so each animated frame writes a new X position and `PoseNote` has
    // a change to report.
    clip->SetCurve("", engine::AnimatedProperty::LocalPositionX, engine::AnimationCurve::Linear(0, 1, 1, 2));
    auto* animation = box->AddComponent<engine::Animation>();
    animation->AddClip(clip, "slide");
    ASSERT_TRUE(animation->Play("slide"));

    float tweened = 0;
    // The setter runs whenever the tween is advanced, which makes it the tween runner's mark in
    // the trace.
    engine::Tween::Float([&tweened] { return tweened; },
                         [&tweened](float v) {
                             tweened = v;
                             AfterLateUpdateTrace::Note("tweens");
                         },
                         1, 1);

    runtime.Step();
    // Brings the box from behind the camera to 10 units in front of it, so that `OnBecameVisible`
    // fires in the traced frame. The move comes before `notes` is set, so a pose change reported
    // during this call isn't taken for the animation's.
    box->transform()->SetPosition({0, 0, 0});
    Trace notes;
    AfterLateUpdateTrace::notes = &notes;
    AfterLateUpdateTrace::source = source;
    runtime.Step();
    // Catches a mixer that ran after the last note. In the expected order the tween's note has
    // already added "audio", and this call adds nothing.
    AfterLateUpdateTrace::NoteAudio();
    EXPECT_EQ(notes, (Trace{"visibility", "animation", "audio", "tweens"}));
}

}  // namespace
}  // namespace engine_test
