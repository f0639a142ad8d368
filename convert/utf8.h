#pragma once

#include <string>

namespace korimbo {

// Appends the code point as UTF-8 (one to four bytes). A surrogate code point is written as
// its own three bytes, as WTF-8 does; the caller decides whether to let one through.
void AppendUtf8(std::string &out, char32_t code);

} // namespace korimbo
