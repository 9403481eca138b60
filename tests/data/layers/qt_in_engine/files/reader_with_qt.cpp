// An engine reader using Qt.
#include <QString>
#include <string>

#include "files/sequence_reader.h"
