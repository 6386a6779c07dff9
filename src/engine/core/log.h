// The engine's log. Lines go to standard error unless a sink is set (tests set
// one to read what was logged).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void Log(LogLevel level, std::string_view line);
inline void LogInfo(std::string_view line) { Log(LogLevel::Info, line); }
inline void LogWarning(std::string_view line) { Log(LogLevel::Warning, line); }
inline void LogError(std::string_view line) { Log(LogLevel::Error, line); }

/// Replaces the sink; returns the previous one. An empty sink writes to stderr.
LogSink SetLogSink(LogSink sink);

}  // namespace engine
