// Includes core, as its line says, but nothing of enzymes, which its line names too.
#include "core/sequence.h"
