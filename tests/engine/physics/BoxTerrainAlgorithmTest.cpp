#include "engine/physics/bullet/BoxTerrainAlgorithm.h"

#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/math/SameBits.h"
#include "engine/physics/bullet/HeightfieldShape.h"

namespace engine_test {
namespace {

using engine::detail::BoxBesideTriangles;
using engine::detail::BoxTerrainAlgorithm;
using engine::detail::HeightfieldShape;

constexpr int kResolution = 33;
const btVector3 kScaling(2.0f, 30.0f, 2.0f);  // 64 m square, 30 m high
// Far from the world's origin, where world-space rounding is coarse.
const btVector3 kTerrainOrigin(700.0f, -12.0f, -450.0f);

std::vector<float> Samples() {
    std::vector<float> heights;
    for (int z = 0; z < kResolution; ++z)
        for (int x = 0; x < kResolution; ++x)
            heights.push_back(0.5f +
                              0.2f * std::sin(static_cast<float>(x) * 0.45f) * std::cos(static_cast<float>(z) * 0.3f));
    return heights;
}

// The narrow phase's early test as it runs, in world space: true when it drops the triangle.
bool DroppedByTheNarrowPhase(const btVector3* local, const btTransform& terrain, const btBoxShape& box,
                             const btTransform& pose, float threshold) {
    const btVector3 v0 = terrain * local[0], v1 = terrain * local[1], v2 = terrain * local[2];
    btVector3 normal = (v1 - v0).cross(v2 - v0);
    normal.normalize();
    for (int side = 0; side < 2; ++side) {
        const btVector3 support = pose * box.localGetSupportingVertex(pose.getBasis().inverse() * normal);
        if (normal.dot(v0) - normal.dot(support) > threshold) return true;
        normal *= -1.0f;
    }
    return false;
}

TEST(BoxTerrainAlgorithm, LeavesOutOnlyTrianglesTheNarrowPhaseDropsItself) {
    // Random triangles of terrain size and boxes around them, near the threshold on both sides of the plane.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const btTransform terrain(btQuaternion(btVector3(0, 1, 0), 0.3f), kTerrainOrigin);
    const btBoxShape box(btVector3(1.2f, 0.4f, 2.1f));
    constexpr float kThreshold = 0.02f;
    int clear = 0;
    for (int i = 0; i < 200000; ++i) {
        const btVector3 corner(30.0f * unit(random), 15.0f * unit(random), 30.0f * unit(random));
        const btVector3 triangle[3] = {corner, corner + btVector3(0, 4.0f * unit(random), 2.0f),
                                       corner + btVector3(2.0f, 4.0f * unit(random), 0)};
        const btVector3 centre = corner + btVector3(1.0f + unit(random), 0.0f, 1.0f + unit(random));
        const btVector3 up = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]).normalized();
        const btQuaternion turn(btVector3(unit(random), unit(random), unit(random)).normalized(), 3.0f * unit(random));
        const btVector3 axes = up * btMatrix3x3(turn);
        const float reach = box.getHalfExtentsWithMargin().dot(
            btVector3(std::fabs(axes.x()), std::fabs(axes.y()), std::fabs(axes.z())));
        // The box's gap to the triangle's plane beyond the threshold: mostly within a few centimetres of it, on
        // either side of the plane.
        const float beyond = 0.075f * unit(random) + 0.025f;
        const float offset = (i % 2 ? 1.0f : -1.0f) * (reach + kThreshold + beyond);
        const btTransform pose = terrain * btTransform(turn, centre + up * (offset - up.dot(centre - corner)));
        const bool separated = BoxBesideTriangles(box, pose, terrain, kThreshold).Separated(triangle);
        if (separated) {
            ASSERT_TRUE(DroppedByTheNarrowPhase(triangle, terrain, box, pose, kThreshold)) << "case " << i;
        }
        // Far from the origin its margin is a few centimetres; a box clearly apart is always left out.
        if (beyond > 0.07f) {
            ++clear;
            ASSERT_TRUE(separated) << "case " << i;
        }
    }
    EXPECT_GT(clear, 10000);
}

// A box in two collision worlds, one with Bullet's heightfield and algorithms, one with the engine's.
class TwoWorlds {
public:
    explicit TwoWorlds(const std::vector<float>& heights)
        : plainShape_(kResolution, kResolution, heights.data(), 0.0f, 1.0f, 1, false),
          fastShape_(kResolution, heights.data()) {
        plainShape_.setLocalScaling(kScaling);
        fastShape_.setLocalScaling(kScaling);
        BoxTerrainAlgorithm::Register(fast_.dispatcher);
        plain_.Add(plainShape_, box_);
        fast_.Add(fastShape_, box_);
    }

    // Every contact point of the box at `pose` in both worlds, bit for bit.
    bool SameContacts(const btTransform& pose, int& points) {
        const std::vector<btManifoldPoint> expected = plain_.Contacts(pose);
        const std::vector<btManifoldPoint> found = fast_.Contacts(pose);
        points += static_cast<int>(expected.size());
        if (expected.size() != found.size()) return false;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (!Same(expected[i], found[i])) return false;
        return true;
    }

private:
    struct World {
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher{&configuration};
        btDbvtBroadphase broadphase;
        btCollisionWorld world{&dispatcher, &broadphase, &configuration};
        btCollisionObject ground, body;

        void Add(btCollisionShape& field, btCollisionShape& box) {
            ground.setCollisionShape(&field);
            ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), kTerrainOrigin));
            body.setCollisionShape(&box);
            world.addCollisionObject(&ground);
            world.addCollisionObject(&body);
        }
        ~World() {
            world.removeCollisionObject(&body);
            world.removeCollisionObject(&ground);
        }
        std::vector<btManifoldPoint> Contacts(const btTransform& pose) {
            body.setWorldTransform(pose);
            world.performDiscreteCollisionDetection();
            std::vector<btManifoldPoint> points;
            for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
                const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
                for (int p = 0; p < manifold->getNumContacts(); ++p) points.push_back(manifold->getContactPoint(p));
            }
            return points;
        }
    };

    static bool Same(const btManifoldPoint& a, const btManifoldPoint& b) {
        const auto bits = [](const btVector3& x, const btVector3& y) {
            return engine::SameBits(x.x(), y.x()) && engine::SameBits(x.y(), y.y()) && engine::SameBits(x.z(), y.z());
        };
        return bits(a.m_localPointA, b.m_localPointA) && bits(a.m_localPointB, b.m_localPointB) &&
               bits(a.m_normalWorldOnB, b.m_normalWorldOnB) && engine::SameBits(a.m_distance1, b.m_distance1) &&
               a.m_partId0 == b.m_partId0 && a.m_partId1 == b.m_partId1 && a.m_index0 == b.m_index0 &&
               a.m_index1 == b.m_index1;
    }

    btHeightfieldTerrainShape plainShape_;
    HeightfieldShape fastShape_;
    btBoxShape box_{btVector3(0.9f, 0.3f, 1.6f)};
    World plain_, fast_;
};

TEST(BoxTerrainAlgorithm, FindsExactlyTheContactsOfBulletsOwnAlgorithm) {
    const std::vector<float> heights = Samples();
    TwoWorlds worlds(heights);
    // A box sliding and turning over the field, from well above the ground into it, one pose after another so
    // the manifolds carry their points along as in a simulation.
    int points = 0;
    for (int i = 0; i < 3000; ++i) {
        const float t = static_cast<float>(i) * 0.01f;
        const float x = 25.0f * std::sin(t * 0.7f), z = 25.0f * std::cos(t * 0.5f);
        const float cellX = x / kScaling.x() + 0.5f * (kResolution - 1),
                    cellZ = z / kScaling.z() + 0.5f * (kResolution - 1);
        const float ground =
            (heights[static_cast<int>(cellZ) * kResolution + static_cast<int>(cellX)] - 0.5f) * kScaling.y();
        const float height = ground + 0.6f * std::sin(t * 3.1f);
        const btTransform pose(btQuaternion(t * 0.9f, 0.3f * std::sin(t * 2.3f), 0.2f * std::cos(t * 1.7f)),
                               kTerrainOrigin + btVector3(x, height, z));
        ASSERT_TRUE(worlds.SameContacts(pose, points)) << "pose " << i;
    }
    EXPECT_GT(points, 1000);
}

}  // namespace
}  // namespace engine_test
