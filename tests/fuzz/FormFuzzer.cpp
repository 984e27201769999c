#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FormInput.h"

// libFuzzer's entry: every input must end in a built form or an EFormError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BuildFormFrom(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
