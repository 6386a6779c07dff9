/*
 * Renders small scenes with the real renderer into a 128 by 128 image and judges them by single
 * pixels and by the renderer's counts of triangles and draw calls. The fixture puts a camera at z
 * = -5 looking at the origin; Shot steps the world by no time and then draws it, with an optional
 * UI list. Tests change quality settings, bones, lights or UI quads before a shot, and those
 * settings stay in force for later shots of the same test. Without a GL context the tests are
 * skipped.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/layers.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_library.h"
#include "engine/render/particle_list.h"
#include "engine/render/portrait_cache.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

constexpr glm::vec4 kSky{0.5f, 0.8f, 1.0f, 1.0f};
constexpr glm::ivec2 kSize{128, 128};

/// A yellow ball of radius 1 with a small blue eye on the side facing -z, on a bone of its own.
constexpr const char* kFace = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
  "parts": [
    {"shape": "sphere", "bone": "body", "radius": 1, "colour": "#FFD000"},
    {"shape": "sphere", "bone": "body", "radius": 0.16, "at": [0, 0, -0.93], "colour": "#0000FF"}
  ]})";

class Scene : public render_test::Drawing {
 protected:
  void SetUp() override {
    Drawing::SetUp();
    // A skip in the base SetUp returns from that function alone, so this one must stop by itself:
    // no renderer exists to be used below.
    if (IsSkipped()) return;
    world.Provide(&images);
    GameObject& eye = world.CreateObject("Camera");
    auto& camera = eye.Add<Camera>();
    camera.clearColour = kSky;
    eye.transform.localPosition = {0, 0, -5};
    eye.transform.LookAt({0, 0, 0});
    // Tests compare exact colours, so shadows stay off unless a test switches them on.
    renderer->quality.shadows = false;
  }

  MeshRenderer& Add(const char* json, glm::vec3 at = {0, 0, 0}) {
    std::string error;
    auto model = BuildModelFromText("test", json, &error);
    EXPECT_TRUE(model) << error;
    GameObject& object = world.CreateObject("model");
    object.transform.localPosition = at;
    return AttachModel(object, model);
  }

  Image Shot(const DrawList2D& ui = {}) {
    world.Step(0);
    return renderer->DrawToImage(&world, ui, kSize);
  }

  static bool Near(glm::ivec4 a, glm::vec4 b, int tolerance) {
    // Scales 0..1 to bytes with rounding, so kSky becomes 128, 204, 255. Alpha is not compared,
    // and a tolerance of 255 accepts any colour.
    const glm::ivec4 c = glm::ivec4(b * 255.0f + 0.5f);
    return std::abs(a.r - c.r) <= tolerance && std::abs(a.g - c.g) <= tolerance && std::abs(a.b - c.b) <= tolerance;
  }
  // The bounds are loose because lighting alters the model's #FFD000, which is 255, 208, 0 unlit.
  static bool Yellow(glm::ivec4 p) { return p.r > 150 && p.g > 110 && p.b < 80; }

  World world;
};

TEST_F(Scene, AModelHasADarkLineRoundItsSilhouetteButNoneOverItsEyes) {
  renderer->outlineWidth = 16;  // two pixels on this small picture
  Add(kFace);
  const Image shot = Shot();
  EXPECT_TRUE(Near(Pixel(shot, 2, 2), kSky, 2));
  const glm::ivec4 eye = Pixel(shot, kSize.x / 2, kSize.y / 2);
  EXPECT_GT(eye.b, eye.r + 60) << "the eye shows in its own colour, not the outline's";
  EXPECT_TRUE(Yellow(Pixel(shot, kSize.x / 2 + 12, kSize.y / 2 - 14)));

  // along the middle row from the right: sky, then the line, then the ball
  int x = kSize.x - 1;
  while (x > kSize.x / 2 && Near(Pixel(shot, x, kSize.y / 2), kSky, 6)) --x;
  // A scan that met nothing but sky stops at the centre column, and the pixels read below would
  // then mean nothing.
  ASSERT_GT(x, kSize.x / 2);
  // One pixel further in than the first that is not sky, since that one may still be part sky.
  const glm::ivec4 line = Pixel(shot, x - 1, kSize.y / 2);
  EXPECT_LT(line.r + line.g + line.b, 200) << "the first pixel off the sky belongs to the dark line";
  EXPECT_TRUE(Yellow(Pixel(shot, x - 6, kSize.y / 2)));
}

TEST_F(Scene, MultisamplingBlendsTheSilhouetteWithWhatLiesBehind) {
  renderer->quality.outlines = false;
  renderer->quality.effects = false;  // no rim light: the ball's own pixels hold no blue
  Add(kFace);
  for (const int samples : {1, 4}) {
    renderer->quality.msaaSamples = samples;
    const Image shot = Shot();
    // the rows across the ball's lit right side: its last pixel before the sky
    int blended = 0, rows = 0;
    // Rows 42 to 84 are 43 in all, so the four-sample case needs at least 22 blended edges.
    for (int y = kSize.y / 3; y < kSize.y * 2 / 3; ++y, ++rows) {
      int x = kSize.x - 1;
      while (x > kSize.x / 2 && Near(Pixel(shot, x, y), kSky, 2)) --x;
      // The ball has almost no blue and the sky has 255, so a value in between marks a mix. With
      // four samples the steps lie near 64, 128 and 191.
      if (const int blue = Pixel(shot, x, y).b; blue > 20 && blue < 235) ++blended;
    }
    if (samples == 1)
      EXPECT_EQ(blended, 0) << "one sample a pixel: each is the sky's or the ball's";
    else
      EXPECT_GT(blended, rows / 2) << "an edge pixel averages the ball's samples and the sky's";
  }
}

TEST_F(Scene, TheGpuSkinsAsTheBonesSay) {
  MeshRenderer& ball = Add(kFace);
  auto* skeleton = ball.Get<Skeleton>();
  ASSERT_NE(skeleton, nullptr);
  ASSERT_EQ(skeleton->local.size(), 2u);
  // Index 1 is the second bone in the model's list, and both parts ride on it. The mesh's vertices
  // stay as built, so the shift in the picture has to come from skinning.
  skeleton->local[1].position = {1.6f, 0, 0};  // the body bone moves right (the camera looks along +z)
  const Image shot = Shot();
  EXPECT_TRUE(Near(Pixel(shot, kSize.x / 2 - 40, kSize.y / 2), kSky, 6)) << "the ball has left its rest place";
  EXPECT_TRUE(Yellow(Pixel(shot, kSize.x / 2 + 56, kSize.y / 2 - 10)));
}

TEST_F(Scene, AScreenHidingQuadSparesDrawingWhatLiesUnderIt) {
  Add(kFace);
  struct Case {
    const char* what;
    glm::vec2 at;
    float alpha;
    bool hides;
  };
  // Hiding takes both full opacity and full cover: alpha 0.98 fails the first, and a start at y =
  // 2 leaves the top two rows open.
  const Case cases[] = {
      {"an opaque quad over the whole screen", {0, 0}, 1.0f, true},
      {"one that lets a little through", {0, 0}, 0.98f, false},
      {"one that leaves a strip uncovered", {0, 2}, 1.0f, false},
  };
  for (const Case& c : cases) {
    DrawList2D ui;
    Quad2D below;  // under the cover: never seen
    below.corners[0] = {0, 0};
    below.corners[1] = {8, 0};
    below.corners[2] = {8, 8};
    below.corners[3] = {0, 8};
    below.colour[0] = below.colour[1] = below.colour[2] = below.colour[3] = {1, 0, 0, 1};
    ui.quads.push_back(below);
    Quad2D cover;
    cover.corners[0] = c.at;
    cover.corners[1] = c.at + glm::vec2(kSize.x, 0);
    cover.corners[2] = c.at + glm::vec2(kSize);
    cover.corners[3] = c.at + glm::vec2(0, kSize.y);
    for (auto& colour : cover.colour) colour = {0.2f, 0.3f, 0.4f, c.alpha};
    ui.quads.push_back(cover);
    const Image shot = Shot(ui);
    // The colour is checked in the hiding case alone; for the others the tolerance of 255 lets
    // anything through.
    EXPECT_TRUE(Near(Pixel(shot, kSize.x / 2, kSize.y / 2), {0.2f, 0.3f, 0.4f, 1}, c.hides ? 1 : 255)) << c.what;
    if (c.hides) {
      // The two quads make 4 triangles, so a count above 4 means that the world was drawn as well,
      // and a count of 2 leaves just the cover.
      EXPECT_GT(renderer->Stats().triangles, 4) << c.what << ": the world is drawn once unseen, to ready its shaders";
      Shot(ui);
      EXPECT_EQ(renderer->Stats().triangles, 2) << c.what << ": then the world and the quad beneath are not drawn";
    } else {
      EXPECT_GT(renderer->Stats().triangles, 4) << c.what << ": the world shows through, so it is drawn";
    }
  }
}

TEST_F(Scene, HighLightObjectsDrawBetweenTheTwoPartsOfTheUi) {
  Add(kFace, {-1.2f, 0, 0});
  MeshRenderer& lifted = Add(kFace, {1.2f, 0, 0});
  // The layer sits on the owning object and is all that sets this ball apart from the other, which
  // stays in the world under the darkening.
  lifted.Owner().layer = Layers::kHighLight;
  DrawList2D ui;
  const auto quad = [](glm::vec2 at, glm::vec2 size, glm::vec4 colour) {
    Quad2D q;
    q.corners[0] = at;
    q.corners[1] = at + glm::vec2(size.x, 0);
    q.corners[2] = at + size;
    q.corners[3] = at + glm::vec2(0, size.y);
    for (auto& c : q.colour) c = colour;
    return q;
  };
  ui.quads.push_back(quad({0, 0}, kSize, {0.1f, 0.1f, 0.1f, 1}));  // the tutorial's darkening
  ui.quads.push_back(quad({88, 60}, {8, 8}, {1, 0, 0, 1}));        // beneath the lifted ball
  // Quads 0 and 1 form the lower part of the UI and those from index 2 on the upper; the lifted
  // ball is drawn between them.
  ui.layerBreak = 2;
  ui.quads.push_back(quad({96, 60}, {8, 8}, {0, 1, 0, 1}));  // above it
  const Image shot = Shot(ui);
  EXPECT_TRUE(Near(Pixel(shot, 40, 70), {0.1f, 0.1f, 0.1f, 1}, 2)) << "the world lies under the darkening";
  EXPECT_TRUE(Yellow(Pixel(shot, 92, 56))) << "the lifted ball draws over the lower UI";
  EXPECT_TRUE(Near(Pixel(shot, 100, 64), {0, 1, 0, 1}, 2)) << "the upper UI draws over the lifted ball";
}

TEST_F(Scene, ACasterShadesTheGroundAwayFromTheLight) {
  renderer->quality.shadows = true;
  world.CreateObject("Sun").Add<Light>().direction = glm::normalize(glm::vec3(1, -1, 0));
  // The box is 0.2 thick and centred at y = -0.1, so its top lies at y = 0, the height of the
  // points sampled below.
  MeshRenderer& ground =
      Add(R"({"parts": [{"shape": "box", "size": [20, 0.2, 20], "at": [0, -0.1, 0], "colour": "#FFFFFF"}]})");
  ground.castShadows = false;
  Add(R"({"parts": [{"shape": "sphere", "radius": 0.5, "at": [0, 1.5, 0], "colour": "#FF0000"}]})");
  Camera& camera = *world.FindObjectOfType<Camera>();
  // From here the ball, centred 1.5 up with radius 0.5, does not hide the origin, which is sampled
  // later: the line of sight passes about 0.83 from the ball's centre.
  camera.transform().localPosition = {0, 6, -4};
  camera.transform().LookAt({0, 0, 0});
  const auto pixel = [&](const Image& shot, glm::vec3 at) {
    const glm::vec3 v = camera.WorldToViewportPoint(at, kSize);
    return Pixel(shot, static_cast<int>(v.x * kSize.x), static_cast<int>((1 - v.y) * kSize.y));
  };
  const Image shot = Shot();
  // the light travels towards +x: the shadow falls 1.5 to the right of the ball
  const glm::ivec4 shaded = pixel(shot, {1.5f, 0, 0});
  // The mirror point on the light's side is the unshadowed reference for both pictures.
  const glm::ivec4 lit = pixel(shot, {-1.5f, 0, 0});
  EXPECT_LT(shaded.r + shaded.g + shaded.b + 60, lit.r + lit.g + lit.b);
  EXPECT_GT(shaded.b, shaded.r) << "shadows are cool";

  renderer->quality.shadows = false;  // a soft blob right under it instead
  const Image blob = Shot();
  const glm::ivec4 under = pixel(blob, {0, 0, 0});
  EXPECT_LT(under.r + under.g + under.b + 30, lit.r + lit.g + lit.b);
  EXPECT_TRUE(Near(pixel(blob, {1.5f, 0, 0}), glm::vec4(lit) / 255.0f, 3)) << "and no shadow to the side";
}

TEST_F(Scene, ParticlesFaceTheCameraAndDrawInOneCallAnImage) {
  ParticleList particles;
  world.Provide(&particles);
  // The comma runs the shot first and then reads its count, which gives the draw calls of the
  // scene without particles.
  const int bare = (Shot(), renderer->Stats().drawCalls);
  Image white;
  white.width = white.height = 2;
  // Two by two pixels of four bytes are 16; all at 255 they make opaque white, so the particle's
  // own colour shows unchanged.
  white.rgba.assign(16, 255);
  const ImageId square = images.Add(white);
  particles.particles = {
      {.position = {-1, 0, 0}, .size = 0.8f, .colour = {1, 0, 0, 1}},
      {.position = {1, 0, 0}, .size = 0.8f, .colour = {1, 0, 0, 1}},
      {.position = {0, 1.2f, 0}, .size = 0.8f, .colour = {0, 0, 1, 1}, .image = square},
  };
  const Image shot = Shot();
  EXPECT_EQ(renderer->Stats().drawCalls, bare + 2) << "the two dots in one call, the square in another";
  const Camera& camera = *world.FindObjectOfType<Camera>();
  const auto pixel = [&](glm::vec3 at) {
    const glm::vec3 v = camera.WorldToViewportPoint(at, kSize);
    return Pixel(shot, static_cast<int>(v.x * kSize.x), static_cast<int>((1 - v.y) * kSize.y));
  };
  EXPECT_TRUE(Near(pixel({-1, 0, 0}), {1, 0, 0, 1}, 8)) << "a soft dot, full in its middle";
  EXPECT_TRUE(Near(pixel({0, 1.2f + 0.3f, 0}), {0, 0, 1, 1}, 4)) << "the square reaches its corners";
  EXPECT_TRUE(Near(pixel({0, 0, 0}), kSky, 2));
}

TEST_F(Scene, PortraitsAreDrawnOnceIntoTheirImages) {
  PortraitCache portraits(images);
  world.Provide(&portraits);
  std::string error;
  Portrait face;
  face.model = BuildModelFromText("face", kFace, &error);
  face.size = {64, 64};
  // Asking again under the same key yields the same id and queues nothing more. The id is usable
  // at once: it names a blank image that is filled later.
  const ImageId id = portraits.Get("face", face);
  EXPECT_EQ(portraits.Get("face", face), id);
  EXPECT_EQ(portraits.Pending(), 1u);
  EXPECT_EQ(Pixel(*images.Find(id), 32, 32).a, 0) << "blank until drawn";
  int frames = 0;
  for (; frames < 60 && portraits.Pending() > 0; ++frames) Shot();
  EXPECT_EQ(portraits.Pending(), 0u);
  EXPECT_GT(frames, 10) << "unseen, it waits until the world has shown for a while";
  const Image& image = *images.Find(id);
  // Below the centre, clear of the blue eye in the middle of the face.
  EXPECT_TRUE(Yellow(Pixel(image, 32, 50)));
  EXPECT_EQ(Pixel(image, 32, 50).a, 255);
  EXPECT_EQ(Pixel(image, 1, 1).a, 0) << "the background stays clear";
}

TEST_F(Scene, PortraitsOnScreenAreDrawnBeforeTheRest) {
  PortraitCache portraits(images);
  world.Provide(&portraits);
  std::string error;
  Portrait face;
  face.model = BuildModelFromText("face", kFace, &error);
  face.size = {32, 32};
  // Queued first, so plain queue order would draw this one before the other.
  const ImageId unseen = portraits.Get("unseen", face);
  const ImageId seen = portraits.Get("seen", face);
  DrawList2D ui;
  Quad2D card;
  const glm::vec2 corners[4] = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
  for (int k = 0; k < 4; ++k) {
    card.corners[k] = corners[k];
    // Dividing by the quad's 32 pixels gives texture coordinates 0..1, so the card shows the whole
    // portrait.
    card.uv[k] = corners[k] / 32.0f;
  }
  // A quad in the UI list that uses the image is what counts as the portrait being on screen.
  card.image = seen;
  ui.quads.push_back(card);
  Shot(ui);
  EXPECT_EQ(Pixel(*images.Find(seen), 16, 25).a, 255) << "drawn at once, though queued last";
  EXPECT_EQ(Pixel(*images.Find(unseen), 16, 25).a, 0) << "waits while portraits on screen are drawn";
  for (int frame = 0; frame < 40 && portraits.Pending() > 0; ++frame) Shot(ui);
  EXPECT_EQ(portraits.Pending(), 0u) << "drawn some frames later all the same";
  EXPECT_EQ(Pixel(*images.Find(unseen), 16, 25).a, 255);
}

}  // namespace
