/*
 * Dents a car's meshes, collider shapes and loose nodes around the impact that CarVisuals reports,
 * and later moves them back. Start records the rest shapes in lists that run parallel to the
 * Deform lists, and both denting and repair work against those records. Update applies the frame's
 * impact first and then, while m_doBounce is set, one step of repair. Visible meshes and nodes
 * return gradually; the colliders are rebuilt once, when the rest has arrived.
 */
#include "game/vehicle/kit/CarDamage.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <tuple>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "game/vehicle/kit/CarVisuals.h"

namespace game {
namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

constexpr float kImpactScale = 0.2f;
constexpr float kDragScale = 0.01f;
constexpr float kNodeShare = 0.5f;
constexpr float kNodeTurnPerSpeed = 50.0f;
constexpr float kHalfTurn = 180.0f;
constexpr float kFullTurn = 360.0f;
// About 0.16 degrees. Close to 1 the arccosine magnifies rounding: a dot product one float step
// below 1 would already read as some 0.04 degrees and could keep a repaired node from counting as
// done.
constexpr float kSameRotation = 0.999999f;
constexpr float kLabelX = 16.0f, kLabelFromBottom = 40.0f, kLabelWidth = 200.0f, kLabelHeight = 60.0f;

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    const float dot = Quaternion::Dot(a, b);
    if (dot > kSameRotation) return 0.0f;
    // A quaternion and its negative are the same rotation, hence the absolute value; the minimum
    // keeps rounding from pushing the argument past 1.
    return 2.0f * Mathf::Acos(Mathf::Min(Mathf::Abs(dot), 1.0f)) * Mathf::Rad2Deg;
}

}  // namespace

void CarDamage::OnEnable() { m_CarVisuals = GetComponent<CarVisuals>(); }

void CarDamage::Start() {
    // Whatever shape the parts have now becomes the rest shape. Clearing first keeps a repeated
    // call from appending a second set and shifting the indices.
    m_meshData.clear();
    for (const auto& holder : DeformMeshes) {
        const auto& mesh = holder ? holder->mesh() : nullptr;
        // An empty slot still adds an entry, so that index i means the same part in both lists.
        m_meshData.push_back(RestOf(mesh ? mesh->vertices() : std::vector<Vector3>{}));
    }
    m_colliderData.clear();
    for (const auto& collider : DeformColliders) {
        const auto* mesh = collider ? collider->sharedMesh().get() : nullptr;
        m_colliderData.push_back(RestOf(mesh ? mesh->vertices() : std::vector<Vector3>{}));
    }
    m_permaNodes.clear();
    m_permaNodeAngles.clear();
    for (const auto& node : DeformNodes) {
        m_permaNodes.push_back(node ? node->localPosition() : Vector3::zero);
        m_permaNodeAngles.push_back(node ? node->localRotation() : Quaternion::identity);
    }
}

void CarDamage::Update() {
    if (!m_CarVisuals) {
        if (!warnedNoVisuals_) {
            warnedNoVisuals_ = true;
            engine::Log::Warning("CarDamage on '" + gameObject()->name + "' has no CarVisuals; no dents");
        }
        return;
    }
    const CarVisuals& visuals = *m_CarVisuals;
    // minForce is compared with speeds, not forces: a value of 2 lets through velocities longer
    // than 2, tested as squares above 4.
    const float least = minForce * minForce;
    Vector3 impact;
    if (visuals.localImpactVelocity.sqrMagnitude() > least)
        impact = transform()->TransformDirection(visuals.localImpactVelocity) * (multiplier * kImpactScale);
    else if (visuals.localDragVelocityDiscrete.sqrMagnitude() > least)
        impact = transform()->TransformDirection(visuals.localDragVelocityDiscrete) * (multiplier * kDragScale);
    // Impact stays zero when neither velocity passes the threshold. When both do, the hit wins and
    // the drag is ignored; at equal speed a drag dents a twentieth as much.
    if (impact.sqrMagnitude() > 0.0f) ApplyImpact(impact);
    if (m_doBounce) StepRepair();
}

void CarDamage::ApplyImpact(const Vector3& impact) {
    const Vector3 contact = transform()->TransformPoint(m_CarVisuals->localImpactPosition);
    // The double bound keeps the loop inside both lists if DeformMeshes has changed length since
    // Start; parts added later are not dented.
    for (std::size_t i = 0; i < DeformMeshes.size() && i < m_meshData.size(); ++i) {
        engine::MeshFilter* holder = DeformMeshes[i].get();
        if (holder && holder->mesh())
            DeformVisible(*holder->mesh(), m_meshData[i], *holder->transform(), contact, impact);
    }
    DeformColliderMeshes(contact, impact);
    const Vector3 nodeImpact = impact * kNodeShare;
    for (std::size_t i = 0; i < DeformNodes.size() && i < m_permaNodes.size(); ++i)
        if (DeformNodes[i]) DeformNode(*DeformNodes[i], m_permaNodes[i], m_permaNodeAngles[i], contact, nodeImpact);
}

engine::Rigidbody* CarDamage::Body() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body && !DeformColliders.empty() && !warnedNoBody_) {
        warnedNoBody_ = true;
        engine::Log::Warning("CarDamage on '" + gameObject()->name + "' has no rigid body for its colliders");
    }
    return body;
}

void CarDamage::DeformColliderMeshes(const Vector3& contact, const Vector3& impact) {
    ReplaceColliderMeshes([&](engine::Mesh& mesh, const engine::Mesh& current, const VertexData& data,
                              const engine::MeshCollider& collider) {
        // Starts from the present, perhaps already dented, shape, so successive hits add up.
        mesh.SetVertices(current.vertices());
        mesh.SetTriangles(current.triangles());
        // Collision shapes take no normals.
        Deform(mesh, data, *collider.transform(), contact, impact);
    });
}

// Each deformable collider gets a new mesh made by `shape` from its current one; the collider holds the only
// reference to the mesh it replaces, so that one is freed here. The body's centre of mass stays where it was.
void CarDamage::ReplaceColliderMeshes(const ColliderReshape& shape) {
    if (DeformColliders.empty()) return;
    engine::Rigidbody* body = Body();
    // Read before the swaps and written back after them, because the body's centre must outlast
    // the change of shapes.
    const Vector3 centre = body ? body->centerOfMass() : Vector3::zero;
    for (std::size_t i = 0; i < DeformColliders.size() && i < m_colliderData.size(); ++i) {
        engine::MeshCollider* collider = DeformColliders[i].get();
        if (!collider || !collider->sharedMesh()) continue;
        // This reference points into the mesh that SetSharedMesh lets go, so `shape` has to copy
        // what it needs and nothing may use it after the swap.
        const engine::Mesh& current = *collider->sharedMesh();
        auto mesh = std::make_shared<engine::Mesh>(current.name);
        shape(*mesh, current, m_colliderData[i], *collider);
        collider->SetSharedMesh(std::move(mesh));
    }
    if (body) body->SetCenterOfMass(centre);
}

// Also notes for each vertex the lowest index at the same position, since meshes repeat a point
// where normals or texture coordinates differ. Positions A, B, A yield 0, 1, 0. Deform uses this
// to move the copies together.
VertexData CarDamage::RestOf(const std::vector<Vector3>& vertices) {
    VertexData data{vertices, std::vector<std::size_t>(vertices.size())};
    std::vector<std::size_t> order(vertices.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto before = [&](std::size_t a, std::size_t b) {
        const Vector3 &u = vertices[a], &v = vertices[b];
        // The index breaks ties, so copies of a point sort in rising order and a run begins with
        // its lowest index.
        return std::tie(u.x, u.y, u.z, a) < std::tie(v.x, v.y, v.z, b);
    };
    // Exactly equal points (not the vectors' approximate ==), so each run starts at its smallest index.
    const auto samePlace = [&](std::size_t a, std::size_t b) {
        const Vector3 &u = vertices[a], &v = vertices[b];
        return std::tie(u.x, u.y, u.z) == std::tie(v.x, v.y, v.z);
    };
    std::sort(order.begin(), order.end(), before);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const bool samePoint = k > 0 && samePlace(order[k], order[k - 1]);
        // Each copy takes over its predecessor's entry, which passes the run's first index along
        // to its end.
        data.firstAtPoint[order[k]] = samePoint ? data.firstAtPoint[order[k - 1]] : order[k];
    }
    return data;
}

void CarDamage::DeformMesh(engine::Mesh& mesh, const std::vector<Vector3>& rest, const engine::Transform& T,
                           const Vector3& contactPoint, const Vector3& contactForce) {
    DeformVisible(mesh, RestOf(rest), T, contactPoint, contactForce);
}

void CarDamage::DeformVisible(engine::Mesh& mesh, const VertexData& rest, const engine::Transform& T,
                              const Vector3& contactPoint, const Vector3& contactForce) {
    Deform(mesh, rest, T, contactPoint, contactForce);
    // Setting the vertices has already fitted the bounds to them.
    mesh.RecalculateNormals();
}

void CarDamage::Deform(engine::Mesh& mesh, const VertexData& data, const engine::Transform& T,
                       const Vector3& contactPoint, const Vector3& contactForce) {
    const std::vector<Vector3>& rest = data.permaVerts;
    std::vector<Vector3> verts = mesh.vertices();
    // Vertices are paired with their rest positions by index, so a mesh whose vertex count has
    // changed is left as it is.
    if (verts.size() != rest.size()) return;
    std::vector<Vector3> noise(verts.size());
    // Contact and force are brought into the mesh's own frame, so deformRadius and maxDeform count
    // in its local units here.
    const Vector3 p = T.InverseTransformPoint(contactPoint);
    const Vector3 f = T.InverseTransformDirection(contactForce);
    const float radius2 = deformRadius * deformRadius;
    const float maxDeform2 = maxDeform * maxDeform;
    for (std::size_t i = 0; i < verts.size(); ++i) {
        Vector3& v = verts[i];
        const float d2 = (p - v).sqrMagnitude();
        // Also protects the division below: with a deformRadius of 0 no vertex gets past this
        // line.
        if (d2 >= radius2) continue;
        const std::size_t first = data.firstAtPoint[i];
        // Noise is drawn once per point. The first copy has the lowest index, so its noise is
        // ready when later copies read it; separate draws would tear the surface open along its
        // seams.
        if (first == i) noise[i] = engine::Random::onUnitSphere() * deformNoise;
        // The push fades linearly with distance: at 0.2 from the contact with a radius of 0.5, a
        // vertex takes 0.6 of the force.
        v += f * ((deformRadius - Mathf::Sqrt(d2)) / deformRadius) + noise[first];
        const Vector3 moved = v - rest[i];
        // Measured from the rest position, not from the last dent, so repeated hits cannot carry a
        // vertex further than maxDeform.
        if (moved.sqrMagnitude() > maxDeform2) v = rest[i] + moved.normalized() * maxDeform;
    }
    mesh.SetVertices(std::move(verts));
}

void CarDamage::DeformNode(engine::Transform& T, const Vector3& restPosition, const Quaternion&,
                           const Vector3& contactPoint, const Vector3& contactVector) {
    // Taken once, before the node moves, so the turn below uses the original distance. Unlike the
    // mesh vertices, nodes are measured in world space; only their limit is local.
    const float d = Vector3::Distance(contactPoint, T.position());
    if (d < deformRadius) {
        const float k = (deformRadius - d) / deformRadius;
        T.SetPosition(T.position() + contactVector * k + engine::Random::onUnitSphere() * deformNoise);
        const Vector3 moved = T.localPosition() - restPosition;
        if (moved.sqrMagnitude() > maxDeform * maxDeform)
            T.SetLocalPosition(restPosition + moved.normalized() * maxDeform);
    }
    if (d < deformNodeRadius) {
        const float k2 = (deformNodeRadius - d) / deformNodeRadius;
        // Folded to signed angles first, so that a node at 350 degrees is handled as -10.
        const Vector3 e = AnglesToVector(T.localEulerAngles());
        const Vector3 limit{maxNodeRotation, maxNodeRotation, maxNodeRotation};
        const Vector3 hi = e + limit, lo = e - limit;
        // The random turn shrinks with distance: halfway out to deformNodeRadius it is at most
        // half of maxNodeRotationStep on an axis.
        const Vector3 a = e + engine::Random::onUnitSphere() * (k2 * maxNodeRotationStep);
        T.SetLocalEulerAngles(
            {Mathf::Clamp(a.x, lo.x, hi.x), Mathf::Clamp(a.y, lo.y, hi.y), Mathf::Clamp(a.z, lo.z, hi.z)});
    }
}

Vector3 CarDamage::AnglesToVector(const Vector3& angles) {
    // Expects angles from 0 to 360: 350 becomes -10, while 180 stays 180.
    const auto fold = [](float a) { return a > kHalfTurn ? a - kFullTurn : a; };
    return {fold(angles.x), fold(angles.y), fold(angles.z)};
}

void CarDamage::StepRepair() {
    // A distance for this frame rather than a speed: a bounceSpeed of 2 over 0.02 s allows 0.04.
    const float maxSpeed = bounceSpeed * engine::Time::deltaTime();
    const float sqrThreshold = bounceThreshold * bounceThreshold;
    bool done = true;
    for (std::size_t i = 0; i < DeformMeshes.size() && i < m_meshData.size(); ++i) {
        // The bounce call stands before `&& done` in the expression below, so short-circuiting
        // cannot skip it and the remaining meshes keep moving after one has reported unfinished.
        engine::MeshFilter* holder = DeformMeshes[i].get();
        if (holder && holder->mesh())
            done = BounceMesh(*holder->mesh(), m_meshData[i].permaVerts, maxSpeed, sqrThreshold) && done;
    }
    for (std::size_t i = 0; i < DeformNodes.size() && i < m_permaNodes.size(); ++i)
        if (DeformNodes[i])
            done = BounceNode(*DeformNodes[i], m_permaNodes[i], m_permaNodeAngles[i], maxSpeed, sqrThreshold) && done;
    // The nodes are put exactly in place only after all parts are within the threshold; the
    // visible meshes keep whatever small remainder is left.
    if (!done) return;
    m_doBounce = false;
    for (std::size_t i = 0; i < DeformNodes.size() && i < m_permaNodes.size(); ++i)
        if (DeformNodes[i]) RestoreNode(*DeformNodes[i], m_permaNodes[i], m_permaNodeAngles[i]);
    RestoreColliders();
}

bool CarDamage::BounceMesh(engine::Mesh& mesh, const std::vector<Vector3>& rest, float maxSpeed, float sqrThreshold) {
    std::vector<Vector3> verts = mesh.vertices();
    // Reports done, since a mesh that cannot be matched would otherwise keep the repair running
    // without end.
    if (verts.size() != rest.size()) return true;
    bool done = true;
    for (std::size_t i = 0; i < verts.size(); ++i) {
        verts[i] = Vector3::MoveTowards(verts[i], rest[i], maxSpeed);
        done = done && (rest[i] - verts[i]).sqrMagnitude() < sqrThreshold;
    }
    mesh.SetVertices(std::move(verts));
    mesh.RecalculateNormals();
    return done;
}

bool CarDamage::BounceNode(engine::Transform& T, const Vector3& restPosition, const Quaternion& restRotation,
                           float maxSpeed, float sqrThreshold) {
    T.SetLocalPosition(Vector3::MoveTowards(T.localPosition(), restPosition, maxSpeed));
    // The turn is tied to the same step as the movement: 0.04 units of travel allow 2 degrees.
    T.SetLocalRotation(Quaternion::RotateTowards(T.localRotation(), restRotation, maxSpeed * kNodeTurnPerSpeed));
    return (restPosition - T.localPosition()).sqrMagnitude() < sqrThreshold &&
           AngleBetween(restRotation, T.localRotation()) < sqrThreshold;
}

void CarDamage::RestoreNode(engine::Transform& T, const Vector3& restPosition, const Quaternion& restRotation) {
    T.SetLocalPosition(restPosition);
    T.SetLocalRotation(restRotation);
}

void CarDamage::RestoreColliders() {
    ReplaceColliderMeshes(
        [](engine::Mesh& mesh, const engine::Mesh& current, const VertexData& data, const engine::MeshCollider&) {
            // The rest vertices fit the current triangles because denting moves vertices without
            // adding, removing or reordering them.
            mesh.SetVertices(data.permaVerts);
            mesh.SetTriangles(current.triangles());
        });
}

void CarDamage::OnCollisionEnter(const engine::Collision&) {
    // Only arms the repair; Update carries it out, so a collision during a repair adds its dents
    // while the parts are already returning.
    if (autoBounce) m_doBounce = true;
}

void CarDamage::OnGUI() {
    if (!showRepairingLabel || !m_doBounce) return;
    const float y = static_cast<float>(engine::Screen::height()) - kLabelFromBottom;
    engine::Gui::Label(engine::Rect(kLabelX, y, kLabelWidth, kLabelHeight), kRepairingLabel);
}

}  // namespace game
