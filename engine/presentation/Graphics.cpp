#include "engine/presentation/Graphics.h"

#include "engine/core/ProcessStatics.h"

namespace engine {

namespace {
std::vector<Graphics::BlitRecord>& records() {
  static std::vector<Graphics::BlitRecord> r;
  return r;
}
const bool registered = ProcessStatics::Register([] { records().clear(); });
}  // namespace

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
  (void)registered;
  BlitRecord r;
  if (source) {
    r.source = source->serial();
    r.sourceWidth = source->width();
    r.sourceHeight = source->height();
  }
  if (destination) {
    r.destination = destination->serial();
    r.destinationWidth = destination->width();
    r.destinationHeight = destination->height();
  }
  if (material) {
    r.material = material->name;
    r.shader = material->shader()->name();
    r.keywords = material->shaderKeywords();
  }
  r.pass = pass;
  auto& all = records();
  if (all.size() >= kKeep) all.erase(all.begin(), all.begin() + static_cast<long>(kKeep / 2));
  all.push_back(std::move(r));
}

const std::vector<Graphics::BlitRecord>& Graphics::blits() {
  return records();
}

void Graphics::ClearRecords() {
  records().clear();
}

}  // namespace engine
