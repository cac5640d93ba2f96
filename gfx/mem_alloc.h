// Every buffer of the game comes from here, once, and is never freed. It lives with the drawing
// because its failure puts the text mode back to say so.
#pragma once

#include <cstddef>

// The block, or the end of the program with "ERROR: Out of memory" and status 255.
void* mem_alloc(size_t bytes);
