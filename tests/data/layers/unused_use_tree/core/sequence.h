#pragma once
// A header of the lowest folder.
#include <string>
