// Compares a picture with its golden, or stores it as the golden, in the small form the goldens
// are kept in.
//
//   golden_png compare PICTURE GOLDEN   status 0 when every pixel agrees, 1 when not (the count
//                                       of differing pixels is printed), 2 when unreadable
//   golden_png store PICTURE GOLDEN
#include "golden_png.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[1], "compare") != 0 && std::strcmp(argv[1], "store") != 0)) {
        std::fprintf(stderr, "usage: golden_png compare|store PICTURE GOLDEN\n");
        return 2;
    }
    GoldenPicture picture, golden;
    if (!golden_png_read(argv[2], picture)) {
        std::fprintf(stderr, "golden_png: %s cannot be read\n", argv[2]);
        return 2;
    }
    if (std::strcmp(argv[1], "store") == 0) {
        if (golden_png_write(argv[3], picture.width, picture.height, picture.pixels.data()))
            return 0;
        std::fprintf(stderr, "golden_png: %s cannot be written\n", argv[3]);
        return 2;
    }
    if (!golden_png_read(argv[3], golden)) {
        std::fprintf(stderr, "golden_png: no golden %s\n", argv[3]);
        return 2;
    }
    long n = golden_png_differences(golden, picture.width, picture.height, picture.pixels.data());
    if (n == 0) return 0;
    if (n < 0)
        std::printf("%s is %d x %d, its golden %s is %d x %d\n", argv[2], picture.width,
                    picture.height, argv[3], golden.width, golden.height);
    else
        std::printf("%s: %ld pixels differ from %s\n", argv[2], n, argv[3]);
    return 1;
}
