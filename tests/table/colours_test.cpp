// Every colour role of every set: the 16-colour set, the default two-colour and Hercules set and
// the inverse set, each role by its own value, as the table of colour roles gives them; and the
// dark grey border of the 16-colour modes.
#include "table_fixture.h"

#include "pc/video.h"
#include "table/colours.h"

namespace {

class TableColoursTest : public TableTest {};

enum Set { SIXTEEN, DEFAULT, INVERSE };

// One role: its name, where it is kept, and its value in the 16-colour, default and inverse
// sets.
struct Role {
    const char* name;
    int16_t ColourScheme::*field;
    int16_t values[3];
};

const Role ROLES[] = {
    {"board_fill", &ColourScheme::board_fill, {2, 0, 1}},
    {"board_lines", &ColourScheme::board_lines, {15, 1, 0}},
    {"point_hole_edge", &ColourScheme::point_hole_edge, {15, 1, 0}},
    {"point_hole_fill", &ColourScheme::point_hole_fill, {0, 0, 1}},
    {"board_frame", &ColourScheme::board_frame, {2, 0, 1}},
    {"point_mark", &ColourScheme::point_mark, {14, 1, 0}},
    {"computer_piece_fill", &ColourScheme::computer_piece_fill, {1, 0, 1}},
    {"computer_piece_edge", &ColourScheme::computer_piece_edge, {15, 1, 0}},
    {"human_piece_fill", &ColourScheme::human_piece_fill, {4, 1, 0}},
    {"human_piece_edge", &ColourScheme::human_piece_edge, {15, 0, 1}},
    {"panel_text", &ColourScheme::panel_text, {15, 1, 0}},
    {"announce_text", &ColourScheme::announce_text, {15, 1, 0}},
    {"frame_lines", &ColourScheme::frame_lines, {15, 1, 0}},
    {"background", &ColourScheme::background, {8, 0, 1}},
};
static_assert(sizeof ROLES / sizeof ROLES[0] == sizeof(ColourScheme) / sizeof(int16_t),
              "every role of ColourScheme has its row");

TEST_F(TableColoursTest, EveryRoleOfEverySet) {
    const struct {
        const char* adapters;
        VideoMode mode;
        int16_t inverse;
        Set set;
    } cases[] = {
        {"vga", 16, 0, SIXTEEN},     {"vga", 18, 0, SIXTEEN}, {"ega", 16, 1, SIXTEEN},
        {"cga", 6, 0, DEFAULT},      {"vga", 6, 1, INVERSE},  {"hercules", 0, 0, DEFAULT},
        {"hercules", 0, 1, DEFAULT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.adapters << " mode " << c.mode << " inverse " << c.inverse);
        start(c.adapters, c.mode, c.inverse);
        for (const Role& role : ROLES)
            EXPECT_EQ(colour_scheme.*role.field, role.values[c.set]) << role.name;
        // Register value 56 in the default palette: the dark grey of colour 8.
        PcPicture picture;
        video_picture(picture, false);
        EXPECT_EQ(picture.border & 0xFFFFFF, c.set == SIXTEEN ? 0x555555u : 0u);
    }
}

} // namespace
