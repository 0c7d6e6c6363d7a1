#pragma once
#include "data/reference_file.hpp"
#include "sections/program.hpp"

// The five topics behind the lawn menu bar. Each returns to the lawn menu when it is done.

// The list of nine grasses beside a record box; runs until " *LAWN MENU*" is taken.
void ShowGrasses(Program& p);

// The Grass.DAT record of a grass (1 to 9) in the record box of the grasses screen.
void ShowGrassRecord(Program& p, float grass);

// The three page-through topics: every record a page of ten lines in the lawn record box.
enum class LawnSeries { Soils, Feeding, Weeds };
RecordSeries LawnRecordSeries(LawnSeries topic);
void ShowLawnSeries(Program& p, LawnSeries topic);

// Every line of Disease.dat, ten to a page on rows 11 to 20, a key after each full page.
void ShowDiseaseList(Program& p);
