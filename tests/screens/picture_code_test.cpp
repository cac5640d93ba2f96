// The picture's run-length coding: the coder's byte rules, the decoder's runs across lines, and
// the stored table that decodes to the readable drawing exactly.
#include "screens/picture.h"
#include "test_paths.h"
#include "tools/picture_code.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes repeat(uint8_t b, size_t n) {
    return Bytes(n, b);
}
Bytes join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct CodeCase {
    const char* what;
    Bytes plain, coded;
};

const CodeCase code_cases[] = {
    {"a plain byte stands for itself", {0x12, 0xBF, 0x00}, {0x12, 0xBF, 0x00}},
    {"a byte with both top bits set is a run of one",
     {0xC0, 0xFF, 0x3F},
     {0xC1, 0xC0, 0xC1, 0xFF, 0x3F}},
    {"two equal bytes are a run", {0x07, 0x07, 0x41}, {0xC2, 0x07, 0x41}},
    {"a run holds at most 63", repeat(0x00, 64), {0xFF, 0x00, 0x00}},
    {"runs go on across lines", repeat(0xAA, 76), {0xFF, 0xAA, 0xCD, 0xAA}},
    {"a line's end does not end a run", join(repeat(0xFF, 37), repeat(0xFF, 3)), {0xE8, 0xFF}},
};

TEST(PictureCode, CoderKeepsTheByteRules) {
    for (const CodeCase& c : code_cases) {
        EXPECT_EQ(picture_encode(c.plain), c.coded) << c.what;
        EXPECT_EQ(picture_decode(c.coded), c.plain) << c.what;
    }
}

// The decoder hands out one byte a call, a run going on from one 38-byte line into the next.
TEST(PictureCode, DecoderGivesRunsByteByByte) {
    for (const CodeCase& c : code_cases) {
        picture_decoder_reset(c.coded.data());
        Bytes out;
        for (size_t i = 0; i < c.plain.size(); ++i)
            out.push_back(picture_next_byte());
        EXPECT_EQ(out, c.plain) << c.what;
        EXPECT_EQ(picture_source, c.coded.data() + c.coded.size()) << c.what;
        EXPECT_EQ(picture_run_left, 0) << c.what;
    }
}

TEST(PictureCode, ReadsPlainPbm) {
    std::istringstream in("P1\n# a comment\n10 2\n1000000001\n0 1 1 1 1 1 1 1 1 0 # after\n");
    PictureBits p;
    std::string error;
    ASSERT_TRUE(picture_read_pbm(in, p, error)) << error;
    EXPECT_EQ(p.width, 10);
    EXPECT_EQ(p.height, 2);
    EXPECT_EQ(p.bytes, (Bytes{0x80, 0x40, 0x7F, 0x80}));

    const char* bad[] = {"P4\n1 1\n1\n", "P1\n2 1\n1\n", "P1\n1 1\n11\n", "P1\n1 1\n2\n",
                         "P1\n0 1\n"};
    for (const char* text : bad) {
        std::istringstream b(text);
        EXPECT_FALSE(picture_read_pbm(b, p, error)) << text;
    }
}

TEST(PictureCode, StoredTableDecodesToTheDrawing) {
    std::ifstream in(source_path("data/picture.pbm"));
    PictureBits drawing;
    std::string error;
    ASSERT_TRUE(picture_read_pbm(in, drawing, error)) << error;
    ASSERT_EQ(drawing.width, PICTURE_WIDTH);
    ASSERT_EQ(drawing.height, PICTURE_LINES);

    picture_decoder_reset(picture_coded);
    Bytes decoded;
    for (int i = 0; i < PICTURE_LINES * PICTURE_LINE_BYTES; ++i)
        decoded.push_back(picture_next_byte());
    EXPECT_EQ(decoded, drawing.bytes);
    EXPECT_EQ(picture_source, picture_coded + picture_coded_size);
    EXPECT_EQ(picture_run_left, 0);
    // The drawing has both light and dark: a blank table would decode to one or the other.
    EXPECT_NE(decoded, repeat(0x00, decoded.size()));
    EXPECT_NE(decoded, repeat(0xFF, decoded.size()));
}

} // namespace
