/*
 * Checks the engine's own ray walk over a heightfield against Bullet's ray test of the same
 * object. Each ray of a table is cast both ways into two recorders set up alike, and the two lists
 * of hits must agree in content and order. The fixture holds one shape and one object placed by
 * the test parameter, and each test picks the triangle flags under which the table is run.
 */
#include "engine/physics/bullet/HeightfieldRay.h"

#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/bullet/HeightfieldShape.h"
#include "tests/engine/physics/HillySamples.h"
#include "tests/support/engine/CaseName.h"

namespace engine_test {
namespace {

using engine::detail::HeightfieldShape;

// Every hit handed over, bit for bit. It alternately takes a hit as the nearest so far and declines it, so
// both ways a callback can steer the rest of the walk are followed.
class Record : public btCollisionWorld::RayResultCallback {
public:
    explicit Record(unsigned int flags) { m_flags = flags; }

    // Seven words per hit: the fraction, the three parts of the normal, the triangle's part and
    // index, and whether the normal is in world space. As integers they compare exactly, so even
    // 0.0 and -0.0 differ.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const auto bits = [](btScalar v) { return std::bit_cast<std::uint32_t>(v); };
        hits.push_back({bits(r.m_hitFraction), bits(r.m_hitNormalLocal.x()), bits(r.m_hitNormalLocal.y()),
                        bits(r.m_hitNormalLocal.z()), static_cast<std::uint32_t>(r.m_localShapeInfo->m_shapePart),
                        static_cast<std::uint32_t>(r.m_localShapeInfo->m_triangleIndex),
                        static_cast<std::uint32_t>(normalInWorldSpace)});
        // The size already counts this hit, so the first, third and fifth are taken and the second
        // and fourth declined. Declining hands back the old fraction, which leaves the ray's reach
        // as it was; taking one shortens it to the hit.
        if (hits.size() % 2 == 0) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    std::vector<std::array<std::uint32_t, 7>> hits;
};

struct Ray {
    const char* name;
    btVector3 from, to;
};

// World coordinates; the field spans 0..40 m on x and z, cells 2.5 m wide, heights 0..12 m.
const Ray kRays[] = {
    {"straight down in a cell", {11.0f, 20.0f, 13.0f}, {11.0f, -5.0f, 13.0f}},
    {"straight down on a grid line", {12.5f, 20.0f, 13.0f}, {12.5f, -5.0f, 13.0f}},
    {"straight down on a grid point", {12.5f, 20.0f, 15.0f}, {12.5f, -5.0f, 15.0f}},
    {"down onto the spike", {20.0f, 20.0f, 20.0f}, {20.0f, 0.0f, 20.0f}},
    {"a short slant within one cell", {11.0f, 9.0f, 13.0f}, {11.4f, 5.0f, 13.3f}},
    {"a wheel's slant over a cell border", {12.3f, 8.0f, 13.0f}, {12.7f, 5.0f, 13.1f}},
    {"a slant whose ground track is almost nothing", {12.49999f, 20.0f, 13.0f}, {12.50001f, -5.0f, 13.0f}},
    {"diagonal across the field", {1.0f, 15.0f, 2.0f}, {38.0f, 1.0f, 37.0f}},
    {"diagonal back the other way", {38.0f, 15.0f, 37.0f}, {1.0f, 1.0f, 2.0f}},
    {"along a grid line", {15.0f, 10.0f, 1.0f}, {15.0f, 4.0f, 39.0f}},
    {"from a grid point backwards", {17.5f, 12.0f, 17.5f}, {5.0f, 2.0f, 7.5f}},
    {"level through the hills", {0.5f, 6.0f, 20.0f}, {39.5f, 6.0f, 20.0f}},
    {"up from under the ground", {11.0f, -5.0f, 13.0f}, {11.0f, 20.0f, 13.0f}},
    {"coming in from beside the field", {-10.0f, 12.0f, 20.0f}, {10.0f, 2.0f, 20.0f}},
    {"wholly beside the field", {-10.0f, 12.0f, 20.0f}, {-2.0f, 2.0f, 20.0f}},
    {"of no length", {11.0f, 5.0f, 13.0f}, {11.0f, 5.0f, 13.0f}},
};

struct Placement {
    const char* name;
    btTransform transform;
};
using engine_test::PrintTo;

// The shape placed as a terrain collider places it (centred, so the field starts at the object's corner), and
// turned and lifted, against Bullet's own ray test of the same object.
class HeightfieldRayTest : public ::testing::TestWithParam<Placement> {
protected:
    // The scaling is set before the object is used, as the rays are written for a field of 16
    // cells of 2.5 m.
    HeightfieldRayTest() {
        shape.setLocalScaling(kScaling);
        object.setCollisionShape(&shape);
        object.setWorldTransform(GetParam().transform);
    }

    void ExpectSameHits(unsigned int flags) {
        std::size_t total = 0;
        for (const Ray& ray : kRays) {
            SCOPED_TRACE(ray.name);
            // A new pair for each ray, since a recorder keeps its closest fraction and its count
            // of hits, and both steer what follows.
            Record walked(flags), bullet(flags);
            engine::detail::RayTestHeightfield(ray.from, ray.to, object, shape, walked);
            // Bullet takes the ray's ends as transforms; the identity rotation leaves just the two
            // points.
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), ray.from),
                                            btTransform(btQuaternion::getIdentity(), ray.to), &object, &shape,
                                            object.getWorldTransform(), bullet);
            EXPECT_EQ(walked.hits, bullet.hits);
            total += bullet.hits.size();
        }
        // Without this, two empty lists would match for every ray and the test would prove
        // nothing. The table has 16 rays, so more than 8 hits are needed in total.
        EXPECT_GT(total, std::size(kRays) / 2);  // most of the table reaches the ground
    }

    // Declared before the shape, which is built from a pointer to this data; members are made in
    // order of declaration and destroyed in reverse.
    const std::vector<float> heights = Samples();
    HeightfieldShape shape{kResolution, heights.data()};
    btCollisionObject object;
};

TEST_P(HeightfieldRayTest, HandsTheCallbackBulletsHitsWithBackFacesSkipped) {
    ExpectSameHits(btTriangleRaycastCallback::kF_FilterBackfaces |
                   btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest);
}

TEST_P(HeightfieldRayTest, HandsTheCallbackBulletsHitsWithBackFacesTurnedOrNot) {
    // With no flags a back face is hit too and its normal is turned towards the ray's start. The
    // second run keeps the normal as the triangle has it, so the two differ just in the sign of
    // such normals.
    ExpectSameHits(btTriangleRaycastCallback::kF_None);
    ExpectSameHits(btTriangleRaycastCallback::kF_KeepUnflippedNormal);
}

// The first placement lifts the centred shape by half its size, 20 m, 6 m and 20 m, so its lowest
// corner lies at the world's origin. The second tilts it by 0.3 radians, so vertical world rays
// are slanted in the shape's own space.
INSTANTIATE_TEST_SUITE_P(
    Placements, HeightfieldRayTest,
    ::testing::Values(Placement{"AsATerrain", btTransform(btQuaternion::getIdentity(), btVector3(20.0f, 6.0f, 20.0f))},
                      Placement{"TurnedAndLifted",
                                btTransform(btQuaternion(btVector3(0.2f, 1.0f, 0.1f).normalized(), 0.3f),
                                            btVector3(21.0f, 4.0f, 19.0f))}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine_test
