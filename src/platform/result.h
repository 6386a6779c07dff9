// What the platform calls give back instead of throwing: a value or the reason
// there is none, in one line fit for the log.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

/// Success, or a failure with its reason.
class [[nodiscard]] Status {
 public:
  static Status Ok() { return Status(); }
  static Status Fail(std::string reason) { return Status(std::move(reason)); }

  bool IsOk() const { return !failed; }
  explicit operator bool() const { return !failed; }
  /// Empty on success.
  const std::string& Error() const { return reason; }

 private:
  Status() = default;
  explicit Status(std::string reason) : reason(std::move(reason)), failed(true) {}
  std::string reason;
  bool failed = false;
};

/// A value, or a failure with its reason.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value(std::move(value)) {}
  Result(const Status& failure) : reason(failure.Error()) {}
  static Result Fail(std::string reason) { return Result(Status::Fail(std::move(reason))); }

  bool IsOk() const { return value.has_value(); }
  explicit operator bool() const { return value.has_value(); }
  // Reading a failed result is the caller's fault, as with std::optional.
  T& operator*() { return *value; }                // NOLINT(bugprone-unchecked-optional-access)
  const T& operator*() const { return *value; }    // NOLINT(bugprone-unchecked-optional-access)
  T* operator->() { return &*value; }              // NOLINT(bugprone-unchecked-optional-access)
  const T* operator->() const { return &*value; }  // NOLINT(bugprone-unchecked-optional-access)
  /// Empty on success.
  const std::string& Error() const { return reason; }

 private:
  std::optional<T> value;
  std::string reason;
};

}  // namespace platform
