// Compares the app's version with the latest one announced by remote
// configuration ("latest_version"). Version texts read major.minor_build, such
// as 1.4_27. Only the log shows the outcome for now.
#pragma once

#include <string_view>
#include <vector>

#include "framework/singleton.h"

namespace Tervalo::GameFramework {

class NewVersionChecker : public MonoSingleton<NewVersionChecker> {
 public:
  static constexpr std::string_view LatestVersionKey = "latest_version";
  static constexpr std::string_view NoVersion = "0.0_0";

  /// Sets the flag when the announced version is newer than `localVersion`,
  /// comparing number by number over the shorter of the two.
  void CheckNewVersion(std::string_view localVersion);
  bool HasNewVersion() const { return hasNewVersion; }
  void MarkAsChecked() { hasNewVersion = false; }

  /// Up to three numbers: 1.4_27 gives 1, 4, 27; 1.4 gives 1, 4; 1.4.9 gives
  /// 1, 4; x.4_2 gives 4, 2; a text with no point gives none.
  static std::vector<int> GetVersion(std::string_view version);

 private:
  bool hasNewVersion = false;
};

}  // namespace Tervalo::GameFramework
