#pragma once

#include <string>
#include <string_view>

// What an output box shows for an address whose bytes read as UTF-8: the box is read back as GBK,
// so a character that GBK cannot hold would come back as "?". It is shown as the percent escapes
// of its UTF-8 bytes instead, which a web server reads as the same address.
namespace korimbo {

// The UTF-8 address as UTF-16, each character that does not go to GBK and back whole written as
// percent escapes ("😀" as "%F0%9F%98%80"): GbkFromWide of the result loses nothing.
std::wstring WideFromUtf8ForGbk(std::string_view utf8);

} // namespace korimbo
