// The main window creates sequence windows: allowed.
#include "seqwindow/ui/child_seq_gen.h"
