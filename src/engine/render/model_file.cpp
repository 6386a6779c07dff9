// Reads model files: JSON to a `Source`, following `extends` and `include`.
#include <algorithm>
#include <set>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/render/model_library.h"
#include "engine/render/model_source.h"

namespace engine {

namespace model_source {

// Gives, for example, "part 3 'tunic'"; the index counts from 0 in the parts list of the file that
// wrote the part.
std::string Part::Where() const {
  return "part " + std::to_string(index) + (name.empty() ? std::string() : " '" + name + "'");
}

// A name without a side comes back unchanged, which callers rely on: AddBone refuses to mirror
// such a bone, and a mirrored part stays on it. A bare "_r" is too short to count as having a
// side.
std::string TwinName(const std::string& name) {
  // "arm_r" and "arm_l", or "arm.R" and "arm.L"
  static const std::pair<const char*, const char*> kSides[] = {{"_r", "_l"}, {"_l", "_r"}, {".R", ".L"}, {".L", ".R"}};
  for (auto [side, other] : kSides)
    if (name.size() > 2 && name.ends_with(side)) return name.substr(0, name.size() - 2) + other;
  return name;
}

}  // namespace model_source

namespace {

using nlohmann::json;
using namespace model_source;

/// A fault in a file: its message is read as "<what>", the file is added by the caller.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A fault already prefixed with its file (it happened in an included file).
struct FileFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Counts files open at once through both 'extends' and 'include', not the files read in total.
constexpr size_t kMaxIncludeDepth = 16;

float Number(const json& j, const std::string& what) {
  if (!j.is_number()) throw Fault(what + " must be a number");
  return j.get<float>();
}

// A single number fills all three axes, so "scale": 2 means [2, 2, 2].
glm::vec3 Vec3(const json& j, const std::string& what) {
  if (j.is_number()) return glm::vec3(j.get<float>());
  if (!j.is_array() || j.size() != 3) throw Fault(what + " must be [x, y, z]");
  return {Number(j[0], what), Number(j[1], what), Number(j[2], what)};
}

glm::quat EulerDegrees(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  // The turn about z acts first, then x, then y.
  return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));  // as Transform::SetLocalEulerAngles
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes #RRGGBB or #RRGGBBAA, with alpha 255 when it is not written; 'out' is left alone on
// failure. "#FF8000" reads as 255, 128, 0, 255 and gives about (1, 0.5, 0, 1).
bool ParseHex(const std::string& text, glm::vec4& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  int v[4] = {0, 0, 0, 255};
  // i steps over digit pairs and i / 2 is the channel: 0, 2 and 4 for seven characters, and 6 as
  // well for nine.
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return false;
    v[i / 2] = hi * 16 + lo;
  }
  out = glm::vec4(v[0], v[1], v[2], v[3]) / 255.0f;
  return true;
}

// Reads a literal colour or a name. A name is not looked up here, because the table is still
// growing and a derived file may redefine it; the builder reports unknown names. Numbers in a list
// are not limited here either, but clamped to 0..1 when the vertices are made.
ColourRef ParseColour(const json& j, const std::string& what) {
  ColourRef ref;
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    if (!text.empty() && text[0] == '#') {
      if (!ParseHex(text, ref.literal)) throw Fault(what + " '" + text + "' is not #RRGGBB");
    } else {
      if (text.empty()) throw Fault(what + " is empty");
      ref.name = text;
    }
    return ref;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    for (size_t i = 0; i < j.size(); ++i) ref.literal[static_cast<int>(i)] = Number(j[i], what);
    return ref;
  }
  throw Fault(what + " must be \"#RRGGBB\", a colour name or [r, g, b]");
}

template <class T>
T Get(const json& object, const char* key, T fallback) {
  // Only an absent key gives the fallback. A key of the wrong type, null included, is a Fault, so
  // that it is reported with its place instead of as the JSON library's own exception, which the
  // callers do not catch.
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) throw Fault(std::string("'") + key + "' must be true or false");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!it->is_string()) throw Fault(std::string("'") + key + "' must be text");
  } else {
    if (!it->is_number()) throw Fault(std::string("'") + key + "' must be a number");
  }
  return it->get<T>();
}

glm::vec3 GetVec3(const json& object, const char* key, glm::vec3 fallback) {
  auto it = object.find(key);
  return it == object.end() ? fallback : Vec3(*it, std::string("'") + key + "'");
}

/// at, rotate, scale of a placed thing.
glm::mat4 Placement(const json& object) {
  const glm::vec3 at = GetVec3(object, "at", glm::vec3(0));
  const glm::vec3 rotate = GetVec3(object, "rotate", glm::vec3(0));
  const glm::vec3 scale = GetVec3(object, "scale", glm::vec3(1));
  // Read from the right: the thing is scaled in its own axes, then turned, then moved, so 'at' is
  // neither scaled nor turned.
  return glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(EulerDegrees(rotate)) * glm::scale(glm::mat4(1), scale);
}

// A cone is a cylinder here; ParsePart tells them apart by the written name and brings the second
// radius to a point.
Shape ParseShape(const std::string& name) {
  static const std::pair<const char*, Shape> kShapes[] = {
      {"sphere", Shape::Sphere}, {"capsule", Shape::Capsule}, {"cylinder", Shape::Cylinder}, {"cone", Shape::Cylinder},
      {"box", Shape::Box},       {"torus", Shape::Torus},     {"lathe", Shape::Lathe}};
  for (auto& [n, s] : kShapes)
    if (name == n) return s;
  throw Fault("unknown shape '" + name + "' (sphere, capsule, cylinder, cone, box, torus, lathe)");
}

// Reads one entry of 'parts' and checks that its shape has what the builder needs. Faults get the
// part's index and name in front, and Load adds the file. The file and index stay on the part so
// that later faults, found while building, can name them too.
Part ParsePart(const json& j, const std::string& file, int index) {
  Part p;
  p.file = file;
  p.index = index;
  if (!j.is_object()) throw Fault("part " + std::to_string(index) + " must be an object");
  try {
    // An unknown key is a fault, so a misspelt one cannot quietly leave its default in place.
    // 'repeat' and 'alternate' are allowed here but read by Repeat, and 'about' is accepted
    // without being read.
    static const std::set<std::string> kPartKeys = {
        "name",   "shape",  "bone",  "at",      "rotate",  "scale",     "detail", "gloss", "unlit",
        "mirror", "colour", "shade", "radius",  "radius2", "size",      "round",  "from",  "to",
        "caps",   "tube",   "arc",   "profile", "repeat",  "alternate", "about"};
    for (auto& [key, value] : j.items())
      if (!kPartKeys.contains(key)) throw Fault("unknown key '" + key + "'");
    p.name = Get<std::string>(j, "name", "");
    if (!j.contains("shape")) throw Fault("has no 'shape'");
    const std::string shape = Get<std::string>(j, "shape", "");
    p.shape = ParseShape(shape);
    p.bone = Get<std::string>(j, "bone", "");
    p.place = Placement(j);
    p.detail = Get<float>(j, "detail", 1.0f);
    p.gloss = Get<bool>(j, "gloss", false);
    p.unlit = Get<bool>(j, "unlit", false);
    p.mirror = Get<bool>(j, "mirror", false);
    if (!j.contains("colour")) throw Fault("has no 'colour'");
    p.colour = ParseColour(j["colour"], "'colour'");
    // Has to follow ParseColour, which makes a fresh reference and would overwrite the shade.
    p.colour.shade = Get<float>(j, "shade", 1.0f);
    p.radius = Get<float>(j, "radius", 0.0f);
    // -1 stands for "not written", so that a written 0 can still mean a point.
    p.radius2 = Get<float>(j, "radius2", -1.0f);
    switch (p.shape) {
      case Shape::Sphere:
        // 'size' wins over 'radius'; a radius of 0.5 alone gives a size of 1 on each axis.
        p.size = GetVec3(j, "size", glm::vec3(p.radius * 2));
        if (glm::any(glm::lessThanEqual(p.size, glm::vec3(0))))
          throw Fault("a sphere needs a 'radius' or a 'size' above 0");
        break;
      case Shape::Box:
        p.size = GetVec3(j, "size", glm::vec3(0));
        p.round = Get<float>(j, "round", 0.0f);
        if (glm::any(glm::lessThanEqual(p.size, glm::vec3(0)))) throw Fault("a box needs a 'size' above 0");
        break;
      case Shape::Capsule:
      case Shape::Cylinder:
        if (!j.contains("from") || !j.contains("to")) throw Fault("a " + shape + " needs 'from' and 'to'");
        p.from = GetVec3(j, "from", glm::vec3(0));
        p.to = GetVec3(j, "to", glm::vec3(0));
        // The cone's case has to come first. With only a radius of 0.3 a cone gets 0.3 and 0,
        // while a cylinder or capsule falls to the next line and gets 0.3 at both ends.
        if (shape == "cone" && p.radius2 < 0) p.radius2 = 0;
        if (p.radius2 < 0) p.radius2 = p.radius;
        p.caps = Get<bool>(j, "caps", true);
        // One end may be 0, so a point can be at either end, but not both.
        if (p.radius <= 0 && p.radius2 <= 0) throw Fault("a " + shape + " needs a 'radius' above 0");
        // A capsule of no length is still a ball, but a cylinder would have neither height nor
        // direction.
        if (glm::length(p.to - p.from) <= 0 && p.shape == Shape::Cylinder)
          throw Fault("'from' and 'to' are the same point");
        break;
      case Shape::Torus:
        p.tube = Get<float>(j, "tube", 0.0f);
        p.arc = Get<float>(j, "arc", 360.0f);
        if (p.radius <= 0 || p.tube <= 0) throw Fault("a torus needs a 'radius' and a 'tube' above 0");
        break;
      case Shape::Lathe: {
        auto it = j.find("profile");
        if (it == j.end() || !it->is_array() || it->size() < 2)
          throw Fault("a lathe needs a 'profile' of two or more [r, y] points");
        std::vector<glm::vec2> points;
        for (const json& point : *it) {
          if (!point.is_array() || point.size() != 2) throw Fault("'profile' points must be [r, y]");
          points.emplace_back(Number(point[0], "'profile'"), Number(point[1], "'profile'"));
        }
        // smooth normals: each point's normal is the mean of its two segments' normals
        for (size_t i = 0; i < points.size(); ++i) {
          // The first and last points have one neighbour and stand in for the other themselves, so
          // their normal is that of their single segment.
          const glm::vec2 prev = points[i > 0 ? i - 1 : i];
          const glm::vec2 next = points[i + 1 < points.size() ? i + 1 : i];
          const glm::vec2 d = next - prev;
          // Turns the direction a quarter so that a profile written from bottom to top has normals
          // pointing outwards: from (0.5, 0) to (0.5, 1) the direction is (0, 1) and the normal
          // (1, 0).
          glm::vec2 n{d.y, -d.x};
          // Neighbours on the same point give no direction, so the normal points straight out.
          n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec2(1, 0);
          p.profile.push_back({std::max(0.0f, points[i].x), points[i].y, n});
        }
        break;
      }
    }
  } catch (const Fault& f) {
    throw Fault(p.Where() + ": " + f.what());
  }
  return p;
}

// Reads one file and all that it builds on into a single Source. Load opens a file and Parse reads
// its text, calling Load again for 'extends' and 'include'. The reader function is kept by
// reference and must outlive the Reader.
class Reader {
 public:
  explicit Reader(const FileReader& read) : read(read) {}

  Source Load(const std::string& file) {
    // Only files still open count, so the same gear may be included twice side by side; a file met
    // again inside itself would never end.
    if (std::find(stack.begin(), stack.end(), file) != stack.end())
      throw FileFault(stack.back() + ": builds on itself through " + file);
    if (stack.size() >= kMaxIncludeDepth) throw FileFault(file + ": files build on each other too deeply");
    stack.push_back(file);
    std::string error;
    std::optional<std::string> text = read(file, &error);
    if (!text) {
      stack.pop_back();
      throw FileFault(file + ": " + (error.empty() ? "cannot be read" : error));
    }
    Source source;
    try {
      // A Fault gets its file's name here and becomes a FileFault. One from a nested file is not a
      // Fault, so it passes through untouched and is not prefixed twice. The stack is not unwound
      // then, as a FileFault ends the whole reading.
      source = Parse(file, *text);
    } catch (const Fault& f) {
      throw FileFault(file + ": " + f.what());
    }
    stack.pop_back();
    return source;
  }

  // The order of the steps is part of the format: first the base file, then bones and colours,
  // then 'remove' and 'reshape', and only then this file's own parts and includes. So 'remove' and
  // 'reshape' reach inherited parts only.
  Source Parse(const std::string& file, std::string_view text) {
    json j;
    try {
      j = json::parse(text);
    } catch (const json::parse_error& e) {
      throw Fault("not JSON: " + std::string(e.what()));
    }
    if (!j.is_object()) throw Fault("must be a JSON object");
    static const std::set<std::string> kKeys = {"extends", "bones", "colours", "remove",
                                                "reshape", "parts", "include", "about"};
    for (auto& [key, value] : j.items())
      if (!kKeys.contains(key)) throw Fault("unknown key '" + key + "'");

    Source source;
    // Everything the base holds is taken over, and the steps below change that copy. Inherited
    // parts and bones keep their own file for messages; only the source as a whole takes this
    // file's name.
    if (j.contains("extends")) source = Load(Get<std::string>(j, "extends", ""));
    source.file = file;

    if (auto it = j.find("bones"); it != j.end()) {
      if (!it->is_array()) throw Fault("'bones' must be a list");
      for (const json& b : *it) AddBone(source, b, file);
    }
    if (auto it = j.find("colours"); it != j.end()) {
      if (!it->is_object()) throw Fault("'colours' must be an object");
      // Replaces an inherited colour of the same name. Parts hold names that are resolved at build
      // time, so inherited parts change colour as well.
      for (auto& [name, value] : it->items()) source.colours[name] = ParseColourEntry(value, name);
    }
    if (auto it = j.find("remove"); it != j.end()) {
      if (!it->is_array()) throw Fault("'remove' must be a list of part names");
      for (const json& name : *it) {
        if (!name.is_string()) throw Fault("'remove' must be a list of part names");
        const std::string n = name.get<std::string>();
        const size_t before = source.parts.size();
        // Matching the group takes off a whole piece of included gear by one name.
        std::erase_if(source.parts, [&](const Part& p) { return p.name == n || p.group == n; });
        // Naming the same part twice is a fault as well, since the first mention has already taken
        // it out.
        if (source.parts.size() == before) throw Fault("'remove' names '" + n + "', which no part has");
      }
    }
    if (auto it = j.find("reshape"); it != j.end()) Reshape(source, *it);
    if (auto it = j.find("parts"); it != j.end()) {
      if (!it->is_array()) throw Fault("'parts' must be a list");
      int index = 0;
      for (const json& part : *it) {
        // The index counts written entries, so all copies of a repeated part report the same one.
        Part p = ParsePart(part, file, index);
        Repeat(source, p, part);
        ++index;
      }
    }
    if (auto it = j.find("include"); it != j.end()) {
      if (!it->is_array()) throw Fault("'include' must be a list");
      // Comes last so that every colour this file defines is in the table before the gear's
      // colours are added.
      for (const json& inc : *it) Include(source, inc);
    }
    return source;
  }

 private:
  // An entry is either a plain colour or an object that can also give it a shade and a tint slot;
  // a plain one has no slot.
  static ColourEntry ParseColourEntry(const json& value, const std::string& name) {
    ColourEntry entry;
    const std::string what = "colour '" + name + "'";
    if (value.is_object()) {
      try {
        entry.slot = Get<std::string>(value, "slot", "");
        if (!value.contains("colour")) throw Fault("has no 'colour'");
        entry.colour = ParseColour(value["colour"], "'colour'");
        entry.colour.shade = Get<float>(value, "shade", 1.0f);
      } catch (const Fault& f) {
        throw Fault(what + ": " + f.what());
      }
      return entry;
    }
    entry.colour = ParseColour(value, what);
    return entry;
  }

  static void AddBone(Source& source, const json& b, const std::string& file) {
    if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) throw Fault("every bone needs a 'name'");
    Bone bone;
    bone.file = file;
    bone.name = b["name"].get<std::string>();
    try {
      // A bone written without a parent hangs from the first bone known so far, inherited ones
      // included; if there is none yet, it has no parent.
      bone.parent = Get<std::string>(b, "parent", source.bones.empty() ? "" : source.bones.front().name);
      bone.at = GetVec3(b, "at", glm::vec3(0));
      bone.rotation = EulerDegrees(GetVec3(b, "rotate", glm::vec3(0)));
      bone.scale = GetVec3(b, "scale", glm::vec3(1));
      const bool mirror = Get<bool>(b, "mirror", false);
      Put(source, bone);
      if (mirror) {
        const std::string twin = TwinName(bone.name);
        if (twin == bone.name) throw Fault("is mirrored, but its name does not end in _l or _r");
        Bone copy = bone;
        copy.name = twin;
        // A twin hangs from its parent's twin: a hand_r on arm_r gives a hand_l on arm_l, while a
        // parent with no side, such as "spine", is shared by both.
        copy.parent = TwinName(bone.parent);
        copy.at.x = -copy.at.x;
        // Mirroring across x keeps a turn about x and reverses those about y and z, so a rotate of
        // [10, 20, 0] becomes [10, -20, 0]. With the twin's axes mirrored like this, the builder
        // can mirror a part by just negating x in the twin's space.
        copy.rotation = glm::quat(copy.rotation.w, copy.rotation.x, -copy.rotation.y, -copy.rotation.z);
        Put(source, copy);
      }
    } catch (const Fault& f) {
      throw Fault("bone '" + bone.name + "': " + f.what());
    }
  }

  /// "reshape": [{"part": "tunic", "scale": [1.2, 1, 1.1], "at": [0, 0.02, 0]}]
  /// resizes the inherited parts of that name in their own frame and moves
  /// them by `at` on their bone, so that a build can be stouter or rounder
  /// without copying the body. Gear is sized by its include instead.
  static void Reshape(Source& source, const json& list) {
    if (!list.is_array()) throw Fault("'reshape' must be a list of {part, at, scale}");
    for (const json& r : list) {
      if (!r.is_object() || !r.contains("part") || !r["part"].is_string()) throw Fault("every reshape needs a 'part'");
      const std::string name = r["part"].get<std::string>();
      try {
        for (auto& [key, value] : r.items())
          if (key != "part" && key != "at" && key != "scale") throw Fault("unknown key '" + key + "'");
        const glm::vec3 at = GetVec3(r, "at", glm::vec3(0));
        const glm::vec3 scale = GetVec3(r, "scale", glm::vec3(1));
        // A scale of 0 would flatten the part and a negative one would mirror it.
        if (glm::any(glm::lessThanEqual(scale, glm::vec3(0)))) throw Fault("'scale' must be above 0");
        bool found = false;
        for (Part& p : source.parts) {
          // Copies made by 'repeat' share a name, so they are all reshaped.
          if (p.name != name) continue;
          found = true;
          // The scale stands on the right and so acts before the part is placed, the move on the
          // left after. For a part placed 1 up, with scale 2 and 'at' 0.5 up, a point at height
          // 0.1 goes to 0.2, then 1.2, then 1.7; the scale does not push the part away from its
          // place.
          p.place = glm::translate(glm::mat4(1), at) * p.place * glm::scale(glm::mat4(1), scale);
        }
        if (!found) throw Fault("names no part");
      } catch (const Fault& f) {
        throw Fault("reshape '" + name + "': " + f.what());
      }
    }
  }

  /// Adds a bone, or replaces the one of that name (a derived file moving it).
  static void Put(Source& source, const Bone& bone) {
    for (Bone& existing : source.bones)
      if (existing.name == bone.name) {
        // The bone keeps its position in the list, and its children still find it because they
        // name their parent instead of pointing to it.
        existing = bone;
        return;
      }
    source.bones.push_back(bone);
  }

  /// A part with "repeat": [{"count": n, "step": [x, y, z]}, ...] stands once
  /// for every combination of counts, stepped along each; "alternate" colours
  /// every other one, as on a chequered board.
  static void Repeat(Source& source, const Part& part, const json& j) {
    auto it = j.find("repeat");
    if (it == j.end()) {
      source.parts.push_back(part);
      return;
    }
    struct Axis {
      int count;
      glm::vec3 step;
    };
    std::vector<Axis> axes;
    // Starts as the part's own colour, so without 'alternate' every copy looks alike.
    ColourRef alternate = part.colour;
    try {
      if (!it->is_array() || it->empty()) throw Fault("'repeat' must be a list of {count, step}");
      for (const json& axis : *it) {
        if (!axis.is_object()) throw Fault("'repeat' must be a list of {count, step}");
        const int count = Get<int>(axis, "count", 0);
        constexpr int kMaxRepeat = 64;
        // The limit holds for each axis by itself.
        if (count < 1 || count > kMaxRepeat) throw Fault("a repeat 'count' must be 1 to 64");
        axes.push_back({count, GetVec3(axis, "step", glm::vec3(0))});
      }
      if (j.contains("alternate")) alternate = ParseColour(j["alternate"], "'alternate'");
      // ParseColour reads no shade, so the alternate colour takes over the part's.
      alternate.shade = part.colour.shade;
    } catch (const Fault& f) {
      throw Fault(part.Where() + ": " + f.what());
    }
    // Works as a counter with one digit for each axis, the first turning fastest. Counts of 2 and
    // 3 give (0,0), (1,0), (0,1), (1,1), (0,2), (1,2).
    std::vector<int> at(axes.size(), 0);
    for (;;) {
      Part copy = part;
      glm::vec3 offset(0);
      int parity = 0;
      for (size_t a = 0; a < axes.size(); ++a) {
        offset += axes[a].step * static_cast<float>(at[a]);
        parity += at[a];
      }
      // The offset is applied after the part's own placement, so steps run along the bone's axes
      // however the part is turned or scaled.
      copy.place = glm::translate(glm::mat4(1), offset) * part.place;
      // With two axes, (1,0) and (0,1) have odd sums and take the alternate colour, while (0,0)
      // and (1,1) do not, which makes the chequered pattern.
      if (parity % 2 == 1) copy.colour = alternate;
      source.parts.push_back(std::move(copy));
      // Advances the counter: a digit that reaches its count goes back to 0 and carries into the
      // next. When the last one carries too, a equals the number of axes and every combination has
      // been made.
      size_t a = 0;
      while (a < axes.size() && ++at[a] == axes[a].count) at[a++] = 0;
      if (a == axes.size()) break;
    }
  }

  // Loads another file as gear and adds its parts to this source, all on one bone, under one group
  // and moved by the include's placement.
  void Include(Source& source, const json& inc) {
    if (!inc.is_object() || !inc.contains("file") || !inc["file"].is_string())
      throw Fault("every include needs a 'file'");
    const std::string gearFile = inc["file"].get<std::string>();
    std::string bone, group;
    glm::mat4 place{1.0f};
    bool mirror = false;
    try {
      bone = Get<std::string>(inc, "bone", "");
      group = Get<std::string>(inc, "name", "");
      mirror = Get<bool>(inc, "mirror", false);
      place = Placement(inc);
    } catch (const Fault& f) {
      throw Fault("include '" + gearFile + "': " + f.what());
    }
    if (group.empty()) {
      // the file's stem names the gear, so that a derived model can remove it
      const size_t slash = gearFile.find_last_of('/');
      // "gear/helmet.json" gives "helmet".
      group = gearFile.substr(slash == std::string::npos ? 0 : slash + 1);
      if (const size_t dot = group.rfind('.'); dot != std::string::npos) group.resize(dot);
    }
    Source gear = Load(gearFile);
    if (!gear.bones.empty())
      throw FileFault(gearFile + ": gear has no bones of its own; it rides on the bone it is included on");
    // try_emplace keeps an entry that is already there, so a colour name used by both the gear and
    // its wearer takes the wearer's colour. Between two includes, the earlier one wins.
    for (auto& [name, entry] : gear.colours) source.colours.try_emplace(name, entry);  // ours win
    for (Part& p : gear.parts) {
      // Overrides any bone the gear's part names; an empty one means the model's first bone.
      p.bone = bone;
      // Also replaces the group of gear nested within this gear, so removing the outer name takes
      // the nested parts too.
      p.group = group;
      p.place = place * p.place;
      // A part mirrored by both its own file and the include still gets two copies, not four.
      p.mirror = p.mirror || mirror;
      source.parts.push_back(std::move(p));
    }
  }

  const FileReader& read;
  // The files being read now, outermost first; the last is the one whose text is being parsed.
  std::vector<std::string> stack;
};

}  // namespace

namespace model_source {

// Load turns each Fault into a FileFault, so this is the only one of the two that can arrive;
// callers get a plain runtime_error with the same message.
Source ReadSource(const FileReader& read, const std::string& file) {
  Reader reader(read);
  try {
    return reader.Load(file);
  } catch (const FileFault& f) {
    throw std::runtime_error(f.what());
  }
}

Source ParseSource(std::string_view name, std::string_view text) {
  // Refuses each file, so text with 'extends' or 'include' ends in a fault that names the file it
  // asked for. It is a named object because the Reader keeps only a reference, and a temporary
  // would be gone before Parse runs.
  const FileReader none = [](std::string_view path, std::string* error) -> std::optional<std::string> {
    if (error) *error = "cannot build on other files here";
    return std::nullopt;
  };
  Reader reader(none);
  try {
    // Calls Parse without Load, so nothing has yet put a file name on a Fault; the handler below
    // adds the given one.
    return reader.Parse(std::string(name), text);
  } catch (const Fault& f) {
    throw std::runtime_error(std::string(name) + ": " + f.what());
  } catch (const FileFault& f) {
    throw std::runtime_error(f.what());
  }
}

}  // namespace model_source

}  // namespace engine
