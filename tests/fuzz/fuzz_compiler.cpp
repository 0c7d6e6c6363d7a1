// The data compiler's source parser: any text is compiled or refused with a message, and a
// compiled file is always whole records.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/compiler/source_compiler.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ReferenceFileInfo layout{"Fuzz.DAT", 40, 1, {{"name", 0, 10}, {"text", 10, 10, 3}}};
    const auto result =
        CompileSource(layout, std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz.DAT.txt");
    if (result.Ok && (result.Bytes.size() % 40 != 0 || result.Bytes.empty())) std::abort();
    if (!result.Ok && result.Error.empty()) std::abort();
    return 0;
}
