#include "engine/animation/clip_library.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"

namespace engine {

namespace {

using json = nlohmann::json;

/// A fault in a file; the message says where in it.
struct ClipFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw ClipFault(where + ": " + what); }

float Number(const json& j, const std::string& where) {
  if (!j.is_number()) Fail(where, "expected a number, found " + j.dump());
  return j.get<float>();
}

Curve ParseCurve(const json& j, const std::string& where) {
  bool linear = false;
  const json* keys = &j;
  if (j.is_object()) {
    linear = j.value("linear", false);
    if (!j.contains("keys")) Fail(where, "a curve object needs \"keys\"");
    keys = &j["keys"];
  }
  if (!keys->is_array() || keys->empty()) Fail(where, "expected a list of keys [time, value]");
  Curve curve;
  curve.interpolation = linear ? CurveInterpolation::Linear : CurveInterpolation::Hermite;
  std::vector<bool> sloped;
  for (size_t i = 0; i < keys->size(); ++i) {
    const json& k = (*keys)[i];
    const std::string at = where + ": key " + std::to_string(i + 1);
    if (!k.is_array() || k.size() < 2 || k.size() > 4) Fail(at, "a key is [time, value] with up to two slopes");
    Keyframe key{Number(k[0], at), Number(k[1], at), 0, 0};
    if (k.size() >= 3) key.inTangent = key.outTangent = Number(k[2], at);
    if (k.size() == 4) key.outTangent = Number(k[3], at);
    if (!curve.keys.empty() && key.time <= curve.keys.back().time) Fail(at, "time does not move forward");
    curve.keys.push_back(key);
    sloped.push_back(k.size() >= 3);
  }
  const std::vector<Keyframe> given = curve.keys;
  curve.SmoothTangents();
  for (size_t i = 0; i < given.size(); ++i)
    if (sloped[i]) curve.keys[i] = given[i];
  return curve;
}

/// Fills the axes named by each key of `j` ("x", "yz", ...).
void ParseAxes(const json& j, std::array<Curve, 3>& axes, float length, const std::string& where) {
  if (!j.is_object()) Fail(where, "expected an object of axes such as \"x\" or \"xz\"");
  for (auto& [names, keys] : j.items()) {
    const std::string at = where + "." + names;
    if (names.empty() || names.find_first_not_of("xyz") != std::string::npos) Fail(at, "axes are x, y and z");
    Curve curve = ParseCurve(keys, at);
    if (curve.EndTime() > length + 1e-4f) Fail(at, "a key lies past the clip's length");
    for (char axis : names) axes[static_cast<size_t>(axis - 'x')] = curve;
  }
}

std::shared_ptr<AnimationClip> ParseClip(const std::string& name, const json& j, const std::string& where) {
  if (!j.is_object()) Fail(where, "a clip is an object");
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  if (!j.contains("length")) Fail(where, "a clip needs a \"length\" in seconds");
  clip->length = Number(j["length"], where + ": length");
  if (clip->length <= 0) Fail(where, "the length must be above 0");
  clip->loop = j.value("loop", false);
  if (j.contains("bones")) {
    if (!j["bones"].is_object()) Fail(where, "\"bones\" is an object by bone name");
    for (auto& [bone, channels] : j["bones"].items()) {
      const std::string at = where + ": bone '" + bone + "'";
      if (!channels.is_object()) Fail(at, "expected \"rotate\", \"move\" or \"scale\"");
      BoneChannels c;
      c.bone = bone;
      for (auto& [kind, axes] : channels.items()) {
        if (kind == "rotate") {
          ParseAxes(axes, c.rotation, clip->length, at + ": rotate");
        } else if (kind == "move") {
          ParseAxes(axes, c.position, clip->length, at + ": move");
        } else if (kind == "scale") {
          ParseAxes(axes, c.scale, clip->length, at + ": scale");
        } else {
          Fail(at, "unknown channel '" + kind + "' (rotate, move, scale)");
        }
      }
      clip->bones.push_back(std::move(c));
    }
  }
  if (j.contains("events")) {
    if (!j["events"].is_array()) Fail(where, "\"events\" is a list");
    for (const json& e : j["events"]) {
      if (!e.is_object() || !e.contains("time") || !e.contains("name") || !e["name"].is_string())
        Fail(where, "an event is { \"time\": seconds, \"name\": text }");
      const float time = Number(e["time"], where + ": event time");
      if (time < 0 || time > clip->length)
        Fail(where, "event '" + e["name"].get<std::string>() + "' lies outside the clip");
      clip->events.push_back({time, e["name"].get<std::string>()});
    }
    // in time order; events at one time keep their file order
    for (size_t i = 1; i < clip->events.size(); ++i)
      for (size_t k = i; k > 0 && clip->events[k].time < clip->events[k - 1].time; --k)
        std::swap(clip->events[k], clip->events[k - 1]);
  }
  return clip;
}

/// Builds controllers, following "extends" first.
class ControllerBuilder {
 public:
  struct Source {
    const json* body;
    std::string file;
  };

  ControllerBuilder(std::map<std::string, Source, std::less<>>& sources,
                    const std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& clips,
                    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& built)
      : sources(sources), clips(clips), built(built) {}

  const AnimatorController& Build(const std::string& name) {
    if (auto it = built.find(name); it != built.end()) return *it->second;
    const Source& source = sources.at(name);
    const std::string where = source.file + ": controller '" + name + "'";
    if (!building.insert(name).second) Fail(where, "extends itself");
    struct Done {
      std::set<std::string>& set;
      const std::string& name;
      ~Done() { set.erase(name); }
    } done{building, name};  // also when a fault leaves early
    const json& j = *source.body;
    if (!j.is_object()) Fail(where, "a controller is an object");

    AnimatorController c;
    if (j.contains("extends")) {
      const std::string parent = j["extends"].is_string() ? j["extends"].get<std::string>() : "";
      if (!sources.contains(parent)) Fail(where, "extends an unknown controller '" + parent + "'");
      c = Build(parent);
    }
    c.name = name;
    if (j.contains("parameters")) Parameters(c, j["parameters"], where);
    if (j.contains("states")) States(c, j["states"], where);
    if (c.states.empty()) Fail(where, "has no states");
    if (j.contains("default")) {
      c.defaultState = StateIndex(c, j["default"], where + ": default");
    } else if (!j.contains("extends")) {
      Fail(where, "needs a \"default\" state");
    }
    if (j.contains("transitions")) {
      if (!j["transitions"].is_array()) Fail(where, "\"transitions\" is a list");
      size_t n = 0;
      for (const json& t : j["transitions"])
        c.transitions.push_back(Transition(c, t, where + ": transition " + std::to_string(++n)));
    }
    auto shared = std::make_shared<const AnimatorController>(std::move(c));
    built[name] = shared;
    return *shared;
  }

 private:
  static void AddParameter(AnimatorController& c, const std::string& name, ParameterKind kind, int initial,
                           const std::string& where) {
    const int existing = c.FindParameter(name);
    if (existing >= 0) {
      if (c.parameters[static_cast<size_t>(existing)].kind != kind)
        Fail(where, "parameter '" + name + "' changes kind");
      c.parameters[static_cast<size_t>(existing)].initial = initial;
      return;
    }
    c.parameters.push_back({name, kind, initial});
  }

  static void Parameters(AnimatorController& c, const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "\"parameters\" is an object");
    for (auto& [kind, list] : j.items()) {
      const std::string at = where + ": parameters." + kind;
      if (kind == "triggers") {
        if (!list.is_array()) Fail(at, "a list of names");
        for (const json& name : list) {
          if (!name.is_string()) Fail(at, "a list of names");
          AddParameter(c, name.get<std::string>(), ParameterKind::Trigger, 0, at);
        }
      } else if (kind == "bools" || kind == "ints") {
        if (!list.is_object()) Fail(at, "an object of names and first values");
        for (auto& [name, value] : list.items()) {
          if (kind == "bools" && !value.is_boolean()) Fail(at + "." + name, "expected true or false");
          if (kind == "ints" && !value.is_number_integer()) Fail(at + "." + name, "expected a whole number");
          AddParameter(c, name, kind == "bools" ? ParameterKind::Bool : ParameterKind::Int,
                       kind == "bools" ? (value.get<bool>() ? 1 : 0) : value.get<int>(), at);
        }
      } else {
        Fail(at, "unknown kind (triggers, bools, ints)");
      }
    }
  }

  void States(AnimatorController& c, const json& j, const std::string& where) const {
    if (!j.is_object()) Fail(where, "\"states\" is an object by state name");
    for (auto& [name, body] : j.items()) {
      const std::string at = where + ": state '" + name + "'";
      if (!body.is_object() || !body.contains("clip") || !body["clip"].is_string())
        Fail(at, "a state is { \"clip\": name, \"speed\": factor }");
      const std::string clipName = body["clip"].get<std::string>();
      auto clip = clips.find(clipName);
      if (clip == clips.end()) Fail(at, "unknown clip '" + clipName + "'");
      AnimatorState state{name, clip->second, body.contains("speed") ? Number(body["speed"], at + ": speed") : 1.0f};
      if (state.speed < 0) Fail(at, "speed must not be negative");
      if (const int existing = c.FindState(name); existing >= 0) {
        c.states[static_cast<size_t>(existing)] = state;
      } else {
        c.states.push_back(state);
      }
    }
  }

  static int StateIndex(const AnimatorController& c, const json& j, const std::string& where) {
    const int index = j.is_string() ? c.FindState(j.get<std::string>()) : -1;
    if (index < 0) Fail(where, "unknown state " + j.dump());
    return index;
  }

  static int ParameterIndex(const AnimatorController& c, const std::string& name, ParameterKind kind,
                            const std::string& where) {
    const int index = c.FindParameter(name);
    if (index < 0 || c.parameters[static_cast<size_t>(index)].kind != kind)
      Fail(where, "no such parameter '" + name + "' of that kind");
    return index;
  }

  static AnimatorTransition Transition(const AnimatorController& c, const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "a transition is an object");
    AnimatorTransition t;
    if (!j.contains("from") || !j.contains("to")) Fail(where, "needs \"from\" and \"to\"");
    t.from = j["from"] == "any" ? AnimatorTransition::kAnyState : StateIndex(c, j["from"], where + ": from");
    t.to = StateIndex(c, j["to"], where + ": to");
    for (auto& [key, value] : j.items()) {
      if (key == "from" || key == "to") continue;
      if (key == "fade") {
        t.fade = Number(value, where + ": fade");
      } else if (key == "exitTime") {
        t.hasExitTime = true;
        t.exitTime = Number(value, where + ": exitTime");
      } else if (key == "self") {
        t.toSelf = value.get<bool>();
      } else if (key == "trigger") {
        const json names = value.is_array() ? value : json::array({value});
        for (const json& name : names) {
          if (!name.is_string()) Fail(where, "a trigger is named");
          t.conditions.push_back(
              {ConditionKind::Trigger, ParameterIndex(c, name.get<std::string>(), ParameterKind::Trigger, where), 0});
        }
      } else if (key == "bool") {
        if (!value.is_object()) Fail(where, "\"bool\" is { name: true or false }");
        for (auto& [name, wanted] : value.items())
          t.conditions.push_back(
              {ConditionKind::BoolIs, ParameterIndex(c, name, ParameterKind::Bool, where), wanted.get<bool>() ? 1 : 0});
      } else if (key == "int" || key == "intNot" || key == "intAbove" || key == "intBelow") {
        const ConditionKind kind = key == "int"        ? ConditionKind::IntEquals
                                   : key == "intNot"   ? ConditionKind::IntNotEquals
                                   : key == "intAbove" ? ConditionKind::IntGreater
                                                       : ConditionKind::IntLess;
        if (!value.is_object()) Fail(where, "\"" + key + "\" is { name: number }");
        for (auto& [name, wanted] : value.items()) {
          if (!wanted.is_number_integer()) Fail(where, "\"" + key + "\"." + name + " is a whole number");
          t.conditions.push_back({kind, ParameterIndex(c, name, ParameterKind::Int, where), wanted.get<int>()});
        }
      } else {
        Fail(where, "unknown key '" + key + "'");
      }
    }
    if (t.fade < 0) Fail(where, "fade must not be negative");
    if (t.conditions.empty() && !t.hasExitTime) Fail(where, "needs a condition or an exit time");
    return t;
  }

  std::map<std::string, Source, std::less<>>& sources;
  const std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& clips;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& built;
  std::set<std::string> building;
};

}  // namespace

bool ClipLibrary::LoadFolder(const Assets& assets, std::string_view folder, std::string* error) {
  namespace fs = std::filesystem;
  std::vector<SourceFile> files;
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(assets.Root() / folder, ec))
    if (entry.path().extension() == ".json") names.push_back((fs::path(folder) / entry.path().filename()).string());
  if (ec) {
    if (error) *error = std::string(folder) + ": " + ec.message();
    return false;
  }
  std::sort(names.begin(), names.end());
  std::string faults;
  for (const std::string& name : names) {
    std::string readError;
    auto text = assets.ReadText(name, &readError);
    if (!text) {
      faults += readError + "\n";
      continue;
    }
    files.push_back({name, std::move(*text)});
  }
  std::string loadError;
  const bool loaded = Load(files, &loadError);
  faults += loadError;
  if (error) *error = faults;
  return loaded && faults.empty();
}

bool ClipLibrary::Load(const std::vector<SourceFile>& files, std::string* error) {
  std::string faults;
  std::vector<json> documents(files.size());
  std::map<std::string, ControllerBuilder::Source, std::less<>> sources;
  for (size_t i = 0; i < files.size(); ++i) {
    const SourceFile& file = files[i];
    try {
      documents[i] = json::parse(file.text);
      const json& doc = documents[i];
      if (!doc.is_object()) Fail(file.name, "expected an object with \"clips\" and \"controllers\"");
      for (auto& [key, value] : doc.items())
        if (key != "clips" && key != "controllers") Fail(file.name, "unknown section '" + key + "'");
      if (doc.contains("clips")) {
        for (auto& [name, body] : doc["clips"].items()) {
          if (clips.contains(name)) Fail(file.name, "clip '" + name + "' is defined twice");
          clips[name] = ParseClip(name, body, file.name + ": clip '" + name + "'");
        }
      }
      if (doc.contains("controllers"))
        for (auto& [name, body] : doc["controllers"].items()) {
          if (sources.contains(name) || controllers.contains(name))
            Fail(file.name, "controller '" + name + "' is defined twice");
          sources[name] = {&body, file.name};
        }
    } catch (const json::exception& e) {
      faults += file.name + ": " + e.what() + "\n";
    } catch (const ClipFault& e) {
      faults += std::string(e.what()) + "\n";
    }
  }
  ControllerBuilder builder(sources, clips, controllers);
  for (auto& [name, source] : sources) {
    try {
      builder.Build(name);
    } catch (const json::exception& e) {
      faults += source.file + ": controller '" + name + "': " + e.what() + "\n";
    } catch (const ClipFault& e) {
      faults += std::string(e.what()) + "\n";
    }
  }
  if (!faults.empty()) faults.pop_back();
  if (error) *error = faults;
  return faults.empty();
}

std::shared_ptr<const AnimationClip> ClipLibrary::Clip(std::string_view name) const {
  auto it = clips.find(name);
  return it == clips.end() ? nullptr : it->second;
}

std::shared_ptr<const AnimatorController> ClipLibrary::Controller(std::string_view name) const {
  auto it = controllers.find(name);
  return it == controllers.end() ? nullptr : it->second;
}

std::vector<std::string> ClipLibrary::ClipNames() const {
  std::vector<std::string> names;
  for (auto& [name, clip] : clips) names.push_back(name);
  return names;
}

std::vector<std::string> ClipLibrary::ControllerNames() const {
  std::vector<std::string> names;
  for (auto& [name, controller] : controllers) names.push_back(name);
  return names;
}

}  // namespace engine
