// The three screens shown between some games, and the table restored after them.
#pragma once

void interlude_show();
