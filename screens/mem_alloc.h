// Every buffer of the game comes from here, once, and is never freed.
#pragma once

#include <cstddef>

// The block, or the end of the program with "ERROR: Out of memory" and status 255.
void* mem_alloc(size_t bytes);
