/*
 * Turns JSON text into an AnimatorController, and also lets code build one and look up its states
 * and parameters by name. LoadFile and LoadResource only fetch text; FromJson does the work, going
 * down through ParseLayer and ParseState. The parsing helpers carry the path of the value they
 * read in `at`, and the first bad field throws a BadField with that path. FromJson catches it,
 * logs it and returns null.
 */
#include "engine/presentation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace {
using nlohmann::json;

// A bad field: the message names the field's path.
struct BadField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const json& Need(const json& j, const char* key, const std::string& at) {
  if (!j.is_object() || !j.contains(key)) throw BadField(at + "." + key + ": missing");
  return j.at(key);
}
// On a value that is not an object `contains` is false, so a required key is reported as missing
// there too. An absent optional text reads as empty, but one of another type is still an error.
std::string String(const json& j, const char* key, const std::string& at, bool required) {
  if (!j.contains(key)) {
    if (required) throw BadField(at + "." + key + ": missing");
    return {};
  }
  if (!j.at(key).is_string()) throw BadField(at + "." + key + ": not a text");
  return j.at(key).get<std::string>();
}
// Checked as a double before the cast: the limit of 1e30 lies below the largest float, about
// 3.4e38, so a value that passes cannot overflow.
float Number(const json& j, const char* key, const std::string& at, float fallback) {
  if (!j.contains(key)) return fallback;
  const json& v = j.at(key);
  if (!v.is_number()) throw BadField(at + "." + key + ": not a number");
  double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > 1e30) throw BadField(at + "." + key + ": out of range");
  return static_cast<float>(d);
}
bool Flag(const json& j, const char* key, const std::string& at, bool fallback) {
  if (!j.contains(key)) return fallback;
  if (!j.at(key).is_boolean()) throw BadField(at + "." + key + ": not true or false");
  return j.at(key).get<bool>();
}
// An absent list gives a shared empty array, so callers loop without a special case. Otherwise the
// result refers into `j`, which must outlive its use.
const json& List(const json& j, const char* key, const std::string& at) {
  static const json empty = json::array();
  if (!j.contains(key)) return empty;
  if (!j.at(key).is_array()) throw BadField(at + "." + key + ": not a list");
  return j.at(key);
}

AnimatorControllerParameterType ParamType(const std::string& s, const std::string& at) {
  if (s == "Float") return AnimatorControllerParameterType::Float;
  if (s == "Int") return AnimatorControllerParameterType::Int;
  if (s == "Bool") return AnimatorControllerParameterType::Bool;
  if (s == "Trigger") return AnimatorControllerParameterType::Trigger;
  throw BadField(at + ".type: unknown parameter type \"" + s + "\"");
}

AnimatorConditionMode Mode(const std::string& s, const std::string& at) {
  static const std::pair<const char*, AnimatorConditionMode> modes[] = {
      {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
      {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
      {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
  for (auto& [n, m] : modes)
    if (s == n) return m;
  throw BadField(at + ".mode: unknown condition mode \"" + s + "\"");
}

AnimatorState ParseState(const json& j, const std::string& at) {
  if (!j.is_object()) throw BadField(at + ": not an object");
  AnimatorState s;
  s.name = String(j, "name", at, true);
  if (s.name.empty()) throw BadField(at + ".name: empty");
  s.tag = String(j, "tag", at, false);
  // Number alone would accept a missing length and use its fallback; this call is what makes the
  // field required.
  Need(j, "length", at);
  s.length = Number(j, "length", at, 1.f);
  if (s.length <= 0.f) throw BadField(at + ".length: must be above 0");
  s.loop = Flag(j, "loop", at, false);
  s.speed = Number(j, "speed", at, 1.f);
  const json& events = List(j, "events", at);
  for (std::size_t i = 0; i < events.size(); ++i) {
    std::string eat = at + ".events[" + std::to_string(i) + "]";
    const json& e = events[i];
    if (!e.is_object()) throw BadField(eat + ": not an object");
    AnimationEvent ev;
    Need(e, "time", eat);
    ev.time = Number(e, "time", eat, 0.f);
    if (ev.time < 0.f || ev.time > 1.f) throw BadField(eat + ".time: outside 0..1");
    ev.functionName = String(e, "function", eat, true);
    // At most one argument is taken, in the order int, float, string: an event with both "int" and
    // "string" gets the int, and the string is not read.
    if (e.contains("int")) {
      if (!e.at("int").is_number_integer()) throw BadField(eat + ".int: not a whole number");
      ev.arg = e.at("int").get<int>();
    } else if (e.contains("float")) {
      ev.arg = Number(e, "float", eat, 0.f);
    } else if (e.contains("string")) {
      ev.arg = String(e, "string", eat, true);
    }
    s.events.push_back(std::move(ev));
  }
  return s;
}

// `named` is false when the whole document stands for a single layer: its "name" then belongs to
// the controller, and the layer keeps its default name. The order matters: the name first, since
// FindState strips it as a prefix, then the states, then defaultState and the transitions, which
// must refer to states already stored.
AnimatorControllerLayer ParseLayer(const json& j, const std::string& at, bool named) {
  AnimatorControllerLayer layer;
  if (named && j.contains("name")) layer.name = String(j, "name", at, true);
  const json& states = List(j, "states", at);
  for (std::size_t i = 0; i < states.size(); ++i) {
    AnimatorState s = ParseState(states[i], at + ".states[" + std::to_string(i) + "]");
    if (layer.FindState(s.name) >= 0)
      throw BadField(at + ".states[" + std::to_string(i) + "].name: duplicate \"" + s.name + "\"");
    layer.states.push_back(std::move(s));
  }
  layer.defaultState = String(j, "defaultState", at, false);
  if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
    throw BadField(at + ".defaultState: no state \"" + layer.defaultState + "\"");
  const json& transitions = List(j, "transitions", at);
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    std::string tat = at + ".transitions[" + std::to_string(i) + "]";
    const json& t = transitions[i];
    if (!t.is_object()) throw BadField(tat + ": not an object");
    AnimatorTransition tr;
    tr.from = String(t, "from", tat, true);
    tr.to = String(t, "to", tat, true);
    // "Any" is a keyword here and not a state to look up; it is allowed only as the source, so a
    // transition to "Any" needs a state of that name.
    if (tr.from != "Any" && layer.FindState(tr.from) < 0)
      throw BadField(tat + ".from: no state \"" + tr.from + "\"");
    if (layer.FindState(tr.to) < 0) throw BadField(tat + ".to: no state \"" + tr.to + "\"");
    // Set only when the key is there, because an absent exit time means no waiting at all, while a
    // looping state with an exit time of 0 must first cross the start of a pass.
    if (t.contains("exitTime")) tr.exitTime = Number(t, "exitTime", tat, 1.f);
    tr.offset = Number(t, "offset", tat, 0.f);
    const json& conds = List(t, "conditions", tat);
    for (std::size_t c = 0; c < conds.size(); ++c) {
      std::string cat = tat + ".conditions[" + std::to_string(c) + "]";
      AnimatorCondition cond;
      // The name is not checked against the declared parameters. Until something sets an
      // undeclared one, Animator::ConditionsHold treats the condition as failed.
      cond.parameter = String(conds[c], "parameter", cat, true);
      cond.mode = conds[c].contains("mode") ? Mode(String(conds[c], "mode", cat, true), cat)
                                            : AnimatorConditionMode::If;
      cond.threshold = Number(conds[c], "threshold", cat, 0.f);
      tr.conditions.push_back(std::move(cond));
    }
    layer.transitions.push_back(std::move(tr));
  }
  return layer;
}
}  // namespace

// Accepts a bare name or one led by this layer's name: in a layer "Base", "Base.Run" is cut to
// "Run" before the search. "Base." alone is too short to be cut and is compared as it stands. The
// first match wins, and -1 means none.
int AnimatorControllerLayer::FindState(std::string_view n) const {
  if (n.size() > name.size() + 1 && n.substr(0, name.size()) == name && n[name.size()] == '.')
    n.remove_prefix(name.size() + 1);
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

AnimatorControllerLayer& AnimatorController::baseLayer() {
  if (layers.empty()) layers.emplace_back();
  return layers.front();
}

// Adds to the first layer, creating it if needed. Unlike ParseState it checks neither length nor
// name: a second state of the same name is stored, but FindState goes on returning the first.
AnimatorState& AnimatorController::AddState(std::string stateName, float length, bool loop) {
  auto& layer = baseLayer();
  AnimatorState s;
  s.name = std::move(stateName);
  s.length = length;
  s.loop = loop;
  layer.states.push_back(std::move(s));
  return layer.states.back();
}

void AnimatorController::AddParameter(std::string paramName, AnimatorControllerParameterType type) {
  AnimatorControllerParameter p;
  p.name = std::move(paramName);
  p.type = type;
  parameters.push_back(std::move(p));
}

const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view n) const {
  for (const auto& p : parameters)
    if (p.name == n) return &p;
  return nullptr;
}

// The controller is built in a local and returned only after the last field is read, so a bad
// field anywhere gives null and not a partly filled controller. Unknown keys are ignored, and
// sourceName only labels the log.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                 std::string_view sourceName) {
  std::string source(sourceName);
  try {
    json j = json::parse(text);
    if (!j.is_object()) throw BadField("(top): not an object");
    auto c = std::make_shared<AnimatorController>();
    c->name = String(j, "name", "", false);
    const json& params = List(j, "parameters", "");
    for (std::size_t i = 0; i < params.size(); ++i) {
      std::string at = "parameters[" + std::to_string(i) + "]";
      AnimatorControllerParameter p;
      p.name = String(params[i], "name", at, true);
      p.type = ParamType(String(params[i], "type", at, true), at);
      if (params[i].contains("default")) {
        const json& d = params[i].at("default");
        if (p.type == AnimatorControllerParameterType::Bool ||
            p.type == AnimatorControllerParameterType::Trigger) {
          p.defaultBool = Flag(params[i], "default", at, false);
        } else if (!d.is_number()) {
          throw BadField(at + ".default: not a number");
        } else {
          p.defaultFloat = Number(params[i], "default", at, 0.f);
          // An Int default loses its fraction, so 2.9 gives 2. The clamp keeps the cast within the
          // range of int: 5e9 gives 1000000000, where a direct conversion would be undefined.
          p.defaultInt = static_cast<int>(std::clamp(p.defaultFloat, -1e9f, 1e9f));
        }
      }
      c->parameters.push_back(std::move(p));
    }
    // Without "layers" the top object is itself read as the only layer. An empty "layers" list is
    // accepted and gives a controller with no layers.
    if (j.contains("layers")) {
      const json& layers = List(j, "layers", "");
      for (std::size_t i = 0; i < layers.size(); ++i) {
        std::string at = "layers[" + std::to_string(i) + "]";
        if (!layers[i].is_object()) throw BadField(at + ": not an object");
        c->layers.push_back(ParseLayer(layers[i], at, true));
      }
    } else {
      c->layers.push_back(ParseLayer(j, "(top)", false));
    }
    return c;
  } catch (const BadField& e) {
    Log::Error("animator controller " + source + ": " + e.what());
  } catch (const std::exception& e) {
    // Text that is not valid JSON ends up here, since json::parse reports it by throwing.
    Log::Error("animator controller " + source + ": " + e.what());
  }
  return nullptr;
}

// A file that cannot be opened is logged and gives null, the same result as bad content, so
// callers have one case to check.
std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("animator controller " + path + ": cannot be read");
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return FromJson(text.str(), path);
}

std::shared_ptr<AnimatorController> AnimatorController::LoadResource(std::string_view name) {
  auto asset = Resources::Load(name);
  if (!asset) {
    Log::Error("animator controller " + std::string(name) + ": no such resource");
    return nullptr;
  }
  return FromJson(asset->text, name);
}

}  // namespace engine
