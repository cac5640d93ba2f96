// How a game ends: the result a turn returns, RESULT_NONE while the game goes on.
#pragma once

#include <cstdint>

using GameResult = int16_t;

constexpr GameResult RESULT_NONE = 0;
constexpr GameResult RESULT_HUMAN_WINS = 1;
constexpr GameResult RESULT_COMPUTER_WINS = 2;
constexpr GameResult RESULT_DRAW = 3;
