// Synthetic programs for whole-board runs.
#pragma once

// Loads a fresh board with a master and a slave program and resets it. The
// master programs its vertical blank at level 1, releases the slave and
// loops storing a counter in shared RAM; the slave programs level 6 and loops
// adding the master's word into its work RAM. Each vertical-blank handler
// adds one to the long at 0x100100 of its work RAM. False when the tables
// could not be built.
bool synth_load_programs();
