#pragma once
#include "sections/program.hpp"

// Draws the record box over the right of the rose list and writes the four description lines
// of RoseRecordNumber with the continue prompt. Leaves the file closed and waits for no key.
void ShowRoseRecord(Program& p);
