/*
 * Parses the text once, then copies requested keys out of it. The error string is also the state:
 * while it is empty reads go on, and after a fault they return at once, so a caller can list its
 * fields and test Ok() at the end.
 */
#include "core/params/json_fields.h"

#include <cmath>

#include <nlohmann/json.hpp>

struct JsonFields::Parsed {
  nlohmann::json value;
};

JsonFields::JsonFields(std::string_view text) : parsed(std::make_unique<Parsed>()) {
  // With exceptions switched off, bad text gives a discarded value instead of a throw.
  parsed->value = nlohmann::json::parse(text, nullptr, false);
  if (parsed->value.is_discarded()) {
    Reject("not JSON");
  } else if (!parsed->value.is_object()) {
    Reject("not a JSON object");
  }
}

// Defaulted here because unique_ptr needs the complete Parsed to delete it.
JsonFields::~JsonFields() = default;

void JsonFields::Reject(std::string why) {
  if (error.empty()) error = std::move(why);
}

void JsonFields::Int(const char* key, int& field, int min, int max) {
  if (!Ok()) return;
  auto it = parsed->value.find(key);
  if (it == parsed->value.end()) return;
  double v = 0;
  if (it->is_number_integer()) {
    v = static_cast<double>(it->get<int64_t>());
  } else if (it->is_number_float() && std::floor(it->get<double>()) == it->get<double>()) {
    v = it->get<double>();  // 90.0 is an integer written as a float
  } else {
    return Reject(std::string(key) + " is not an integer");
  }
  // Compared as double before the cast, so 3000000000 is refused rather than overflowing int.
  if (v < min || v > max) return Reject(std::string(key) + " is out of range");
  field = static_cast<int>(v);
}

void JsonFields::Float(const char* key, float& field, float min, bool positive) {
  if (!Ok()) return;
  auto it = parsed->value.find(key);
  if (it == parsed->value.end()) return;
  if (!it->is_number()) return Reject(std::string(key) + " is not a number");
  const double v = it->get<double>();
  // 1e39 is finite as a double but too large for a float.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
    return Reject(std::string(key) + " is not a finite number");
  if (v < min || (positive && v <= min)) return Reject(std::string(key) + " is out of range");
  field = static_cast<float>(v);
}
