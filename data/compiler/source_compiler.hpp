#pragma once
#include <string>
#include <string_view>

#include "data/reference_catalog.hpp"

// Turns the readable source of one reference data file into its fixed-length records.
struct CompileResult {
    bool Ok = false;
    std::string Bytes;  // the records, back to back, when Ok
    std::string Error;  // "<source>:<line>: record N, field F: what is wrong", when not Ok
    int Records = 0;
};

CompileResult CompileSource(const ReferenceFileInfo& info, std::string_view source, std::string_view sourceName);
