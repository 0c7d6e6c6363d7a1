#pragma once
#include <string_view>

#include "sections/program.hpp"

// Which file ShowPlantRecord reads, as PlantFile holds it.
inline constexpr float kAnnualPlantFile = 1;
inline constexpr float kFirstPerennialFile = 2;
inline constexpr float kSecondPerennialFile = 3;

// One field of a plant record and the place of its value on the description screen.
struct PlantField {
    int Offset;
    int Width;
    int Row;
    int Column;
};

// The record of the annuals and of both perennial files. The short fields stand in the order
// they are written; the four tips lines follow them in the record. Bytes 53 to 55 are never
// shown.
struct PlantRecord {
    static constexpr PlantField Fields[] = {
        {0, 15, 4, 25},     // plant name
        {15, 20, 4, 50},    // genus
        {35, 9, 6, 21},     // height
        {44, 9, 6, 40},     // spread
        {68, 11, 6, 59},    // zones
        {104, 12, 8, 20},   // light
        {79, 8, 8, 41},     // blooms
        {56, 12, 8, 57},    // color
        {121, 8, 10, 57},   // soil
        {87, 17, 10, 19},   // foes
        {116, 5, 10, 45},   // temp
        {129, 50, 12, 20},  // description
    };
    static constexpr int TipsOffset = 179;
    static constexpr int TipsWidth = 45;
    static constexpr int TipsLines = 4;
    static constexpr int TipsRow = 19;
    static constexpr int TipsColumn = 19;
};

// What tells the annuals' description screen from the perennials'.
struct PlantScreenLook {
    std::string_view Title;
    float BoxBackground;  // the plant box, and so the background of labels and values
    float ShadowColor;    // the shade behind the boxes
    float TipsFrameStyle;
};

// The description screen without its values: shade, plant box with its title, tips box with
// its heading, and the labels.
void DrawPlantDescriptionScreen(Program& p, const PlantScreenLook& look);

// The labels of a plant description and the zone legend, in the current colour; leaves the
// foreground at 15.
void PrintPlantLabels(Program& p);

// Record PlantNumber (rounded) of the file PlantFile selects, its values beside the labels
// and its tips in the tips box. Leaves the foreground at 13 and the file closed.
void ShowPlantRecord(Program& p);
