// A failed allocation in the core, provoked with a limit on the address space: POSIX only.
#include "convert/runtime.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "convert/address.h"

namespace korimbo {
namespace {

#if defined(__SANITIZE_ADDRESS__)
#define KORIMBO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORIMBO_ASAN 1
#endif
#endif

// The link of a 300 MiB address needs 400 MiB more, which a limit of 512 MiB does not leave: the
// conversion throws, naming the size of the link, and the process goes on.
TEST(AllocationFailure, IsThrownWhenMemoryRunsOut)
{
#ifdef KORIMBO_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#else
    const auto convertUnderLimit = [] {
        const AnsiText address(std::string(300u << 20, 'a'));
        const rlimit limit{512u << 20, 512u << 20};
        setrlimit(RLIMIT_AS, &limit);
        try {
            ConvertAddress(address, OutputKind::WhirlwindLink);
        } catch (const AllocationFailure &failure) {
            std::fprintf(stderr, "failed to have %llu bytes\n", failure.bytes());
            std::exit(failure.bytes() == LinkLength(OutputKind::WhirlwindLink, 300u << 20) ? 0 : 1);
        }
        std::exit(2);
    };
    EXPECT_EXIT(convertUnderLimit(), testing::ExitedWithCode(0), "failed to have 419430407 bytes");
#endif
}

} // namespace
} // namespace korimbo
