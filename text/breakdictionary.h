#pragma once

namespace tarnovel {

// Points libthai at the program's own Thai break dictionary (only the words
// of its texts, built with the program) through LIBTHAI_DICTDIR, unless the
// variable is set already or the dictionary is not there; libthai then uses
// its own. Call it first in main(), before any thread starts and before the
// first Thai text is laid out. Returns the folder chosen, or nullptr.
const char* useOwnBreakDictionary();

} // namespace tarnovel
