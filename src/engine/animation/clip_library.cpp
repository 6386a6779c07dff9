/*
 * Turns parsed JSON files into clips and animator controllers, and answers lookups by name. Load
 * works in two passes: the first parses the documents, builds the clips and only notes where each
 * controller's JSON lies; the second builds the controllers, which need the clips and may extend a
 * parent from a later file. The parsing functions throw at the first fault they meet, and Load
 * catches per file and then per controller, so one call can report faults from several places.
 * Whatever was built before or beside a fault stays in the library even when Load returns false.
 */
#include "engine/animation/clip_library.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/animation/data_file.h"
#include "engine/assets/assets.h"

namespace engine {

namespace {

using json = nlohmann::json;

/// Fills the axes named by each key of `j` ("x", "yz", ...).
void ParseAxes(const json& j, std::array<Curve, 3>& axes, float length, const std::string& where) {
  if (!j.is_object()) FailAt(where, "expected an object of axes such as \"x\" or \"xz\"");
  for (auto& [names, keys] : j.items()) {
    const std::string at = where + "." + names;
    if (names.empty() || names.find_first_not_of("xyz") != std::string::npos) FailAt(at, "axes are x, y and z");
    // One parsed curve is copied to every axis named, so "xz" fills slots 0 and 2. If an axis
    // appears under two keys, the later one wins; the JSON library walks an object in sorted key
    // order, so "xz" overrides "x" wherever they stand in the file.
    Curve curve = ParseCurve(keys, at);
    // The small tolerance absorbs float rounding: with a length of 1, a last key at 1.00005 passes
    // and one at 1.001 is a fault.
    if (curve.EndTime() > length + 1e-4f) FailAt(at, "a key lies past the clip's length");
    for (char axis : names) axes[static_cast<size_t>(axis - 'x')] = curve;
  }
}

// Builds one clip, throwing at its first fault, so a half-read clip never reaches the library. The
// length is read before bones and events because both are checked against it.
std::shared_ptr<AnimationClip> ParseClip(const std::string& name, const json& j, const std::string& where) {
  if (!j.is_object()) FailAt(where, "a clip is an object");
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  if (!j.contains("length")) FailAt(where, "a clip needs a \"length\" in seconds");
  clip->length = NumberAt(j["length"], where + ": length");
  if (clip->length <= 0) FailAt(where, "the length must be above 0");
  clip->loop = j.value("loop", false);
  if (j.contains("bones")) {
    if (!j["bones"].is_object()) FailAt(where, "\"bones\" is an object by bone name");
    for (auto& [bone, channels] : j["bones"].items()) {
      const std::string at = where + ": bone '" + bone + "'";
      if (!channels.is_object()) FailAt(at, "expected \"rotate\", \"move\" or \"scale\"");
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
          // Unknown channels are refused, so a misspelt "rotation" shows up as a fault and not as
          // a bone that silently keeps still.
          FailAt(at, "unknown channel '" + kind + "' (rotate, move, scale)");
        }
      }
      clip->bones.push_back(std::move(c));
    }
  }
  if (j.contains("events")) {
    if (!j["events"].is_array()) FailAt(where, "\"events\" is a list");
    for (const json& e : j["events"]) {
      if (!e.is_object() || !e.contains("time") || !e.contains("name") || !e["name"].is_string())
        FailAt(where, "an event is { \"time\": seconds, \"name\": text }");
      const float time = NumberAt(e["time"], where + ": event time");
      // Both ends are allowed: in a clip of 2.4 seconds an event may sit at 0 or at 2.4.
      if (time < 0 || time > clip->length)
        FailAt(where, "event '" + e["name"].get<std::string>() + "' lies outside the clip");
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
  // Where a controller was defined. The body points into a document owned by Load, which must
  // outlive the builder.
  struct Source {
    const json* body;
    std::string file;
  };

  ControllerBuilder(std::map<std::string, Source, std::less<>>& sources,
                    const std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& clips,
                    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& built)
      : sources(sources), clips(clips), built(built) {}

  // Returns the finished controller of that name, building it and its chain of parents on first
  // need. Since results are kept in the built map, a parent made for one child is reused by the
  // next and by Load's own loop. The name must be in sources or already built, otherwise the map's
  // at throws.
  const AnimatorController& Build(const std::string& name) {
    if (auto it = built.find(name); it != built.end()) return *it->second;
    const Source& source = sources.at(name);
    const std::string where = source.file + ": controller '" + name + "'";
    // Names under construction form the current "extends" chain. If a extends b and b extends a,
    // Build(a) calls Build(b), which calls Build(a) again; a is still in the set, so the cycle
    // ends as a fault and not as endless recursion.
    if (!building.insert(name).second) FailAt(where, "extends itself");
    // Takes the name out of the set however Build ends. If a broken "hero" stayed in it, a later
    // "boss" that extends hero would be told of a cycle and not of hero's real fault.
    struct Done {
      std::set<std::string>& set;
      const std::string& name;
      ~Done() { set.erase(name); }
    } done{building, name};  // also when a fault leaves early
    const json& j = *source.body;
    if (!j.is_object()) FailAt(where, "a controller is an object");

    AnimatorController c;
    if (j.contains("extends")) {
      const std::string parent = j["extends"].is_string() ? j["extends"].get<std::string>() : "";
      // The parent is looked up among the sources of this Load call. A missing or non-text name
      // has become "" by now and takes the same check.
      if (!sources.contains(parent)) FailAt(where, "extends an unknown controller '" + parent + "'");
      // A full copy, so the child can change parameters and states without touching its parent.
      c = Build(parent);
    }
    // Set after the copy, which would otherwise leave the parent's name here. From here on the
    // order matters: parameters and states must be complete before the default and the
    // transitions, which turn names into indexes.
    c.name = name;
    if (j.contains("parameters")) Parameters(c, j["parameters"], where);
    if (j.contains("states")) States(c, j["states"], where);
    // Tested on the merged result, so a child may leave out "states" and live on the inherited
    // ones.
    if (c.states.empty()) FailAt(where, "has no states");
    if (j.contains("default")) {
      c.defaultState = StateIndex(c, j["default"], where + ": default");
    } else if (!j.contains("extends")) {
      FailAt(where, "needs a \"default\" state");
    }
    if (j.contains("transitions")) {
      if (!j["transitions"].is_array()) FailAt(where, "\"transitions\" is a list");
      // Counts only this controller's own transitions, from 1, so that a message points at the
      // entry in its list and leaves out the inherited ones.
      size_t n = 0;
      for (const json& t : j["transitions"])
        c.transitions.push_back(Transition(c, t, where + ": transition " + std::to_string(++n)));
    }
    auto shared = std::make_shared<const AnimatorController>(std::move(c));
    // Stored only once complete, so a controller with a fault never becomes visible to lookups or
    // to children. The map's share keeps the returned reference alive.
    built[name] = shared;
    return *shared;
  }

 private:
  // Adds a parameter, or gives an existing one a new first value in place. Its index must not
  // move, since inherited conditions refer to it. Its kind must not change either: a name listed
  // under both "bools" and "ints" is a fault, even within one controller.
  static void AddParameter(AnimatorController& c, const std::string& name, ParameterKind kind, int initial,
                           const std::string& where) {
    const int existing = c.FindParameter(name);
    if (existing >= 0) {
      if (c.parameters[static_cast<size_t>(existing)].kind != kind)
        FailAt(where, "parameter '" + name + "' changes kind");
      c.parameters[static_cast<size_t>(existing)].initial = initial;
      return;
    }
    c.parameters.push_back({name, kind, initial});
  }

  static void Parameters(AnimatorController& c, const json& j, const std::string& where) {
    if (!j.is_object()) FailAt(where, "\"parameters\" is an object");
    for (auto& [kind, list] : j.items()) {
      const std::string at = where + ": parameters." + kind;
      if (kind == "triggers") {
        if (!list.is_array()) FailAt(at, "a list of names");
        for (const json& name : list) {
          if (!name.is_string()) FailAt(at, "a list of names");
          AddParameter(c, name.get<std::string>(), ParameterKind::Trigger, 0, at);
        }
      } else if (kind == "bools" || kind == "ints") {
        if (!list.is_object()) FailAt(at, "an object of names and first values");
        for (auto& [name, value] : list.items()) {
          if (kind == "bools" && !value.is_boolean()) FailAt(at + "." + name, "expected true or false");
          // The number must be written as an integer; 1.0 is refused although it is whole.
          if (kind == "ints" && !value.is_number_integer()) FailAt(at + "." + name, "expected a whole number");
          // Both kinds share one int for the first value, with true held as 1 and false as 0.
          AddParameter(c, name, kind == "bools" ? ParameterKind::Bool : ParameterKind::Int,
                       kind == "bools" ? (value.get<bool>() ? 1 : 0) : value.get<int>(), at);
        }
      } else {
        FailAt(at, "unknown kind (triggers, bools, ints)");
      }
    }
  }

  // Merges the states into those already copied from a parent. New ones are appended in sorted
  // name order, not file order, so an index is only meaningful through FindState.
  void States(AnimatorController& c, const json& j, const std::string& where) const {
    if (!j.is_object()) FailAt(where, "\"states\" is an object by state name");
    for (auto& [name, body] : j.items()) {
      const std::string at = where + ": state '" + name + "'";
      if (!body.is_object() || !body.contains("clip") || !body["clip"].is_string())
        FailAt(at, "a state is { \"clip\": name, \"speed\": factor }");
      const std::string clipName = body["clip"].get<std::string>();
      auto clip = clips.find(clipName);
      if (clip == clips.end()) FailAt(at, "unknown clip '" + clipName + "'");
      AnimatorState state{name, clip->second, body.contains("speed") ? NumberAt(body["speed"], at + ": speed") : 1.0f};
      // A speed of 0 is accepted; without "speed" it is 1.
      if (state.speed < 0) FailAt(at, "speed must not be negative");
      if (const int existing = c.FindState(name); existing >= 0) {
        // Replaced in its old slot, so inherited transitions and the default reach the new state
        // by the same index. If hero's "run" is state 1, boss's own "run" becomes state 1 too.
        c.states[static_cast<size_t>(existing)] = state;
      } else {
        c.states.push_back(state);
      }
    }
  }

  static int StateIndex(const AnimatorController& c, const json& j, const std::string& where) {
    // A value that is not text takes the same path as an unknown name, and the message shows it as
    // written.
    const int index = j.is_string() ? c.FindState(j.get<std::string>()) : -1;
    if (index < 0) FailAt(where, "unknown state " + j.dump());
    return index;
  }

  // Finds a parameter for a condition and insists on its kind, so that a "bool" condition cannot
  // be tied to an int or a trigger.
  static int ParameterIndex(const AnimatorController& c, const std::string& name, ParameterKind kind,
                            const std::string& where) {
    const int index = c.FindParameter(name);
    if (index < 0 || c.parameters[static_cast<size_t>(index)].kind != kind)
      FailAt(where, "no such parameter '" + name + "' of that kind");
    return index;
  }

  // Builds one transition with its names resolved to indexes into c, so c must already hold its
  // own and its inherited states and parameters.
  static AnimatorTransition Transition(const AnimatorController& c, const json& j, const std::string& where) {
    if (!j.is_object()) FailAt(where, "a transition is an object");
    AnimatorTransition t;
    // Checked before the lookups below, because operator[] on a const JSON object must not be
    // given a missing key.
    if (!j.contains("from") || !j.contains("to")) FailAt(where, "needs \"from\" and \"to\"");
    // The word "any" is taken before state names are searched, so a state called "any" cannot be
    // named as a source. As a target it is looked up like other names.
    t.from = j["from"] == "any" ? AnimatorTransition::kAnyState : StateIndex(c, j["from"], where + ": from");
    t.to = StateIndex(c, j["to"], where + ": to");
    for (auto& [key, value] : j.items()) {
      if (key == "from" || key == "to") continue;
      if (key == "fade") {
        t.fade = NumberAt(value, where + ": fade");
      } else if (key == "exitTime") {
        // A flag of its own, because 0 is a valid exit time and could not also mean that none was
        // given.
        t.hasExitTime = true;
        t.exitTime = NumberAt(value, where + ": exitTime");
      } else if (key == "self") {
        // A value of the wrong type throws the JSON library's own exception here, which Load
        // catches and labels with the file and controller.
        t.toSelf = value.get<bool>();
      } else if (key == "trigger") {
        // A single name is wrapped into a list of one, so "run" and ["run"] give the same
        // condition.
        const json names = value.is_array() ? value : json::array({value});
        for (const json& name : names) {
          if (!name.is_string()) FailAt(where, "a trigger is named");
          t.conditions.push_back(
              {ConditionKind::Trigger, ParameterIndex(c, name.get<std::string>(), ParameterKind::Trigger, where), 0});
        }
      } else if (key == "bool") {
        if (!value.is_object()) FailAt(where, "\"bool\" is { name: true or false }");
        for (auto& [name, wanted] : value.items())
          t.conditions.push_back(
              {ConditionKind::BoolIs, ParameterIndex(c, name, ParameterKind::Bool, where), wanted.get<bool>() ? 1 : 0});
      } else if (key == "int" || key == "intNot" || key == "intAbove" || key == "intBelow") {
        // The key picks the comparison: "int": { "SkillID": 1 } becomes IntEquals with SkillID's
        // index and the value 1. One object may name several parameters, each adding a condition.
        const ConditionKind kind = key == "int"        ? ConditionKind::IntEquals
                                   : key == "intNot"   ? ConditionKind::IntNotEquals
                                   : key == "intAbove" ? ConditionKind::IntGreater
                                                       : ConditionKind::IntLess;
        if (!value.is_object()) FailAt(where, "\"" + key + "\" is { name: number }");
        for (auto& [name, wanted] : value.items()) {
          if (!wanted.is_number_integer()) FailAt(where, "\"" + key + "\"." + name + " is a whole number");
          t.conditions.push_back({kind, ParameterIndex(c, name, ParameterKind::Int, where), wanted.get<int>()});
        }
      } else {
        FailAt(where, "unknown key '" + key + "'");
      }
    }
    if (t.fade < 0) FailAt(where, "fade must not be negative");
    if (t.conditions.empty() && !t.hasExitTime) FailAt(where, "needs a condition or an exit time");
    return t;
  }

  std::map<std::string, Source, std::less<>>& sources;
  const std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& clips;
  // The library's own controller map, so results of earlier Load calls are found here as well.
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& built;
  std::set<std::string> building;
};

}  // namespace

bool ClipLibrary::LoadFolder(const Assets& assets, std::string_view folder, std::string* error) {
  return LoadDataFolder(assets, folder, error, [this](const std::vector<SourceFile>& files, std::string* faults) {
    return Load(files, faults);
  });
}

// May be called repeatedly; names must be unique over all calls. A fault ends the reading of its
// file, but the other files go on.
bool ClipLibrary::Load(const std::vector<SourceFile>& files, std::string* error) {
  std::string faults;
  // Keeps the parsed documents alive until the builder is done, since sources hold pointers into
  // them.
  std::vector<json> documents(files.size());
  std::map<std::string, ControllerBuilder::Source, std::less<>> sources;
  for (size_t i = 0; i < files.size(); ++i) {
    const SourceFile& file = files[i];
    try {
      documents[i] = json::parse(file.text);
      const json& doc = documents[i];
      if (!doc.is_object()) FailAt(file.name, "expected an object with \"clips\" and \"controllers\"");
      for (auto& [key, value] : doc.items())
        if (key != "clips" && key != "controllers") FailAt(file.name, "unknown section '" + key + "'");
      if (doc.contains("clips")) {
        for (auto& [name, body] : doc["clips"].items()) {
          if (clips.contains(name)) FailAt(file.name, "clip '" + name + "' is defined twice");
          clips[name] = ParseClip(name, body, file.name + ": clip '" + name + "'");
        }
      }
      if (doc.contains("controllers"))
        for (auto& [name, body] : doc["controllers"].items()) {
          // Looks at this call's sources as well as at controllers finished by earlier calls.
          if (sources.contains(name) || controllers.contains(name))
            FailAt(file.name, "controller '" + name + "' is defined twice");
          sources[name] = {&body, file.name};
        }
    } catch (const json::exception& e) {
      faults += file.name + ": " + e.what() + "\n";
    } catch (const DataFault& e) {
      faults += std::string(e.what()) + "\n";
    }
  }
  ControllerBuilder builder(sources, clips, controllers);
  for (auto& [name, source] : sources) {
    try {
      builder.Build(name);
    } catch (const json::exception& e) {
      // The library's exceptions do not know the file or controller, so both are put in front. A
      // DataFault already carries its place.
      faults += source.file + ": controller '" + name + "': " + e.what() + "\n";
    } catch (const DataFault& e) {
      faults += std::string(e.what()) + "\n";
    }
  }
  // Each fault ends in a newline; the last one is dropped. On success the caller's error text is
  // emptied.
  if (!faults.empty()) faults.pop_back();
  if (error) *error = faults;
  return faults.empty();
}

// Gives null for an unknown name. The result shares ownership, so the clip outlives the library if
// someone still holds it.
std::shared_ptr<const AnimationClip> ClipLibrary::Clip(std::string_view name) const {
  auto it = clips.find(name);
  return it == clips.end() ? nullptr : it->second;
}

std::shared_ptr<const AnimatorController> ClipLibrary::Controller(std::string_view name) const {
  auto it = controllers.find(name);
  return it == controllers.end() ? nullptr : it->second;
}

// Sorted by name, as the map keeps its keys.
std::vector<std::string> ClipLibrary::ClipNames() const {
  std::vector<std::string> names;
  names.reserve(clips.size());
  for (auto& [name, clip] : clips) names.push_back(name);
  return names;
}

std::vector<std::string> ClipLibrary::ControllerNames() const {
  std::vector<std::string> names;
  names.reserve(controllers.size());
  for (auto& [name, controller] : controllers) names.push_back(name);
  return names;
}

}  // namespace engine
