#include "game_player.h"

#include "board/board.h"
#include "gfx/gfx.h"
#include "human/human.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "pc/key_table.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "program/game.h"
#include "script/png_write.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/panel.h"
#include "table/sprites.h"

#include "stack_size.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

uint16_t player_char_key(char ch) {
    bool shifted = false;
    const PcKey* key = pc_key_for_char(ch, &shifted);
    return shifted ? key->shift : key->plain;
}

bool player_pointer_may_cover(int16_t row, int16_t col) {
    int dr = row - pointer_row, dc = col - pointer_col;
    return pointer_shown && dr >= -pointer_height && dr <= pointer_height && dc >= -pointer_width &&
           dc <= pointer_width;
}

std::string player_table_mismatch() {
    std::ostringstream out;
    for (Side side = 0; side < 2; ++side) {
        if (!board_is_consistent())
            out << "side " << side << " has " << board_piece_count(side) << " on the board, "
                << pieces_in_hand[side] << " in hand, " << pieces_captured[side] << " captured; ";
        if (stack_size(hand_stacks[side], side) != pieces_in_hand[side])
            out << "side " << side << " store in hand holds " << stack_size(hand_stacks[side], side)
                << "; ";
        if (stack_size(captured_stacks[side], side) != pieces_captured[side])
            out << "side " << side << " store of lost pieces holds "
                << stack_size(captured_stacks[side], side) << "; ";
    }
    for (Point p = 0; p < POINT_COUNT; ++p) {
        const Sprite* s = piece_stacks[p];
        int16_t pixel = gfx_get_pixel(point_centre_row[p], point_centre_col[p]);
        bool covered = player_pointer_may_cover(point_centre_row[p], point_centre_col[p]);
        if (Board[p] == 0) {
            if (s) out << "a sprite on empty point " << p << "; ";
            if (!covered && pixel != colour_scheme.point_hole_fill)
                out << "empty point " << p << " shows colour " << pixel << "; ";
            continue;
        }
        Side side = Board[p] > 0 ? SIDE_HUMAN : SIDE_COMPUTER;
        if (stack_size(s, side) != 1) {
            out << "point " << p << " holds " << stack_size(s, side) << " sprites of side " << side
                << "; ";
            continue;
        }
        if (!s->shown || s->row != point_centre_row[p] - piece_height / 2 ||
            s->col != point_centre_col[p] - piece_width / 2)
            out << "the sprite of point " << p << " stands at " << s->row << "," << s->col << "; ";
        int16_t fill =
            side == SIDE_HUMAN ? colour_scheme.human_piece_fill : colour_scheme.computer_piece_fill;
        if (!covered && pixel != fill) out << "point " << p << " shows colour " << pixel << "; ";
    }
    return out.str();
}

std::string player_panel_mismatch() {
    if (game_mover != SIDE_COMPUTER || std::string(panel_lines[0]).starts_with("I have made a row"))
        return "";
    auto top = panel_row_top[0];
    auto bottom = static_cast<int16_t>(panel_row_top[PANEL_ROWS - 1] + cell_height - 1);
    for (int16_t row = top; row <= bottom; ++row)
        for (int16_t col = static_cast<int16_t>(board_width + 1); col < screen_width; ++col) {
            if (!player_pointer_may_cover(row, col) &&
                gfx_get_pixel(row, col) != colour_scheme.background)
                return "the panel shows colour " + std::to_string(gfx_get_pixel(row, col)) +
                       " at " + std::to_string(row) + "," + std::to_string(col) +
                       " in the computer's turn; ";
        }
    return "";
}

bool player_pieces_at_rest() {
    if (dragged_sprite) return false;
    for (Side side = 0; side < 2; ++side)
        for (Point location : {POINT_IN_HAND, POINT_CAPTURED}) {
            Sprite** stack = table_stack_of(location, side);
            Sprite* top = *stack;
            if (!top) continue;
            int16_t row, col;
            *stack = top->next; // where the top one stands: the next slot of the stack below it
            table_slot_position(side, location, &row, &col);
            *stack = top;
            if (top->row != row || top->col != col) return false;
        }
    for (Point p = 0; p < POINT_COUNT; ++p) {
        const Sprite* s = piece_stacks[p];
        if (s && (s->row != point_centre_row[p] - piece_height / 2 ||
                  s->col != point_centre_col[p] - piece_width / 2))
            return false;
    }
    return true;
}

void PlayerHost::play(const std::string& record) {
    std::istringstream words(record);
    for (std::string w; words >> w;)
        actions.push_back(w);
}

bool PlayerHost::record_used_up() const {
    return next_action == actions.size() &&
           (inputs.empty() || (inputs.size() == 1 && inputs[0].kind == PlayerInput::BUTTONS &&
                               inputs[0].buttons == 0));
}

void PlayerHost::poll_input(PcPoll what) {
    if (what == POLL_CLOCK) return;
    check();
    if (on_wait) on_wait();
    if (pc_quiet_input_polls() == 0) return;
    // A new action is worked out only once the program has shown for a few polls that it
    // waits, so the last one has been carried out in full.
    if (inputs.empty() && pc_quiet_input_polls() >= 3) next();
    while (!inputs.empty() && inputs.front().kind == PlayerInput::SHOT) {
        write_shot(inputs.front().file);
        inputs.pop_front();
    }
    if (inputs.empty()) return;
    PlayerInput in = inputs.front();
    if (in.kind == PlayerInput::BUTTONS && what != POLL_MOUSE) return;
    inputs.pop_front();
    rests = 0;
    if (in.kind == PlayerInput::KEY) {
        pc_key_press(in.key);
        std::ostringstream hex;
        hex << "key " << std::hex << in.key;
        script.push_back(hex.str());
    } else if (in.kind == PlayerInput::MOUSE) {
        pc_mouse_place(in.row, in.col);
        script.push_back("mouse " + std::to_string(in.row) + " " + std::to_string(in.col));
    } else {
        pc_mouse_buttons(in.buttons);
        script.push_back(in.buttons ? "press" : "release");
    }
}

void PlayerHost::idle(PcPoll) {
    // A program that never gets what it waits for would poll for ever.
    if (++rests > 5000) throw PcExit{99};
}

uint32_t PlayerHost::time_of_day() {
    shoot_in_flight();
    if (player_pieces_at_rest()) ++clock_checks, check(), check_panel();
    if (on_clock) on_clock();
    // A processor of the machine's own moves the clock by its work too, as a script's does.
    uint32_t t = (now + pc_cpu_take_hundredths()) % PC_HUNDREDTHS_PER_DAY;
    now = (t + step) % PC_HUNDREDTHS_PER_DAY;
    return t;
}

void PlayerHost::shot(const std::string& name) {
    PlayerInput in(PlayerInput::SHOT);
    in.file = numbered(name);
    inputs.push_back(in);
}

std::string PlayerHost::numbered(const std::string& name) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", ++shots);
    return shot_prefix + number + "_" + name + ".png";
}

void PlayerHost::write_shot(const std::string& file) {
    PcPicture picture;
    video_picture(picture, true);
    std::string error;
    png_write(file, picture.width, picture.height, picture.pixels.data(), error);
    script.push_back("shot " + file);
}

void PlayerHost::key(uint16_t k) {
    PlayerInput in(PlayerInput::KEY);
    in.key = k;
    inputs.push_back(in);
}

void PlayerHost::mouse(int16_t row, int16_t col) {
    PlayerInput in(PlayerInput::MOUSE);
    in.row = row, in.col = col;
    inputs.push_back(in);
}

void PlayerHost::buttons(uint8_t b) {
    PlayerInput in(PlayerInput::BUTTONS);
    in.buttons = b;
    inputs.push_back(in);
}

void PlayerHost::click(int16_t row, int16_t col) {
    mouse(row, col);
    buttons(1);
    buttons(0);
}

void PlayerHost::click_menu(int16_t k) {
    int16_t r = static_cast<int16_t>(5 + 2 * k);
    click(static_cast<int16_t>((panel_row_top[r] + panel_row_top[r + 1]) / 2),
          static_cast<int16_t>((panel_left + panel_right) / 2));
}

void PlayerHost::click_button(int16_t b) {
    click(static_cast<int16_t>((button_edge_row[b - 1] + button_edge_row[b]) / 2),
          static_cast<int16_t>((button_left + button_right) / 2));
}

void PlayerHost::walk_marker(Point p, int16_t mode) {
    const uint16_t keys[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, 0x3920};
    Point came[POINT_COUNT];
    uint16_t by[POINT_COUNT];
    for (Point& c : came)
        c = NO_POINT;
    std::deque<Point> queue{human_cursor};
    came[human_cursor] = human_cursor;
    while (!queue.empty() && came[p] == NO_POINT) {
        Point q = queue.front();
        queue.pop_front();
        for (uint16_t k : keys) {
            Point n = human_step_cursor(k, q, mode);
            if (n == NO_POINT || came[n] != NO_POINT) continue;
            came[n] = q, by[n] = k;
            queue.push_back(n);
        }
    }
    if (came[p] == NO_POINT)
        throw std::runtime_error("the marker cannot reach " + std::to_string(p));
    std::vector<uint16_t> path;
    for (Point q = p; q != human_cursor; q = came[q])
        path.push_back(by[q]);
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        key(*it);
}

void PlayerHost::check() {
    if (!first_mismatch.empty() || dragged_sprite) return;
    ++checks;
    std::string m = player_table_mismatch();
    if (!m.empty()) first_mismatch = "before action " + std::to_string(next_action) + ": " + m;
}

void PlayerHost::check_panel() {
    if (!first_mismatch.empty()) return;
    std::string m = player_panel_mismatch();
    if (!m.empty()) first_mismatch = "before action " + std::to_string(next_action) + ": " + m;
}

void PlayerHost::next() {
    if (next_action == actions.size()) {
        if (!invent) return;
        actions.push_back(invent());
    }
    const std::string a = actions[next_action++];
    // A script played back gives its inputs as soon as the program rests; these make it
    // wait, as the player does, until the program has settled.
    script.push_back("wait 3");
    Point p = static_cast<Point>(a.size() > 1 ? std::atoi(a.c_str() + 1) : 0);
    Point to = a.find('-') == std::string::npos
                   ? NO_POINT
                   : static_cast<Point>(std::atoi(a.c_str() + a.find('-') + 1));
    if (a.size() > 2 && a[1] == ':') {
        if (a[0] == 's') shot(a.substr(2));
        if (a[0] == 'c') flight_shot = a.substr(2);
        if (a[0] == 'f') mill_shot = a.substr(2);
    } else if (a[0] == 'p' || a[0] == 't') {
        if (!keyboard) return click_point(p);
        walk_marker(p, a[0] == 'p' ? CURSOR_FREE_HOLE : CURSOR_TAKEABLE);
        key(KEY_ENTER);
    } else if (a[0] == 'm') {
        step_first_half(p, to);
        step_second_half(p, to);
    } else if (a[0] == 'h') {
        step_first_half(p, to);
    } else if (a[0] == 'u') {
        step_second_half(p, to);
    } else if (a == "k") {
        acknowledge();
    } else if (a == "R" || a == "D") {
        open_dialog(a[0]);
    } else if (a == "Y" || a == "N") {
        answer(a == "Y");
    } else if (a == "r" || a == "d" || a == "rn" || a == "dn") {
        open_dialog(a[0] == 'r' ? 'R' : 'D');
        answer(a.size() == 1);
    } else {
        throw std::runtime_error("unknown action " + a);
    }
}

void PlayerHost::open_dialog(char letter) {
    if (keyboard) return key(player_char_key(letter));
    click_button(letter == 'R' ? 1 : 2);
}

void PlayerHost::answer(bool yes) {
    if (keyboard) return key(player_char_key(yes ? 'y' : 'n'));
    click_menu(yes ? 0 : 1);
}

void PlayerHost::acknowledge() {
    if (keyboard) return key(player_char_key(' '));
    buttons(1);
    buttons(0);
}

void PlayerHost::step_first_half(Point from, Point to) {
    if (!keyboard) {
        mouse(point_centre_row[from], point_centre_col[from]);
        buttons(1);
        drag_moves(from, to, 1, 2);
        return;
    }
    walk_marker(from, CURSOR_MOVABLE);
    key(KEY_ENTER);
}

void PlayerHost::step_second_half(Point from, Point to) {
    if (!keyboard) {
        drag_moves(from, to, 3, 4);
        buttons(0);
        return;
    }
    int16_t open = 0;
    for (int16_t d = 0; d < DIR_COUNT; ++d)
        open = static_cast<int16_t>(
            open + (neighbours[d][from] != NO_POINT && Board[neighbours[d][from]] == 0));
    if (open == 1) return;
    const uint16_t arrows[DIR_COUNT] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};
    for (int16_t d = 0; d < DIR_COUNT; ++d)
        if (neighbours[d][from] == to) key(arrows[d]);
}

void PlayerHost::drag_moves(Point from, Point to, int16_t first, int16_t last) {
    for (int16_t i = first; i <= last; ++i)
        mouse(static_cast<int16_t>(point_centre_row[from] +
                                   (point_centre_row[to] - point_centre_row[from]) * i / 4),
              static_cast<int16_t>(point_centre_col[from] +
                                   (point_centre_col[to] - point_centre_col[from]) * i / 4));
}

void PlayerHost::shoot_in_flight() {
    if (!mill_shot.empty() && std::string(panel_lines[0]).rfind("I have made a row", 0) == 0) {
        write_shot(numbered(mill_shot));
        mill_shot.clear();
    }
    if (flight_shot.empty()) return;
    for (Point p = 0; p < POINT_COUNT; ++p) {
        const Sprite* s = piece_stacks[p];
        if (!s || Board[p] == -1 || s < sprite_pool[SIDE_COMPUTER] ||
            s >= sprite_pool[SIDE_COMPUTER] + PIECES_PER_SIDE)
            continue;
        if (flight_start_row < 0) flight_start_row = s->row, flight_start_col = s->col;
        int32_t total = std::abs(point_centre_row[p] - piece_height / 2 - flight_start_row) +
                        std::abs(point_centre_col[p] - piece_width / 2 - flight_start_col);
        int32_t gone = std::abs(s->row - flight_start_row) + std::abs(s->col - flight_start_col);
        if (2 * gone < total) return;
        write_shot(numbered(flight_shot));
        flight_shot.clear();
        flight_start_row = -1;
        return;
    }
}
