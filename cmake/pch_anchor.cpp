// Compiled only to build a family's precompiled header (cmake/PrecompiledHeaders.cmake).
