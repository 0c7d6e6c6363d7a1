#include "sections/sections.hpp"

// Sections still to be written show their name and go back to the main plant menu.
void RunAnnuals(Program& p) { ShowSectionNotAvailable(p, "Annuals & Biennials"); }
void RunPerennials(Program& p) { ShowSectionNotAvailable(p, "Perennials"); }
void RunBorderPlants(Program& p) { ShowSectionNotAvailable(p, "Border Plants"); }
void RunBulbs(Program& p) { ShowSectionNotAvailable(p, "Tubers & Bulbs"); }
void RunLawns(Program& p) { ShowSectionNotAvailable(p, "Lawns"); }
void RunShrubs(Program& p) { ShowSectionNotAvailable(p, "Shrubs"); }
void RunTrees(Program& p) { ShowSectionNotAvailable(p, "Ornamental Trees"); }
void RunHerbs(Program& p) { ShowSectionNotAvailable(p, "Herbs and Medicinal Plants"); }
void RunRoses(Program& p) { ShowSectionNotAvailable(p, "Roses"); }
void RunPests(Program& p) { ShowSectionNotAvailable(p, "Insects and Pests"); }
