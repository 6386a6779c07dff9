/*
 * Turns JSON text into trees of EffectPart and builds particle systems from them. LoadFolder hands
 * the files to Load, which reads each one through ParsePart and stores the tree under the file's
 * stem; Build later walks a stored tree and adds one system for each part. The value readers take
 * a location text that grows with each level, so a fault can name the file, the child and the key.
 * Faults reach Load as exceptions, so a half-read effect never enters the map.
 */
#include "engine/particles/effect_library.h"

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

using json = nlohmann::json;

// The keys accepted at every level, for the root and children alike. A key that ParsePart learns
// to read must be added here too, or files that use it are refused.
const std::set<std::string, std::less<>> kKeys = {
    "name",         "offset",         "turn",         "rotation", "children", "duration", "looping", "delay",
    "playOnEnable", "unscaled",       "maxParticles", "rate",     "bursts",   "shape",    "radius",  "angle",
    "box",          "lifetime",       "speed",        "size",     "spin",     "colour",   "gravity", "drag",
    "sizeOverLife", "colourOverLife", "space",        "blend",    "sprite",   "whenDone",
};

FloatRange Range(const json& j, const std::string& where) {
  // A lone number becomes a range with equal ends: 2 gives {2, 2}.
  if (j.is_number()) return {j.get<float>(), j.get<float>()};
  if (!j.is_array() || j.size() != 2) FailAt(where, "a range is a number or [min, max]");
  FloatRange r{NumberAt(j[0], where), NumberAt(j[1], where)};
  // Equal ends pass, reversed ones do not. The lifetime check in ParsePart relies on this order
  // when it tests min alone.
  if (r.max < r.min) FailAt(where, "the range's max is below its min");
  return r;
}

glm::vec3 Vector(const json& j, const std::string& where) {
  if (!j.is_array() || j.size() != 3) FailAt(where, "expected [x, y, z]");
  return {NumberAt(j[0], where), NumberAt(j[1], where), NumberAt(j[2], where)};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Marks a character that is no hex digit; Colour tests for a negative result before it uses the
  // digits.
  return -1;
}

glm::vec4 Colour(const json& j, const std::string& where) {
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') FailAt(where, "a colour is #RRGGBB or #RRGGBBAA");
    glm::vec4 c{1.0f};
    // Each step reads two digits past the '#', and i / 2 picks the component. "#FF8000" runs with
    // i = 0, 2, 4 and gives 1, 128/255 (about 0.5) and 0; alpha keeps its initial 1. Nine
    // characters add a fourth step, which sets alpha.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
      const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
      if (hi < 0 || lo < 0) FailAt(where, "'" + text + "' is not a hex colour");
      c[static_cast<int>(i / 2)] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return c;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) FailAt(where, "a colour is \"#RRGGBB\" or [r, g, b, a]");
  glm::vec4 c{1.0f};
  // Numbers are taken as written, without the division by 255 that hex digits get. With three of
  // them alpha stays 1.
  for (size_t i = 0; i < j.size(); ++i) c[static_cast<int>(i)] = NumberAt(j[i], where);
  return c;
}

template <class E>
E Choice(const json& j, const std::string& where, std::initializer_list<std::pair<const char*, E>> names) {
  std::string known;
  // A value that is not a string skips the search and gets the same message as an unknown name,
  // where get would throw a less helpful type error.
  if (j.is_string())
    for (auto& [name, value] : names)
      if (j.get<std::string>() == name) return value;
  // The message lists the accepted names in table order: "up" for a space reports that it is not
  // one of world, local.
  for (auto& [name, value] : names) known += std::string(known.empty() ? "" : ", ") + name;
  FailAt(where, j.dump() + " is not one of " + known);
}

ColourGradient Gradient(const json& j, const std::string& where) {
  if (!j.is_array() || j.empty()) FailAt(where, "a gradient is a list of [t, colour]");
  ColourGradient g;
  for (const json& key : j) {
    if (!key.is_array() || key.size() != 2) FailAt(where, "a gradient key is [t, colour]");
    const float t = NumberAt(key[0], where);
    // Keys must come in order of time, but two may share the same t.
    if (!g.keys.empty() && t < g.keys.back().t) FailAt(where, "gradient keys go back in time");
    g.keys.push_back({t, Colour(key[1], where)});
  }
  return g;
}

Burst ParseBurst(const json& j, const std::string& where) {
  if (!j.is_object() || !j.contains("count"))
    FailAt(where, "a burst is { \"time\", \"count\", \"cycles\", \"interval\" }");
  Burst b;
  b.time = j.contains("time") ? NumberAt(j["time"], where) : 0;
  // The count is read as a range and cut to whole numbers: [2.7, 5.9] becomes 2 to 5, and a plain
  // 8 becomes 8 to 8.
  const FloatRange count = Range(j["count"], where + ": count");
  b.minCount = static_cast<int>(count.min);
  b.maxCount = static_cast<int>(count.max);
  b.cycles = j.contains("cycles") ? static_cast<int>(NumberAt(j["cycles"], where)) : 1;
  b.interval = j.contains("interval") ? NumberAt(j["interval"], where) : 0.1f;
  return b;
}

EffectPart ParsePart(const json& j, const std::string& where) {
  if (!j.is_object()) FailAt(where, "an effect is an object");
  // Unknown keys fail before any value is read, so a misspelt key is reported and does not
  // silently leave a default in place.
  for (auto& [key, value] : j.items())
    if (!kKeys.contains(key)) FailAt(where, "unknown key '" + key + "'");
  EffectPart part;
  ParticleSettings& s = part.settings;
  auto at = [&](const char* key) { return where + ": " + key; };
  // Asked before each lookup, because operator[] on a const json must not be given an absent key.
  // A setting left out keeps the default it has in ParticleSettings.
  auto has = [&](const char* key) { return j.contains(key); };
  if (has("name")) part.name = j["name"].get<std::string>();
  if (has("offset")) part.offset = Vector(j["offset"], at("offset"));
  // "turn" places the part's object, while "rotation" further down is a range in the particle
  // settings. The similar field names are easy to mix up.
  if (has("turn")) part.rotation = Vector(j["turn"], at("turn"));
  if (has("duration")) s.duration = NumberAt(j["duration"], at("duration"));
  if (has("looping")) s.looping = j["looping"].get<bool>();
  if (has("delay")) s.startDelay = NumberAt(j["delay"], at("delay"));
  if (has("playOnEnable")) s.playOnEnable = j["playOnEnable"].get<bool>();
  if (has("unscaled")) s.unscaledTime = j["unscaled"].get<bool>();
  if (has("maxParticles")) s.maxParticles = static_cast<int>(NumberAt(j["maxParticles"], at("maxParticles")));
  if (has("rate")) s.rate = NumberAt(j["rate"], at("rate"));
  if (has("bursts")) {
    if (!j["bursts"].is_array()) FailAt(at("bursts"), "a list of bursts");
    for (const json& b : j["bursts"]) s.bursts.push_back(ParseBurst(b, at("bursts")));
  }
  if (has("shape"))
    s.shape = Choice<EmitShape>(j["shape"], at("shape"),
                                {{"point", EmitShape::Point},
                                 {"sphere", EmitShape::Sphere},
                                 {"hemisphere", EmitShape::Hemisphere},
                                 {"cone", EmitShape::Cone},
                                 {"ring", EmitShape::Ring},
                                 {"box", EmitShape::Box}});
  if (has("radius")) s.radius = NumberAt(j["radius"], at("radius"));
  if (has("angle")) s.angle = NumberAt(j["angle"], at("angle"));
  if (has("box")) s.boxSize = Vector(j["box"], at("box"));
  if (has("lifetime")) s.lifetime = Range(j["lifetime"], at("lifetime"));
  if (has("speed")) s.speed = Range(j["speed"], at("speed"));
  if (has("size")) s.size = Range(j["size"], at("size"));
  if (has("rotation")) s.rotation = Range(j["rotation"], at("rotation"));
  if (has("spin")) s.spin = Range(j["spin"], at("spin"));
  if (has("colour")) {
    // The type of the first element tells the forms apart. ["#FFE066", "#FFFFFF"] is a pair; [1,
    // 0.5, 0] starts with a number and is one colour, stored in both ends.
    const json& c = j["colour"];
    // one colour, or a pair to pick between
    if (c.is_array() && c.size() == 2 && !c[0].is_number()) {
      s.colourA = Colour(c[0], at("colour"));
      s.colourB = Colour(c[1], at("colour"));
    } else {
      s.colourA = s.colourB = Colour(c, at("colour"));
    }
  }
  if (has("gravity")) s.gravity = Vector(j["gravity"], at("gravity"));
  if (has("drag")) s.drag = NumberAt(j["drag"], at("drag"));
  if (has("sizeOverLife")) s.sizeOverLife = ParseCurve(j["sizeOverLife"], at("sizeOverLife"));
  if (has("colourOverLife")) s.colourOverLife = Gradient(j["colourOverLife"], at("colourOverLife"));
  if (has("space"))
    s.space = Choice<SimulationSpace>(j["space"], at("space"),
                                      {{"world", SimulationSpace::World}, {"local", SimulationSpace::Local}});
  if (has("blend"))
    s.blend = Choice<ParticleBlend>(j["blend"], at("blend"),
                                    {{"alpha", ParticleBlend::Alpha}, {"additive", ParticleBlend::Additive}});
  if (has("sprite")) s.sprite = j["sprite"].get<std::string>();
  if (has("whenDone"))
    s.whenDone = Choice<WhenDone>(
        j["whenDone"], at("whenDone"),
        {{"nothing", WhenDone::Nothing}, {"deactivate", WhenDone::Deactivate}, {"destroy", WhenDone::Destroy}});
  // Tested after all keys are read, so the defaults are held to the same rule as given values.
  if (s.duration <= 0) FailAt(at("duration"), "must be above 0");
  if (s.lifetime.min <= 0) FailAt(at("lifetime"), "must be above 0");
  if (has("children")) {
    if (!j["children"].is_array()) FailAt(at("children"), "a list of effects");
    size_t n = 0;
    for (const json& child : j["children"]) {
      // The location grows by one level for each child, counted from 1, as in "burst.json: child
      // 2: size". An unnamed second child is called "part2".
      EffectPart c = ParsePart(child, where + ": child " + std::to_string(++n));
      if (c.name.empty()) c.name = "part" + std::to_string(n);
      part.children.push_back(std::move(c));
    }
  }
  return part;
}

}  // namespace

bool EffectLibrary::LoadFolder(const Assets& assets, std::string_view folder, std::string* error) {
  return LoadDataFolder(assets, folder, error, [this](const std::vector<SourceFile>& files, std::string* faults) {
    return Load(files, faults);
  });
}

bool EffectLibrary::Load(const std::vector<SourceFile>& files, std::string* error) {
  std::string faults;
  for (const SourceFile& file : files) {
    // The key is the file name without folder and extension: "effects/merge_burst.json" is found
    // as "merge_burst", even if the file gives its root another name.
    const std::string name = std::filesystem::path(file.name).stem().string();
    try {
      EffectPart root = ParsePart(json::parse(file.text), file.name);
      if (root.name.empty()) root.name = name;
      // Reached only after the whole file has parsed, so a broken file leaves an effect already
      // stored under that name as it was.
      effects[name] = std::move(root);
    } catch (const json::exception& e) {
      // The loop goes on after a fault: one call reports each broken file, and the good ones are
      // stored even when the result is false.
      faults += file.name + ": " + e.what() + "\n";
    } catch (const DataFault& e) {
      faults += std::string(e.what()) + "\n";
    }
  }
  // Drops the line break after the last fault.
  if (!faults.empty()) faults.pop_back();
  // Written on success too, which clears any text left from an earlier call.
  if (error) *error = faults;
  return faults.empty();
}

const EffectPart* EffectLibrary::Find(std::string_view name) const {
  // The map's transparent comparison takes the string_view as it is. The returned pointer stays
  // good while other effects are added, since map nodes do not move.
  auto it = effects.find(name);
  return it == effects.end() ? nullptr : &it->second;
}

std::vector<std::string> EffectLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(effects.size());
  // The map is ordered, so the names come out sorted.
  for (auto& [name, effect] : effects) names.push_back(name);
  return names;
}

ParticleSystem* EffectLibrary::Build(GameObject& root, std::string_view name) const {
  const EffectPart* effect = Find(name);
  if (!effect) {
    LogError("No particle effect '" + std::string(name) + "'");
    return nullptr;
  }
  return &Build(root, *effect);
}

ParticleSystem& EffectLibrary::Build(GameObject& root, const EffectPart& effect) {
  // Children are built first, to any depth, each on an object of its own. The offset and turn are
  // applied by the parent's loop, so those of the effect passed in from outside are not used and
  // the caller's object keeps its place.
  for (const EffectPart& child : effect.children) {
    GameObject& object = root.CreateChild(child.name);
    object.transform.localPosition = child.offset;
    object.transform.localRotation = EulerDegrees(child.rotation);
    Build(object, child);
  }
  ParticleSystem& system = root.Add<ParticleSystem>();
  system.settings = effect.settings;
  return system;
}

}  // namespace engine
