// Every colour role of every set: the 16-colour set, the default two-colour and Hercules set and
// the inverse set, each role by its own value.
#include "table_fixture.h"

#include "table/colours.h"

namespace {

class TableColoursTest : public TableTest {};

// In the order of ColourScheme.
const char* const ROLE_NAMES[14] = {
    "board_fill",       "board_lines",      "point_hole_edge",     "point_hole_fill",
    "board_frame",      "point_mark",       "computer_piece_fill", "computer_piece_edge",
    "human_piece_fill", "human_piece_edge", "panel_text",          "announce_text",
    "frame_lines",      "background",
};
const int16_t SIXTEEN_COLOURS[14] = {2, 15, 15, 0, 2, 14, 1, 15, 4, 15, 15, 15, 15, 8};
const int16_t DEFAULT_SET[14] = {0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1, 0};
const int16_t INVERSE_SET[14] = {1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 1};

TEST_F(TableColoursTest, EveryRoleOfEverySet) {
    const struct {
        const char* adapters;
        VideoMode mode;
        int16_t inverse;
        const int16_t* roles;
    } cases[] = {
        {"vga", 16, 0, SIXTEEN_COLOURS}, {"vga", 18, 0, SIXTEEN_COLOURS},
        {"ega", 16, 1, SIXTEEN_COLOURS}, {"cga", 6, 0, DEFAULT_SET},
        {"vga", 6, 1, INVERSE_SET},      {"hercules", 0, 0, DEFAULT_SET},
        {"hercules", 0, 1, DEFAULT_SET},
    };
    static_assert(sizeof(ColourScheme) == sizeof(SIXTEEN_COLOURS));
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.adapters << " mode " << c.mode << " inverse " << c.inverse);
        start(c.adapters, c.mode, c.inverse);
        const ColourScheme& s = colour_scheme;
        const int16_t got[14] = {
            s.board_fill,       s.board_lines,      s.point_hole_edge,     s.point_hole_fill,
            s.board_frame,      s.point_mark,       s.computer_piece_fill, s.computer_piece_edge,
            s.human_piece_fill, s.human_piece_edge, s.panel_text,          s.announce_text,
            s.frame_lines,      s.background,
        };
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(got[i], c.roles[i]) << ROLE_NAMES[i];
    }
}

} // namespace
