// Builds a model from a read `Source`: orders the bones, resolves colours and
// tint slots, and merges every part into one mesh in the space of its bone.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/model.h"
#include "engine/render/model_source.h"
#include "engine/render/skinning.h"

namespace engine::model_source {

namespace {

constexpr int kMaxColourHops = 16;  // names that lead to names: more is a loop

// What a colour reference comes to. With slot -1, colour is the finished colour; otherwise slot is
// an index into the model's slots and colour is only a grey shade that the slot's tint is
// multiplied by.
struct Resolved {
  glm::vec4 colour{1.0f};
  int slot = -1;
};

class Builder {
 public:
  // Keeps a reference to the source, which must outlive Run. Run fills the one model in place, so
  // a builder serves for one run.
  explicit Builder(const Source& source) : source(source), model(std::make_shared<Model>()) {
    model->name = source.file;
  }

  // Bones come first because AddPart looks up their final indices, and bounds last because they
  // need all the vertices. A fault in a part gets the part's own file and place put in front,
  // which for included gear is the gear's file.
  std::shared_ptr<Model> Run() {
    BuildBones();
    for (const Part& part : source.parts) {
      try {
        AddPart(part);
      } catch (const std::runtime_error& e) {
        throw std::runtime_error(part.file + ": " + part.Where() + ": " + e.what());
      }
    }
    ComputeBounds();
    return model;
  }

 private:
  void BuildBones() {
    std::vector<Bone> bones = source.bones;
    // There is always a bone 0, since parts that name no bone ride on it.
    if (bones.empty()) bones.push_back({.file = source.file, .name = "root"});
    for (size_t i = 0; i < bones.size(); ++i)
      for (size_t k = i + 1; k < bones.size(); ++k)
        if (bones[i].name == bones[k].name)
          throw std::runtime_error(bones[k].file + ": bone '" + bones[k].name + "' is named twice");
    for (const Bone& b : bones) {
      if (b.parent.empty()) continue;
      const bool known = std::any_of(bones.begin(), bones.end(), [&](const Bone& o) { return o.name == b.parent; });
      if (!known) throw std::runtime_error(b.file + ": bone '" + b.name + "': parent '" + b.parent + "' is not a bone");
    }
    // parents first, keeping the written order where it allows
    std::vector<bool> placed(bones.size(), false);
    // Each pass places the bones whose parent is already in the model. Written as hand (on arm),
    // arm (on root), root, the first pass places only root, the second arm and the third hand.
    while (model->bones.size() < bones.size()) {
      bool progress = false;
      for (size_t i = 0; i < bones.size(); ++i) {
        if (placed[i]) continue;
        // This index is into the model's sorted list, not the written one; -1 here means the
        // parent is still waiting for its turn.
        const int parent = bones[i].parent.empty() ? -1 : BoneIndex(bones[i].parent);
        if (!bones[i].parent.empty() && parent < 0) continue;
        model->bones.push_back(
            {.name = bones[i].name,
             .parent = parent,
             .rest = {.position = bones[i].at, .rotation = bones[i].rotation, .scale = bones[i].scale}});
        placed[i] = true;
        progress = true;
      }
      // Unknown parents were refused above, so a pass that places nothing can only mean that
      // parents lead round in a circle.
      if (!progress) {
        for (size_t i = 0; i < bones.size(); ++i)
          if (!placed[i])
            throw std::runtime_error(bones[i].file + ": bone '" + bones[i].name + "' is its own ancestor");
      }
    }
    // The limit also keeps every bone index within the single byte a vertex has for it.
    if (model->bones.size() > static_cast<size_t>(Model::kMaxBones))
      throw std::runtime_error(source.file + ": " + std::to_string(model->bones.size()) + " bones, more than " +
                               std::to_string(Model::kMaxBones));
  }

  int BoneIndex(const std::string& name) const {
    for (size_t i = 0; i < model->bones.size(); ++i)
      if (model->bones[i].name == name) return static_cast<int>(i);
    return -1;
  }

  // Follows names through the colour table, multiplying the shades on the way; alpha is not
  // shaded. A part with shade 0.5 that names a colour of shade 0.8, which in turn names a plain
  // literal of shade 1, gets the literal times 0.4.
  Resolved Resolve(const ColourRef& ref) {
    float shade = ref.shade;
    ColourRef at = ref;
    for (int hop = 0; hop < kMaxColourHops; ++hop) {
      if (at.name.empty()) return {glm::vec4(glm::vec3(at.literal) * shade, at.literal.a), -1};
      auto it = source.colours.find(at.name);
      if (it == source.colours.end()) throw std::runtime_error("unknown colour '" + at.name + "'");
      const ColourEntry& entry = it->second;
      if (!entry.slot.empty()) {
        // a tinted surface keeps only its shade; the slot's colour comes at draw time
        const int slot = SlotFor(entry);
        return {glm::vec4(glm::vec3(shade), 1.0f), slot};
      }
      at = entry.colour;
      shade *= entry.colour.shade;
    }
    throw std::runtime_error("colour '" + ref.name + "' leads round in a loop");
  }

  // Gives the slot's index, adding the slot when a part first uses it. Slots that no part uses
  // never reach the model, and if two entries share a slot name, the one used first sets the
  // default colour.
  int SlotFor(const ColourEntry& entry) {
    const int existing = model->SlotIndex(entry.slot);
    if (existing >= 0) return existing;
    if (model->slots.size() >= static_cast<size_t>(Model::kMaxSlots))
      throw std::runtime_error("more than " + std::to_string(Model::kMaxSlots) + " tint slots");
    ColourRef base = entry.colour;
    // Resolve would multiply this shade in as well as the push below, so that 0.5 would end up as
    // 0.25.
    base.shade = 1;
    const Resolved def = Resolve(base);
    if (def.slot >= 0) throw std::runtime_error("slot '" + entry.slot + "' takes its colour from another slot");
    model->slots.push_back({entry.slot, glm::vec4(glm::vec3(def.colour) * entry.colour.shade, def.colour.a)});
    return static_cast<int>(model->slots.size()) - 1;
  }

  /// The shape in its own space, and the matrix from there to the part's space.
  static glm::mat4 MakeShape(const Part& p, float scale, shapes::Mesh& mesh) {
    const float d = p.detail;
    switch (p.shape) {
      case Shape::Sphere: {
        const float r = 0.5f * std::max({p.size.x, p.size.y, p.size.z});
        // Segments are chosen for the radius after the part's scale, so a shape modelled small and
        // scaled up is still cut finely enough.
        const int segments = shapes::SegmentsFor(r * scale, d);
        // a flat ellipsoid (a patch, a cheek) turns round its thin axis: its
        // outline is then the finely cut ring, and it needs few rings
        int thin = 1;
        for (int k = 0; k < 3; ++k)
          if (p.size[k] < p.size[thin]) thin = k;
        constexpr float kFlat = 0.6f;
        const float wide = std::min(p.size[(thin + 1) % 3], p.size[(thin + 2) % 3]);
        // An ellipsoid thin along y already has its ring round the thin axis and needs no turning.
        // A size of (1, 1, 0.2) has thin = 2 and wide = 1, and 0.2 is below 0.6, so it goes on to
        // the turned form.
        if (thin == 1 || p.size[thin] > kFlat * wide) {
          shapes::Sphere(mesh, 0.5f, segments);
          return glm::scale(glm::mat4(1), p.size);
        }
        // seen face on, the ring is all there is: cut it finer, it costs little
        constexpr float kFlatDetail = 1.5f;
        const int around = shapes::SegmentsFor(r * scale, d * kFlatDetail);
        shapes::Sphere(mesh, 0.5f, around, std::max(3, segments / 3));
        // This swaps two axes, which is a mirroring: for thin = 2, y and z change places. AddPart
        // sees the negative determinant and turns the triangles round to match.
        glm::mat4 basis(0.0f);  // local y to the thin axis, x and z to the next ones in turn
        basis[0][(thin + 1) % 3] = 1;
        basis[1][thin] = 1;
        basis[2][(thin + 2) % 3] = 1;
        basis[3][3] = 1;
        return basis * glm::scale(glm::mat4(1), {p.size[(thin + 1) % 3], p.size[thin], p.size[(thin + 2) % 3]});
      }
      case Shape::Box: {
        // rounding too small to see is left off: a sharp box is 12 triangles, a rounded one 100 or more
        constexpr float kSmallestRound = 0.012f;
        // The test uses the scaled size: a rounding of 0.02 on a part scaled by 0.5 comes to 0.01
        // and is dropped.
        const float round = p.round * scale < kSmallestRound ? 0.0f : p.round;
        // A rounding of 0.1 at scale 1 and detail 1 gives 2.4, so 2 steps.
        const int steps = std::clamp(static_cast<int>(std::round(round * scale * 24.0f * d)), 1, 4);
        shapes::RoundedBox(mesh, p.size, round, steps);
        return glm::mat4(1);
      }
      case Shape::Capsule:
      case Shape::Cylinder: {
        const glm::vec3 axis = p.to - p.from;
        const float length = glm::length(axis);
        const float r = std::max(p.radius, p.radius2);
        const int segments = shapes::SegmentsFor(r * scale, d);
        if (p.shape == Shape::Capsule)
          shapes::Capsule(mesh, length, p.radius, p.radius2, segments);
        else
          shapes::Cylinder(mesh, length, p.radius, p.radius2, segments, p.caps);
        // Puts the shape's origin on 'from' and its y axis along the line to 'to'. A capsule may
        // have both at one point; it then stands along +y, as dividing by a length of 0 would give
        // no direction.
        return glm::translate(glm::mat4(1), p.from) * AlignY(length > 0 ? axis / length : glm::vec3(0, 1, 0));
      }
      case Shape::Torus:
        shapes::Torus(mesh, p.radius, p.tube, shapes::SegmentsFor((p.radius + p.tube) * scale, d, 10, 32),
                      shapes::SegmentsFor(p.tube * scale, d * 0.6f, 5, 10), p.arc);
        return glm::mat4(1);
      case Shape::Lathe: {
        float r = 0;
        for (const auto& pt : p.profile) r = std::max(r, pt.r);
        shapes::Lathe(mesh, p.profile, shapes::SegmentsFor(r * scale, d));
        return glm::mat4(1);
      }
    }
    return glm::mat4(1);
  }

  /// A rotation taking +y onto `dir`.
  static glm::mat4 AlignY(glm::vec3 dir) {
    const glm::vec3 up{0, 1, 0};
    const float c = glm::dot(up, dir);
    // Near +y and -y the cross product below shrinks to nothing and cannot be normalised, so those
    // two directions are answered directly: no turn, or a half turn about x.
    if (c > 0.9999f) return glm::mat4(1);
    if (c < -0.9999f) return glm::rotate(glm::mat4(1), glm::pi<float>(), glm::vec3(1, 0, 0));
    const glm::vec3 axis = glm::normalize(glm::cross(up, dir));
    return glm::rotate(glm::mat4(1), std::acos(c), axis);
  }

  // Appends the part's vertices, in the space of its bone, and its triangles to the merged mesh,
  // twice when the part is mirrored.
  void AddPart(const Part& p) {
    const int bone = p.bone.empty() ? 0 : BoneIndex(p.bone);
    if (bone < 0) throw std::runtime_error("bone '" + p.bone + "' is not in the model");
    const Resolved colour = Resolve(p.colour);

    const glm::mat3 place3(p.place);
    // The cube root of the volume change is a mean scale, used only to choose the detail: scales
    // of 2, 1 and 4 give a determinant of 8 and a mean of 2.
    const float scale = std::cbrt(std::abs(glm::determinant(place3)));
    shapes::Mesh mesh;
    const glm::mat4 full = p.place * MakeShape(p, std::max(scale, 0.01f), mesh);
    // Under uneven scaling, normals turned by the plain matrix would no longer stand square to the
    // surface; the inverse transpose keeps them so.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(full)));
    const bool flipped = glm::determinant(glm::mat3(full)) < 0;

    ModelVertex v;
    // Shifts by one because a vertex uses 0 for "no slot": -1 becomes 0 and slot 0 becomes 1.
    v.slot = static_cast<uint8_t>(colour.slot + 1);
    v.flags = static_cast<uint8_t>((p.gloss ? kGloss : 0) | (p.unlit ? kUnlit : 0));
    for (int c = 0; c < 4; ++c)
      // Never negative after the clamp, so adding a half rounds.
      // NOLINTNEXTLINE(bugprone-incorrect-roundings)
      v.colour[c] = static_cast<uint8_t>(std::clamp(colour.colour[c], 0.0f, 1.0f) * 255.0f + 0.5f);

    // For a bone such as "arm_r" this is "arm_l". A bone with no side in its name is its own twin,
    // and when the twin is not in the model the copy stays on the same bone.
    const int twin = p.mirror ? BoneIndex(TwinName(model->bones[static_cast<size_t>(bone)].name)) : -1;
    for (int copy = 0; copy < (p.mirror ? 2 : 1); ++copy) {
      const bool mirrored = copy == 1;
      v.bone = static_cast<uint8_t>(mirrored && twin >= 0 ? twin : bone);
      // The shape's indices count from 0, so they are shifted past the vertices already in the
      // model.
      const auto base = static_cast<uint32_t>(model->vertices.size());
      for (size_t i = 0; i < mesh.positions.size(); ++i) {
        glm::vec3 pos = glm::vec3(full * glm::vec4(mesh.positions[i], 1.0f));
        glm::vec3 n = normalMatrix * mesh.normals[i];
        const float len = glm::length(n);
        n = len > 0 ? n / len : glm::vec3(0, 1, 0);
        if (mirrored) {
          pos.x = -pos.x;
          n.x = -n.x;
        }
        v.position = pos;
        for (int c = 0; c < 3; ++c) v.normal[c] = static_cast<int8_t>(std::round(n[c] * 127.0f));
        model->vertices.push_back(v);
      }
      // Negating x turns the winding, and so does a negative determinant; when both happen they
      // cancel out. Without the swap such triangles would face inwards.
      const bool reverse = flipped != mirrored;
      for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        model->indices.push_back(base + mesh.indices[i]);
        model->indices.push_back(base + mesh.indices[reverse ? i + 2 : i + 1]);
        model->indices.push_back(base + mesh.indices[reverse ? i + 1 : i + 2]);
      }
    }
  }

  void ComputeBounds() {
    std::vector<glm::mat4> rest;
    RestBoneMatrices(model->bones, rest);
    // Starts inside out, so that the first vertex sets both corners; a mesh with no vertices gets
    // zero bounds below instead of these values.
    Bounds b{glm::vec3(1e30f), glm::vec3(-1e30f)};
    for (const ModelVertex& v : model->vertices) {
      const glm::vec3 p = glm::vec3(rest[v.bone] * glm::vec4(v.position, 1.0f));
      b.min = glm::min(b.min, p);
      b.max = glm::max(b.max, p);
    }
    model->bounds = model->vertices.empty() ? Bounds{} : b;
  }

  const Source& source;
  std::shared_ptr<Model> model;
};

}  // namespace

std::shared_ptr<Model> Build(const Source& source) { return Builder(source).Run(); }

}  // namespace engine::model_source
