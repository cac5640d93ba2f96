// Every glyph of the stroke font at the game's big-text sizes, in each mode, against the sheets
// that were looked at and committed in tests/golden/stroke. A glyph that changes, or a nib that
// leaves a gap inside a thick stroke, shows as a differing pixel; the new sheet is written beside
// the test output (also with each pixel tripled) so that it can be looked at and, if it is right,
// made the golden with tools/update-goldens.
#include "machine_fixture.h"

#include "gfx/font.h"
#include "gfx/gfx.h"
#include "gfx/text.h"
#include "golden.h"
#include "pc/video.h"
#include "script/png_write.h"
#include "test_paths.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The game's big text: the announcements in the panel, wide ("Resign"), narrow (a line filled
// out to twelve characters) and between, and the title, in the 16-colour, two-colour and Hercules
// modes.
struct StrokeSheet {
    const char* name;
    VideoMode mode;
    int16_t height; // pixels for 40 design units
    int16_t width;  // the width the sample text is stretched to
    const char* sample;
};

// The glyph heights and widths follow the panel's bands (two thirds of three text rows, across
// the screen right of the board) and the title box (four fifths of a sixth of the screen height,
// across four fifths of its width).
constexpr StrokeSheet stroke_sheets[] = {
    {"announce_wide_16", 16, 32, 192, "Resign"},
    {"announce_narrow_16", 16, 32, 192, "  You want  "},
    {"announce_medium_16", 16, 32, 192, "Drawn game"},
    {"title_16", 16, 46, 512, "Nine Men's Morris"},
    {"announce_wide_6", 6, 20, 192, "Resign"},
    {"announce_narrow_6", 6, 20, 192, "  You want  "},
    {"title_6", 6, 26, 512, "Nine Men's Morris"},
    {"announce_wide_0", 0, 34, 216, "Resign"},
    {"announce_narrow_0", 0, 34, 216, "  You want  "},
    {"title_0", 0, 46, 576, "Nine Men's Morris"},
};

// The width scale that stretching the sample gives every glyph.
int16_t stroke_sheet_scale(const StrokeSheet& sheet) {
    int16_t total = 0;
    for (const char* c = sheet.sample; *c; ++c)
        total = static_cast<int16_t>(total + stroke_advance[static_cast<uint8_t>(*c)]);
    return static_cast<int16_t>(sheet.width * 40 / total);
}

// Codes first to last in rows across the screen, each glyph in a cell as wide as the widest
// advance, with the nib that stretched text of this size gets. Returns the code after the last
// one that fitted.
int16_t stroke_sheet_draw(const StrokeSheet& sheet, int16_t first, int16_t last) {
    const int16_t scale = stroke_sheet_scale(sheet);
    nib_rows = static_cast<int16_t>(sheet.height >> 5);
    nib_cols = static_cast<int16_t>(scale >> 5);
    const int cell_width = scale + 4; // the widest advance is 40 units
    const int row_height = sheet.height * 52 / 40 + 4;
    const int columns = screen_width / cell_width;
    gfx_fill_rect(0, 0, static_cast<int16_t>(screen_height - 1),
                  static_cast<int16_t>(screen_width - 1), 0, OP_REPLACE);
    int16_t code = first;
    for (int row = 0; code <= last; ++row) {
        const int baseline = row * row_height + sheet.height + 2;
        if (baseline + sheet.height * 12 / 40 + 2 >= screen_height) break;
        for (int col = 0; col < columns && code <= last; ++col, ++code)
            gfx_stroke_glyph(static_cast<int16_t>(baseline),
                             static_cast<int16_t>(col * cell_width + 2), sheet.height, scale,
                             colour_mask, OP_REPLACE, code);
    }
    return code;
}

std::filesystem::path output_dir() {
    return test_output("stroke_sheets");
}

void write_tripled(const std::filesystem::path& path, const PcPicture& picture) {
    const int width = picture.width * 3, height = picture.height * 3;
    std::vector<uint32_t> big(size_t(width) * height);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            big[size_t(r) * width + c] = picture.pixels[size_t(r / 3) * picture.width + c / 3];
    std::string error;
    EXPECT_TRUE(png_write(path.string(), width, height, big.data(), error)) << error;
}

class StrokeSheetTest : public MachineTest {};

TEST_F(StrokeSheetTest, EveryGlyphMatchesItsSheet) {
    for (const StrokeSheet& sheet : stroke_sheets) {
        power_on(PcSettings{});
        if (sheet.mode == 0) power_on(adapters("hercules"));
        gfx_set_mode(sheet.mode);
        int16_t code = 1;
        for (int page = 1; code <= 126; ++page) {
            const std::string name =
                std::string("stroke_") + sheet.name + "_" + std::to_string(page) + ".png";
            SCOPED_TRACE(name);
            int16_t next = stroke_sheet_draw(sheet, code, 126);
            ASSERT_GT(next, code);
            code = next;
            PcPicture drawn;
            video_picture(drawn, false);
            std::string error;
            EXPECT_TRUE(png_write((output_dir() / name).string(), drawn.width, drawn.height,
                                  drawn.pixels.data(), error))
                << error;
            write_tripled(output_dir() / ("big_" + name), drawn);
            golden_expect("stroke/" + name.substr(0, name.size() - 4), drawn);
        }
    }
}

} // namespace
