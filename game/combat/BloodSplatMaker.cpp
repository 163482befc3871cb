/*
 * Recycles two sets of blood objects: rigid bodies thrown as droplets, and splats that are shown,
 * aged and hidden again. A kinematic droplet counts as free, and so does an inactive splat; no
 * other bookkeeping says which are in use. Start works out the tile scale and fills the splat
 * pool, InstantiateBloodSplat shows a splat from it, and Update then fades each visible splat
 * until its life runs out and it becomes free.
 */
#include "combat/BloodSplatMaker.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/NameId.h"

engine::Ref<BloodSplatMaker> BloodSplatMaker::_instance;
int BloodSplatMaker::BloodSplatContainer::alphaId = 0;
int BloodSplatMaker::BloodSplatContainer::textureCoordId = 0;

namespace {
// Clears the cached instance when the registered resets run; the next GetInstance call then
// searches for the component again.
const bool registered =
    engine::ProcessStatics::Register([] { BloodSplatMaker::_instance = nullptr; });

constexpr std::string_view kAlpha = "_alpha";
constexpr std::string_view kTextureCoordinate = "_textureCoordinate";

// Drops the fraction and never returns less than 1, so callers can divide by it: 2.7 gives 2,
// while 0.5, 0 and -3 give 1.
int TileCount(float n) {
  return n >= 1.f ? static_cast<int>(n) : 1;
}
}  // namespace

BloodSplatMaker* BloodSplatMaker::GetInstance() {
  if (!_instance) _instance = engine::FindObjectOfType<BloodSplatMaker>();
  return _instance.get();
}

// Stores the share of the texture one tile covers: 4 by 2 tiles give 0.25 and 0.5. It has to run
// again if Tiles changes, because Update reads only the stored result.
void BloodSplatMaker::BloodSplatInfo::SetInverseTile() {
  _tileInverse = {1.f / static_cast<float>(TileCount(Tiles.x)),
                  1.f / static_cast<float>(TileCount(Tiles.y))};
}

void BloodSplatMaker::Start() {
  _materialProperties.Clear();
  _materialAlphaID = BloodSplatContainer::alphaId = engine::NameId::Of(kAlpha);
  _textureCoordinateID = BloodSplatContainer::textureCoordId =
      engine::NameId::Of(kTextureCoordinate);
  BloodSplatInfoSystem.SetInverseTile();
  int size = BloodSplatPoolSize > 0 ? BloodSplatPoolSize : 0;
  _bloodSplatContainer.reserve(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) AddSplat();
}

// Adds one hidden splat and returns a reference into the vector. A later call may reallocate the
// vector, so the reference must not be kept beyond that.
BloodSplatMaker::BloodSplatContainer& BloodSplatMaker::AddSplat() {
  engine::Transform* parent = BlodSplatContainer ? BlodSplatContainer.get() : transform();
  engine::GameObject* splat = BloodSplatObject ? engine::Instantiate(BloodSplatObject, parent)
                                               : engine::GameObject::Create("BloodSplat", parent);
  splat->SetActive(false);
  BloodSplatContainer c;
  c.BloodSplatObject = splat;
  if (splat->transform()->childCount() > 0)
    c._childMeshRenderer =
        splat->transform()->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>();
  // The tile is drawn once, when the splat is made, so a reused splat keeps the same picture.
  c.TextureCoordinate = {
      static_cast<float>(engine::Random::Range(0, TileCount(BloodSplatInfoSystem.Tiles.x))),
      static_cast<float>(engine::Random::Range(0, TileCount(BloodSplatInfoSystem.Tiles.y)))};
  _bloodSplatContainer.push_back(c);
  return _bloodSplatContainer.back();
}

void BloodSplatMaker::EmitBloodRb(glm::vec3 position, glm::vec3 direction) {
  for (auto& rb : RBForBloodSplat) {
    // Being kinematic is the sign of a free droplet. Clearing it claims the droplet, which stays
    // unavailable until something makes it kinematic again.
    if (!rb || !rb->isKinematic()) continue;
    rb->SetIsKinematic(false);
    rb->SetVelocity(glm::vec3(0.f));
    rb->transform()->SetPosition(position);
    const BloodSplatInfo& info = BloodSplatInfoSystem;
    float s = engine::Random::Range(info.MinVelocityStrength, info.MaxVelocityStrength);
    if (engine::Random::Range(0, 3) == 0) s = -s;
    // Only the horizontal part of the direction is scaled; the vertical push is the fixed
    // _yValueChange. With direction (1, 0, 0), a strength of 2 and the default -2, the impulse is
    // (2, -2, 0).
    rb->AddForce({direction.x * s, _yValueChange, direction.z * s}, engine::ForceMode::Impulse);
    return;
  }
}

void BloodSplatMaker::InstantiateBloodSplat(glm::vec3 position, glm::vec3 forward) {
  BloodSplatContainer* free = nullptr;
  for (auto& c : _bloodSplatContainer)
    if (c.BloodSplatObject && !c.BloodSplatObject->activeSelf()) {
      free = &c;
      break;
    }
  // The new splat comes back inactive like a reused one, so both are placed and reset by the same
  // steps below and shown last.
  if (!free) free = &AddSplat();
  engine::Transform* t = free->BloodSplatObject->transform();
  t->SetPosition(position);
  t->SetForward(forward);
  free->_passedTime = 0.f;
  free->BloodSplatObject->SetActive(true);
}

void BloodSplatMaker::Update() {
  const BloodSplatInfo& info = BloodSplatInfoSystem;
  if (info.RenderingMaterial) info.RenderingMaterial->SetColor(info.BloodSplatColor);
  glm::vec2 inverse = info.GetTilesInverse();
  for (auto& c : _bloodSplatContainer) {
    if (!c.BloodSplatObject || !c.BloodSplatObject->activeSelf()) continue;
    c._passedTime += engine::Time::deltaTime;
    // A life of no length hides the splat at once rather than dividing by it.
    if (info.Time <= 0.f || c._passedTime > info.Time) {
      c.BloodSplatObject->SetActive(false);
      c._passedTime = 0.f;
      continue;
    }
    // The check comes after ageing, so a splat with no renderer still expires and returns to the
    // pool.
    if (!c._childMeshRenderer) continue;
    _materialProperties.SetColor(kAlpha, info.ColorGradient.Evaluate(c._passedTime / info.Time));
    // The vector holds the tile's scale, then its offset. With 4 by 2 tiles, tile (3, 1) gives
    // (0.25, 0.5, 0.75, 0.5).
    _materialProperties.SetVector(kTextureCoordinate,
                                  {inverse.x, inverse.y, c.TextureCoordinate.x * inverse.x,
                                   c.TextureCoordinate.y * inverse.y});
    c._childMeshRenderer->SetPropertyBlock(_materialProperties);
  }
}
