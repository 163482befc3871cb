#include <string>
#include <vector>

#include "engine/presentation/LiveSet.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A component kind that keeps itself in a live set, as the advanced presentation kinds do.
class Walked : public Component {
 public:
  Walked() { LiveSet<Walked>::Add(this); }
  ~Walked() override { LiveSet<Walked>::Remove(this); }
};

class LiveSetTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [](Scene&) {});
  }
  static Walked* Make(const std::string& name) {
    return GameObject::Create(name)->AddComponent<Walked>();
  }
  static std::vector<std::string> Walk() {
    std::vector<std::string> seen;
    LiveSet<Walked>::ForEach([&](Walked& w) { seen.push_back(w.name()); });
    return seen;
  }
};

}  // namespace

// A walk sees the items there when it began, in order, minus those freed meanwhile; items
// made during it wait for the next walk, which sees them after the survivors.
TEST_F(LiveSetTest, AWalkSkipsWhatItFreesAndLeavesWhatItMakesForTheNext) {
  Make("a");
  Walked* b = Make("b");
  Walked* c = Make("c");
  Make("d");
  std::vector<std::string> seen;
  LiveSet<Walked>::ForEach([&](Walked& w) {
    seen.push_back(w.name());
    if (w.name() == "a") {
      DestroyImmediate(c->gameObject());
      Make("e");
    }
    if (w.name() == "b") {
      // Nested walks see the same holes.
      EXPECT_EQ(Walk(), (std::vector<std::string>{"a", "b", "d", "e"}));
      DestroyImmediate(b->gameObject());
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(Walk(), (std::vector<std::string>{"a", "d", "e"}));
  EXPECT_EQ(LiveSet<Walked>::size(), 3u);
}
