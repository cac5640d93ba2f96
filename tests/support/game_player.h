// A player at the emulated PC for whole games: a host that hands the program one input at a time
// whenever it waits, asks a game record for the human's next action when the inputs run out,
// keeps a virtual clock with a fixed step, and checks whenever the program waits for the human or
// reads the clock with no piece on its way that the table on the screen matches the model.
//
// A game record is a list of the human's actions, separated by spaces:
//   pN     place on point N            mA-B   step the piece on A to B
//   tN     take the computer's piece on N (also a refused attempt, then `k`)
//   k      acknowledge a message: a key, or a click with the mouse
//   r, d   resign or offer a draw, and say yes; rn, dn: and say no
//   R, D, Y, N  the same in halves: open the dialog; answer it
//   hA-B, uA-B  a step in halves: the mouse presses and drags halfway, then on and lets go; the
//          keyboard chooses the piece, then gives the direction
//   s:NAME a picture of the screen as it waits; c:NAME a picture of the computer's next slide
//          in mid-flight; f:NAME a picture of its next framed mill with the mill's message
// A step to a point that is not a neighbour, with the mouse, snaps back.
// The same record plays with the keyboard marker or the mouse, in every mode: the inputs are
// worked out from the marker's point, the pointer's position and the layout when the action
// comes up.
#pragma once

#include "board/board.h"
#include "pc/machine.h"
#include "table/layout.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

struct PlayerInput {
    enum Kind { KEY, MOUSE, BUTTONS, SHOT };
    explicit PlayerInput(Kind k) : kind(k) {}
    Kind kind;
    uint16_t key = 0;
    int16_t row = 0, col = 0;
    uint8_t buttons = 0;
    std::string file;
};

// The BIOS word of the key that types `ch`, with Shift if it needs it.
uint16_t player_char_key(char ch);

// Whether the shown pointer may cover the pixel: the cross reaches its half-sizes around the hot
// spot, the arrow its size below-right.
bool player_pointer_may_cover(int16_t row, int16_t col);

// Each side's pieces on the board, in hand and captured make nine, the stores hold as many
// sprites as the counters say, and each point shows what Board holds there. Empty if all is
// well, else what is wrong. The pixels are read only where the pointer cannot cover them.
std::string player_table_mismatch();

// While the computer thinks and slides its piece no message may show: the panel's text rows are
// the background all across, but where the pointer covers them. Only a row of the computer's
// own, and the capture it brings, speaks in its turn. Empty if all is well, else what is wrong.
std::string player_panel_mismatch();

// Every sprite stands where its stack puts it, so no piece is on its way: a sliding piece is on
// its destination's stack from the start of its way, and Board learns of the move only after.
bool player_pieces_at_rest();

class PlayerHost : public PcHost {
  public:
    std::vector<std::string> actions; // the game record still to play
    size_t next_action = 0;
    bool keyboard = true;
    uint32_t now = 12u * 60 * 60 * 100;
    uint32_t step = 7;
    std::function<void()> on_clock;
    std::function<void()> on_wait; // at every poll of the keyboard or the mouse
    // Asked for the next action when the record is used up (a player that makes up its moves).
    std::function<std::string()> invent;
    std::deque<PlayerInput> inputs;
    std::vector<std::string> script;    // what was handed over, in the script language
    std::string first_mismatch;         // the first time the table did not match the model
    std::string shot_prefix;            // empty: no pictures
    std::string flight_shot, mill_shot; // pictures still waiting for their moment
    int shots = 0;
    long checks = 0;
    long clock_checks = 0;
    long rests = 0;

    void play(const std::string& record);
    // A last click may end the game on its press, its release still to come.
    bool record_used_up() const;

    // The table is checked whenever the program asks for the human's input, and at every read of
    // the clock while no piece is on its way: the computer's search reads it before and after
    // each depth, so each turn is checked when the next one begins.
    void poll_input(PcPoll what) override;
    void idle(PcPoll) override;
    uint32_t time_of_day() override;

    // A picture of the screen as it is now, numbered in order.
    void shot(const std::string& name);
    std::string numbered(const std::string& name);
    void write_shot(const std::string& file);

    void key(uint16_t k);
    void mouse(int16_t row, int16_t col);
    void buttons(uint8_t b);
    void click(int16_t row, int16_t col);
    void click_point(Point p) { click(point_centre_row[p], point_centre_col[p]); }
    // The k-th box (0-based) of a two-choice menu.
    void click_menu(int16_t k);
    // Button 1 resigns, button 2 offers a draw.
    void click_button(int16_t b);

    // The marker's shortest walk from its point to p over the arrows and SPACE.
    void walk_marker(Point p, int16_t mode);

  private:
    // The table, or the panel, against the model; the first mismatch is kept.
    void check();
    void check_panel();
    // Works out the inputs of the record's next action.
    void next();
    void open_dialog(char letter);
    void answer(bool yes);
    void acknowledge();

    // The mouse presses on the piece and drags it halfway; the keyboard chooses the piece.
    void step_first_half(Point from, Point to);

    // The mouse drags on and lets go; the keyboard gives the direction when there is a choice.
    void step_second_half(Point from, Point to);

    // Quarters first to last of the way from one point's centre to the other's.
    void drag_moves(Point from, Point to, int16_t first, int16_t last);

    // A computer piece on its way stands on its destination's stack while Board does not yet
    // hold it there; its picture is taken once it is past the middle of its way.
    void shoot_in_flight();

    int16_t flight_start_row = -1, flight_start_col = -1;
};
