#include "sections/sections.hpp"

// Sections still to be written show their name and go back to the main plant menu. Each is
// weak, so that the section's own definition takes its place as soon as it is built.
__attribute__((weak)) void RunAnnuals(Program& p) { ShowSectionNotAvailable(p, "Annuals & Biennials"); }
__attribute__((weak)) void RunPerennials(Program& p) { ShowSectionNotAvailable(p, "Perennials"); }
__attribute__((weak)) void RunBorderPlants(Program& p) { ShowSectionNotAvailable(p, "Border Plants"); }
__attribute__((weak)) void RunBulbs(Program& p) { ShowSectionNotAvailable(p, "Tubers & Bulbs"); }
__attribute__((weak)) void RunLawns(Program& p) { ShowSectionNotAvailable(p, "Lawns"); }
__attribute__((weak)) void RunShrubs(Program& p) { ShowSectionNotAvailable(p, "Shrubs"); }
__attribute__((weak)) void RunTrees(Program& p) { ShowSectionNotAvailable(p, "Ornamental Trees"); }
__attribute__((weak)) void RunHerbs(Program& p) { ShowSectionNotAvailable(p, "Herbs and Medicinal Plants"); }
__attribute__((weak)) void RunRoses(Program& p) { ShowSectionNotAvailable(p, "Roses"); }
__attribute__((weak)) void RunPests(Program& p) { ShowSectionNotAvailable(p, "Insects and Pests"); }
