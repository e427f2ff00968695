#include "game/vehicle/kit/Skidmarks.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::Vector3;
using game::Skidmarks;

constexpr float kWidth = 0.4f;

// One skid-mark object with its own mesh holder in an empty scene.
class SkidmarksTest : public engine_test::HeadlessFixture {
protected:
    SkidmarksTest() {
        runtime.RegisterScene("empty", [] {});
        runtime.LoadScene("empty");
    }

    Skidmarks* Make(int maxMarks, bool withHolder = true) {
        engine::GameObject* object = engine::GameObject::Create("Skidmarks");
        object->SetActive(false);
        if (withHolder) object->AddComponent<engine::MeshFilter>();
        auto* marks = object->AddComponent<Skidmarks>();
        marks->maxMarks = maxMarks;
        object->SetActive(true);
        return marks;
    }

    static const engine::Mesh& MeshOf(const Skidmarks& marks) {
        return *marks.GetComponent<engine::MeshFilter>()->sharedMesh();
    }

    // A straight strip along +z, one section a metre, continuing `last`.
    static int Strip(Skidmarks& marks, int count, float x = 0.0f, float intensity = 1.0f, int last = -1) {
        for (int i = 0; i < count; ++i)
            last = marks.AddSkidMark({x, 0, static_cast<float>(i)}, Vector3::up, intensity, kWidth, last);
        return last;
    }
};

TEST_F(SkidmarksTest, AStripOfKSectionsShowsKMinusOneQuadsTheFirstWithoutArea) {
    Skidmarks* marks = Make(64);
    ASSERT_TRUE(marks->GetComponent<engine::MeshFilter>()->sharedMesh()) << "waking gives the holder an empty mesh";
    Strip(*marks, 4);
    runtime.Step();
    const engine::Mesh& mesh = MeshOf(*marks);
    ASSERT_EQ(mesh.vertexCount(), 3 * 4);
    ASSERT_EQ(mesh.triangles().size(), 3u * 6u);
    const auto& v = mesh.vertices();
    // Quad 0 joins the opening section to the second: both edges lie on the second's centre line.
    EXPECT_EQ(v[0], v[2]);
    EXPECT_EQ(v[1], v[3]);
    // Quad 1 runs from z 1 to z 2, its edges half the width either side, lifted by the ground offset.
    const float y = marks->groundOffset;
    EXPECT_EQ(v[4], Vector3(-kWidth / 2, y, 1));
    EXPECT_EQ(v[5], Vector3(kWidth / 2, y, 1));
    EXPECT_EQ(v[6], Vector3(-kWidth / 2, y, 2));
    EXPECT_EQ(v[7], Vector3(kWidth / 2, y, 2));
    const std::vector<int> quad1{4, 6, 5, 6, 7, 5};
    const std::vector<int> triangles = mesh.triangles();
    EXPECT_EQ(std::vector<int>(triangles.begin() + 6, triangles.begin() + 12), quad1);
    EXPECT_EQ(mesh.uv()[6], engine::Vector2(0, 1));
    EXPECT_FLOAT_EQ(mesh.colors()[5].a, 1.0f) << "at most half the ring used: full intensity";
    EXPECT_EQ(mesh.tangents()[4], engine::Vector4(-1, 0, 0, 1));
}

TEST_F(SkidmarksTest, SectionsAreCheckedAndStoredAsGiven) {
    Skidmarks* marks = Make(64);
    struct Case {
        const char* name;
        float intensity;
        int number;
        float stored;
    };
    const Case cases[] = {
        {"above 1 is stored as 1", 3.0f, 0, 1.0f},
        {"0 is an invisible section that continues the strip", 0.0f, 1, 0.0f},
        {"negative is refused", -0.1f, -1, 0.0f},
        {"a plain value", 0.4f, 2, 0.4f},
    };
    int last = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int number =
            marks->AddSkidMark({0, 0, static_cast<float>(marks->numMarks)}, Vector3::up, c.intensity, kWidth, last);
        EXPECT_EQ(number, c.number);
        if (number < 0) continue;
        EXPECT_FLOAT_EQ(marks->skidmarks[static_cast<std::size_t>(number)].intensity, c.stored);
        last = number;
    }
    EXPECT_EQ(marks->numMarks, 3);
    // A section on top of its predecessor has no across-vector: its edges meet at its centre.
    const int same = marks->AddSkidMark({0, 0, 2}, Vector3::up, 1.0f, kWidth, last);
    const game::markSection& s = marks->skidmarks[static_cast<std::size_t>(same)];
    EXPECT_EQ(s.posl, s.pos);
    EXPECT_EQ(s.posr, s.pos);
}

TEST_F(SkidmarksTest, TheRingOverwritesTheOldestAndOldMarksFade) {
    constexpr int kRing = 8;
    Skidmarks* marks = Make(kRing);
    const int last = Strip(*marks, 12);
    EXPECT_EQ(last, 11);
    runtime.Step();
    // Slots hold sections 8 … 11 and 4 … 7; a section counts while its predecessor is newer than 12 − 8 = 4.
    const engine::Mesh& mesh = MeshOf(*marks);
    ASSERT_EQ(mesh.vertexCount(), 6 * 4);
    const auto& colors = mesh.colors();
    // Slot order: sections 8 … 11 (predecessors 7 … 10), then 6 and 7 (predecessors 5 and 6); fade runs from 0
    // at predecessor 4 to 1 at predecessor 8.
    const float fades[] = {0.75f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f};
    for (int q = 0; q < 6; ++q) {
        SCOPED_TRACE(q);
        EXPECT_FLOAT_EQ(colors[static_cast<std::size_t>(4 * q + 2)].a, fades[q]);
        EXPECT_FLOAT_EQ(colors[static_cast<std::size_t>(4 * q)].r, 0.0f) << "marks are black";
    }
    // A strip handed a number whose slot has been overwritten still writes, but its first quad is left out.
    const int stale = marks->AddSkidMark({5, 0, 0}, Vector3::up, 1.0f, kWidth, 2);
    EXPECT_EQ(stale, 12);
    runtime.Step();
    EXPECT_EQ(MeshOf(*marks).vertexCount(), 5 * 4) << "section 12 (predecessor 2) is left out, and so is 6 now";
}

TEST_F(SkidmarksTest, TheMeshIsRebuiltOnlyInFramesWithNewSections) {
    Skidmarks* marks = Make(64);
    runtime.Step(3);
    EXPECT_EQ(marks->rebuildCount(), 0);
    Strip(*marks, 1);
    runtime.Step();
    EXPECT_EQ(marks->rebuildCount(), 1);
    EXPECT_EQ(MeshOf(*marks).vertexCount(), 0) << "only a strip opening so far";
    const std::uint64_t version = MeshOf(*marks).version();
    runtime.Step(5);
    EXPECT_EQ(marks->rebuildCount(), 1);
    EXPECT_EQ(MeshOf(*marks).version(), version);
    Strip(*marks, 3, 2.0f);
    Strip(*marks, 3, 4.0f);
    runtime.Step();
    EXPECT_EQ(marks->rebuildCount(), 2) << "once a frame, however many sections";
}

TEST_F(SkidmarksTest, WithoutAMeshHolderSectionsAreKeptAndNothingIsDrawn) {
    Skidmarks* marks = Make(16, false);
    EXPECT_TRUE(runtime.logs().Contains("no mesh holder", engine::LogLevel::Warning));
    EXPECT_EQ(Strip(*marks, 3), 2);
    runtime.Step();
    EXPECT_EQ(marks->rebuildCount(), 0);
}

}  // namespace
}  // namespace game_test
