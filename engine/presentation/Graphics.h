#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/presentation/Material.h"
#include "engine/presentation/RenderTexture.h"
#include "engine/presentation/Texture.h"

namespace engine {

// Drawing calls, recorded instead of drawn: each Blit notes what went where through which
// material pass, with the material's keywords at that moment. Reset with the process statics.
class Graphics {
 public:
  struct BlitRecord {
    std::uint64_t source = 0;       // texture serial, 0 for none
    std::uint64_t destination = 0;  // texture serial, 0 for the screen
    int sourceWidth = 0, sourceHeight = 0;
    int destinationWidth = 0, destinationHeight = 0;
    std::string material;  // name, empty for a plain copy
    std::string shader;
    int pass = -1;
    std::vector<std::string> keywords;
  };

  // A null destination is the screen.
  static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr,
                   int pass = -1);
  static void Blit(Texture* source, RenderTexture* destination,
                   const std::shared_ptr<Material>& material, int pass = -1) {
    Blit(source, destination, material.get(), pass);
  }

  static const std::vector<BlitRecord>& blits();
  static void ClearRecords();

  // At most this many records are kept; the older half goes when it is reached.
  static constexpr std::size_t kKeep = 1024;
};

}  // namespace engine
