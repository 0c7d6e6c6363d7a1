#pragma once
#include <string_view>

#include "sections/program.hpp"

// The three text topics of the tree menu, each a run of pages from its own file.
enum class TreeTopic { Site, Planting, Problems };

// The record screen of one tree of a list: its file (the flowering or the shade trees), the
// number typed in the list and whether the zone legend goes under the boxes. Waits for a key.
void ShowTreeRecord(Program& p, std::string_view file, float number, bool withZoneLine);

// Pages through a topic, one key a page. The site and planting topics write into the page
// frame the tree menu leaves; the problems topic draws its own screen.
void ShowTreeTopic(Program& p, TreeTopic topic);
