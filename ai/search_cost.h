// What the search costs on the PC it stands for, in instructions: the plain search on the
// board's cells and the neighbour table, compiled for the x86 without vector instructions, as
// the PCs of the time ran it, its instructions counted by valgrind (tools/measure-search-cost) and
// divided among the nodes and the leaves that the counting roots (ai/search_count.h) count on
// the same trees: a fit over 46 searches of seven positions, each but the smallest (five nodes)
// within 0.7 to 1.7 times its count, the moving phase's plies costing more than the placing's. The
// search of today does the same work in far fewer instructions, so its own would make every old PC
// look several times faster than it was.
#pragma once

#include <cstdint>

// A node that is not a leaf: a move made (a placement, a step or a capture) and the ply below it
// entered, which looks at every point.
constexpr uint64_t AI_NODE_INSTRUCTIONS = 286;
// A leaf: a move scored as it stands, one draw of noise.
constexpr uint64_t AI_LEAF_INSTRUCTIONS = 45;
