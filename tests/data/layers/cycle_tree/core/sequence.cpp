#include "core/sequence.h"
