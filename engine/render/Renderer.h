#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"

namespace engine {

class Material;

// Something drawn with materials. isVisible follows a frustum test of the world bounds against the enabled
// cameras, once a frame after LateUpdate; the object's behaviours get OnBecameVisible / OnBecameInvisible when it
// changes (also when the renderer is disabled while visible).
class Renderer : public Behaviour {
public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    // Replaces the first material (adds one to an empty list).
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own materials: the first access copies each shared one (named "<name> (Instance)"), so
    // changing them leaves other renderers alone.
    const std::vector<std::shared_ptr<Material>>& materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material);

    bool isVisible() const { return visible_; }
    // World-space box around what is drawn; false when there is nothing to draw.
    virtual bool TryGetBounds(Bounds& bounds) const = 0;
    Bounds bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;
    // Sets the flag and tells the object; false when nothing changed.
    bool SetVisible(bool visible);

    std::vector<std::shared_ptr<Material>> materials_;
    bool instanced_ = false;
    bool visible_ = false;
};

}  // namespace engine
