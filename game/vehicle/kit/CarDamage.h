#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
class MeshCollider;
class MeshFilter;
class Rigidbody;
class Transform;
struct Collision;
}  // namespace engine

namespace game {

class CarVisuals;

// Rest vertices of one deformable mesh, copied when the car starts. `firstAtPoint` names, for each vertex, the
// first vertex at the same rest point: a flat-shaded mesh repeats a corner once per face, and those copies must
// take the same random push, or the dent tears the seam open.
struct VertexData {
    std::vector<engine::Vector3> permaVerts;
    std::vector<std::size_t> firstAtPoint;
};

// Dents a kit car where the visuals report impacts: moves the vertices of its visible meshes and mesh
// colliders and displaces and turns loose nodes near the contact. The repair creeps everything back and then
// rebuilds the colliders from their rest vertices in one step, showing "REPAIRING" meanwhile.
class CarDamage : public engine::Behaviour {
public:
    static constexpr const char* kRepairingLabel = "REPAIRING";

    float minForce = 1.0f;
    float multiplier = 0.1f;
    float deformRadius = 1.0f;
    float deformNoise = 0.1f;
    float deformNodeRadius = 0.5f;
    float maxDeform = 0.5f;
    float maxNodeRotationStep = 10.0f;
    float maxNodeRotation = 14.0f;
    float bounceSpeed = 0.1f;
    float bounceThreshold = 0.002f;
    bool autoBounce = false;
    bool showRepairingLabel = true;
    std::vector<engine::Ref<engine::MeshFilter>> DeformMeshes;
    std::vector<engine::Ref<engine::Transform>> DeformNodes;
    std::vector<engine::Ref<engine::MeshCollider>> DeformColliders;

    engine::Ref<CarVisuals> m_CarVisuals;
    std::vector<VertexData> m_meshData;
    std::vector<VertexData> m_colliderData;
    std::vector<engine::Vector3> m_permaNodes;
    std::vector<engine::Quaternion> m_permaNodeAngles;
    bool m_doBounce = false;

    void DoBounce() { m_doBounce = true; }
    void DeformMesh(engine::Mesh& mesh, const std::vector<engine::Vector3>& rest, const engine::Transform& T,
                    const engine::Vector3& contactPoint, const engine::Vector3& contactForce);
    void DeformNode(engine::Transform& T, const engine::Vector3& restPosition, const engine::Quaternion& restRotation,
                    const engine::Vector3& contactPoint, const engine::Vector3& contactVector);
    bool BounceMesh(engine::Mesh& mesh, const std::vector<engine::Vector3>& rest, float maxSpeed, float sqrThreshold);
    bool BounceNode(engine::Transform& T, const engine::Vector3& restPosition, const engine::Quaternion& restRotation,
                    float maxSpeed, float sqrThreshold);
    void RestoreNode(engine::Transform& T, const engine::Vector3& restPosition, const engine::Quaternion& restRotation);
    void RestoreColliders();
    static engine::Vector3 AnglesToVector(const engine::Vector3& angles);

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    // DeformMesh without the normals.
    void Deform(engine::Mesh& mesh, const VertexData& rest, const engine::Transform& T,
                const engine::Vector3& contactPoint, const engine::Vector3& contactForce);
    static VertexData RestOf(const std::vector<engine::Vector3>& vertices);
    // DeformMesh with the rest vertices' seams already known.
    void DeformVisible(engine::Mesh& mesh, const VertexData& rest, const engine::Transform& T,
                       const engine::Vector3& contactPoint, const engine::Vector3& contactForce);
    void ApplyImpact(const engine::Vector3& impact);
    void DeformColliderMeshes(const engine::Vector3& contact, const engine::Vector3& impact);
    using ColliderReshape = std::function<void(engine::Mesh& mesh, const engine::Mesh& current, const VertexData& data,
                                               const engine::MeshCollider& collider)>;
    void ReplaceColliderMeshes(const ColliderReshape& shape);
    void StepRepair();
    engine::Rigidbody* Body();

    bool warnedNoVisuals_ = false;
    bool warnedNoBody_ = false;
};

}  // namespace game
