#pragma once

#include <string>
#include <string_view>
#include <vector>

// A desktop opener for tests (install it with SetDesktopOpener): records every target it is handed
// instead of opening it, and says it took it.
namespace korimbo::test {

inline std::vector<std::string> opened;

inline bool FakeOpener(std::string_view target)
{
    opened.emplace_back(target);
    return true;
}

} // namespace korimbo::test
