// The record's JSON form, for the save file, which nests it under a key. Kept
// out of profile_data.h so that its users do not pull in the JSON library.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/profile/profile_data.h"

nlohmann::ordered_json ProfileToJsonValue(const ProfileData& profile);
/// Nullopt, with the field at fault in `error`, when a key holds the wrong kind
/// of value or the value is not an object.
std::optional<ProfileData> ProfileFromJsonValue(const nlohmann::ordered_json& value, std::string* error);
