/*
 * Tests the way from model text to a finished mesh: parsing, building on other files, posing by
 * bones, and merging into a static batch. Most tests build small models from text held in memory,
 * then read vertex colours, slots and positions back to find out which part they came from.
 * Vertices are stored relative to their bone, so a test that wants model space must first multiply
 * by the rest or posed bone matrices. The last test loads the real model files from disk and holds
 * them to a triangle budget and a common rig.
 */
#include <filesystem>
#include <map>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/render/model_library.h"
#include "engine/render/skinning.h"
#include "engine/render/static_batch.h"

using namespace engine;

namespace {

/// A library over files held in memory.
struct Files {
  std::map<std::string, std::string> text;
  // The map is read when a model is loaded, so a test may fill it after construction. The lambda
  // holds this, so a Files must stay where it was built.
  ModelLibrary library{[this](std::string_view path, std::string* error) -> std::optional<std::string> {
    auto it = text.find(std::string(path));
    if (it == text.end()) {
      // Load can be called without an error string, so the pointer is checked before it is
      // written.
      if (error) *error = "no such file";
      return std::nullopt;
    }
    return it->second;
  }};
};

// Averages the vertices that ride on one bone, after moving them by that bone's matrix. For a
// sphere this gives its centre. A bone without vertices yields -999, far from any expected value,
// so the comparison fails instead of dividing by zero.
glm::vec3 Centroid(const Model& model, const std::vector<glm::mat4>& bones, int bone) {
  glm::vec3 sum(0);
  int n = 0;
  for (const ModelVertex& v : model.vertices) {
    if (v.bone != bone) continue;
    sum += glm::vec3(bones[v.bone] * glm::vec4(v.position, 1));
    ++n;
  }
  return n ? sum / static_cast<float>(n) : glm::vec3(-999);
}

// At rest the arm bone stands at x = 1 and the sphere's centre 1 above it, so the centre is at 1,
// 1, 0 in model space.
constexpr const char* kArm = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "at": [1, 0, 0]}],
  "parts": [{"shape": "sphere", "bone": "arm", "at": [0, 1, 0], "radius": 0.1, "colour": "#FF0000"}]
})";

TEST(Skinning, AVertexGoesWhereItsBonePutsIt) {
  std::string error;
  auto model = BuildModelFromText("arm", kArm, &error);
  ASSERT_TRUE(model) << error;
  ASSERT_EQ(model->bones.size(), 2u);

  // Poses are relative to the parent bone and listed in the order of the model's bones: 0 is the
  // root, 1 the arm. Starting from rest keeps the arm's offset of 1 when just its rotation is
  // replaced.
  std::vector<BonePose> pose = {model->bones[0].rest, model->bones[1].rest};
  pose[1].rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));  // swings +y onto -x
  pose[0].position = {0, 2, 0};                                                // the root lifts the arm with it
  const glm::mat4 object = glm::translate(glm::mat4(1), glm::vec3(5, 0, 0));
  std::vector<glm::mat4> bones;
  BoneMatrices(model->bones, pose, object, bones);

  const glm::vec3 at = Centroid(*model, bones, 1);
  // The sphere's offset 0, 1, 0 turns into -1, 0, 0; the arm's place adds 1 in x, the root 2 in y
  // and the object 5 in x, which gives 5, 2, 0.
  EXPECT_NEAR(at.x, 5 + 1 - 1, 1e-4);
  EXPECT_NEAR(at.y, 2, 1e-4);
  EXPECT_NEAR(at.z, 0, 1e-4);

  std::vector<glm::mat4> rest;
  RestBoneMatrices(model->bones, rest);
  EXPECT_NEAR(Centroid(*model, rest, 1).y, 1, 1e-4);
  EXPECT_NEAR(model->bounds.Centre().x, 1, 1e-2);
}

TEST(ModelFiles, ABodyIsSharedAndChangedByTheFilesOnTopOfIt) {
  Files files;
  files.text["models/body.json"] = R"({
    "bones": [{"name": "root"}, {"name": "hand_r", "parent": "root", "at": [0.3, 0.5, 0], "mirror": true}],
    "colours": {"fur": "#808080", "cloth": {"slot": "cloth", "colour": "#0000FF"}},
    "parts": [
      {"name": "belly", "shape": "sphere", "radius": 0.3, "colour": "cloth"},
      {"name": "paw", "shape": "sphere", "bone": "hand_r", "at": [0.05, 0, 0], "radius": 0.05, "colour": "fur", "mirror": true},
      {"name": "tail", "shape": "capsule", "from": [0, 0, 0], "to": [0, 0, -0.4], "radius": 0.05, "colour": "fur"}
    ]})";
  files.text["models/gear/stick.json"] = R"({"parts": [{"shape": "cylinder", "from": [0, 0, 0], "to": [0, 0.5, 0],
    "radius": 0.02, "colour": "wood"}], "colours": {"wood": "#00FF00"}})";
  files.text["models/hero.json"] = R"({
    "extends": "models/body.json",
    "colours": {"fur": "#FF8000", "wood": "#FFFFFF"},
    "remove": ["tail"],
    "include": [{"file": "models/gear/stick.json", "bone": "hand_l"}]
  })";
  std::string error;
  auto body = files.library.Load("models/body.json", &error);
  auto hero = files.library.Load("models/hero.json", &error);
  ASSERT_TRUE(body && hero) << error;
  // Comparing pointers shows that the second call returned the same model and did not build an
  // equal one.
  EXPECT_EQ(files.library.Load("models/hero.json"), hero) << "loaded once";

  const int right = hero->bones.empty() ? -1 : [&] {
    for (size_t i = 0; i < hero->bones.size(); ++i)
      if (hero->bones[i].name == "hand_r") return static_cast<int>(i);
    return -1;
  }();
  // No file declares hand_l: it comes from "mirror": true on hand_r, so finding it shows that the
  // twin was made. It has to exist before the stick can be put on it.
  int left = -1;
  for (size_t i = 0; i < hero->bones.size(); ++i)
    if (hero->bones[i].name == "hand_l") left = static_cast<int>(i);
  ASSERT_GE(right, 0);
  ASSERT_GE(left, 0);
  EXPECT_FLOAT_EQ(hero->bones[static_cast<size_t>(left)].rest.position.x, -0.3f) << "the mirrored bone";

  bool orangeOnRight = false, orangeOnLeftMirrored = false, stickOnLeft = false, blueLeft = false;
  for (const ModelVertex& v : hero->vertices) {
    // The fur of hero.json, #FF8000, is 255, 128, 0; body.json alone would give grey. Slot 0 means
    // that the colour is fixed and not tinted.
    const bool orange = v.colour[0] == 255 && v.colour[1] == 128 && v.slot == 0;
    // Positions are relative to the bone. The paw is centred at 0.05 with radius 0.05, so it spans
    // 0 to 0.1 in x, and its mirrored twin -0.1 to 0.
    if (orange && v.bone == right && v.position.x > 0) orangeOnRight = true;
    if (orange && v.bone == left && v.position.x < 0) orangeOnLeftMirrored = true;
    // The stick's own file says green, #00FF00; white can come from the hero's entry for "wood"
    // alone.
    if (v.bone == left && v.colour[0] == 255 && v.colour[1] == 255 && v.colour[2] == 255) stickOnLeft = true;
    // Vertex slots count from one, so 1 refers to slots[0], the cloth.
    if (v.slot == 1) blueLeft = true;
  }
  EXPECT_TRUE(orangeOnRight) << "the derived file recolours the inherited paws";
  EXPECT_TRUE(orangeOnLeftMirrored) << "a mirrored part rides on the twin bone, across x";
  EXPECT_TRUE(stickOnLeft) << "gear rides on its bone, and the hero's colours win over the gear's";
  EXPECT_TRUE(blueLeft) << "the tinted belly keeps its slot";
  ASSERT_EQ(hero->slots.size(), 1u);
  EXPECT_EQ(hero->slots[0].name, "cloth");
  EXPECT_EQ(hero->slots[0].colour, glm::vec4(0, 0, 1, 1));
  EXPECT_LT(hero->Triangles(), body->Triangles()) << "the tail is gone; the stick is smaller than it";
}

TEST(ModelFiles, ADerivedFileReshapesInheritedPartsOnBothSides) {
  Files files;
  files.text["models/body.json"] = R"({
    "bones": [{"name": "root"}, {"name": "hand_r", "parent": "root", "at": [0.5, 0, 0], "mirror": true}],
    "parts": [
      {"name": "belly", "shape": "sphere", "radius": 0.2, "at": [0, 0.5, 0], "colour": "#FF0000"},
      {"name": "paw", "shape": "sphere", "bone": "hand_r", "radius": 0.1, "colour": "#00FF00", "mirror": true}
    ]})";
  files.text["models/stout.json"] = R"({
    "extends": "models/body.json",
    "reshape": [{"part": "belly", "scale": [2, 1, 1], "at": [0, 0.1, 0]}, {"part": "paw", "scale": 1.5}]
  })";
  std::string error;
  auto model = files.library.Load("models/stout.json", &error);
  ASSERT_TRUE(model) << error;
  std::vector<glm::mat4> rest;
  // The paws' vertices are relative to hands half a unit to either side, so extents are comparable
  // only after the rest matrices have been applied.
  RestBoneMatrices(model->bones, rest);
  // extents in model space, by colour: the belly red, the paws green
  glm::vec3 bellyMin(1e9f), bellyMax(-1e9f);
  // Each extent starts beyond anything the model can reach, so the first vertex replaces it; a
  // part that is missing leaves the huge value and fails the checks.
  float pawLeft = 1e9f, pawRight = -1e9f;
  for (const ModelVertex& v : model->vertices) {
    const glm::vec3 at(rest[v.bone] * glm::vec4(v.position, 1));
    if (v.colour[0] == 255) {
      bellyMin = glm::min(bellyMin, at);
      bellyMax = glm::max(bellyMax, at);
    } else {
      pawLeft = std::min(pawLeft, at.x);
      pawRight = std::max(pawRight, at.x);
    }
  }
  // The radius of 0.2 doubles to 0.4 in x alone. In y the centre moves from 0.5 to 0.6, so the
  // belly spans 0.4 to 0.8.
  EXPECT_NEAR(bellyMax.x, 0.4f, 0.01f) << "twice as wide";
  EXPECT_NEAR(bellyMax.y, 0.8f, 0.01f) << "as tall, and raised";
  EXPECT_NEAR(bellyMin.y, 0.4f, 0.01f);
  // The hand stays at 0.5 and the radius grows from 0.1 to 0.15, which puts the outer edge at
  // 0.65. Scaling about the model's origin would move the paw outwards as well.
  EXPECT_NEAR(pawRight, 0.65f, 0.01f) << "the paw grows about its own middle";
  EXPECT_NEAR(pawLeft, -0.65f, 0.01f) << "and so does its mirrored twin";
}

TEST(ModelFiles, AFaultNamesTheFileItIsIn) {
  // The file asked for and the file at fault are kept apart, because an error in a base or in
  // included gear must name that file and not the one that pulled it in.
  struct Case {
    const char* story;
    std::map<std::string, std::string> files;
    const char* load;
    const char* file;   // the error starts with this
    const char* fault;  // and says this
  };
  // A valid part placed ahead of the faulty one: parts are counted from 0, so the error must speak
  // of part 1.
  const char* sphere = R"({"shape": "sphere", "radius": 1, "colour": "#FFFFFF"})";
  const Case cases[] = {
      {"not JSON", {{"models/a.json", "{ parts: "}}, "models/a.json", "models/a.json", "not JSON"},
      {"a misspelt shape",
       {{"models/a.json", R"({"parts": [{"shape": "sphre", "radius": 1, "colour": "#FFFFFF"}]})"}},
       "models/a.json",
       "models/a.json",
       "unknown shape 'sphre'"},
      {"a misspelt key",
       {{"models/a.json", R"({"parts": [{"shape": "sphere", "radus": 1, "colour": "#FFF"}]})"}},
       "models/a.json",
       "models/a.json",
       "unknown key 'radus'"},
      {"an unknown colour",
       {{"models/a.json", R"({"parts": [{"shape": "sphere", "radius": 1, "colour": "furr"}]})"}},
       "models/a.json",
       "models/a.json",
       "unknown colour 'furr'"},
      {"a part on a missing bone",
       {{"models/a.json", R"({"parts": [{"shape": "sphere", "radius": 1, "colour": "#FFFFFF", "bone": "head"}]})"}},
       "models/a.json",
       "models/a.json",
       "bone 'head' is not in the model"},
      {"a bone with a missing parent",
       {{"models/a.json", R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})"}},
       "models/a.json",
       "models/a.json",
       "parent 'c' is not a bone"},
      {"a fault in included gear names the gear",
       {{"models/hero.json", R"({"include": [{"file": "models/gear/bad.json"}]})"},
        {"models/gear/bad.json", R"({"parts": [{"shape": "box", "colour": "#FFFFFF"}]})"}},
       "models/hero.json",
       "models/gear/bad.json",
       "a box needs a 'size'"},
      {"a fault in a base names the base",
       {{"models/hero.json", R"({"extends": "models/base.json"})"},
        {"models/base.json", std::string(R"({"parts": [)") + sphere + R"(, {"shape": "torus", "colour": "#FFF"}]})"}},
       "models/hero.json",
       "models/base.json",
       "part 1"},
      {"a missing base",
       {{"models/hero.json", R"({"extends": "models/none.json"})"}},
       "models/hero.json",
       "models/none.json",
       "no such file"},
      {"files that build on each other in a ring",
       {{"models/a.json", R"({"extends": "models/b.json"})"}, {"models/b.json", R"({"extends": "models/a.json"})"}},
       "models/a.json",
       "models/b.json",
       "builds on itself"},
      {"reshaping what is not there",
       {{"models/a.json", R"({"reshape": [{"part": "belly", "scale": 2}]})"}},
       "models/a.json",
       "models/a.json",
       "reshape 'belly': names no part"},
      {"removing what is not there",
       {{"models/a.json", R"({"remove": ["tail"]})"}},
       "models/a.json",
       "models/a.json",
       "'remove' names 'tail'"},
  };
  for (const Case& c : cases) {
    // A new library for each case, since the cases reuse paths such as models/a.json with
    // different text.
    Files files;
    files.text = c.files;
    std::string error;
    EXPECT_EQ(files.library.Load(c.load, &error), nullptr) << c.story;
    // rfind with position 0 can match at the very start alone, so this asks whether the error
    // begins with the file's name.
    EXPECT_EQ(error.rfind(c.file, 0), 0u) << c.story << ": " << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.story << ": " << error;
  }
}

TEST(ModelFiles, ARepeatedPartChequersItsColours) {
  std::string error;
  auto model = BuildModelFromText("board", R"({"parts": [{"shape": "box", "size": [1, 0.1, 1], "colour": "#FF0000",
      "alternate": "#0000FF", "repeat": [{"count": 3, "step": [1, 0, 0]}, {"count": 2, "step": [0, 0, 1]}]}]})",
                                  &error);
  ASSERT_TRUE(model) << error;
  ASSERT_EQ(model->Triangles(), 6u * 12u);  // six sharp boxes
  int red = 0, blue = 0;
  // A sharp box shares no vertices between its faces: 6 faces of 4 corners make 24. The loop
  // relies on the boxes lying one after another in the vertex list.
  constexpr size_t kBoxVertices = 24;
  for (size_t i = 0; i < model->vertices.size(); i += kBoxVertices) {
    glm::vec3 centre(0);
    for (size_t k = 0; k < kBoxVertices; ++k) centre += model->vertices[i + k].position / float(kBoxVertices);
    const ModelVertex& v = model->vertices[i];
    // Each step is 1 long, so the rounded centre gives the cell, and the parity of x + z its
    // colour: the box at 1, 1 sums to 2 and is red, the one at 2, 1 sums to 3 and is blue. Three
    // cells of the 3 by 2 board fall on each side.
    const int cell = static_cast<int>(std::round(centre.x)) + static_cast<int>(std::round(centre.z));
    if (v.colour[0] == 255) {
      ++red;
      EXPECT_EQ(cell % 2, 0);
    } else {
      ++blue;
      EXPECT_EQ(cell % 2, 1);
    }
  }
  EXPECT_EQ(red, 3);
  EXPECT_EQ(blue, 3);
}

TEST(StaticBatch, MergesPlacedModelsIntoOneMeshWithTintsBakedIn) {
  std::string error;
  auto arm = BuildModelFromText("arm", kArm, &error);
  auto tinted = BuildModelFromText("tinted", R"({"colours": {"cloth": {"slot": "cloth", "colour": "#FFFFFF"}},
      "parts": [{"shape": "sphere", "radius": 0.5, "colour": "cloth", "shade": 0.5}]})",
                                   &error);
  ASSERT_TRUE(arm && tinted) << error;
  StaticBatch batch;
  batch.Add(*arm, glm::translate(glm::mat4(1), glm::vec3(10, 0, 0)));
  // The list holds one colour for each of the model's slots, in their order; here green for the
  // cloth.
  batch.Add(*tinted, glm::mat4(1), {glm::vec4(0, 1, 0, 1)});
  auto merged = batch.Build("props");
  EXPECT_EQ(merged->Triangles(), arm->Triangles() + tinted->Triangles());
  EXPECT_EQ(merged->bones.size(), 1u);
  // Placed at 10, plus 1 for the arm bone, plus the radius of 0.1, makes 11.1. The other sphere
  // reaches 0.5 at most, so both maxima belong to the arm.
  EXPECT_NEAR(merged->bounds.max.x, 11.1f, 1e-3) << "the arm's sphere, at rest, placed";
  EXPECT_NEAR(merged->bounds.max.y, 1.1f, 1e-3);
  // Models are appended in the order they were added, so the last vertex belongs to the tinted
  // sphere. Its slot is 0 because the tint is now part of the colour: 255 at half shade is about
  // 128.
  const ModelVertex& last = merged->vertices.back();
  EXPECT_EQ(last.slot, 0);
  EXPECT_EQ(last.colour[0], 0);
  EXPECT_NEAR(last.colour[1], 128, 1) << "half shade of the green tint";
}

/// The bones the shared clips move (see clips/rig.md): all there, legs under
/// the root so the body can bob while the feet stay down, every rest rotation level.
void ExpectTheHeroRig(const Model& model, const std::string& path) {
  // Yields null for a missing bone. The loop over names reports it, and the check on the legs
  // skips it, so a lacking leg is a plain failure and not a crash.
  const auto find = [&](const char* name) -> const Skeleton::Bone* {
    for (const Skeleton::Bone& b : model.bones)
      if (b.name == name) return &b;
    return nullptr;
  };
  for (const char* name : {"root", "body", "head", "arm_l", "arm_r", "hand_l", "hand_r", "leg_l", "leg_r"})
    EXPECT_NE(find(name), nullptr) << path << " lacks " << name;
  for (const char* leg : {"leg_l", "leg_r"})
    if (const Skeleton::Bone* b = find(leg))
      EXPECT_EQ(model.bones[static_cast<size_t>(b->parent)].name, "root") << path;
  // A rotation with w = 1 or w = -1 is no turn at all, since a quaternion and its negative mean
  // the same rotation; hence the absolute value.
  for (const Skeleton::Bone& b : model.bones)
    EXPECT_NEAR(std::abs(b.rest.rotation.w), 1.0f, 1e-6f) << path << ": " << b.name << " is turned at rest";
}

TEST(ModelAssets, EveryModelFileBuildsWithinItsBudget) {
  ImageStore images;
  Assets assets(Assets::DefaultRoot(), images);
  ModelLibrary library(assets);
  const std::filesystem::path root = assets.Root() / "models";
  // Walking a folder that does not exist would throw, so the test stops here with the path in its
  // message.
  ASSERT_TRUE(std::filesystem::exists(root)) << root;
  constexpr size_t kHeroBudget = 2600;  // triangles: about 2,000 a hero, one call a pass
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    // The generic form has forward slashes on every platform, which the library's paths and the
    // test for models/heroes/ below both use.
    const std::string path = std::filesystem::relative(entry.path(), assets.Root()).generic_string();
    std::string error;
    auto model = library.Load(path, &error);
    ASSERT_TRUE(model) << error;
    if (path.starts_with("models/heroes/")) {
      EXPECT_LE(model->Triangles(), kHeroBudget) << path;
      ExpectTheHeroRig(*model, path);
    }
    ++checked;
  }
  // Guards against passing without having looked at anything, should the folder be nearly empty.
  EXPECT_GT(checked, 5);
}

}  // namespace
