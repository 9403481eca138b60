// A sequence window reaching back into the main window: a cycle between window folders.
#include "app/ui/tavorix_main.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "ui_common/qt_text.h"
