#pragma once

#include <cstddef>
#include <string>

// A web address of euro signs: € is the one GBK character of a single byte above ASCII (0x80) and
// takes three bytes in UTF-8, so a count that takes every byte from 0x80 on for the first of two
// would see "€a" as three bytes where the desktop gets four.
namespace korimbo::test {

// "http://a/", then "€a" (GBK) as often as fits, then "x" up to exactly `utf8Bytes` bytes in UTF-8.
inline std::string EuroTarget(std::size_t utf8Bytes)
{
    std::string target = "http://a/";
    std::size_t size = target.size();
    for (; size + 4 <= utf8Bytes; size += 4)
        target += "\x80"
                  "a";
    return target + std::string(utf8Bytes - size, 'x');
}

} // namespace korimbo::test
