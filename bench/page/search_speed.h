// The computer's search alone, timed on the benchmark's positions, the same natively and inside
// the web page: the two figures side by side tell what the page costs.
#pragma once

// Prints, for each position, the fastest time of its search, its move and the next number of
// the noise afterwards, then the total.
void search_speed_report();
