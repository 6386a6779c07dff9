#include "engine/render/coarse_mesh.h"

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/render/image_store.h"
#include "engine/render/model_library.h"

using namespace engine;

namespace {

/// Two triangles on top of one another, as small as a speck, that differ in
/// what `change` sets on the second.
Model TwoSpecks(void (*change)(ModelVertex&)) {
  Model model;
  model.bones.resize(2);
  const glm::vec3 corners[3] = {{0, 0, 0}, {0.001f, 0, 0}, {0, 0.001f, 0}};
  for (int copy = 0; copy < 2; ++copy) {
    for (const glm::vec3& at : corners) {
      ModelVertex v;
      v.position = at;
      if (copy == 1) change(v);
      model.indices.push_back(static_cast<uint32_t>(model.vertices.size()));
      model.vertices.push_back(v);
    }
  }
  return model;
}

std::set<uint32_t> Used(const std::vector<uint32_t>& indices) { return {indices.begin(), indices.end()}; }

TEST(CoarseMesh, WeldsOnlyVerticesThatRideAndLookAlike) {
  struct Case {
    const char* what;
    void (*change)(ModelVertex&);
    size_t verticesLeft;
  };
  const Case cases[] = {
      {"the same", [](ModelVertex&) {}, 3},
      {"another bone", [](ModelVertex& v) { v.bone = 1; }, 6},
      {"another tint slot", [](ModelVertex& v) { v.slot = 1; }, 6},
      {"another colour", [](ModelVertex& v) { v.colour[0] = 10; }, 6},
      {"unlit", [](ModelVertex& v) { v.flags = kUnlit; }, 6},
  };
  for (const Case& c : cases) {
    const Model model = TwoSpecks(c.change);
    // cells far larger than the speck: each look's three corners become one, and the triangle goes
    EXPECT_TRUE(CoarseIndices(model, 1.0f).empty()) << c.what;
    // cells finer than the speck: nothing collapses, but twins of one look share their corners
    const std::vector<uint32_t> fine = CoarseIndices(model, 0.0004f);
    EXPECT_EQ(Used(fine).size(), c.verticesLeft) << c.what;
  }
}

TEST(CoarseMesh, AHeroKeepsItsShapeWithFarFewerTriangles) {
  ImageStore images;
  Assets assets(Assets::DefaultRoot(), images);
  ModelLibrary library(assets);
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(assets.Root() / "models/heroes")) {
    if (entry.path().extension() != ".json") continue;
    const std::string path = "models/heroes/" + entry.path().filename().string();
    std::string error;
    const auto model = library.Load(path, &error);
    ASSERT_TRUE(model) << error;
    const std::vector<uint32_t> coarse = CoarseIndices(*model);
    EXPECT_LE(coarse.size() / 3, model->Triangles() * 2 / 3) << path;
    EXPECT_GE(coarse.size() / 3, model->Triangles() / 8) << path;
    // every bone that showed something still does: no limb or piece of gear vanishes
    std::set<int> bonesBefore, bonesAfter;
    for (uint32_t i : model->indices) bonesBefore.insert(model->vertices[i].bone);
    for (uint32_t i : coarse) bonesAfter.insert(model->vertices[i].bone);
    EXPECT_EQ(bonesAfter, bonesBefore) << path;
    ++checked;
  }
  EXPECT_GT(checked, 5);
}

}  // namespace
