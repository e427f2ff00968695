/*
 * Holds the engine's heightfield shape to the results of Bullet's own shape over the same samples.
 * The first tests compare the triangles handed out for a box, through the full walk, the quick
 * refusal and the narrow-phase walk. The later ones compare the edge table, which the engine's
 * shape fills block by block as contacts ask for it, with one built whole. A box sliding over the
 * ground then shows that a path computed with either table is the same to the last bit.
 */
#include "engine/physics/bullet/HeightfieldShape.h"

#include <gtest/gtest.h>

#include <LinearMath/btAabbUtil2.h>
#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/SameBits.h"
#include "tests/engine/physics/HillySamples.h"

namespace engine_test {
namespace {

using engine::detail::HeightfieldShape;

// Equality has no tolerance and includes the order of the corners, so a triangle with the same
// corners started elsewhere counts as different.
struct Triangle {
    int part, index;
    btVector3 a, b, c;
    bool operator==(const Triangle& o) const {
        return part == o.part && index == o.index && a == o.a && b == o.b && c == o.c;
    }
};

class Collect : public btTriangleCallback {
public:
    // Copies the corners, since the array belongs to the caller and is good just for this call.
    // The order of arrival is kept and is part of what the tests compare.
    void processTriangle(btVector3* t, int part, int index) override {
        found.push_back({part, index, t[0], t[1], t[2]});
    }
    std::vector<Triangle> found;
};

// Takes Bullet's base type, so the same call runs either shape's walk.
std::vector<Triangle> Walk(const btHeightfieldTerrainShape& shape, const btVector3& min, const btVector3& max) {
    Collect collect;
    shape.processAllTriangles(&collect, min, max);
    return collect.found;
}

// The shape and Bullet's own over the same samples and scaling.
class HeightfieldShapeTest : public ::testing::Test {
protected:
    HeightfieldShapeTest() {
        fast.setLocalScaling(kScaling);
        plain.setLocalScaling(kScaling);
    }

    const std::vector<float> heights = Samples();
    HeightfieldShape fast{kResolution, heights.data()};
    // The arguments after the samples give the height range 0 to 1, y as the up axis and unflipped
    // cell diagonals. Bullet centres the shape on the middle of that range, so a sample of 1.0
    // scaled by 12 lies at +6 and one of 0.0 at -6.
    btHeightfieldTerrainShape plain{kResolution, kResolution, heights.data(), 0.0f, 1.0f, 1, false};
};

TEST_F(HeightfieldShapeTest, HandsOutExactlyTheTrianglesOfBulletsWalk) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        btVector3 min, max;
        bool touches;  // whether any triangle is found
    };
    // Heights run from -6 to +6 m about the shape's middle; the spike reaches +6 at the centre.
    const Case cases[] = {
        {"a box high above the ground", {-3, 7, -3}, {3, 9, 3}, false},
        {"a box just above the spike's cell", {-1, 6.01f, -1}, {1, 7, 1}, false},
        {"a box grazing the spike", {-1, 5.9f, -1}, {1, 7, 1}, true},
        {"a box well below the ground", {-3, -20, -3}, {3, -7, 3}, false},
        {"a box through the ground", {-3, -1, -3}, {3, 1, 3}, true},
        {"a box over the field's corner", {-21, -6, -21}, {-19, 6, -19}, true},
        {"a box beside the field, whose border cells Bullet still walks", {30, -6, 30}, {35, 6, 35}, true},
        {"a box beside the field and above it", {30, 7, 30}, {35, 9, 35}, false},
        {"a box covering the whole field", {-30, -10, -30}, {30, 10, 30}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Triangle> expected = Walk(plain, c.min, c.max);
        // Checks the table itself: a case meant to find triangles must do so in Bullet's walk, or
        // the comparison below would pass on two empty lists.
        EXPECT_EQ(!expected.empty(), c.touches);
        EXPECT_TRUE(Walk(fast, c.min, c.max) == expected);
    }
    // A box it cannot place is left to Bullet.
    EXPECT_TRUE(fast.MayTouch({nan, -1, -3}, {3, 1, 3}));
    // The answer must be yes although heights of 7 to 9 m lie above the whole field. A finite box
    // at that height finds nothing in the table above.
    EXPECT_TRUE(fast.MayTouch({-inf, 7, -inf}, {inf, 9, inf}));
}

TEST_F(HeightfieldShapeTest, SeesTheSpanOfEveryCellItMightWalk) {
    // Thin slabs at many heights and places, their sides on the cells' edges too (a quarter cell apart): the
    // quick look may only say no where Bullet finds nothing.
    constexpr float kQuarterCell = 0.625f;
    // The second slab is exactly one cell wide, so at every fourth position both of its sides lie
    // on grid lines. The positions run 5 m past the field's edge at 20 m.
    const btVector3 sizes[] = {{1.1f, 0.05f, 0.9f}, {2.5f, 0.05f, 2.5f}};
    for (const btVector3& size : sizes)
        for (float y = -6.5f; y <= 6.5f; y += 0.5f)
            for (float x = -25.0f; x <= 25.0f; x += kQuarterCell)
                for (float z = -25.0f; z <= 25.0f; z += kQuarterCell) {
                    const btVector3 min(x, y, z), max = min + size;
                    // Checked in one direction only: a needless yes costs a walk that finds
                    // nothing, while a wrong no would lose triangles and let a body fall through.
                    if (!fast.MayTouch(min, max)) {
                        ASSERT_TRUE(Walk(plain, min, max).empty()) << x << " " << y << " " << z;
                    }
                }
}

std::vector<Triangle> InBox(const std::vector<Triangle>& walked, const btVector3& min, const btVector3& max) {
    std::vector<Triangle> kept;
    for (const Triangle& t : walked) {
        const btVector3 corners[3] = {t.a, t.b, t.c};
        // Compares the triangle's bounds with the box, so a triangle may be kept though its
        // surface misses the box. Bounds that just touch count as meeting.
        if (TestTriangleAgainstAabb2(corners, min, max)) kept.push_back(t);
    }
    return kept;
}

TEST_F(HeightfieldShapeTest, HandsTheNarrowPhaseExactlyTheTrianglesOfBulletsWalkThatMeetItsBox) {
    // Boxes of several sizes over the whole field and beside it, a quarter cell apart, so their sides fall on
    // cell edges and grid lines too.
    constexpr float kQuarterCell = 0.625f;
    const btVector3 sizes[] = {{0.3f, 0.2f, 0.4f}, {2.5f, 1.5f, 5.0f}, {4.1f, 13.0f, 1.7f}};
    int kept = 0;
    for (const btVector3& size : sizes)
        for (float y = -7.0f; y <= 6.5f; y += 1.5f)
            for (float x = -23.75f; x <= 22.5f; x += kQuarterCell)
                for (float z = -23.75f; z <= 22.5f; z += 3 * kQuarterCell) {
                    const btVector3 min(x, y, z), max = min + size;
                    Collect collect;
                    fast.ProcessTrianglesInBox(&collect, min, max);
                    const std::vector<Triangle> expected = InBox(Walk(plain, min, max), min, max);
                    // The list must match in order too, as the order of contacts can change what
                    // the solver computes. The assertion stops at the first difference, as there
                    // are tens of thousands of boxes.
                    ASSERT_TRUE(collect.found == expected) << x << " " << y << " " << z;
                    kept += static_cast<int>(expected.size());
                }
    // Guards against a sweep in which both sides were empty throughout.
    EXPECT_GT(kept, 0);
    // Boxes whose top or bottom is exactly a triangle's lowest or highest corner: that triangle still meets them.
    for (const Triangle& t : Walk(plain, {-30, -10, -30}, {30, 10, 30})) {
        const btVector3 centre = (t.a + t.b + t.c) / 3.0f;
        const float low = std::min({t.a.y(), t.b.y(), t.c.y()}), high = std::max({t.a.y(), t.b.y(), t.c.y()});
        // Each box reaches 1 m around the triangle's centre on x and z, so only the height
        // decides. The first has its top at the lowest corner, the second its bottom at the
        // highest: for corners at 1, 2 and 3 m they span -1 to 1 and 3 to 5.
        const btVector3 boxes[][2] = {
            {{centre.x() - 1, low - 2, centre.z() - 1}, {centre.x() + 1, low, centre.z() + 1}},
            {{centre.x() - 1, high, centre.z() - 1}, {centre.x() + 1, high + 2, centre.z() + 1}}};
        for (const auto& [min, max] : boxes) {
            Collect collect;
            fast.ProcessTrianglesInBox(&collect, min, max);
            const std::vector<Triangle> expected = InBox(Walk(plain, min, max), min, max);
            // Fails if touching bounds stop counting as a meeting, which would leave nothing to
            // compare.
            ASSERT_FALSE(expected.empty());
            ASSERT_TRUE(collect.found == expected) << centre.x() << " " << centre.z();
        }
    }
    // A box it cannot place goes through Bullet's walk, still only with the triangles in it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so the upper x bound turns no triangle away.
    const btVector3 wide(-30, -10, -30), odd(nan, 10, 30);
    Collect collect;
    fast.ProcessTrianglesInBox(&collect, wide, odd);
    EXPECT_TRUE(collect.found == InBox(Walk(plain, wide, odd), wide, odd));
}

// Bit for bit, as the simulation depends on it.
bool SameInfo(const btTriangleInfo& a, const btTriangleInfo& b) {
    return a.m_flags == b.m_flags && engine::SameBits(a.m_edgeV0V1Angle, b.m_edgeV0V1Angle) &&
           engine::SameBits(a.m_edgeV1V2Angle, b.m_edgeV1V2Angle) &&
           engine::SameBits(a.m_edgeV2V0Angle, b.m_edgeV2V0Angle);
}

TEST_F(HeightfieldShapeTest, FillsTheEdgeTableABlockAtATimeWithTheEntriesOfAWholeBuild) {
    btTriangleInfoMap whole;
    btGenerateInternalEdgeInfo(&plain, &whole);
    HeightfieldShape& lazy = fast;
    const btTriangleInfoMap& table = *lazy.getTriangleInfoMap();
    EXPECT_EQ(table.size(), 0);

    // Two triangles for each cell of a square block.
    constexpr int kBlockEntries = 2 * HeightfieldShape::kEdgeBlock * HeightfieldShape::kEdgeBlock;
    // A part is twice the column plus 0 or 1 for the triangle within the cell, and the index is
    // the row. Part 6 is thus column 3, and part 15 below is the second triangle of column 7.
    lazy.PrepareEdges(2 * 3, 5);
    EXPECT_EQ(table.size(), kBlockEntries) << "the block of column 3, row 5";
    lazy.PrepareEdges(2 * 7 + 1, 0);
    EXPECT_EQ(table.size(), kBlockEntries) << "the same block again";
    // There are 16 cells a side, so the parts run from 0 to 31 and the rows from 0 to 15. The last
    // two pairs, part 32 and row 16, are the first ones past the end.
    const std::pair<int, int> offField[] = {{-1, 0}, {0, -1}, {2 * (kResolution - 1), 0}, {0, kResolution - 1}};
    for (const auto& [part, row] : offField) lazy.PrepareEdges(part, row);
    EXPECT_EQ(table.size(), kBlockEntries) << "triangles off the field";

    for (int row = 0; row < kResolution - 1; ++row)
        for (int part = 0; part < 2 * (kResolution - 1); ++part) lazy.PrepareEdges(part, row);
    ASSERT_EQ(table.size(), whole.size());
    for (int i = 0; i < whole.size(); ++i) {
        // Looked up by key, because blocks are filled in another order than a whole build and an
        // entry may sit at another position.
        const btTriangleInfo* found = table.find(whole.getKeyAtIndex(i));
        ASSERT_NE(found, nullptr) << "entry " << i;
        EXPECT_TRUE(SameInfo(*found, *whole.getAtIndex(i))) << "entry " << i;
    }
}

// A box sliding over the field in a world of its own, with contacts smoothed the way the engine's worlds do.
class SlidingBox {
public:
    // Keeps a pointer to the field, which must outlive this object. The world in turn keeps
    // pointers to the members before it, so their order of declaration matters.
    explicit SlidingBox(btHeightfieldTerrainShape& field)
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          box_(btVector3(0.5f, 0.25f, 1.0f)) {
        ground_ = std::make_unique<btCollisionObject>();
        ground_->setCollisionShape(&field);
        // Bullet calls the contact-added callback just for pairs in which an object carries the
        // custom material flag; without it Smooth would not run.
        ground_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                   btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        world_.addCollisionObject(ground_.get());
        btVector3 inertia;
        box_.calculateLocalInertia(kMass, inertia);
        body_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(kMass, nullptr, &box_, inertia));
        // There is no motion state, so the pose is set on the body directly. It starts at 8 m,
        // above the 6 m peak, and tilted, so it lands on an edge or corner.
        body_->setWorldTransform(btTransform(btQuaternion(0.3f, 0.0f, 0.1f), btVector3(-12, 8, -4)));
        body_->setLinearVelocity(btVector3(9, 0, 4));
        // Keeps the body from falling asleep, so every step goes on computing contacts.
        body_->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(body_.get());
    }
    ~SlidingBox() {
        // Both objects are declared after the world and so are destroyed before it. They must
        // leave it first, or its destructor would reach freed objects.
        world_.removeRigidBody(body_.get());
        world_.removeCollisionObject(ground_.get());
    }
    SlidingBox(const SlidingBox&) = delete;
    SlidingBox& operator=(const SlidingBox&) = delete;

    std::vector<btVector3> Run() {
        // The callback is one global for all of Bullet, so the earlier one is put back after the
        // run.
        const ContactAddedCallback kept = gContactAddedCallback;
        gContactAddedCallback = &Smooth;
        std::vector<btVector3> path;
        for (int i = 0; i < kSteps; ++i) {
            // One substep of exactly the fixed length, with no interpolation left over; 150 of
            // them make 3 seconds.
            world_.stepSimulation(kStep, 1, kStep);
            path.push_back(body_->getWorldTransform().getOrigin());
        }
        gContactAddedCallback = kept;
        return path;
    }

private:
    static constexpr float kMass = 50.0f;
    static constexpr float kStep = 0.02f;
    static constexpr int kSteps = 150;

    static void Prepare(const btCollisionObjectWrapper* wrap, int part, int index) {
        // Asks the object for its shape, as the wrapper's own shape can be a single triangle
        // during a collision. Other shapes, such as the box or Bullet's plain field, fail the cast
        // and are left alone.
        if (const auto* field = dynamic_cast<const HeightfieldShape*>(wrap->getCollisionObject()->getCollisionShape()))
            field->PrepareEdges(part, index);
    }
    static bool Smooth(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int p0, int i0,
                       const btCollisionObjectWrapper* w1, int p1, int i1) {
        // The blocks must be filled before the adjustments read them. Either object may be the
        // ground, so both are tried in each role; Bullet returns at once where the first one is
        // not a triangle.
        Prepare(w0, p0, i0);
        Prepare(w1, p1, i1);
        btAdjustInternalEdgeContacts(cp, w1, w0, p1, i1);
        btAdjustInternalEdgeContacts(cp, w0, w1, p0, i0);
        return true;
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape box_;
    std::unique_ptr<btCollisionObject> ground_;
    std::unique_ptr<btRigidBody> body_;
};

TEST_F(HeightfieldShapeTest, ABodyMovesOverTheLazyTableExactlyAsOverAWholeOne) {
    // Has no edge table, so contacts on inner edges stay uncorrected.
    btHeightfieldTerrainShape bare(kResolution, kResolution, heights.data(), 0.0f, 1.0f, 1, false);
    bare.setLocalScaling(kScaling);
    btTriangleInfoMap whole;
    btGenerateInternalEdgeInfo(&plain, &whole);
    plain.setTriangleInfoMap(&whole);
    HeightfieldShape& lazy = fast;

    const std::vector<btVector3> expected = SlidingBox(plain).Run();
    // Every run gets a world of its own, so nothing such as cached contacts carries over from the
    // one before.
    EXPECT_TRUE(SlidingBox(lazy).Run() == expected);
    EXPECT_GT(lazy.getTriangleInfoMap()->size(), 0);
    EXPECT_LT(lazy.getTriangleInfoMap()->size(), whole.size()) << "only the blocks the box reached";
    // The table is consulted: without it the box takes another path.
    EXPECT_FALSE(SlidingBox(bare).Run() == expected);
}

TEST_F(HeightfieldShapeTest, ShapesOfTheSameSamplesShareOneEdgeTable) {
    btTriangleInfoMap whole;
    btGenerateInternalEdgeInfo(&plain, &whole);
    plain.setTriangleInfoMap(&whole);
    const std::vector<btVector3> expected = SlidingBox(plain).Run();

    auto edges = std::make_shared<engine::detail::TerrainEdges>();
    HeightfieldShape first(kResolution, heights.data(), edges);
    // All shapes sharing a table need the same scaling, as the angles between triangles depend on
    // it.
    first.setLocalScaling(kScaling);
    EXPECT_TRUE(SlidingBox(first).Run() == expected);
    const int filled = edges->table.size();
    EXPECT_GT(filled, 0);

    // A later shape, as after the track is loaded again, starts from the blocks already filled.
    HeightfieldShape again(kResolution, heights.data(), edges);
    again.setLocalScaling(kScaling);
    // Checked before any contact, so these entries can only come from the shared table.
    EXPECT_EQ(again.getTriangleInfoMap()->size(), filled);
    EXPECT_TRUE(SlidingBox(again).Run() == expected);
    EXPECT_EQ(edges->table.size(), filled) << "the same blocks, already there";
}

}  // namespace
}  // namespace engine_test
