/*
 * Boots the game's saved data for tests that go from the menus into a match, with a fake analytics
 * service in place. SetUp installs the fake before a scene is built, BootRoad loads the boot scene
 * and then fetches the remote values, and TearDown answers the fake's pending check before the
 * engine is reset.
 */
#include "support/RoadFixture.h"

#include "core/GunCatalogueData.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "frontend/LevelsListManager.h"
#include "match/CampaignLevelsData.h"
#include "platform/Services.h"
#include "scenes/BuildList.h"
#include "scenes/PersistentDataPrefab.h"

namespace testing_support {

void RoadFixture::SetUp() {
  EngineFixture::SetUp();
  analytics = std::make_shared<platform::fakes::FakeAnalytics>();
  platform::Services::Set<platform::IAnalytics>(analytics);
}

void RoadFixture::BootRoad(unsigned seed, const std::function<void()>& more) {
  BuildList::Register();
  engine::Random::InitState(seed);
  LoadScene("boot", [more](engine::Scene&) {
    engine::Instantiate(PersistentDataPrefab::Make());
    PersistentDataPrefab::PlaceLoaders();
    // Runs inside the builder, after the loaders are placed; an empty function is skipped.
    if (more) more();
  });
  RemoteValueFetch::FetchDataFromRemote();
}

void RoadFixture::PlaceLevelList() {
  engine::GameObject* levels = engine::GameObject::Create("LevelsList");
  // The level table is added before its manager, so the manager finds it on the same object.
  CampaignLevelsData::Load(static_cast<int>(GunCatalogueData::Load().guns.size())).AddTo(levels);
  levels->AddComponent<LevelsListManager>();
}

void RoadFixture::TearDown() {
  // The pointer is null if the set-up stopped before the fake was made.
  if (analytics) analytics->AnswerDependencyCheck();
  EngineFixture::TearDown();
}

}  // namespace testing_support
