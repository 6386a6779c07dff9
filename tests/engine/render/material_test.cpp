/*
 * Checks which colour wins for a tint slot and what merging does to it. Forest places trees that
 * share one model and one Material: a renderer's own tint beats the material, and the material
 * beats the model's colour. The material is shared by pointer, so a change made after placing
 * still reaches its renderers and a merged batch, except where a tint overrides it or a colour was
 * baked.
 */
#include "engine/render/material.h"

#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model_library.h"
#include "engine/render/static_batch.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Two tint slots: "leaves" (half shade) and "bark".
constexpr const char* kTree = R"({"colours": {"leaves": {"slot": "leaves", "colour": "#FFFFFF"},
                                              "bark": {"slot": "bark", "colour": "#804020"}},
    "parts": [{"shape": "sphere", "radius": 0.5, "at": [0, 1, 0], "colour": "leaves", "shade": 0.5},
              {"shape": "box", "size": [0.2, 1, 0.2], "colour": "bark"}]})";

constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kBlue{0, 0, 1, 1};

struct Forest {
  Forest() {
    std::string error;
    tree = BuildModelFromText("tree", kTree, &error);
    EXPECT_TRUE(tree) << error;
    // Bark gets no colour here, so a lookup for it falls through to the model's own.
    material->SetColor("leaves", kRed);
  }
  MeshRenderer& Place(GameObject& parent, float x) {
    GameObject& object = parent.CreateChild("tree");
    object.transform.localPosition = {x, 0, 0};
    MeshRenderer& renderer = AttachModel(object, tree);
    renderer.material = material;
    return renderer;
  }

  World world;
  std::shared_ptr<const Model> tree;
  std::shared_ptr<Material> material = std::make_shared<Material>("Scenery");
};

}  // namespace

TEST(Material, RecoloursEverySharingRendererUnderItsOwnTints) {
  Forest scene;
  GameObject& root = scene.world.CreateObject("root");
  MeshRenderer& plain = scene.Place(root, 0);
  MeshRenderer& tinted = scene.Place(root, 2);
  tinted.SetTint("leaves", kBlue);
  const int leaves = scene.tree->SlotIndex("leaves");
  const int bark = scene.tree->SlotIndex("bark");

  EXPECT_EQ(plain.SlotColour(leaves), kRed);
  EXPECT_EQ(tinted.SlotColour(leaves), kBlue) << "the renderer's own tint wins";
  EXPECT_EQ(plain.SlotColour(bark), scene.tree->slots[bark].colour) << "a property the material lacks";

  // Set after the trees were placed: the renderers look the colour up in the material and keep no
  // copy of it.
  scene.material->SetColor("leaves", kBlue);
  scene.material->SetColor("bark", kRed);
  EXPECT_EQ(plain.SlotColour(leaves), kBlue);
  EXPECT_EQ(plain.SlotColour(bark), kRed);
  EXPECT_EQ(tinted.SlotColour(bark), kRed);
}

TEST(Material, ABatchKeepsTheMaterialsSlotsLiveAndBakesTheRest) {
  Forest scene;
  GameObject& root = scene.world.CreateObject("root");
  scene.Place(root, 0);
  // A tree with its own tint cannot follow the material, so these leaves become fixed vertex
  // colours in the merge.
  scene.Place(root, 2).SetTint("leaves", kBlue);  // its leaves are baked blue
  MeshRenderer* merged = StaticBatch::Combine(root);
  ASSERT_NE(merged, nullptr);
  ASSERT_EQ(merged->model->slots.size(), 1u) << "only the material's leaves stay a slot; bark has no colour there";
  EXPECT_EQ(merged->material, scene.material);

  scene.material->SetColor("leaves", glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(merged->SlotColour(0), glm::vec4(0, 1, 0, 1)) << "the batch follows the material after merging";
  int live = 0, bakedBlue = 0;
  // A vertex's slot counts from one: 1 means slots[0], and 0 means a fixed colour. Blue at the
  // leaves' half shade bakes to about 0, 0, 128, which clears the bound of 100.
  for (const ModelVertex& v : merged->model->vertices) {
    if (v.slot == 1) ++live;
    if (v.slot == 0 && v.colour[2] > 100 && v.colour[0] == 0 && v.colour[1] == 0) ++bakedBlue;
  }
  EXPECT_GT(live, 0);
  EXPECT_GT(bakedBlue, 0) << "the tree tinted by itself is baked";
}
