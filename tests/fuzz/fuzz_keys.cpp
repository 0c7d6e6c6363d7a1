// The key decoder: any bytes, fed in any split, give keys of the PC's range and never hang.
#include <cstdint>
#include <cstdlib>

#include "screen/key_decoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KeyDecoder decoder;
    const size_t split = size > 0 ? data[0] % (size + 1) : 0;
    decoder.Feed(reinterpret_cast<const char*>(data), split);
    decoder.Feed(reinterpret_cast<const char*>(data) + split, size - split);
    decoder.Flush();
    while (auto key = decoder.Next())
        if (*key < 0 || *key > (kExtended | 0xFF)) std::abort();
    if (decoder.Pending()) std::abort();
    return 0;
}
