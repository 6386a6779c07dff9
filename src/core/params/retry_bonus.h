// The retry bonus of a level row: after every N + 1 losses in a row the result
// view offers the multiplier X. The row's text holds "N|X".
#pragma once

#include <string_view>

struct RetryBonus {
  int countDown = 0;   // N
  int multiplier = 0;  // X

  /// Reads "N|X" over the current values: an empty or blank text changes
  /// nothing; a text without the bar logs "wrong format, need check!!!" and
  /// changes nothing; a part that is not an integer reads 0.
  void Parse(std::string_view text);
  /// The multiplier to offer after a loss that made `retryCount`, or 0 for none.
  /// A multiplier below 1 is never offered, nor a cycle of N = -1.
  int OfferAfterLoss(int retryCount) const;
};
