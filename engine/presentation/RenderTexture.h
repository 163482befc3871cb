#pragma once

#include <memory>
#include <string>

#include "engine/presentation/Texture.h"

namespace engine {

enum class RenderTextureFormat { Default, ARGB32, ARGBHalf, Depth, DefaultHDR };

// A picture a camera or an image effect draws into. Temporaries come from a pool: every
// GetTemporary must be matched by a ReleaseTemporary, and the pool counts the live ones so tests
// can see a leak.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depth = 0,
                RenderTextureFormat format = RenderTextureFormat::Default);
  static std::shared_ptr<RenderTexture> Create(int width, int height, int depth = 0);

  int depth = 0;
  RenderTextureFormat format = RenderTextureFormat::Default;
  bool isTemporary() const { return temporary_; }

  // Sizes below 1 become 1. The pool keeps ownership until the texture is released; a material
  // still holding it afterwards keeps it alive, so nothing dangles.
  static RenderTexture* GetTemporary(int width, int height, int depthBuffer = 0,
                                     RenderTextureFormat format = RenderTextureFormat::Default);
  // Ignores (and logs) null, a texture that is not a live temporary, or a second release.
  static void ReleaseTemporary(RenderTexture* texture);
  static int liveTemporaryCount();
  static bool IsLiveTemporary(const RenderTexture* texture);
  // Every GetTemporary of the process (since the last reset), for tests.
  static int temporariesTaken();

  // The texture drawn into when no other target is set (null: the screen).
  static RenderTexture* active;

 private:
  bool temporary_ = false;
};

}  // namespace engine
