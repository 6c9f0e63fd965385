#pragma once

#include <string>

/// text compressed as a gzip member (gzip true) or a zlib stream, as a client would send it.
std::string Compress(const std::string& text, bool gzip);
