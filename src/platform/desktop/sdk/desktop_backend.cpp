/*
 * Remote values pass through two maps: `Fetch` has the worker read the source and fill `fetched`,
 * and `Activate` copies that into `active`, the only map `GetValue` and `Keys` read. New values
 * therefore stay unseen until `Activate` is called after a successful fetch. One mutex guards the
 * maps, the fetch state and the user id; it is held for short copies and lookups, never during a
 * read, a download or a continuation. Analytics calls bypass the worker and append to the event
 * log directly.
 */
#include "platform/desktop/sdk/desktop_backend.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace platform {

namespace {

double NowSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

bool IsAddress(const std::string& source) { return source.starts_with("http://") || source.starts_with("https://"); }

size_t CollectBody(char* data, size_t size, size_t count, void* target) {
  auto* body = static_cast<std::string*>(target);
  const size_t bytes = size * count;
  // Returning fewer bytes than were offered makes curl fail the transfer, so an oversized body is
  // cut off while it arrives. With 1048000 bytes held, a chunk of 1000 would pass the limit of
  // 1048576 and is refused; a body of exactly the limit is accepted.
  if (body->size() + bytes > DesktopBackend::kMaxRemoteBytes) return 0;  // ends the transfer
  body->append(data, bytes);
  return bytes;
}

bool Download(const std::string& address, std::string& body, std::string& error) {
  CURL* curl = curl_easy_init();
  if (!curl) {
    error = "no HTTP client";
    return false;
  }
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, DesktopBackend::kDownloadSeconds);
  // Keeps curl from using signals for its timeouts, which would be unsafe here because the
  // download runs on a thread beside others.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CollectBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  const CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  if (result != CURLE_OK) {
    error = curl_easy_strerror(result);
    return false;
  }
  // To curl a delivered error page is a success, so a 404 has to be caught here or its body would
  // be parsed as configuration.
  if (status >= 400) {
    error = "HTTP status " + std::to_string(status);
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::map<std::string, std::string>> ParseRemoteConfig(const std::string& text, std::string* error) {
  // The values are written back as text by a writer that recurses once a
  // level: nesting as deep as a megabyte of brackets would overflow the stack.
  bool tooDeep = false;
  const auto json = nlohmann::json::parse(
      text,
      [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Returning false drops only the current element and the parser goes on, so the flag
        // latches; it is tested before the result, which may look like valid JSON with parts left
        // out.
        tooDeep = tooDeep || depth > kMaxRemoteNesting;
        return !tooDeep;
      },
      false);
  if (tooDeep) {
    if (error) *error = "nested deeper than " + std::to_string(kMaxRemoteNesting) + " levels";
    return std::nullopt;
  }
  if (json.is_discarded() || !json.is_object()) {
    if (error) *error = "not one JSON object";
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  // The string "5" and the number 5 both end as 5, true ends as the text true, and a nested object
  // as its compact JSON.
  for (const auto& [key, value] : json.items())
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return values;
}

DesktopBackend::DesktopBackend(EventLog& events, std::string remoteSource)
    : events(events), remoteSource(std::move(remoteSource)) {}

DesktopBackend::~DesktopBackend() = default;

void DesktopBackend::CheckAndFixDependencies(std::function<void(sdk::DependencyStatus)> then) {
  // Posted even though the answer is known, so that the continuation runs on the worker and not
  // inside this call.
  worker.Post([then = std::move(then)] { then(sdk::DependencyStatus::Available); });
}

void DesktopBackend::LogEvent(const std::string& name, std::span<const sdk::EventParameter> parameters) {
  std::vector<EventParam> fields;
  fields.reserve(parameters.size());
  // Visiting the variant passes each value on in its own type instead of turning it all into text.
  for (const auto& p : parameters) std::visit([&](const auto& v) { fields.push_back({p.name, v}); }, p.value);
  events.Append("analytics", name, fields);
}

void DesktopBackend::SetUserProperty(const std::string& name, const std::string& value) {
  const EventParam field{name, value};
  events.Append("analytics", "set_user_property", std::span(&field, 1));
}

bool DesktopBackend::ReadSource(Values& out, std::string& error) const {
  // `out` is left as it came, which for `Fetch` is an empty map: the fetch succeeds and replaces
  // earlier values with none.
  if (remoteSource.empty()) return true;
  std::string text;
  if (IsAddress(remoteSource)) {
    if (!Download(remoteSource, text, error)) return false;
  } else {
    std::ifstream in(remoteSource, std::ios::binary);
    if (!in) {
      error = "cannot read " + remoteSource;
      return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    if (text.size() > kMaxRemoteBytes) {
      error = remoteSource + " is too large";
      return false;
    }
  }
  auto values = ParseRemoteConfig(text, &error);
  if (!values) return false;
  out = std::move(*values);
  return true;
}

void DesktopBackend::Fetch(double cacheExpiryHours, std::function<void(sdk::TaskOutcome)> then) {
  {
    std::lock_guard lock(mutex);
    // Set before the job is posted; done afterwards, it could overwrite the result of a worker
    // that had already finished.
    fetchInfo.lastFetchStatus = sdk::FetchStatus::Pending;
  }
  const bool local = !IsAddress(remoteSource);
  worker.Post(
      [this, then = std::move(then)] {
        Values values;
        std::string error;
        // Runs without the lock, as a download may take up to `kDownloadSeconds` and readers of
        // the active values would wait all that time.
        const bool ok = ReadSource(values, error);
        {
          std::lock_guard lock(mutex);
          if (ok) {
            fetched = std::move(values);
            fetchInfo.lastFetchStatus = sdk::FetchStatus::Success;
            fetchInfo.fetchTime = NowSeconds();
          } else {
            // A failure leaves `fetched` and `fetchTime` from the last success, so `Activate`
            // still has those values to use.
            fetchInfo.lastFetchStatus = sdk::FetchStatus::Failure;
            fetchInfo.lastFetchFailureReason = sdk::FetchFailureReason::Error;
          }
        }
        if (!ok) engine::LogWarning("Remote configuration from " + remoteSource + " failed: " + error);
        // Called after the lock is released: the mutex is not recursive, and a continuation that
        // calls `Activate` would otherwise deadlock.
        then(ok ? sdk::TaskOutcome::Completed : sdk::TaskOutcome::Faulted);
      },
      local);
}

sdk::FetchInfo DesktopBackend::LastFetchInfo() const {
  std::lock_guard lock(mutex);
  return fetchInfo;
}

void DesktopBackend::Activate() {
  std::lock_guard lock(mutex);
  // A copy, so `fetched` stays and a repeated call changes nothing. Before the first successful
  // fetch it leaves `active` empty.
  active = fetched;
}

std::optional<sdk::ConfigValue> DesktopBackend::GetValue(const std::string& key) const {
  std::lock_guard lock(mutex);
  auto it = active.find(key);
  if (it == active.end()) return std::nullopt;
  return sdk::ConfigValue{it->second};
}

std::vector<std::string> DesktopBackend::Keys() const {
  std::lock_guard lock(mutex);
  std::vector<std::string> keys;
  for (const auto& [key, value] : active) keys.push_back(key);
  return keys;
}

std::optional<std::string> DesktopBackend::CurrentUserId() const {
  std::lock_guard lock(mutex);
  return userId;
}

void DesktopBackend::SignInAnonymously(std::function<void(sdk::TaskOutcome, std::string)> then) {
  worker.Post([this, then = std::move(then)] {
    {
      std::lock_guard lock(mutex);
      // Stored before the continuation runs, so that `CurrentUserId` already answers inside it.
      userId = "anonymous";
    }
    then(sdk::TaskOutcome::Completed, {});
  });
}

}  // namespace platform
