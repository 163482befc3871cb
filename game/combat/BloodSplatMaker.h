#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/presentation/Color.h"
#include "engine/presentation/Gradient.h"
#include "engine/presentation/MaterialPropertyBlock.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace engine

// Blood from hit soldiers: droplets from a fixed list fly from the hit and, where they land,
// leave a splat from a pool (grown only when every splat shows) that fades over its life
// through one shared material and a per-renderer property block.
class BloodSplatMaker : public engine::Component {
 public:
  struct BloodSplatInfo {
    engine::Prefab BloodSplatObject;
    engine::Gradient ColorGradient;
    float Time = 5.f;
    engine::Color BloodSplatColor{0.5f, 0.f, 0.f, 1.f};
    float MinVelocityStrength = 1.f, MaxVelocityStrength = 3.f;
    float MinScale = 1.f, MaxScale = 1.f;
    glm::vec2 Tiles{1.f, 1.f};
    glm::vec2 _tileInverse{1.f, 1.f};
    std::shared_ptr<engine::Material> RenderingMaterial;

    // A zero or negative tile count reads as one tile.
    void SetInverseTile();
    glm::vec2 GetTilesInverse() const { return _tileInverse; }
  };

  struct BloodSplatContainer {
    static int alphaId, textureCoordId;
    engine::Ref<engine::GameObject> BloodSplatObject;
    engine::Ref<engine::MeshRenderer> _childMeshRenderer;
    float _passedTime = 0.f;
    glm::vec2 TextureCoordinate{0.f};
  };

  static engine::Ref<BloodSplatMaker> _instance;
  static BloodSplatMaker* GetInstance();

  // The splat; its first child carries the mesh renderer.
  engine::Prefab BloodSplatObject;
  engine::Ref<engine::Transform> BlodSplatContainer;
  BloodSplatInfo BloodSplatInfoSystem;
  std::vector<BloodSplatContainer> _bloodSplatContainer;
  std::vector<engine::Ref<engine::Rigidbody>> RBForBloodSplat;
  int BloodSplatPoolSize = 10;
  engine::MaterialPropertyBlock _materialProperties;
  int _materialAlphaID = 0, _textureCoordinateID = 0;
  float _yValueChange = -2.f;

  // Launches the first free droplet from `position`; nothing when every droplet flies.
  void EmitBloodRb(glm::vec3 position, glm::vec3 direction);
  void InstantiateBloodSplat(glm::vec3 position, glm::vec3 forward);

  void Start() override;
  void Update() override;

 private:
  BloodSplatContainer& AddSplat();
};
