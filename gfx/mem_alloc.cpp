#include "gfx/mem_alloc.h"

#include "gfx/gfx.h"
#include "pc/pc.h"

void* mem_alloc(size_t bytes) {
    void* block = dos_alloc(bytes);
    if (block) return block;
    // Back to text first, so that the message can be read.
    gfx_restore_text_mode();
    dos_puts("ERROR: Out of memory\n");
    dos_exit(255);
}
