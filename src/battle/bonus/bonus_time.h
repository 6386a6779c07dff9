// The clock of the bonus level's wait: the next bonus level opens at a moment
// kept in the profile, in seconds since 1970-01-01 UTC.
#pragma once

#include <string>

namespace engine {
class World;
}

namespace Quorbel {

/// Seconds since 1970-01-01 UTC by the run's wall clock, with fractions; 0 without one.
double NowInSeconds(const engine::World& world);

/// A wait of whole seconds as the bonus button shows it: "mm:ss" below an
/// hour, "hh:mm:ss" from an hour on.
std::string WaitText(int seconds);

}  // namespace Quorbel
