// Reads typed fields of a JSON object onto a record, with the range each field
// may take. The first fault rejects the whole text: a value of the wrong kind,
// a float that is not finite, an int with a fraction, a value out of range.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

class JsonFields {
 public:
  explicit JsonFields(std::string_view text);
  ~JsonFields();

  void Int(const char* key, int& field, int min = std::numeric_limits<int>::min(),
           int max = std::numeric_limits<int>::max());
  /// With `positive`, `min` itself is refused (a value that is divided by).
  void Float(const char* key, float& field, float min = -std::numeric_limits<float>::max(), bool positive = false);

  void Reject(std::string why);
  bool Ok() const { return error.empty(); }
  const std::string& Error() const { return error; }

 private:
  struct Parsed;
  std::unique_ptr<Parsed> parsed;
  std::string error;
};
