// The number reader's grammar: any answer is either refused or gives a finite single.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "screen/display.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    float value = 0;
    if (ParseNumberAnswer(std::string_view(reinterpret_cast<const char*>(data), size), value) && !std::isfinite(value))
        std::abort();
    return 0;
}
