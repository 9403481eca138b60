// A relative path that walks around the include folders.
#include "../app/ui/tavorix_main.h"
