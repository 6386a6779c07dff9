// The libFuzzer entry of one target; QUORBEL_FUZZ_ENTRY names its function.
#include "fuzz/targets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Quorbel::Fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Quorbel::Fuzz::QUORBEL_FUZZ_ENTRY(std::span<const uint8_t>(data, size));
  return 0;
}
