// The sequence core reaching up into the sequence window's view model.
#include "core/sequence.h"
#include "seqwindow/seq_view.h"
