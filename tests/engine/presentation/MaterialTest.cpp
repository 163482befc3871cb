/*
 * Checks the values that drive drawing: material keywords and properties, a renderer's own
 * material copy, shader globals, texture decoding and gradients. Materials and textures are held
 * through shared pointers, so tests compare pointers to tell a shared object from a copy. Shader
 * globals and the texture decoder are static: the globals are cleared by a simulated restart,
 * while the decoder test puts its own back to null. The gradient test needs no engine and runs
 * without the fixture.
 */
#include "engine/presentation/Gradient.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/Shader.h"
#include "engine/presentation/Texture2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class MaterialTest : public testing_support::EngineFixture {};

TEST_F(MaterialTest, KeywordsSwitchOnAndOffIndependently) {
  auto m = Material::Create("MobilePostProcessing");
  m->EnableKeyword("BLOOM");
  m->EnableKeyword("BLUR");
  // Enabling twice keeps a single entry, and disabling a keyword that was never on does nothing,
  // so the list ends as just BLOOM.
  m->EnableKeyword("BLOOM");
  m->DisableKeyword("BLUR");
  m->DisableKeyword("LUT");
  EXPECT_TRUE(m->IsKeywordEnabled("BLOOM"));
  EXPECT_FALSE(m->IsKeywordEnabled("BLUR"));
  EXPECT_FALSE(m->IsKeywordEnabled("LUT"));
  EXPECT_EQ(m->shaderKeywords(), std::vector<std::string>{"BLOOM"});
}

TEST_F(MaterialTest, NamedPropertiesAndIdsReachTheSameValues) {
  auto m = Material::Create("Snow");
  m->SetFloat("_TopSnowIntensity", 0.8f);
  // The factor scales alpha as well, and values above 1 are kept unclamped: (1, 0.5, 0.25, 1)
  // becomes (2, 1, 0.5, 2).
  m->SetColor("_BloomColor", Color(1.f, 0.5f, 0.25f, 1.f) * 2.f);
  m->SetVector("_BloomData", {1.f, 0.5f, 1.f, 0.49f});
  auto snow = Texture2D::Create(8, 8);
  m->SetTexture("_MainTex", snow);

  int id = Shader::PropertyToID("_TopSnowIntensity");
  EXPECT_FLOAT_EQ(m->GetFloat(id), 0.8f);
  // Written by id and read back by name, so both must lead to one stored value.
  m->SetFloat(id, 0.f);
  EXPECT_FLOAT_EQ(m->GetFloat("_TopSnowIntensity"), 0.f);
  EXPECT_EQ(m->GetColor("_BloomColor"), Color(2.f, 1.f, 0.5f, 2.f));
  EXPECT_EQ(m->GetVector("_BloomData"), glm::vec4(1.f, 0.5f, 1.f, 0.49f));
  EXPECT_EQ(m->mainTexture(), snow);

  EXPECT_TRUE(m->HasProperty("_BloomColor"));
  EXPECT_FALSE(m->HasProperty("_Never"));
  // Reading a property that was never set gives 0 or null.
  EXPECT_FLOAT_EQ(m->GetFloat("_Never"), 0.f);
  EXPECT_EQ(m->GetTexture("_Never"), nullptr);

  // A copy starts with the original's values and keywords, then goes its own way.
  m->EnableKeyword("SNOW_ON");
  auto copy = Material::Copy(*m);
  EXPECT_EQ(copy->GetColor("_BloomColor"), Color(2.f, 1.f, 0.5f, 2.f));
  EXPECT_TRUE(copy->IsKeywordEnabled("SNOW_ON"));
  copy->SetFloat("_TopSnowIntensity", 1.f);
  copy->DisableKeyword("SNOW_ON");
  EXPECT_FLOAT_EQ(m->GetFloat("_TopSnowIntensity"), 0.f);
  EXPECT_TRUE(m->IsKeywordEnabled("SNOW_ON"));
}

TEST_F(MaterialTest, TexturesThatAreNotSharedAreRefused) {
  auto m = Material::Create("Standard");
  Texture2D local(2, 2);
  // The material keeps a shared reference, which a texture on the stack cannot provide, so the
  // call is refused and logged.
  m->SetTexture("_MainTex", &local);
  EXPECT_EQ(m->mainTexture(), nullptr);
  EXPECT_TRUE(Log::Contains("not a shared texture"));
  auto shared = Texture2D::Create(2, 2);
  // A raw pointer is accepted when a shared pointer already owns the texture; the material then
  // shares that ownership.
  m->SetTexture("_MainTex", shared.get());
  EXPECT_EQ(m->mainTexture(), shared);
}

TEST_F(MaterialTest, RendererMaterialIsItsOwnCopyOfTheSharedOne) {
  LoadScene("s", [](Scene&) {});
  auto shared = Material::Create("Soldier");
  auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // The first call to material() gives this renderer its own copy, and later calls return that
  // same copy, or the 1.4 would be lost. From then on a's sharedMaterial is the copy too, while b
  // still holds the original.
  a->material()->SetFloat("_FresnelPower", 1.4f);
  EXPECT_FLOAT_EQ(a->material()->GetFloat("_FresnelPower"), 1.4f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_FresnelPower"), 0.f);
  EXPECT_EQ(b->sharedMaterial(), shared);
  EXPECT_NE(a->sharedMaterial(), shared);

  // Two-material sets swap in and out as given.
  auto glow = Material::Create("Glow");
  b->SetMaterials({shared, glow});
  EXPECT_EQ(b->materials().size(), 2u);
  EXPECT_EQ(b->materials()[1], glow);
}

TEST_F(MaterialTest, ShaderGlobalsResetWithTheProcess) {
  Shader::SetGlobalTexture("_MaskTex", Texture2D::whiteTexture());
  Shader::SetGlobalFloat("_Wind", 2.f);
  Shader::EnableKeyword("FOG_ON");
  EXPECT_EQ(Shader::GetGlobalTexture("_MaskTex"), Texture2D::whiteTexture());
  EXPECT_TRUE(Shader::IsKeywordEnabled("FOG_ON"));
  SimulateRestart();
  EXPECT_EQ(Shader::GetGlobalTexture("_MaskTex"), nullptr);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Wind"), 0.f);
  EXPECT_FALSE(Shader::IsKeywordEnabled("FOG_ON"));
}

TEST_F(MaterialTest, TextureLoadImageGoesThroughTheInstalledDecoder) {
  auto t = Texture2D::Create(4, 4);
  Texture2D::SetDecoder(nullptr);
  // With no decoder installed, loading fails instead of guessing at the bytes.
  EXPECT_FALSE(t->LoadImage({1, 2, 3}));

  // A 1 x 2 image: red on top, blue below. Textures keep rows from the bottom.
  Texture2D::SetDecoder(
      [](const std::vector<std::uint8_t>& bytes, int& w, int& h, std::vector<std::uint8_t>& rgba) {
        if (bytes.size() < 2 || bytes[0] != 'O' || bytes[1] != 'K') return false;
        w = 1;
        h = 2;
        rgba = {255, 0, 0, 255, 0, 0, 255, 255};
        // Leaves 7 bytes where 1 x 2 pixels of 4 bytes need 8, so LoadImage has to check the size
        // itself.
        if (bytes.size() > 2) rgba.pop_back();  // a decoder that lies about its output
        return true;
      });
  EXPECT_FALSE(t->LoadImage({'N', 'O'}));
  EXPECT_FALSE(t->LoadImage({'O', 'K', '!'}));
  // Failed loads leave the old size in place.
  EXPECT_EQ(t->width(), 4);
  ASSERT_TRUE(t->LoadImage({'O', 'K'}));
  EXPECT_EQ(t->width(), 1);
  EXPECT_EQ(t->height(), 2);
  // The decoder gives the top row first, so red ends up at y = 1 and blue at y = 0.
  EXPECT_EQ(t->GetPixel32(0, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(t->GetPixel32(0, 0), Color32(0, 0, 255, 255));
  // The decoder is static and would otherwise stay installed for later tests.
  Texture2D::SetDecoder(nullptr);
}

}  // namespace

namespace {

TEST(GradientTest, BlendsBetweenKeysAndHoldsPastTheEnds) {
  engine::Gradient g;
  // Without keys a gradient is plain white.
  EXPECT_EQ(g.Evaluate(0.3f), engine::Color::white());
  // The colour keys are given out of order on purpose, red at 1 before blue at 0.5, so they must
  // be sorted by time. Colour and alpha have separate key lists.
  g.SetKeys({{engine::Color(1.f, 0.f, 0.f), 1.f}, {engine::Color(0.f, 0.f, 1.f), 0.5f}},
            {{1.f, 0.f}, {0.f, 1.f}});
  // 0.75 lies halfway between the colour keys, giving half red and half blue, while alpha has
  // fallen from 1 to 0.25 along its own keys.
  engine::Color mid = g.Evaluate(0.75f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.b, 0.5f);
  EXPECT_FLOAT_EQ(mid.a, 0.25f);
  // Before the first colour key blue is held, but alpha is already blending: 1 - 0.1 = 0.9.
  EXPECT_EQ(g.Evaluate(0.1f), engine::Color(0.f, 0.f, 1.f, 0.9f));
  EXPECT_FLOAT_EQ(g.Evaluate(7.f).a, 0.f);
  // NaN is treated as the start of the gradient, where alpha is 1.
  EXPECT_FLOAT_EQ(g.Evaluate(NAN).a, 1.f);
}

}  // namespace
