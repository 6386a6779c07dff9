#include "framework/screen_fit/aspect_ratio_helper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The rows of the table, tallest screens first. The first three compare the
// ratio in double precision, so a screen whose single-precision ratio is 1.6f
// (slightly above the double 1.6) takes the "above 1.6" row.
constexpr double kTall = 1.87;
constexpr double kPhone = 1.7;
constexpr double kWide = 1.6;
constexpr float kSixteenTenths = 1.6f;
constexpr double kClassic = 1.5;

enum class Row { Tall, Phone, Wide, SixteenTenths, Classic, Tablet };

/// The reference resolution of each row, by platform, in the order of `Row`.
struct Reference {
  glm::vec2 android;
  glm::vec2 ios;
};
constexpr Reference kReferences[] = {
    {{1080, 2340}, {1125, 2436}},  // Tall
    {{1080, 1920}, {1080, 1920}},  // Phone
    {{768, 1280}, {768, 1280}},    // Wide
    {{800, 1280}, {800, 1280}},    // SixteenTenths
    {{640, 960}, {640, 960}},      // Classic
    {{768, 1024}, {1536, 2048}},   // Tablet
};

Row Classify(glm::ivec2 screen) {
  const float r = static_cast<float>(screen.y) / static_cast<float>(std::max(screen.x, 1));
  const double wide = r;
  if (wide >= kTall) return Row::Tall;
  if (wide >= kPhone) return Row::Phone;
  if (wide > kWide) return Row::Wide;
  if (AspectRatioHelper::Approximately(r, kSixteenTenths)) return Row::SixteenTenths;
  if (wide >= kClassic) return Row::Classic;
  return Row::Tablet;
}

glm::ivec2 ScreenOf(const engine::World& world) { return world.input.ScreenSize(); }

}  // namespace

bool AspectRatioHelper::Approximately(float a, float b) {
  constexpr float kRelative = 1e-6f;
  constexpr float kSmallestSteps = 8.0f;
  return std::fabs(b - a) < std::max(kRelative * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * kSmallestSteps);
}

glm::vec2 AspectRatioHelper::ReferenceResolutionAndroid(glm::ivec2 screen) {
  return kReferences[static_cast<size_t>(Classify(screen))].android;
}

glm::vec2 AspectRatioHelper::ReferenceResolutionIOS(glm::ivec2 screen) {
  return kReferences[static_cast<size_t>(Classify(screen))].ios;
}

glm::vec2 AspectRatioHelper::GetReferenceResolution_Android() const {
  return ReferenceResolutionAndroid(ScreenOf(GetWorld()));
}

glm::vec2 AspectRatioHelper::GetReferenceResolution_IOS() const { return ReferenceResolutionIOS(ScreenOf(GetWorld())); }

glm::vec2 AspectRatioHelper::GetResolutionReference() {
  currentResolution = GetReferenceResolution_Android();
  return currentResolution;
}
