/*
 * Keeps a bounded log of blits in one process-wide store. Blit takes a record from the spare list,
 * overwrites every field and appends it; Retire moves records back to the spare list. Textures are
 * noted by serial and size, so a record neither owns nor points at them.
 */
#include "engine/presentation/Graphics.h"

#include <iterator>

#include "engine/core/ProcessStatics.h"

namespace engine {

namespace {
// The records, and the spare ones the halving and clearing let go: they keep the room of their
// names and keyword lists, so recording allocates nothing once the store has warmed up.
struct Store {
  std::vector<Graphics::BlitRecord> all, spare;
};
Store& store() {
  static Store s;
  return s;
}
// Replacing the whole store also drops the spare records, so the next Blit warms it again.
const bool registered = ProcessStatics::Register([] { store() = Store(); });

void Warm(Store& s) {
  s.all.reserve(Graphics::kKeep);
  s.spare.reserve(Graphics::kKeep);
  s.spare.resize(Graphics::kKeep);
  for (auto& r : s.spare) {
    r.material.reserve(32);
    r.shader.reserve(32);
    r.keywords.reserve(8);
  }
}

// Moves the oldest `count` records, with their string buffers, to the spare list. The erase shifts
// the rest down, so `all` stays in call order.
void Retire(Store& s, std::size_t count) {
  const auto end = s.all.begin() + static_cast<long>(count);
  s.spare.insert(s.spare.end(), std::make_move_iterator(s.all.begin()),
                 std::make_move_iterator(end));
  s.all.erase(s.all.begin(), end);
}
}  // namespace

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
  (void)registered;
  Store& s = store();
  if (s.all.capacity() == 0) Warm(s);
  // At 1024 records the oldest 512 go, so the list holds 513 once this call is added.
  if (s.all.size() >= kKeep) Retire(s, kKeep / 2);
  if (s.spare.empty()) s.spare.emplace_back();
  BlitRecord r = std::move(s.spare.back());
  s.spare.pop_back();
  r.source = source ? source->serial() : 0;
  r.sourceWidth = source ? source->width() : 0;
  r.sourceHeight = source ? source->height() : 0;
  r.destination = destination ? destination->serial() : 0;
  r.destinationWidth = destination ? destination->width() : 0;
  r.destinationHeight = destination ? destination->height() : 0;
  if (material) {
    r.material.assign(material->name);
    r.shader.assign(material->shader()->name());
    material->CopyShaderKeywords(r.keywords);
  } else {
    r.material.clear();
    r.shader.clear();
    r.keywords.clear();
  }
  r.pass = pass;
  s.all.push_back(std::move(r));
}

// This is the live list, not a snapshot: a later Blit or ClearRecords changes what the caller
// sees.
const std::vector<Graphics::BlitRecord>& Graphics::blits() {
  return store().all;
}

void Graphics::ClearRecords() {
  Store& s = store();
  Retire(s, s.all.size());
}

}  // namespace engine
